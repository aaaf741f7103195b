// How well a text colour reads on its background: the WCAG contrast ratio, 1 to 21. Normal
// text needs 4.5, large or bold headings 3.
#pragma once

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

inline double relativeLuminance(const QColor& c) {
    // Looked up: the screens ask for many colours before their first paint, and the credits'
    // words for nine more at every step.
    static const std::array<double, 256> lin = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double s = v / 255.0;
            t[v] = s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return 0.2126 * lin[c.red()] + 0.7152 * lin[c.green()] + 0.0722 * lin[c.blue()];
}

inline double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double ContrastNormalText = 4.5;
constexpr double ContrastLargeText = 3.0;

// The text colour of the same hue, made darker or lighter (whichever the background allows) by
// the least that reaches the ratio against it.
inline QColor readableOn(const QColor& fore, const QColor& back,
                         double ratio = ContrastNormalText) {
    if (contrastRatio(fore, back) >= ratio)
        return fore;
    const bool darken = contrastRatio(Qt::black, back) >= contrastRatio(Qt::white, back);
    const QColor hsl = fore.toHsl();
    for (int l = hsl.lightness(); l >= 0 && l <= 255; l += darken ? -1 : 1) {
        const QColor c = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), l);
        if (contrastRatio(c, back) >= ratio)
            return c.toRgb();
    }
    return darken ? QColor(Qt::black) : QColor(Qt::white);
}
