// What only some screens need, kept out of start-up: the charts and the printer live in a
// library of their own, opened the first time one of them is used.
#pragma once

#include "rules/ChartData.h"

#include <QSize>

class Documento;
class QPainter;
class QWidget;

struct OnDemand {
    // A chart view, a child of parent, drawn from ChartData.
    QWidget* (*newChart)(QWidget* parent);
    void (*drawChart)(QWidget* chart, const ChartData& data);
    // The chart as a view of that size shows it, without a frame or a legend.
    void (*paintChart)(QPainter& painter, const ChartData& data, QSize size);
    // On the system's default printer; false when there is none or printing failed.
    bool (*print)(const Documento& documento);
};

// The library's functions, opened on first use; null (and told in the log) when it cannot be
// opened.
const OnDemand* onDemand();

// The one symbol the library exports.
extern "C" const OnDemand* zantoriaOnDemand();
