// A colour as the rules keep it: 0xAARRGGBB, the value a QColor of the user interface is built
// from (the rules know no Qt Gui).
#pragma once

#include <QtGlobal>

using Rgb = quint32;

constexpr Rgb rgb(int r, int g, int b) {
    return 0xff000000u | (quint32(r) << 16) | (quint32(g) << 8) | quint32(b);
}
