// The charts library is opened only when a chart is first shown, and the chart then drawn is
// the one asked for, before and after it is shown.
#include "app/ChartView.h"

#include <QFile>
#include <QImage>
#include <QTest>

namespace {

bool chartsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Charts");
}

// Pixels of the colour of the first series' bars.
int barPixels(ChartView& view) {
    const QImage image = view.grab().toImage();
    const QRgb bar = ChartView::seriesColor(0).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == bar;
    return count;
}

ChartData bars(QList<double> values) {
    ChartData data;
    data.title = QStringLiteral("Superficie");
    for (int i = 0; i < values.size(); ++i)
        data.labels << QStringLiteral("Regione %1").arg(i + 1);
    data.series = {values};
    return data;
}

} // namespace

class TestChartView : public QObject {
    Q_OBJECT
private slots:
    void libraryOpenedWhenFirstShown();
};

void TestChartView::libraryOpenedWhenFirstShown() {
    QVERIFY(!chartsLoaded());
    QWidget window;
    window.resize(400, 300);
    auto* view = new ChartView(QStringLiteral("grafico"), &window);
    view->setGeometry(0, 0, 400, 300);
    view->draw(bars({10, 20, 30}));
    QVERIFY(!chartsLoaded());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(chartsLoaded());
    const int three = barPixels(*view);
    QVERIFY2(three > 1000, qPrintable(QString::number(three)));

    // Drawn again while shown, with nothing to count.
    view->draw(bars({0, 0, 0}));
    QTRY_COMPARE(barPixels(*view), 0);
}

QTEST_MAIN(TestChartView)
#include "tst_chartview.moc"
