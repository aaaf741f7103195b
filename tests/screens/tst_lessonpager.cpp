/*
 * Drives a Pager with scripted Avanti and Indietro clicks and checks both the page each click
 * returns and the qint16 lesson counter the Pager was built on. The Pager changes that counter in
 * place, so each test reads the counter variable after the clicks, not only the return value. A
 * return of 0 means the click showed no page, which happens at either end of the 1 to 19 range.
 */
#include "rules/lezioni/Pager.h"

#include <QTest>

// A click script: 'A' Avanti, 'I' Indietro. Checks the last click's page, the counter and
// both buttons.
class TestLessonPager : public QObject {
    Q_OBJECT

private slots:
    void clicks_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("numLezione");
        QTest::addColumn<bool>("avanti");
        QTest::addColumn<bool>("indietro");

        QTest::newRow("1 to 2") << 1 << "A" << 2 << 2 << true << true;
        QTest::newRow("18 to 19 disables Avanti") << 18 << "A" << 19 << 19 << false << true;
        // On the last page, Avanti shows nothing and returns 0, and the counter stays at 19.
        QTest::newRow("Avanti on 19 keeps the page") << 19 << "A" << 0 << 19 << false << true;
        QTest::newRow("19, Avanti, Indietro shows 18") << 19 << "AI" << 18 << 18 << true << true;
        QTest::newRow("2 to 1 disables Indietro") << 2 << "I" << 1 << 1 << true << false;
        QTest::newRow("Indietro on 1 keeps the page") << 1 << "I" << 0 << 1 << true << false;
        QTest::newRow("3 back twice") << 3 << "II" << 1 << 1 << true << false;
        QTest::newRow("Indietro re-enabled by Avanti") << 2 << "IA" << 2 << 2 << true << true;
        QTest::newRow("18 forward twice") << 18 << "AA" << 0 << 19 << false << true;
    }

    void clicks() {
        QFETCH(int, start);
        QFETCH(QString, clicks);
        // The Pager is built on this variable and writes the new page into it, so the QTEST on
        // numLezione checks the Pager's side effect.
        qint16 numLezione = qint16(start);
        Pager pager(numLezione);
        // The value -1 would survive only an empty click string, and every row has at least one
        // click.
        int shown = -1;
        for (const QChar c : clicks)
            shown = c == 'A' ? pager.avanti() : pager.indietro();
        QTEST(shown, "shown");
        QTEST(int(numLezione), "numLezione");
        QTEST(pager.avantiEnabled(), "avanti");
        QTEST(pager.indietroEnabled(), "indietro");
    }

    void counterOutOfRangeIsClamped() {
        // The counter may have been set past the end; Avanti clamps it without showing.
        qint16 numLezione = 25;
        Pager pager(numLezione);
        QCOMPARE(pager.avanti(), 0);
        QCOMPARE(numLezione, 19);
        // This write happens after construction and the next Indietro still sees it, so the Pager
        // reads the variable live and does not keep a copy taken at construction.
        numLezione = 0;
        QCOMPARE(pager.indietro(), 0);
        QCOMPARE(numLezione, 1);
        QVERIFY(!pager.indietroEnabled());
    }
};

QTEST_GUILESS_MAIN(TestLessonPager)
#include "tst_lessonpager.moc"
