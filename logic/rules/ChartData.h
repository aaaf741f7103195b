// What a chart shows: a title, bars or a pie, the point labels and one list of values per series
// (with a name for the legend when there are several).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct ChartData {
    enum class Kind { Bars, Pie };

    QString title;
    Kind kind = Kind::Bars;
    QStringList labels;
    QList<QList<double>> series;
    QStringList seriesNames;
    // Counts: the value axis steps by whole numbers.
    bool wholeNumbers = false;
    // The value axis reaches at least this high: charts read side by side share one scale.
    double axisAtLeast = 0;

    bool operator==(const ChartData&) const = default;
};
