// The chart of a screen: flat bars (one colour per series, a legend when there are several) or a
// labelled pie, drawn from ChartData. Numbers on it use the decimal comma and group thousands.
// The charts library is opened only when a chart is first shown.
#pragma once

#include "rules/ChartData.h"

#include <QWidget>

class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(const QString& name, QWidget* parent = nullptr);

    void draw(const ChartData& data);
    ChartData data() const { return data_; }

    // The colour of a series' bars.
    static QColor seriesColor(int series);
    // Italian number text: "17.000.000", "0,06".
    static QString numberText(double value);
    // Round tick values from 0 to at least max, about five of them.
    static QList<double> niceTicks(double max, bool wholeNumbers = false);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ChartData data_;
    QWidget* plot_ = nullptr;
};
