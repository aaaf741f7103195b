// A control's place in a screen's design: its rectangle in twips and its lettering. A screen keeps
// its whole geometry in one table of these, so that its constructor only makes the controls and
// wires them, and a change of layout is a change of numbers in one place.
#pragma once

#include "app/Screen.h"

#include <QRectF>

#include <array>
#include <cstddef>
#include <string_view>

struct Spot {
    std::string_view name; // the control's object name
    QRectF twips;
    double points = 0; // the design font's size; 0 leaves the screen's own
    bool bold = false;
    std::string_view family = "MS Sans Serif";
};

// The spot of that name; in a constant expression a name missing from the table does not compile.
template <std::size_t N>
constexpr const Spot& spotOf(const std::array<Spot, N>& table, std::string_view name) {
    for (const Spot& s : table)
        if (s.name == name)
            return s;
    throw "no spot of that name";
}

// Places the control at its spot, named after it, in the spot's font when it has one.
template <class W> W* place(Screen& screen, W* widget, const Spot& spot) {
    widget->setObjectName(QString::fromLatin1(spot.name.data(), qsizetype(spot.name.size())));
    screen.placeWidget(widget, spot.twips);
    if (spot.points > 0)
        screen.setDesignFont(
            widget, spot.points, spot.bold,
            QString::fromLatin1(spot.family.data(), qsizetype(spot.family.size())));
    return widget;
}
