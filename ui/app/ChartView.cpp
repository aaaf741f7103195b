#include "app/ChartView.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>

#include <cmath>

namespace {
const QColor SeriesColors[] = {QColor(0x3B, 0x6E, 0xA8), QColor(0xE0, 0x7B, 0x28),
                               QColor(0x4C, 0x9A, 0x4A)};
const QColor SliceColors[] = {QColor(0x4C, 0x9A, 0x4A), QColor(0xB5, 0xD3, 0x6B),
                              QColor(0x2E, 0x6B, 0x3A), QColor(0xC8, 0xA9, 0x6E),
                              QColor(0x3B, 0x6E, 0xA8), QColor(0xE0, 0x7B, 0x28)};
} // namespace

ChartView::ChartView(const QString& name, QWidget* parent)
    : QChartView(parent) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::Box);
    setBackgroundBrush(Qt::white);
    // A chart is read, not worked: Tab passes it by.
    setFocusPolicy(Qt::NoFocus);
    // The view's drawing surface would otherwise be a focusable, nameless part of it.
    viewport()->setFocusPolicy(Qt::NoFocus);
}

QColor ChartView::seriesColor(int series) {
    return SeriesColors[std::size_t(series) % std::size(SeriesColors)];
}

QString ChartView::numberText(double value) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    const bool whole = std::fabs(value - std::round(value)) < 1e-9;
    QString text = whole ? italian.toString(std::llround(value)) : italian.toString(value, 'g', 15);
    return text;
}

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

void ChartView::draw(const ChartData& data) {
    data_ = data;
    rebuildWhenShown();
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    rebuildWhenShown();
}

void ChartView::showEvent(QShowEvent* event) {
    QChartView::showEvent(event);
    if (stale_)
        rebuild();
}

// A hidden view is built once, when shown: a screen drawn while it loads is sized only then.
void ChartView::rebuildWhenShown() {
    if (isVisible())
        rebuild();
    else
        stale_ = true;
}

void ChartView::rebuild() {
    stale_ = false;
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setAnimationOptions(QChart::NoAnimation);

    // Type follows the view's height, so the chart reads the same at any window size.
    const int h = qMax(120, height());
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(qMax(8, h / 26));
    QFont titleFont = small;
    titleFont.setPixelSize(qMax(9, h / 20));
    titleFont.setBold(true);
    chart->setTitle(data_.title);
    chart->setTitleFont(titleFont);
    chart->legend()->setFont(small);

    if (data_.kind == ChartData::Kind::Pie) {
        auto* pie = new QPieSeries;
        pie->setPieSize(0.62);
        const QList<double> values = data_.series.value(0);
        for (int i = 0; i < values.size(); ++i) {
            QPieSlice* slice = pie->append(data_.labels.value(i) + QLatin1Char(' ') +
                                               numberText(values[i]) + QLatin1Char('%'),
                                           values[i]);
            slice->setColor(SliceColors[i % std::size(SliceColors)]);
            slice->setBorderColor(Qt::white);
            slice->setLabelVisible(true);
            slice->setLabelFont(small);
            slice->setLabelArmLengthFactor(0.12);
        }
        chart->addSeries(pie);
        chart->legend()->hide();
    } else {
        auto* bars = new QBarSeries;
        double max = 0;
        for (int s = 0; s < data_.series.size(); ++s) {
            auto* set = new QBarSet(data_.seriesNames.value(s));
            for (double v : data_.series[s]) {
                *set << v;
                max = qMax(max, v);
            }
            set->setColor(seriesColor(s));
            set->setBorderColor(seriesColor(s).darker(130));
            bars->append(set);
        }
        bars->setBarWidth(data_.series.size() > 1 ? 0.8 : 0.6);
        chart->addSeries(bars);

        auto* categories = new QBarCategoryAxis;
        categories->append(data_.labels);
        categories->setLabelsFont(small);
        // Names that do not fit side by side lie slanted, or upright when even slanted ones
        // would touch; none is cut short.
        categories->setTruncateLabels(false);
        const QFontMetrics metrics(small);
        int longest = 0;
        for (const QString& label : data_.labels)
            longest = qMax(longest, metrics.horizontalAdvance(label));
        const QList<double> ticks = niceTicks(qMax(max, data_.axisAtLeast), data_.wholeNumbers);
        const int axisWidth = metrics.horizontalAdvance(numberText(ticks.last())) + 16;
        const double room =
            double(width() - axisWidth - 12) / qMax<qsizetype>(1, data_.labels.size());
        if (longest + 6 > room)
            categories->setLabelsAngle(-90);
        chart->addAxis(categories, Qt::AlignBottom);
        bars->attachAxis(categories);

        auto* values = new QCategoryAxis;
        values->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        values->setMin(0);
        values->setMax(ticks.last());
        values->setStartValue(0);
        for (double t : ticks)
            values->append(numberText(t), t);
        values->setLabelsFont(small);
        values->setGridLineColor(QColor(0xDD, 0xDD, 0xDD));
        chart->addAxis(values, Qt::AlignLeft);
        bars->attachAxis(values);

        const bool legend = data_.series.size() > 1;
        chart->legend()->setVisible(legend);
        if (legend)
            chart->legend()->setAlignment(Qt::AlignBottom);
    }

    QChart* old = this->chart();
    setChart(chart);
    delete old;
}
