// Where the main menu's controls stand, in twips of its 11880 x 8595 design.
#pragma once

#include "app/Spot.h"

namespace menu_layout {

inline constexpr QSizeF design{11880, 8595};

inline constexpr std::array spots{
    // Under the pupil's lettering the two exercises take two lines each, higher up.
    roomier(Spot{"statistiche", {1320, 1440, 3255, 275}, 8.25}, {1320, 360, 3255, 720}),
    roomier(Spot{"settori", {1320, 1800, 3255, 275}, 8.25}, {1320, 1200, 3255, 720}),
    roomier(Spot{"lezioniLabel", {1320, 2160, 3255, 270}, 12, true, "Arial"},
            {1320, 1935, 3255, 495}),
    Spot{"corniceLezioni", {1320, 2430, 3255, 4425}},
    // The top lesson; the others stand under it, passoLezioni apart.
    Spot{"lezione", {1560, 2520, 2775, 375}, 8.25, true},
    // The two credit lines, written downwards; under the pupil's lettering they run further down.
    roomier(Spot{"titolo", {4920, 720, 255, 5175}, 9.75, true, "Arial"}, {4905, 600, 300, 7800}),
    roomier(Spot{"motto", {5280, 3120, 255, 4695}, 9.75, true, "Arial"}, {5265, 3000, 300, 5400}),
    Spot{"corniceSchema", {5840, 1320, 3375, 4335}},
    Spot{"immagineMercato", {5880, 1320, 3285, 4275}},
    Spot{"schema", {6045, 2640, 2895, 1335}, 12, true, "Arial"},
    Spot{"protagonisti", {6000, 4560, 3015, 855}, 9.75, true},
    // Over the picture, while it is open.
    Spot{"nomiArchivio", {5760, 1320, 3495, 4515}, 8.25},
    Spot{"questionari", {5840, 6000, 3400, 375}, 8.25},
    Spot{"archivio", {5840, 6480, 3400, 375}, 8.25},
    roomier(Spot{"elencoNomi", {10320, 6120, 1215, 855}, 8.25}, {9720, 5040, 2040, 1920}),
    Spot{"esci", {10200, 7080, 1575, 495}, 14.25, true, "Arial"},
};

consteval const Spot& at(std::string_view name) {
    return spotOf(spots, name);
}

// From one lesson's row to the next.
inline constexpr double passoLezioni = 480;

// The lesson of MenuScreen::Lessons element i, in its row from the top: the elements do not
// stand in their order.
inline Spot lezione(int i) {
    constexpr std::array<int, 9> riga{0, 1, 2, 4, 5, 6, 7, 8, 3};
    Spot s = at("lezione");
    s.twips.translate(0, passoLezioni * riga.at(std::size_t(i)));
    return s;
}

} // namespace menu_layout
