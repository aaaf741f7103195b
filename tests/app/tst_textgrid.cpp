/*
 * Exercises TextGrid, a scrollable grid of text cells with one current cell, through its model
 * calls, mouse and key input, the pixels it draws and its accessibility interface. Most tests
 * place the grid on a Screen through GridOnScreen, so sizes given in design units become pixels by
 * the window's scale. cellRect, in viewport coordinates, links a cell to where a click or grab
 * lands. The current cell is read and written through row, col and text, and mouse clicks, Space,
 * Return and an accessible press each emit clicked once.
 */
#include "app/Screen.h"
#include "app/TextGrid.h"

#include <QAccessible>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// A screen of the design size holding one grid, so the grid follows its scale.
struct GridOnScreen {
    // The scale is window width over the design width, so the default 800 px over 12000 units
    // gives 1/15 pixel per unit, and 600 over 9000 gives the same vertically.
    explicit GridOnScreen(QSize window = {800, 600})
        : screen("S", "S", QSizeF(12000, 9000))
        , grid(new TextGrid("Grid1")) {
        // At 1/15 this grid is 400 by 200 pixels, narrower than ten columns of 1500 units, which
        // scrollBarsAppearAndFixedCellsStayInView relies on.
        screen.place(grid, 0, 0, 6000, 3000);
        screen.resize(window);
        screen.show();
    }
    Screen screen;
    // Points at the grid placed on screen; the fixture itself never deletes it.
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
        // Shrinking to 2 by 2 drops row 2 and column 2, so reading outside the grid gives an empty
        // string.
        QCOMPARE(g.cellText(2, 2), QString());
        g.setRows(4);
        g.setCols(4);
        QCOMPARE(g.cellText(1, 1), QString("kept"));
        // Growing back does not bring "corner" back: the shrink discarded the cell rather than
        // hiding it.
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
        // The current row 4 is clamped to the new last row 1, and text then reads the empty cell
        // (1, 2).
        QCOMPARE(g.row(), 1);
        QCOMPARE(g.text(), QString());
    }

    void clickMakesTheCellCurrentAndEmits_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // Rows cover a data cell, a cell in the header row 0 and one in the label column 0, so
        // fixed cells take clicks too.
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
        // Unequal widths of 1000 to 1600 units make cellRect sum each column's own width, so a
        // wrong column lookup would land the click on a neighbour.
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
        // Disabled after the spy is attached, so a click that got through would be counted.
        g->setEnabled(false);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(2, 2).center());
        QCOMPARE(spy.count(), 0);
        // The refused click leaves the current cell at (1, 1).
        QCOMPARE(g->row(), 1);
        g->setEnabled(true);
        // Right of the last column there is no cell.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          QPoint(g->cellRect(2, 2).right() + 5, g->cellRect(2, 2).center().y()));
        // A point 5 px past the right edge of the last column hits no cell, so nothing is emitted.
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
        // 1500 and 600 units at 1/15 give 100 by 40 px; the 1600 px window doubles the scale to
        // 200 by 80.
        QCOMPARE(small.grid->cellRect(1, 1).size(), QSize(100, 40));
        QCOMPARE(big.grid->cellRect(1, 1).size(), QSize(200, 80));
        // The font scales with the screen as the cells do.
        QCOMPARE(big.grid->font().pixelSize(), 2 * small.grid->font().pixelSize());
    }

    void scrollBarsAppearAndFixedCellsStayInView() {
        GridOnScreen w;
        TextGrid* g = w.grid;
        g->setRows(30);
        g->setCols(10);
        for (int c = 0; c < 10; ++c)
            g->setColWidth(c, 1500);
        // Ten columns of 1500 units are 1000 px against a 400 px grid, so the horizontal range is
        // above zero.
        QVERIFY(g->horizontalScrollBar()->maximum() > 0);
        QVERIFY(g->verticalScrollBar()->maximum() > 0);
        // Column 0 is fixed, so its rectangle must not move when the view scrolls.
        const QRect fixedBefore = g->cellRect(5, 0);
        const QRect movingBefore = g->cellRect(5, 3);
        g->horizontalScrollBar()->setValue(150);
        QCOMPARE(g->cellRect(5, 0), fixedBefore);
        // The scrolled cell moves by exactly the bar's value, so scroll positions are in pixels.
        QCOMPARE(g->cellRect(5, 3), movingBefore.translated(-150, 0));
        // A click lands on the cell drawn there now.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(5, 4).center());
        QCOMPARE(g->col(), 4);

        g->setRows(2);
        g->setCols(2);
        // Once 2 by 2 cells fit, both bars lose their range.
        QCOMPARE(g->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(g->verticalScrollBar()->maximum(), 0);
    }

    void keysMoveTheCurrentCellAndClick_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QPoint>("cell"); // column, row
        // Judging from these rows, keys start from column 1, row 1; Up and Left reach the header
        // cells, extra presses stop at the corner, End goes to column 9 and PageDown stops at row
        // 29.
        QTest::newRow("right and down") << QList<int>{Qt::Key_Right, Qt::Key_Down} << QPoint(2, 2);
        QTest::newRow("onto the headers") << QList<int>{Qt::Key_Up, Qt::Key_Left} << QPoint(0, 0);
        QTest::newRow("kept inside at the corner")
            << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left} << QPoint(0, 0);
        QTest::newRow("end of the row") << QList<int>{Qt::Key_End, Qt::Key_Right} << QPoint(9, 1);
        QTest::newRow("page down stops at the last row")
            << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown}
            << QPoint(1, 29);
    }
    void keysMoveTheCurrentCellAndClick() {
        QFETCH(QList<int>, keys);
        QFETCH(QPoint, cell);
        GridOnScreen w;
        TextGrid* g = w.grid;
        g->setRows(30);
        g->setCols(10);
        // Column 3 at 4000 units is about 267 px, so reaching later columns forces the view to
        // scroll.
        g->setColWidth(3, 4000);
        // The widget must take focus from Tab and clicks, or keyClick would reach nothing.
        QCOMPARE(g->focusPolicy(), Qt::StrongFocus);
        QSignalSpy clicked(g, &TextGrid::clicked);
        for (int key : keys)
            QTest::keyClick(g, Qt::Key(key));
        QCOMPARE(QPoint(g->col(), g->row()), cell);
        // Moving the current cell by keys never emits clicked.
        QCOMPARE(clicked.count(), 0);
        // The current cell is in view, past the fixed headers that cover the scrolled ones.
        const QRect r = g->cellRect(cell.y(), cell.x());
        QVERIFY(g->viewport()->rect().contains(r));
        // A scrollable cell must sit past the fixed column's right edge, not under it.
        if (cell.x() >= g->fixedCols())
            QVERIFY(r.left() >= g->cellRect(0, 0).right());
        if (cell.y() >= g->fixedRows())
            QVERIFY(r.top() >= g->cellRect(0, 0).bottom());
        // Space and Return each count as a click on the current cell and do not move it.
        QTest::keyClick(g, Qt::Key_Space);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(QPoint(g->col(), g->row()), cell);
    }

    void focusMarksTheCurrentCell() {
        GridOnScreen w;
        TextGrid* g = w.grid;
        g->setRows(4);
        g->setCols(4);
        // The window must be active for setFocus to give the grid real focus.
        w.screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.screen));
        const QRect cell = g->cellRect(2, 2);
        g->setRow(2);
        g->setCol(2);
        g->setFocus(Qt::TabFocusReason);
        QVERIFY(g->hasFocus());
        const QImage marked = g->viewport()->grab(cell).toImage();
        g->clearFocus();
        QVERIFY(!g->hasFocus());
        // The grab changes once focus goes, so the mark depends on focus.
        QVERIFY(g->viewport()->grab(cell).toImage() != marked);
        // Two empty non-current cells look alike, so the difference above is the focus mark alone.
        QCOMPARE(g->viewport()->grab(g->cellRect(1, 1)).toImage(),
                 g->viewport()->grab(g->cellRect(1, 2)).toImage());
    }

    void assistiveTechnologySeesATableWithHeaders() {
        GridOnScreen w;
        TextGrid* g = w.grid;
        g->setRows(3);
        g->setCols(3);
        g->setFixedRows(1);
        g->setFixedCols(1);
        // Leading and trailing blanks are trimmed and the inner newline turns into a space, as
        // columnDescription shows.
        g->setCellText(0, 1, "  Popolazione\n(milioni) ");
        g->setCellText(2, 0, "Russia");
        g->setCellText(2, 1, "146");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(g);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Table);
        QAccessibleTableInterface* table = iface->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->columnDescription(1), "Popolazione (milioni)");
        // One child per cell: 3 rows times 3 columns.
        QCOMPARE(iface->childCount(), 9);

        QAccessibleInterface* cell = table->cellAt(2, 1);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), "146");
        // Children run row by row: row 2 times 3 columns plus column 1 gives index 7.
        QCOMPARE(iface->indexOfChild(cell), 7);
        QCOMPARE(iface->child(7), cell);
        // With one fixed row and one fixed column, row 0 cells are column headers and column 0
        // cells row headers.
        QCOMPARE(table->cellAt(0, 1)->role(), QAccessible::ColumnHeader);
        QCOMPARE(table->cellAt(2, 0)->role(), QAccessible::RowHeader);
        const auto columnHeaders = cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(columnHeaders.size(), 1);
        QCOMPARE(columnHeaders.first()->text(QAccessible::Name), "Popolazione (milioni)");
        QCOMPARE(cell->tableCellInterface()->rowHeaderCells().first()->text(QAccessible::Name),
                 "Russia");

        // Pressing a cell is a click on it.
        QSignalSpy clicked(g, &TextGrid::clicked);
        QAccessibleInterface* russia = table->cellAt(2, 0);
        // The press action makes (row 2, column 0) current and emits clicked, as a mouse click
        // does.
        russia->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(QPoint(g->col(), g->row()), QPoint(0, 2));

        // A grid with fewer columns gives the cell of the new place, not the old one.
        g->setCols(2);
        // Two columns of three rows give 6 children, and index 5 is row 2 times 2 plus column 1,
        // the cell still holding "146".
        QCOMPARE(iface->childCount(), 6);
        QCOMPARE(table->cellAt(2, 1)->text(QAccessible::Name), "146");
        QCOMPARE(iface->child(5)->text(QAccessible::Name), "146");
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
        // Any pixel with gray below 100 counts as ink; first and last keep its leftmost and
        // rightmost columns, scanning from column 0 to width minus 3 and row 1 to height minus 3.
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
        // The ink's middle as a share of the cell: ink from 20 to 60 px in a 200 px cell gives 40
        // / 200 = 0.2, the left case.
        const double middle = (first + last) / 2.0 / cell.width();
        // A margin of 0.15 allows for the glyphs' side bearings; the actual share is printed on
        // failure.
        QVERIFY2(qAbs(middle - centre) < 0.15, qPrintable(QString::number(middle)));
    }

    void tooWideTextShrinksInsteadOfLosingItsEnd() {
        GridOnScreen w;
        TextGrid* g = w.grid;
        g->setCols(2);
        // 950 units at 1/15 give about 63 px.
        g->setColWidth(1, 950);
        // Checks first that the word really overflows the cell at the normal font size.
        QVERIFY(g->fontMetrics().horizontalAdvance("Comprensione") > g->cellRect(1, 1).width());
        // Two texts that differ only past the cell's edge: both ends must show.
        auto render = [g](const QString& text) {
            g->setCellText(1, 1, text);
            return g->viewport()->grab(g->cellRect(1, 1)).toImage();
        };
        // The texts differ only in their last two letters; clipped at the edge both would grab the
        // same, so differing images show the text was shrunk to fit.
        QVERIFY(render("Comprensionexx") != render("Comprensioneoo"));
    }
};

// QTEST_MAIN builds the application object that the widgets and accessibility calls need.
QTEST_MAIN(TstTextGrid)
#include "tst_textgrid.moc"
