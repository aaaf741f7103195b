#include "app/ChartView.h"

#include "app/OnDemand.h"

#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

ChartView::ChartView(const QString& name, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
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
    plot_ = functions->newChart(this);
    layout()->addWidget(plot_);
    functions->drawChart(plot_, data_);
}
