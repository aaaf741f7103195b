// Where the protagonists exercise's controls stand, in twips of its 11880 x 8595 design.
#pragma once

#include "app/Spot.h"
#include "screens/TimedDrill.h"

namespace protagonisti_layout {

inline constexpr QSizeF design{11880, 8595};

// STOP and GO share one place; one of them is shown at a time.
inline constexpr QRectF stopVia{7080, 6240, 480, 480};

inline constexpr std::array spots{
    Spot{"istruzioni", {240, 480, 8295, 615}, 9.75, true},
    Spot{"avvertenza", {1080, 1200, 6855, 375}, 9.75, true},
    Spot{"affermazione", {1080, 1920, 6855, 1455}, 14.25, true, "Arial"},
    Spot{"ascolta", {1080, 3420, 1500, 375}, 9.75, true},
    // Under the pupil's lettering the invitation takes two lines, and starts higher.
    roomier(Spot{"avvio", {1080, 5160, 6855, 735}, 14.25, true, "Arial"}, {1080, 4800, 6855, 960}),
    Spot{"decorazione", {3120, 5760, 3075, 2130}},
    Spot{"via", stopVia},
    Spot{"stop", stopVia},
    // Over the line the red bar is drawn along.
    Spot{"barraTempo", {1550, 4200, 5910, 200}},
    // Each score after its sign, so that wrong and right differ by more than colour.
    Spot{"segnoSbagliate", {4080, 7080, 360, 375}, 9.75, true},
    Spot{"sbagliate", {4440, 7080, 615, 375}, 9.75, true},
    Spot{"segnoGiuste", {5055, 7080, 345, 375}, 9.75, true},
    Spot{"giuste", {5400, 7080, 615, 375}, 9.75, true},
    Spot{"torno", {10800, 7185, 975, 375}, 8.25},
    // Under the pupil's lettering the two wide buttons stand in the free ground by the time
    // keys.
    roomier(Spot{"menu", {7560, 7305, 1455, 375}, 8.25}, {6240, 7200, 3060, 450}),
    Spot{"esci", {10680, 7560, 975, 375}, 8.25},
    roomier(Spot{"archivio", {7800, 7680, 1575, 375}, 8.25}, {6240, 7695, 3060, 450}),
    // Under the statement's column, left of the decoration.
    roomier(Spot{"rivedi", {1080, 6480, 1935, 375}, 8.25}, {1080, 6420, 1995, 450}),
};

consteval const Spot& at(std::string_view name) {
    return spotOf(spots, name);
}

// The eight protagonists down the right side, in the order of their answer codes (1 to 8).
inline constexpr std::array protagonisti{
    Spot{"consumatore", {8640, 600, 1455, 735}, 9.75, true},
    Spot{"dipendente", {9360, 1335, 1335, 855}, 9.75, true},
    Spot{"finanza", {9240, 2400, 1215, 735}, 9.75, true},
    Spot{"imprenditore", {8640, 3135, 1335, 855}, 9.75, true},
    Spot{"macchinario", {9240, 4440, 1335, 735}, 9.75, true},
    Spot{"mercato", {8520, 5400, 1455, 735}, 9.75, true},
    Spot{"nuovaMerce", {8400, 6360, 1815, 735}, 9.75, true},
    Spot{"stato", {9390, 7095, 1215, 735}, 9.75, true},
};

// The red bar under the statement: from 1550, 40 a tick, the time out past 7460, a 9-pixel pen.
inline constexpr TimeBar barra{1550, 7460, 40, 4300, 9};

} // namespace protagonisti_layout
