// Where the results screen's controls stand, in twips of its 11880 x 9600 design.
#pragma once

#include "app/Spot.h"

namespace risultati_layout {

inline constexpr std::array spots{
    Spot{"nomeAlunno", {0, 100, 11895, 375}, 14.25, true, "Arial"},
    // One grid per section of the results, each under its title; the titles are taller and as
    // wide as their grids under the pupil's lettering.
    roomier(Spot{"titoloQuestionari", {240, 585, 1095, 255}, 8.25, true}, {240, 480, 8175, 360}),
    Spot{"grigliaQuestionari", {240, 840, 8175, 3105}, 8.25},
    roomier(Spot{"titoloStatistiche", {240, 4185, 5295, 255}, 8.25, true}, {240, 4080, 8175, 360}),
    Spot{"grigliaStatistiche", {240, 4440, 8175, 1065}, 8.25},
    roomier(Spot{"titoloSettori", {240, 5745, 4455, 255}, 8.25, true}, {240, 5640, 8175, 360}),
    Spot{"grigliaSettori", {240, 6000, 8175, 855}, 8.25},
    roomier(Spot{"titoloProtagonisti", {240, 7065, 3735, 255}, 8.25, true}, {240, 6960, 8175, 360}),
    Spot{"grigliaProtagonisti", {240, 7320, 8175, 855}, 8.25},
    // The pupil's progress, shown over the grids in their place.
    Spot{"pannelloProgressi", {240, 585, 8175, 7620}, 9},
    Spot{"aggiorna", {9600, 480, 2055, 495}},
    // The search for another pupil, in an oval.
    Spot{"ovale", {9060, 720, 2655, 4815}},
    Spot{"titoloRicerca", {9240, 960, 2295, 375}, 8.25, true},
    // Under the pupil's lettering the hints take two lines' height.
    roomier(Spot{"suggerimentoCognome", {9120, 1680, 2535, 495}, 8.25, true},
            {9120, 1380, 2535, 795}),
    roomier(Spot{"suggerimentoNome", {9240, 3240, 2295, 255}, 8.25, true}, {9120, 3000, 2535, 600}),
    Spot{"cognome", {9360, 2175, 2055, 375}, 9.75, true},
    Spot{"nome", {9360, 3600, 2055, 375}, 9.75, true},
    Spot{"cerca", {9360, 4560, 2055, 735}, 14.25, true, "Arial"},
    Spot{"progressi", {9240, 5580, 2175, 390}, 9.75, true, "Arial"},
    // The way back: a picture with its word over it.
    Spot{"immagineTorna", {9360, 6000, 2055, 1500}},
    Spot{"torna", {9360, 6000, 2055, 1455}, 12, true, "Arial"},
    Spot{"cancellaAlunno", {9240, 7530, 2175, 345}, 9.75, true, "Arial"},
    Spot{"menu", {9240, 7920, 2175, 375}, 12, true, "Arial"},
    // The bar at the foot and what lies on it.
    Spot{"barra", {0, 8400, 12015, 375}},
    Spot{"aiuto", {0, 8400, 375, 375}, 13.5, true},
    Spot{"esporta", {375, 8400, 3495, 375}, 9.75, true, "Arial"},
    Spot{"stampa", {5160, 8400, 1935, 375}, 9.75, true, "Arial"},
    Spot{"classe", {7260, 8400, 2160, 375}, 9.75, true, "Arial"},
    Spot{"esci", {9480, 8400, 1695, 540}, 9.75, true, "Arial"},
};

consteval const Spot& at(std::string_view name) {
    return spotOf(spots, name);
}

// The grids and their titles in the order of the results' sections.
inline constexpr std::array<const Spot*, 4> titoli{&at("titoloQuestionari"),
                                                   &at("titoloStatistiche"), &at("titoloSettori"),
                                                   &at("titoloProtagonisti")};
inline constexpr std::array<const Spot*, 4> griglie{
    &at("grigliaQuestionari"), &at("grigliaStatistiche"), &at("grigliaSettori"),
    &at("grigliaProtagonisti")};
// Each grid's five columns in twips: the row's name, the two counts, the percentage and the
// date.
inline constexpr std::array<std::array<int, 5>, 4> colonne{{
    {3000, 1100, 1100, 700, 1800},
    {3000, 700, 700, 700, 1700},
    {3000, 700, 700, 700, 1700},
    {3000, 700, 700, 700, 1700},
}};

} // namespace risultati_layout
