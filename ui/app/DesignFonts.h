// The fonts of the layout drawn with their metric twin, for the program and its benchmarks alike,
// and the lettering the registered pupil reads best.
#pragma once

#include <QApplication>
#include <QFont>

inline void useDesignFonts(QApplication& app) {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    app.setFont(QFont("Liberation Sans", 9));
}

// A high-legibility face instead of the layout's, and larger letters. Screens fit each
// one-line text to its box, so a larger or wider face never cuts a text off.
struct Lettering {
    bool readable = false;
    bool larger = false;

    static constexpr double LargerFactor = 1.25;
    bool isDesign() const { return !readable && !larger; }
    double factor() const { return larger ? LargerFactor : 1.0; }
    // The face drawn for a family of the layout.
    QString family(const QString& design) const {
        if (readable)
            return QStringLiteral("OpenDyslexic");
        return design == QLatin1String("MS Sans Serif") || design == QLatin1String("Arial")
                   ? QStringLiteral("Liberation Sans")
                   : design;
    }
    bool operator==(const Lettering&) const = default;
};
