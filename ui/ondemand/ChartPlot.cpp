// The charts library's view: a chart rebuilt from ChartData whenever its size changes, so its
// type follows the view's height.
#include "ondemand/ChartPlot.h"

#include "app/ChartView.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>

namespace {
// Slice colours in order; the seventh slice (i = 6) and every sixth one after it start again from
// the first colour.
const QColor SliceColors[] = {QColor(0x4C, 0x9A, 0x4A), QColor(0xB5, 0xD3, 0x6B),
                              QColor(0x2E, 0x6B, 0x3A), QColor(0xC8, 0xA9, 0x6E),
                              QColor(0x3B, 0x6E, 0xA8), QColor(0xE0, 0x7B, 0x28)};

// A view that builds its own chart from ChartData: draw stores the data, and the chart is made
// anew from it on each resize and on the first show after a change made while hidden.
class ChartPlot : public QChartView {
public:
    explicit ChartPlot(QWidget* parent = nullptr);
    void draw(const ChartData& chartData);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void rebuildWhenShown();

    ChartData data_;
    // Set when a rebuild was due while the view was hidden; showEvent then rebuilds once and
    // rebuild clears it.
    bool stale_ = false;
};

ChartPlot::ChartPlot(QWidget* parent)
    : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::Box);
    setBackgroundBrush(Qt::white);
    setFocusPolicy(Qt::NoFocus);
    // The view's drawing surface would otherwise be a focusable, nameless part of it.
    viewport()->setFocusPolicy(Qt::NoFocus);
}

// Keeps a copy of the data, so a later resize can rebuild the chart without the caller.
void ChartPlot::draw(const ChartData& chartData) {
    data_ = chartData;
    rebuildWhenShown();
}

void ChartPlot::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    rebuildWhenShown();
}

void ChartPlot::showEvent(QShowEvent* event) {
    QChartView::showEvent(event);
    if (stale_)
        rebuild();
}

// A hidden view is built once, when shown: a screen drawn while it loads is sized only then.
void ChartPlot::rebuildWhenShown() {
    if (isVisible())
        rebuild();
    else
        stale_ = true;
}

// Builds a whole new chart each time rather than editing the old one, so nothing of an earlier
// data set or size is left behind.
void ChartPlot::rebuild() {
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
        // Only the first series is drawn as a pie; with no series the list is empty and the pie
        // has no slices.
        const QList<double> values = data_.series.value(0);
        for (int i = 0; i < values.size(); ++i) {
            QPieSlice* slice = pie->append(data_.labels.value(i) + QLatin1Char(' ') +
                                               ChartView::numberText(values[i]) + QLatin1Char('%'),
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
            set->setColor(ChartView::seriesColor(s));
            set->setBorderColor(ChartView::seriesColor(s).darker(130));
            bars->append(set);
        }
        // Several series side by side share a wider group; a single series gets thinner bars.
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
        const QList<double> ticks =
            ChartView::niceTicks(qMax(max, data_.axisAtLeast), data_.wholeNumbers);
        // The value axis's width is its widest label, the top tick, plus 16 pixels for the axis
        // itself.
        const int axisWidth = metrics.horizontalAdvance(ChartView::numberText(ticks.last())) + 16;
        // Room per category, e.g. width 600, axis 40 and 4 labels gives (600 - 40 - 12) / 4 = 137
        // pixels; a longest label of 150 needs 156, so the labels are turned upright; qMax keeps
        // an empty label list from dividing by zero.
        const double room =
            double(width() - axisWidth - 12) / qMax<qsizetype>(1, data_.labels.size());
        if (longest + 6 > room)
            categories->setLabelsAngle(-90);
        chart->addAxis(categories, Qt::AlignBottom);
        bars->attachAxis(categories);

        auto* values = new QCategoryAxis;
        values->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        values->setMin(0);
        // The axis ends on the last tick, so the top bar never rises past a labelled line.
        values->setMax(ticks.last());
        values->setStartValue(0);
        for (double t : ticks)
            values->append(ChartView::numberText(t), t);
        values->setLabelsFont(small);
        values->setGridLineColor(QColor(0xDD, 0xDD, 0xDD));
        chart->addAxis(values, Qt::AlignLeft);
        bars->attachAxis(values);

        const bool legend = data_.series.size() > 1;
        chart->legend()->setVisible(legend);
        if (legend)
            chart->legend()->setAlignment(Qt::AlignBottom);
    }

    // setChart only releases the previous chart, so it is deleted here, after the view already
    // holds the new one.
    QChart* old = this->chart();
    setChart(chart);
    delete old;
}
} // namespace

namespace chart_plot {

QWidget* make(QWidget* parent) {
    return new ChartPlot(parent);
}

void draw(QWidget* chart, const ChartData& data) {
    // The widget must be one returned by make; nothing else is checked.
    static_cast<ChartPlot*>(chart)->draw(data);
}

// Draws a chart off screen: draw on a hidden view only marks it stale, the show() below builds the
// chart through showEvent, then the legend is hidden and pending layout requests are run so the
// chart is placed before it is rendered without its own background.
void paint(QPainter& painter, const ChartData& data, QSize size) {
    ChartPlot view;
    view.setFrameShape(QFrame::NoFrame);
    view.resize(size);
    view.draw(data);
    // A view never shown lays its chart out only when told.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    view.chart()->legend()->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    view.QWidget::render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

} // namespace chart_plot
