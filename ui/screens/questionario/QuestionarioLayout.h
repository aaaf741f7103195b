// Where the questionnaire's controls stand, in twips of its 11880 x 8481 design.
#pragma once

#include "app/Spot.h"

namespace questionario_layout {

inline constexpr QSizeF design{11880, 8481};

inline constexpr std::array spots{
    // The pictures first: everything else lies over them.
    Spot{"immagineArea", {0, 240, 9255, 7815}},
    Spot{"immagineEsercizio", {5520, 5880, 3000, 2145}},
    // Its font is fitted to the prompt when the screen is scaled.
    Spot{"sceltaQuestionario", {9360, 240, 2415, 315}},
    Spot{"titolo", {240, 360, 5295, 375}, 9.75, true},
    // The heading of the answer columns: a grey strip, its V over the V boxes and its F over the
    // F boxes.
    roomier(Spot{"veroFalso", {8280, 480, 855, 240}, 8.25, true}, {8160, 375, 975, 345}),
    roomier(Spot{"veroLabel", {8371, 480, 255, 240}, 8.25, true}, {8251, 375, 255, 345}),
    roomier(Spot{"falsoLabel", {8710, 480, 255, 240}, 8.25, true}, {8710, 375, 255, 345}),
    // The first statement's row; the others follow it down, passoRighe apart.
    roomier(Spot{"affermazione", {120, 840, 8160, 360}, 8.25}, {120, 840, 8040, 360}),
    roomier(Spot{"vero", {8280, 840, 495, 360}, 8.25, true}, {8160, 840, 615, 360}),
    Spot{"falso", {8775, 840, 375, 360}, 8.25, true},
    Spot{"ascolta", {9150, 840, 315, 360}, 8.25},
    Spot{"ripasso", {9480, 3060, 1935, 600}, 9.75, true, "Arial"},
    Spot{"rivedi", {9480, 3720, 1935, 600}, 9.75, true, "Arial"},
    Spot{"risultato", {9480, 4440, 1935, 1080}, 12, true, "Arial"},
    Spot{"archivio", {9480, 5520, 1935, 600}, 9.75, true, "Arial"},
    Spot{"torna", {9480, 6120, 1935, 615}, 9.75, true, "Arial"},
    Spot{"menu", {9480, 6740, 1935, 580}, 9.75, true, "Arial"},
    Spot{"esci", {9480, 7320, 1935, 615}, 9.75, true, "Arial"},
    // The block of the last scoring: wrong answers in the left column, right in the right. Under
    // the pupil's lettering its rows take the height of the running totals' rows and spread
    // left over the empty ground beside the picture.
    roomier(Spot{"questoEsercizioLabel", {6480, 5880, 1695, 240}, 8.25, true},
            {5520, 5880, 3000, 345}),
    roomier(Spot{"sbagliateLabel", {6780, 6840, 735, 240}, 8.25, true}, {5940, 6660, 1260, 345}),
    roomier(Spot{"giusteLabel", {7620, 6840, 735, 240}, 8.25, true}, {7260, 6660, 1260, 345}),
    roomier(Spot{"conoscenzeLabel", {5520, 7080, 1215, 240}, 8.25, true}, {4080, 7005, 1800, 345}),
    roomier(Spot{"sbagliateConoscenze", {6960, 7080, 375, 240}, 8.25, true},
            {5940, 7005, 1260, 345}),
    roomier(Spot{"giusteConoscenze", {7800, 7080, 375, 240}, 8.25, true}, {7260, 7005, 1260, 345}),
    roomier(Spot{"comprensioneLabel", {5400, 7320, 1335, 240}, 8.25, true},
            {4080, 7350, 1800, 345}),
    roomier(Spot{"sbagliateComprensione", {6960, 7320, 375, 240}, 8.25, true},
            {5940, 7350, 1260, 345}),
    roomier(Spot{"giusteComprensione", {7800, 7320, 375, 240}, 8.25, true},
            {7260, 7350, 1260, 345}),
    roomier(Spot{"totaleLabel", {6120, 7560, 615, 240}, 8.25, true}, {4080, 7695, 1800, 345}),
    roomier(Spot{"sbagliate", {6960, 7560, 375, 240}, 8.25, true}, {5940, 7695, 1260, 345}),
    roomier(Spot{"giuste", {7800, 7560, 375, 240}, 8.25, true}, {7260, 7695, 1260, 345}),
    // The running totals: right answers "su" statements scored; taller rows and wider names
    // under the pupil's lettering.
    taller(Spot{"totaliLabel", {3120, 6480, 855, 240}, 8.25, true}, 345),
    roomier(Spot{"totaliConoscenzeLabel", {1200, 6840, 1455, 240}, 8.25, true},
            {600, 6840, 2055, 345}),
    taller(Spot{"totaleGiusteConoscenze", {2880, 6840, 360, 240}, 8.25, true}, 345),
    taller(Spot{"suConoscenzeLabel", {3240, 6840, 360, 240}, 8.25, true}, 345),
    taller(Spot{"totaleSuConoscenze", {3600, 6840, 375, 240}, 8.25, true}, 345),
    roomier(Spot{"totaliComprensioneLabel", {1200, 7200, 1455, 240}, 8.25, true},
            {600, 7200, 2055, 345}),
    taller(Spot{"totaleGiusteComprensione", {2880, 7200, 360, 240}, 8.25, true}, 345),
    taller(Spot{"suComprensioneLabel", {3240, 7200, 360, 240}, 8.25, true}, 345),
    taller(Spot{"totaleSuComprensione", {3600, 7200, 375, 240}, 8.25, true}, 345),
    roomier(Spot{"totaliTotaleLabel", {1440, 7560, 1215, 240}, 8.25, true}, {600, 7560, 2055, 345}),
    taller(Spot{"totaleGiuste", {2880, 7560, 360, 240}, 8.25, true}, 345),
    taller(Spot{"suTotaleLabel", {3240, 7560, 360, 240}, 8.25, true}, 345),
    taller(Spot{"totaleSu", {3600, 7560, 375, 240}, 8.25, true}, 345),
};

consteval const Spot& at(std::string_view name) {
    return spotOf(spots, name);
}

// From one statement's row to the next.
inline constexpr double passoRighe = 360;

// The top of row r, 0 the top row.
inline double cimaRiga(int r) {
    return at("affermazione").twips.top() + passoRighe * r;
}

// The spot of a row's control (affermazione, vero, falso, ascolta) in row r, 0 the top.
inline Spot inRiga(const Spot& primaRiga, int r) {
    Spot s = primaRiga;
    s.twips.translate(0, passoRighe * r);
    s.pupils.translate(0, passoRighe * r);
    return s;
}

} // namespace questionario_layout
