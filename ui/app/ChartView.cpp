#include "app/ChartView.h"

#include "app/OnDemand.h"

#include <QShowEvent>
#include <QTimer>

ChartView::ChartView(const QString& name, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    // A chart is read, not worked: Tab passes it by.
    setFocusPolicy(Qt::NoFocus);
    // Screens are made ahead, after the first paint: the library opens then, on the next turn,
    // rather than when the chart is first shown.
    QTimer::singleShot(0, this, [] { onDemand(); });
}

void ChartView::draw(const ChartData& data) {
    data_ = data;
    if (plot_)
        onDemand()->drawChart(plot_, data_);
}

void ChartView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (plot_)
        return;
    const OnDemand* functions = onDemand();
    if (!functions)
        return;
    // Sized and given its data before it shows, so that the chart is built once.
    plot_ = functions->newChart(this);
    plot_->setGeometry(rect());
    functions->drawChart(plot_, data_);
    plot_->show();
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (plot_)
        plot_->setGeometry(rect());
}
