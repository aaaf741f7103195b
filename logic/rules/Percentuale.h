// The one way every score of the program becomes a percentage.
#pragma once

#include <QtGlobal>

// The whole part of 100 x right / total, in integers: floating point would give 99 for
// 97 right of 97. 0 when nothing was answered.
constexpr qint16 percentuale(int giuste, int totale) {
    return totale > 0 ? static_cast<qint16>(qint64(100) * giuste / totale) : 0;
}
