// Where the lessons' controls stand, in twips of their 11880 x 8595 design.
#pragma once

#include "app/Spot.h"

namespace lezioni_layout {

inline constexpr QSizeF design{11880, 8595};

inline constexpr std::array spots{
    Spot{"titolo", {240, 480, 11415, 375}, 12, true, "Arial"},
    // The text grows with the screen like every other font.
    Spot{"testo", {240, 840, 5805, 6735}, 12, false, "Arial"},
    Spot{"immagine", {6060, 840, 5580, 6735}},
    Spot{"ascolta", {240, 60, 1500, 375}, 9.75, true},
    Spot{"ascoltaPausa", {1800, 60, 1500, 375}, 9.75, true},
    Spot{"ascoltaStop", {3360, 60, 1200, 375}, 9.75, true},
    Spot{"indietro", {240, 7680, 2040, 375}, 8.25},
    Spot{"avanti", {2280, 7680, 2040, 375}, 8.25},
    Spot{"esercizio", {4320, 7680, 3840, 375}, 8.25},
    Spot{"menu", {8160, 7680, 1800, 375}, 8.25},
    Spot{"esci", {9960, 7680, 1695, 375}, 8.25},
};

consteval const Spot& at(std::string_view name) {
    return spotOf(spots, name);
}

// The paragraph margin applied to the whole text of every page.
inline constexpr int margineTesto = 100;

} // namespace lezioni_layout
