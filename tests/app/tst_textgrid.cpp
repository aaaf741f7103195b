#include "app/Screen.h"
#include "app/TextGrid.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// A screen of the design size holding one grid, so the grid follows its scale.
struct GridOnScreen {
    explicit GridOnScreen(QSize window = {800, 600})
        : screen("S", "S", QSizeF(12000, 9000))
        , grid(new TextGrid("Grid1")) {
        screen.place(grid, 0, 0, 6000, 3000);
        screen.resize(window);
        screen.show();
    }
    Screen screen;
    TextGrid* grid;
};

class TstTextGrid : public QObject {
    Q_OBJECT
private slots:
    void resizingKeepsCellsInsideAndEmptiesNewOnes() {
        TextGrid g("G");
        g.setRows(3);
        g.setCols(3);
        g.setCellText(2, 2, "corner");
        g.setCellText(1, 1, "kept");
        g.setRows(2);
        g.setCols(2);
        QCOMPARE(g.cellText(2, 2), QString());
        g.setRows(4);
        g.setCols(4);
        QCOMPARE(g.cellText(1, 1), QString("kept"));
        QCOMPARE(g.cellText(2, 2), QString());
        QCOMPARE(g.cellText(3, 3), QString());
        QCOMPARE(g.rows(), 4);
        QCOMPARE(g.cols(), 4);
    }

    void currentCellReadsAndWritesThroughRowAndCol() {
        TextGrid g("G");
        g.setRows(5);
        g.setCols(3);
        g.setRow(4);
        g.setCol(2);
        g.setText("x");
        QCOMPARE(g.cellText(4, 2), QString("x"));
        QCOMPARE(g.text(), QString("x"));
        // Outside the grid: the current cell stays and nothing is written.
        g.setRow(5);
        g.setCol(-1);
        QCOMPARE(g.row(), 4);
        QCOMPARE(g.col(), 2);
        g.setCellText(7, 0, "lost");
        QCOMPARE(g.cellText(7, 0), QString());
        // Shrinking under the current cell moves it inside.
        g.setRows(2);
        QCOMPARE(g.row(), 1);
        QCOMPARE(g.text(), QString());
    }

    void clickMakesTheCellCurrentAndEmits_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("data cell") << 2 << 3;
        QTest::newRow("header cell") << 0 << 2;
        QTest::newRow("label cell") << 3 << 0;
    }
    void clickMakesTheCellCurrentAndEmits() {
        QFETCH(int, row);
        QFETCH(int, col);
        GridOnScreen w;
        TextGrid* g = w.grid;
        g->setRows(4);
        g->setCols(4);
        for (int c = 0; c < 4; ++c)
            g->setColWidth(c, 1000 + 200 * c);
        g->setCellText(row, col, "chosen");
        QSignalSpy spy(g, &TextGrid::clicked);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, col).center());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(g->row(), row);
        QCOMPARE(g->col(), col);
        QCOMPARE(g->text(), QString("chosen"));
    }

    void disabledGridIgnoresClicksAndEmptyAreaIsNoCell() {
        GridOnScreen w;
        TextGrid* g = w.grid;
        g->setRows(3);
        g->setCols(3);
        g->setRow(1);
        g->setCol(1);
        QSignalSpy spy(g, &TextGrid::clicked);
        g->setEnabled(false);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(2, 2).center());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(g->row(), 1);
        g->setEnabled(true);
        // Right of the last column there is no cell.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          QPoint(g->cellRect(2, 2).right() + 5, g->cellRect(2, 2).center().y()));
        QCOMPARE(spy.count(), 0);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(2, 2).center());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(g->row(), 2);
    }

    void sizesInTwipsFollowTheScreenScale() {
        GridOnScreen small({800, 600});
        GridOnScreen big({1600, 1200});
        for (GridOnScreen* w : {&small, &big}) {
            w->grid->setCols(3);
            w->grid->setColWidth(1, 1500);
            w->grid->setRowHeight(1, 600);
        }
        QCOMPARE(small.grid->cellRect(1, 1).size(), QSize(100, 40));
        QCOMPARE(big.grid->cellRect(1, 1).size(), QSize(200, 80));
        QCOMPARE(big.grid->font().pixelSize(), 2 * small.grid->font().pixelSize());
    }

    void scrollBarsAppearAndFixedCellsStayInView() {
        GridOnScreen w;
        TextGrid* g = w.grid;
        g->setRows(30);
        g->setCols(10);
        for (int c = 0; c < 10; ++c)
            g->setColWidth(c, 1500);
        QVERIFY(g->horizontalScrollBar()->maximum() > 0);
        QVERIFY(g->verticalScrollBar()->maximum() > 0);
        const QRect fixedBefore = g->cellRect(5, 0);
        const QRect movingBefore = g->cellRect(5, 3);
        g->horizontalScrollBar()->setValue(150);
        QCOMPARE(g->cellRect(5, 0), fixedBefore);
        QCOMPARE(g->cellRect(5, 3), movingBefore.translated(-150, 0));
        // A click lands on the cell drawn there now.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(5, 4).center());
        QCOMPARE(g->col(), 4);

        g->setRows(2);
        g->setCols(2);
        QCOMPARE(g->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(g->verticalScrollBar()->maximum(), 0);
    }

    void alignmentPlacesTheText_data() {
        QTest::addColumn<int>("align");
        QTest::addColumn<double>("centre"); // where the ink's middle lies, as a share of the cell
        QTest::newRow("left") << int(TextGrid::Align::Left) << 0.2;
        QTest::newRow("centre") << int(TextGrid::Align::Center) << 0.5;
        QTest::newRow("right") << int(TextGrid::Align::Right) << 0.8;
    }
    void alignmentPlacesTheText() {
        QFETCH(int, align);
        QFETCH(double, centre);
        GridOnScreen w;
        TextGrid* g = w.grid;
        g->setCols(2);
        g->setColWidth(1, 4000);
        g->setColAlignment(1, TextGrid::Align(align));
        g->setCellText(1, 1, "MMMM");
        const QRect cell = g->cellRect(1, 1);
        const QImage image = g->viewport()->grab(cell).toImage();
        int first = -1, last = -1;
        for (int x = 0; x < image.width() - 2; ++x) {
            for (int y = 1; y < image.height() - 2; ++y) {
                if (qGray(image.pixel(x, y)) < 100) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
            }
        }
        QVERIFY(first >= 0);
        const double middle = (first + last) / 2.0 / cell.width();
        QVERIFY2(qAbs(middle - centre) < 0.15, qPrintable(QString::number(middle)));
    }

    void tooWideTextShrinksInsteadOfLosingItsEnd() {
        GridOnScreen w;
        TextGrid* g = w.grid;
        g->setCols(2);
        g->setColWidth(1, 950);
        QVERIFY(g->fontMetrics().horizontalAdvance("Comprensione") > g->cellRect(1, 1).width());
        // Two texts that differ only past the cell's edge: both ends must show.
        auto render = [g](const QString& text) {
            g->setCellText(1, 1, text);
            return g->viewport()->grab(g->cellRect(1, 1)).toImage();
        };
        QVERIFY(render("Comprensionexx") != render("Comprensioneoo"));
    }
};

QTEST_MAIN(TstTextGrid)
#include "tst_textgrid.moc"
