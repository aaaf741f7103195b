// Where the sector game's controls stand, in twips of its 11880 x 8595 design.
#pragma once

#include "app/Spot.h"
#include "screens/TimedDrill.h"

namespace settori_layout {

inline constexpr QSizeF design{11880, 8595};

// STOP and GO share one place; one of them is shown at a time.
inline constexpr QRectF stopVia{10080, 3840, 480, 480};
// The frame of the time bar: the bar is drawn inside it, and the screen reader's bar covers it.
inline constexpr QRectF corniceTempo{6600, 6720, 3855, 200};

inline constexpr std::array spots{
    Spot{"avvio", {360, 360, 11295, 375}, 14.25, true, "Arial"},
    Spot{"mestiere", {360, 960, 5730, 1695}, 15.75, true, "Arial"},
    Spot{"decorazioneMestiere", {360, 2640, 5730, 4260}},
    // In the trade's box, under the text, which stands in its middle.
    Spot{"ascolta", {420, 2250, 1400, 360}, 9.75, true},
    // The three sectors, from the top.
    Spot{"primario", {6600, 960, 1380, 1395}},
    Spot{"secondario", {6600, 2940, 1350, 1425}},
    Spot{"terziario", {6600, 4965, 1395, 1365}},
    Spot{"domanda", {9000, 1080, 2775, 1215}, 12, true, "Arial"},
    Spot{"istruzioni", {9000, 2400, 2775, 1215}, 12, true, "Arial"},
    Spot{"via", stopVia},
    Spot{"stop", stopVia},
    Spot{"decorazione", {8400, 4680, 3075, 2130}},
    Spot{"risultato", {8160, 6000, 1335, 375}, 8.25, true},
    // Each score after its sign, so that wrong and right differ by more than colour.
    Spot{"segnoSbagliate", {9540, 6000, 300, 375}, 8.25, true},
    Spot{"sbagliate", {9840, 6000, 375, 375}, 8.25, true},
    Spot{"segnoGiuste", {10380, 6000, 300, 375}, 8.25, true},
    Spot{"giuste", {10680, 6000, 375, 375}, 8.25, true},
    Spot{"corniceTempo", corniceTempo},
    Spot{"barraTempo", corniceTempo},
    // Under the pupil's lettering the archive's long caption takes room from the menu's.
    roomier(Spot{"menu", {360, 7320, 5775, 375}, 8.25}, {360, 7320, 4440, 450}),
    roomier(Spot{"archivio", {6360, 7320, 1935, 375}, 8.25}, {4920, 7320, 3360, 450}),
    Spot{"torno", {8520, 7320, 1560, 375}, 8.25},
    Spot{"esci", {10080, 7320, 1575, 375}, 8.25},
    // Under the menu, where nothing stands under either lettering.
    roomier(Spot{"rivedi", {360, 7800, 2295, 375}, 8.25}, {360, 7830, 3060, 450}),
};

consteval const Spot& at(std::string_view name) {
    return spotOf(spots, name);
}

// The red bar in the frame: from 6650, 50 a tick, the time out past 10400, a 7-pixel pen.
inline constexpr TimeBar barra{6650, 10400, 50, 6800, 7};

} // namespace settori_layout
