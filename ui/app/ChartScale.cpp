// The chart's numbers and colours, shared by the screens and the charts library.
#include "app/ChartView.h"

#include <QLocale>

#include <cmath>

namespace {
const QColor SeriesColors[] = {QColor(0x3B, 0x6E, 0xA8), QColor(0xE0, 0x7B, 0x28),
                               QColor(0x4C, 0x9A, 0x4A)};
} // namespace

// Wraps round by modulo: series 3 gets the first colour again.
QColor ChartView::seriesColor(int series) {
    return SeriesColors[std::size_t(series) % std::size(SeriesColors)];
}

QString ChartView::numberText(double value) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    // A value within 1e-9 of a whole number is printed as an integer with grouping, so 17000000
    // gives "17.000.000". Otherwise up to 15 significant digits are printed, so 0.06 gives "0,06".
    const bool whole = std::fabs(value - std::round(value)) < 1e-9;
    QString text = whole ? italian.toString(std::llround(value)) : italian.toString(value, 'g', 15);
    return text;
}

// Worked example: max 17 gives rough 3.4 and magnitude 1. The first step of at least 3.4 is 5, and
// the ticks are 0, 5, 10, 15, 20.
QList<double> ChartView::niceTicks(double max, bool wholeNumbers) {
    if (max <= 0)
        max = 1;
    const double rough = max / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    double step = magnitude;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        step = m * magnitude;
        if (step >= rough)
            break;
    }
    // With whole numbers the step is rounded and at least 1. For max 2 the step is 0.5, which
    // std::round makes 1.
    if (wholeNumbers)
        step = std::max(1.0, std::round(step));
    QList<double> ticks;
    for (int i = 0; i * step < max + step * 0.999; ++i)
        ticks << i * step;
    // Room above the tallest bar.
    while (ticks.size() < 2 || ticks.last() < max * 1.05)
        ticks << ticks.size() * step;
    return ticks;
}
