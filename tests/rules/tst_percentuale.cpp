/*
 * Tests percentuale against rows of right answers, total and expected whole percent; each result
 * is cast to int and compared exactly.
 */
#include "rules/Percentuale.h"

#include <QTest>

class TestPercentuale : public QObject {
    Q_OBJECT
private slots:
    void percentuale_data() {
        QTest::addColumn<int>("giuste");
        QTest::addColumn<int>("totale");
        QTest::addColumn<int>("atteso");
        // Totals where 100 / total x right falls just short of 100 in floating point.
        for (int n : {97, 161, 167, 193, 194, 195, 199, 390})
            QTest::addRow("%d of %d", n, n) << n << n << 100;
        QTest::newRow("77 of 770") << 77 << 770 << 10;
        // 2 of 3 is 66.67 percent, so the expected 66 shows the result is cut down, not rounded.
        QTest::newRow("2 of 3 rounds down") << 2 << 3 << 66;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("7 of 8") << 7 << 8 << 87;
        QTest::newRow("2 of 30") << 2 << 30 << 6;
        QTest::newRow("none right") << 0 << 4 << 0;
        // A zero total must give 0 rather than a division by zero.
        QTest::newRow("nothing answered") << 0 << 0 << 0;
        QTest::newRow("the largest count") << 32767 << 32767 << 100;
    }

    void percentuale() {
        QFETCH(int, giuste);
        QFETCH(int, totale);
        QFETCH(int, atteso);
        // The cast makes both sides int, as QCOMPARE needs matching types.
        QCOMPARE(int(::percentuale(giuste, totale)), atteso);
    }
};

QTEST_GUILESS_MAIN(TestPercentuale)
#include "tst_percentuale.moc"
