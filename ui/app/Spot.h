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
    // Where the control stands under the pupil's lettering; empty: where it stands in the layout.
    QRectF pupils{};
};

// The spot with a roomier box for the pupil's lettering.
constexpr Spot roomier(Spot spot, const QRectF& pupils) {
    spot.pupils = pupils;
    return spot;
}

// The spot with a taller box for the pupil's lettering, from the same top.
constexpr Spot taller(Spot spot, double height) {
    return roomier(spot, QRectF(spot.twips.topLeft(), QSizeF(spot.twips.width(), height)));
}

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
    if (!spot.pupils.isEmpty())
        screen.setPupilsTwips(widget, spot.pupils);
    if (spot.points > 0)
        screen.setDesignFont(
            widget, spot.points, spot.bold,
            QString::fromLatin1(spot.family.data(), qsizetype(spot.family.size())));
    return widget;
}
