// The fonts of the layout drawn with their metric twin, for the program and its benchmarks alike.
#pragma once

#include <QApplication>
#include <QFont>

inline void useDesignFonts(QApplication& app) {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    app.setFont(QFont("Liberation Sans", 9));
}
