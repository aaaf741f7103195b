/*
 * Checks when missed items come back for review and how they are asked again. The data rows feed
 * Ripasso::dovute a made-up answer history and a moment, both given as millisecond offsets from T,
 * and compare the due list in order. askedAgain checks Ripasso::domande against the bank's wording
 * and keys, looked up by id. missedStatementsComeBack runs the whole path through a temporary
 * SQLite archive and a FixedToday clock: a questionnaire attempt with three misses, a day's wait,
 * two review rounds recorded with registra, and the counts left in the archive.
 */
#include "archive/Risposte.h"
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"
#include "rules/ripasso/Ripasso.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// One hour in milliseconds, 3,600,000; Giorno is 86,400,000. Every time in the rows is built from
// these two as an offset from T.
constexpr qint64 Ora = 60 * 60 * 1000;
constexpr qint64 Giorno = 24 * Ora;
// Base instant of every history. Both the answers and the moment asked about are T plus an offset,
// so only their differences matter.
constexpr qint64 T = 1'780'000'000'000;

// "a-" for a wrong answer to item a, "a+" for a right one, at T plus the given time.
QList<Risposta> storia(const QList<std::pair<const char*, qint64>>& eventi) {
    QList<Risposta> out;
    for (const auto& [evento, dopo] : eventi) {
        const QString e = QString::fromLatin1(evento);
        // The last character is dropped to give the id, and only '+' counts as right. For example,
        // "a-" with Giorno becomes item "a", wrong, at T + 86,400,000. The second, fourth and
        // fifth fields stay empty.
        out << Risposta{e.chopped(1), {}, e.endsWith('+'), {}, {}, T + dopo};
    }
    return out;
}
} // namespace

class TestRipasso : public QObject {
    Q_OBJECT
private slots:
    void dovute_data() {
        QTest::addColumn<QList<Risposta>>("risposte");
        QTest::addColumn<qint64>("adesso");
        QTest::addColumn<QStringList>("attese");
        // 23 hours after the only miss is still too early; the next row shows the item due at
        // exactly 24 hours.
        QTest::newRow("not within the first day")
            << storia({{"a-", 0}}) << 23 * Ora << QStringList();
        QTest::newRow("a day after the miss") << storia({{"a-", 0}}) << Giorno << QStringList{"a"};
        QTest::newRow("right on day 1: not on day 2")
            << storia({{"a-", 0}, {"a+", Giorno + Ora}}) << 2 * Giorno << QStringList();
        // The right answer came at Giorno + Ora, yet the item is due at 3 * Giorno, only 47 hours
        // later, and not yet at 2 * Giorno.
        QTest::newRow("right on day 1: back on day 3")
            << storia({{"a-", 0}, {"a+", Giorno + Ora}}) << 3 * Giorno << QStringList{"a"};
        QTest::newRow("missed on day 1: back on day 3")
            << storia({{"a-", 0}, {"a-", Giorno}}) << 3 * Giorno << QStringList{"a"};
        QTest::newRow("right twice: done")
            << storia({{"a-", 0}, {"a+", Giorno}, {"a+", 3 * Giorno}}) << 30 * Giorno
            << QStringList();
        QTest::newRow("a miss between two rights: back on day 14")
            << storia({{"a-", 0}, {"a+", Giorno}, {"a-", 3 * Giorno}, {"a+", 7 * Giorno}})
            << 14 * Giorno << QStringList{"a"};
        // The boundary is exact: due at 14 * Giorno, while one millisecond before it the list is
        // empty.
        QTest::newRow("... and not before")
            << storia({{"a-", 0}, {"a+", Giorno}, {"a-", 3 * Giorno}, {"a+", 7 * Giorno}})
            << 14 * Giorno - 1 << QStringList();
        // An item that was never missed is never due, however long ago it was answered.
        QTest::newRow("right from the start") << storia({{"a+", 0}}) << 9 * Giorno << QStringList();
        // b was missed first, at 0, and a an hour later; c was only answered right. The list is
        // ordered by miss, oldest first, and c never appears.
        QTest::newRow("the oldest miss first") << storia({{"b-", 0}, {"a-", Ora}, {"c+", 2 * Ora}})
                                               << 2 * Giorno << QStringList{"b", "a"};
    }
    void dovute() {
        QFETCH(QList<Risposta>, risposte);
        QFETCH(qint64, adesso);
        QFETCH(QStringList, attese);
        // QStringList comparison depends on order, so each row pins the order as well as the set
        // of due items.
        QCOMPARE(Ripasso::dovute(risposte, T + adesso), attese);
    }

    // Three statements missed in a questionnaire come back the next day; the review keeps its
    // answers and leaves the result's fields as they were, and two right answers end it.
    // Each item is asked again with its own answers; a statistics question needs its table.
    void askedAgain_data() {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("giusta");
        QTest::addColumn<QString>("codice");
        QTest::newRow("statement") << "q.Azantoria.9"
                                   << "Più sono i NON ATTIVI, più deve essere alta la "
                                      "produttività del lavoro, per avere lo stesso benessere"
                                   << "VERO"
                                   << "V";
        QTest::newRow("trade") << "c.4"
                               << "Minatore"
                               << "settore primario"
                               << "1";
        QTest::newRow("tertiary trade") << "c.61"
                                        << "È un sacerdote"
                                        << "settore terziario"
                                        << "3";
        QTest::newRow("protagonist") << "p.14"
                                     << "Raccoglie i risparmi dei cittadini e delle società"
                                     << "Finanza"
                                     << "3";
        QTest::newRow("last protagonist") << "p.47"
                                          << "Tiene il conto della popolazione, con i censimenti"
                                          << "Stato"
                                          << "8";
        // An id that is not asked again yields an empty list: a statistics question, which needs
        // its table, or c.81, past the 80 trades counted by the ids test. An empty testo marks
        // these rows.
        QTest::newRow("statistics") << "s.suppoppil.1" << QString() << QString() << QString();
        QTest::newRow("unknown") << "c.81" << QString() << QString() << QString();
    }
    void askedAgain() {
        QFETCH(QString, voce);
        QFETCH(QString, testo);
        QFETCH(QString, giusta);
        QFETCH(QString, codice);
        const auto domande = Ripasso::domande({voce});
        if (testo.isEmpty()) {
            QVERIFY(domande.isEmpty());
            return;
        }
        QCOMPARE(domande.size(), 1);
        const DomandaDaRipassare& d = domande.first();
        QCOMPARE(d.voce, voce);
        QCOMPARE(d.testo, testo);
        // scelte and codici are parallel lists and giusta indexes both, so the right choice's text
        // and its key come from the same position.
        QCOMPARE(d.scelte.size(), d.codici.size());
        QCOMPARE(d.scelte.value(d.giusta), giusta);
        QCOMPARE(d.codici.value(d.giusta), codice);
    }

    void missedStatementsComeBack() {
        QTemporaryDir dir;
        FixedToday today(QDate(2026, 3, 2));
        SqliteArchive archive(today);
        QCOMPARE(archive.open(dir.filePath("a.sqlite")), SqliteArchive::OpenError::None);
        Tentativo questionario{"lavoro", 7, 10, {}, {}};
        // Items 2, 5 and 8 are wrong and the other seven right, matching the 7 of 10 stored with
        // the attempt.
        for (int n = 1; n <= 10; ++n)
            questionario.risposte << Risposta{QStringLiteral("q.Azantoria.%1").arg(n),
                                              "V",
                                              n != 2 && n != 5 && n != 8,
                                              {},
                                              {},
                                              {}};
        QVERIFY(
            archive.recordAttempt("BIANCHI ANNA", {{"lavoro%", 70}}, {"lavorodata"}, questionario));
        Ripasso ripasso(archive, today);
        // On the day of the attempt nothing is due yet.
        QCOMPARE(ripasso.dovute("BIANCHI ANNA").value, QStringList());

        const QStringList tre{"q.Azantoria.2", "q.Azantoria.5", "q.Azantoria.8"};
        today.advance(Giorno);
        QCOMPARE(ripasso.dovute("BIANCHI ANNA").value, tre);
        // A limit of 2 keeps the first two items, in the same order.
        QCOMPARE(ripasso.dovute("BIANCHI ANNA", 2).value, tre.mid(0, 2));
        // Asked again as the bank words them, with their keys.
        const auto domande = Ripasso::domande(tre);
        QCOMPARE(domande.size(), 3);
        QCOMPARE(domande.at(1).voce, "q.Azantoria.5");
        QCOMPARE(domande.at(1).testo,
                 "I disoccupati, poiché non lavorano, NON fanno parte della pop. attiva");
        QCOMPARE(domande.at(1).codici, QStringList({"V", "F"}));
        // giusta 1 points at F in codici {V, F}; item 9's giusta of 0 points at V.
        QCOMPARE(domande.at(1).giusta, 1);
        QCOMPARE(Ripasso::domande({"q.Azantoria.9"}).first().giusta, 0);
        const auto giuste = [&tre] {
            QList<Risposta> r;
            for (const QString& voce : tre)
                r << Risposta{voce, "F", true, {}, {}, {}};
            return r;
        };
        QVERIFY(ripasso.registra("BIANCHI ANNA", giuste()));
        QCOMPARE(ripasso.dovute("BIANCHI ANNA").value, QStringList());
        // Recording the review leaves the questionnaire's stored percentage at 70 and adds no
        // attempt under ripasso.
        QCOMPARE(archive.row("BIANCHI ANNA").value->field("lavoro%").toInt(), 70);
        QCOMPARE(ArchivioRisposte(archive).tentativi("BIANCHI ANNA", "ripasso").value.size(), 0);

        // Two days after the first right answer the three items are due again, as in the
        // right-on-day-1 data row.
        today.advance(2 * Giorno);
        QCOMPARE(ripasso.dovute("BIANCHI ANNA").value, tre);
        QVERIFY(ripasso.registra("BIANCHI ANNA", giuste()));
        today.advance(30 * Giorno);
        QCOMPARE(ripasso.dovute("BIANCHI ANNA").value, QStringList());
        // 16 answers: the 10 of the questionnaire plus two review rounds of 3.
        QCOMPARE(ArchivioRisposte(archive).risposteDi("BIANCHI ANNA").value.size(), 16);
    }
};

QTEST_GUILESS_MAIN(TestRipasso)
#include "tst_ripasso.moc"
