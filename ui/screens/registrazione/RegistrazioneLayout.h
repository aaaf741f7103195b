// Where the registration screen's controls stand, in twips of its 11910 x 8595 design.
#pragma once

#include "app/Spot.h"

namespace registrazione_layout {

inline constexpr QSizeF design{11910, 8595};

inline constexpr std::array spots{
    // Under the pupil's lettering the instruction takes more lines, and what stands under it
    // moves down into the room the layout leaves between the boxes.
    roomier(Spot{"istruzioni", {960, 120, 10200, 720}, 9.75}, {960, 60, 10200, 1020}),
    // The six boxes of the name, each under its caption; the two required ones larger. Under the
    // pupil's lettering the captions are taller and as wide as their boxes.
    roomier(Spot{"cognomeLabel", {960, 840, 2895, 240}, 9.75, true}, {960, 1080, 3735, 405}),
    roomier(Spot{"cognome", {960, 1080, 3735, 375}, 12, true}, {960, 1485, 3735, 375}),
    roomier(Spot{"secondoCognomeLabel", {960, 1680, 2895, 240}, 8.25}, {960, 1890, 3735, 345}),
    roomier(Spot{"secondoCognome", {960, 1920, 3735, 285}, 8.25, true}, {960, 2235, 3735, 285}),
    roomier(Spot{"terzoCognomeLabel", {960, 2400, 2895, 240}, 8.25}, {960, 2550, 3735, 345}),
    roomier(Spot{"terzoCognome", {960, 2640, 3735, 285}, 8.25, true}, {960, 2895, 3735, 285}),
    roomier(Spot{"nomeLabel", {960, 3360, 2895, 240}, 9.75, true}, {960, 3195, 3735, 405}),
    Spot{"nome", {960, 3600, 3735, 375}, 12, true},
    roomier(Spot{"secondoNomeLabel", {960, 4200, 2895, 240}, 8.25}, {960, 4035, 3735, 405}),
    Spot{"secondoNome", {960, 4440, 3735, 285}, 8.25, true},
    roomier(Spot{"terzoNomeLabel", {960, 5040, 2895, 240}, 8.25}, {960, 4875, 3735, 405}),
    Spot{"terzoNome", {960, 5280, 3735, 285}, 8.25, true},
    Spot{"registraNome", {960, 5880, 3735, 975}, 12, true, "Arial"},
    Spot{"registraAnonimo", {960, 7080, 3735, 975}, 12, true, "Arial"},
    roomier(Spot{"nomiArchivio", {4920, 960, 3615, 5880}, 8.25}, {4920, 1140, 3615, 5700}),
    // Where the names list would end: the teacher's sign-in, shown when the list is not.
    roomier(Spot{"entraInsegnante", {4920, 960, 3615, 615}, 9.75, true}, {4920, 1140, 3615, 615}),
    // The pupil's class, under the names list, where the teacher has defined classes.
    Spot{"etichettaClasse", {4920, 6960, 3615, 240}, 8.25, true},
    Spot{"classe", {4920, 7200, 3615, 375}, 9.75, true},
    Spot{"opzioni", {4920, 7680, 1215, 375}, 8.25},
    Spot{"esci", {8040, 7680, 1215, 375}, 8.25},
    // The first credit word; the others zigzag down from it.
    roomier(Spot{"parola", {9000, 960, 1700, 360}, 12}, {9000, 1140, 1700, 360}),
};

consteval const Spot& at(std::string_view name) {
    return spotOf(spots, name);
}

// Each credit word stands this much lower than the one before and this much to its right; the
// odd ones stand a step further right still, out of the line through the even ones.
inline constexpr double passoParole = 765;
inline constexpr double derivaParole = 105;
inline constexpr double scartoDispari = 420;

inline Spot parola(int i) {
    Spot s = at("parola");
    const QPointF step(i * derivaParole + (i % 2) * scartoDispari, i * passoParole);
    s.twips.translate(step);
    s.pupils.translate(step);
    return s;
}

} // namespace registrazione_layout
