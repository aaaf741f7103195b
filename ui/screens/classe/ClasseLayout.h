// Where the class screen's controls stand, in twips of its 11880 x 9600 design.
#pragma once

#include "app/Spot.h"

namespace classe_layout {

inline constexpr std::array spots{
    Spot{"titolo", {0, 100, 11895, 375}, 14.25, true, "Arial"},
    Spot{"fonte", {240, 600, 5300, 300}, 8.25, true},
    // What this computer keeps of the pupils, and the close of a school year.
    Spot{"dati", {5640, 560, 1220, 330}, 8.25, true, "Arial"},
    // The teacher's list of classes, where the program keeps them.
    Spot{"classi", {6960, 560, 1100, 330}, 8.25, true, "Arial"},
    Spot{"etichettaClasse", {8200, 600, 800, 300}, 8.25, true},
    roomier(Spot{"nomeClasse", {9000, 560, 2640, 330}, 8.25}, {9000, 480, 2640, 420}),
    Spot{"etichettaFiltro", {240, 1000, 1500, 300}, 8.25, true},
    Spot{"filtro", {1800, 960, 3600, 330}, 8.25},
    // Under the pupil's lettering the legend takes three lines and the pages start lower.
    roomier(Spot{"legenda", {5600, 900, 6100, 420}, 8.25}, {5600, 900, 6100, 1050}),
    // The table and the charts, a page each.
    roomier(Spot{"schede", {240, 1380, 11400, 6900}, 8.25}, {240, 1980, 11400, 6300}),
    // The bar at the foot and the commands on it.
    Spot{"barra", {0, 8400, 12015, 375}},
    Spot{"apri", {120, 8400, 2100, 375}, 9.75, true, "Arial"},
    Spot{"questoComputer", {2280, 8400, 2200, 375}, 9.75, true, "Arial"},
    Spot{"stampa", {4560, 8400, 1400, 375}, 9.75, true, "Arial"},
    Spot{"salvaPdf", {6040, 8400, 1500, 375}, 9.75, true, "Arial"},
    Spot{"salvaCsv", {7620, 8400, 1500, 375}, 9.75, true, "Arial"},
    Spot{"torna", {9480, 8400, 1695, 375}, 9.75, true, "Arial"},
};

consteval const Spot& at(std::string_view name) {
    return spotOf(spots, name);
}

} // namespace classe_layout
