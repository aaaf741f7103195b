// Where the market schema's controls stand, in twips of its 12000 x 9000 design; the
// protagonists and the arrows in the dark box's own twips.
#pragma once

#include "app/Spot.h"
#include "rules/schema/Schema.h"

#include <span>

namespace schema_layout {

inline constexpr std::array spots{
    // Under the pupil's lettering the instruction takes three lines and the box gives up its
    // empty top: its drawing keeps its scale, which follows the box's width.
    roomier(Spot{"istruzioni", {240, 75, 9615, 405}, 8.25, true}, {240, 30, 9615, 1050}),
    roomier(Spot{"riquadro", {240, 480, 9615, 7575}}, {240, 1080, 9615, 6975}),
    // The step texts of the right column, in Schema::Etichetta's order. A shade under the
    // design's 8.25 points: the metric twin of the design font runs wider, and the longest step
    // texts must fit their labels.
    Spot{"salari", {9960, 480, 1920, 735}, 7.5},
    Spot{"acquisti", {9960, 1200, 1920, 1095}, 7.5},
    Spot{"produzione", {9960, 2280, 1920, 1335}, 7.5},
    Spot{"vendita", {9960, 3600, 1920, 1220}, 7.5},
    Spot{"profitto", {9960, 4820, 1920, 1065}, 7.5},
    Spot{"risparmio", {9960, 5880, 1935, 1095}, 7.5},
    Spot{"tasse", {9960, 6960, 1935, 1095}, 7.5},
    // Three quarters of the text's own sizes: the column is narrow. It grows with the window.
    Spot{"testo", {9960, 480, 1935, 7575}, 9},
    // The bottom bar uses the design's foot, so that larger letters have room.
    Spot{"cicloPrincipale", {240, 8160, 5040, 360}, 8.25},
    Spot{"avanti", {5280, 8160, 4575, 360}, 8.25},
    Spot{"verifica", {240, 8520, 9615, 360}, 8.25},
    Spot{"menu", {9960, 8160, 1935, 360}, 8.25},
    Spot{"esci", {9960, 8520, 1935, 360}, 8.25},
    // Inside the box, in its own twips. The protagonists in Schema's order: the flows are drawn
    // from their edges.
    Spot{"imprenditori", {360, 480, 1935, 735}, 8.25},
    Spot{"materiali", {4320, 480, 1695, 855}, 8.25},
    Spot{"dipendenti", {360, 5880, 1935, 855}, 8.25},
    Spot{"merci", {4320, 5880, 1695, 855}, 8.25},
    Spot{"mercato", {6600, 3240, 1935, 855}, 8.25},
    Spot{"finanza", {1560, 3240, 1335, 855}, 8.25},
    Spot{"stato", {3480, 3240, 1335, 855}, 8.25, true},
    Spot{"consumatori", {6480, 480, 2175, 2055}, 8.25},
    // The arrows, where they wait while hidden; a step moves them to its flow.
    Spot{"freccia1", {120, 7200, 150, 150}},
    Spot{"freccia2", {600, 7200, 150, 150}},
    Spot{"freccia3", {1200, 7200, 150, 150}},
    Spot{"freccia4", {1800, 7200, 150, 150}},
    Spot{"freccia5", {2400, 7200, 150, 150}},
    Spot{"freccia6", {3000, 7200, 150, 150}},
    Spot{"freccia7", {3360, 7200, 150, 150}},
    Spot{"freccia8", {3720, 7200, 150, 150}},
    Spot{"freccia9", {4080, 7200, 150, 150}},
};

consteval const Spot& at(std::string_view name) {
    return spotOf(spots, name);
}

// The runs of like controls, each from its first spot on.
inline constexpr std::span<const Spot, Schema::Etichette> etichette{&at("salari"),
                                                                    Schema::Etichette};
inline constexpr std::span<const Spot, Schema::Protagonisti> protagonisti{&at("imprenditori"),
                                                                          Schema::Protagonisti};
inline constexpr std::span<const Spot, Schema::Frecce> frecce{&at("freccia1"), Schema::Frecce};
static_assert(&etichette.back() == &at("tasse") && &protagonisti.back() == &at("consumatori") &&
              &frecce.back() == &spots.back());

// The protagonists' rectangles, as the schema's flows need them.
inline std::array<QRectF, Schema::Protagonisti> rettangoliProtagonisti() {
    std::array<QRectF, Schema::Protagonisti> r;
    for (int i = 0; i < Schema::Protagonisti; ++i)
        r[i] = protagonisti[i].twips;
    return r;
}

} // namespace schema_layout
