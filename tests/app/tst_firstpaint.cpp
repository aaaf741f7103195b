// What start-up leaves until after the first paint runs once that paint has been drawn, never
// before it and never twice.
#include "app/FirstPaint.h"

#include <QTest>
#include <QWidget>

namespace {

// Counts its paint events, so the callback can record how many had happened when it ran.
class PaintedWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class TestFirstPaint : public QObject {
    Q_OBJECT
private slots:
    void runsOnceAfterTheFirstPaint();
    void withoutAWidgetRunsOnTheNextTurn();
};

void TestFirstPaint::runsOnceAfterTheFirstPaint() {
    PaintedWidget widget;
    int runs = 0;
    int paintsSeen = -1;
    afterFirstPaint(&widget, &widget, [&] {
        ++runs;
        paintsSeen = widget.paints;
    });
    // Before the widget is shown nothing paints, so processing events must not run the callback.
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);

    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTRY_COMPARE(runs, 1);
    // The callback ran right after the first paint, with exactly one paint counted.
    QCOMPARE(paintsSeen, 1);

    // A later paint must not run it again.
    widget.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
}

void TestFirstPaint::withoutAWidgetRunsOnTheNextTurn() {
    QObject context;
    int runs = 0;
    // With no widget to wait for, the callback is queued for the next turn of the event loop and
    // does not run inside the call.
    afterFirstPaint(nullptr, &context, [&runs] { ++runs; });
    QCOMPARE(runs, 0);
    QTRY_COMPARE(runs, 1);
}

QTEST_MAIN(TestFirstPaint)
#include "tst_firstpaint.moc"
