// Charts drawn with the charts library, for the screens' ChartView and the class report.
#pragma once

#include "rules/ChartData.h"

#include <QSize>

class QPainter;
class QWidget;

namespace chart_plot {
QWidget* make(QWidget* parent);
void draw(QWidget* chart, const ChartData& data);
void paint(QPainter& painter, const ChartData& data, QSize size);
} // namespace chart_plot
