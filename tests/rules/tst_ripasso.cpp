#include "archive/Risposte.h"
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"
#include "rules/ripasso/Ripasso.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr qint64 Ora = 60 * 60 * 1000;
constexpr qint64 Giorno = 24 * Ora;
constexpr qint64 T = 1'780'000'000'000;

// "a-" for a wrong answer to item a, "a+" for a right one, at T plus the given time.
QList<Risposta> storia(const QList<std::pair<const char*, qint64>>& eventi) {
    QList<Risposta> out;
    for (const auto& [evento, dopo] : eventi) {
        const QString e = QString::fromLatin1(evento);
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
        QTest::newRow("not within the first day")
            << storia({{"a-", 0}}) << 23 * Ora << QStringList();
        QTest::newRow("a day after the miss") << storia({{"a-", 0}}) << Giorno << QStringList{"a"};
        QTest::newRow("right on day 1: not on day 2")
            << storia({{"a-", 0}, {"a+", Giorno + Ora}}) << 2 * Giorno << QStringList();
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
        QTest::newRow("... and not before")
            << storia({{"a-", 0}, {"a+", Giorno}, {"a-", 3 * Giorno}, {"a+", 7 * Giorno}})
            << 14 * Giorno - 1 << QStringList();
        QTest::newRow("right from the start") << storia({{"a+", 0}}) << 9 * Giorno << QStringList();
        QTest::newRow("the oldest miss first") << storia({{"b-", 0}, {"a-", Ora}, {"c+", 2 * Ora}})
                                               << 2 * Giorno << QStringList{"b", "a"};
    }
    void dovute() {
        QFETCH(QList<Risposta>, risposte);
        QFETCH(qint64, adesso);
        QFETCH(QStringList, attese);
        QCOMPARE(Ripasso::dovute(risposte, T + adesso), attese);
    }

    // Three statements missed in a questionnaire come back the next day; the review keeps its
    // answers and leaves the result's fields as they were, and two right answers end it.
    void missedStatementsComeBack() {
        QTemporaryDir dir;
        FixedToday today(QDate(2026, 3, 2));
        SqliteArchive archive(today);
        QCOMPARE(archive.open(dir.filePath("a.sqlite")), SqliteArchive::OpenError::None);
        Tentativo questionario{"lavoro", 7, 10, {}, {}};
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
        QCOMPARE(ripasso.dovute("BIANCHI ANNA").value, QStringList());

        const QStringList tre{"q.Azantoria.2", "q.Azantoria.5", "q.Azantoria.8"};
        today.advance(Giorno);
        QCOMPARE(ripasso.dovute("BIANCHI ANNA").value, tre);
        QCOMPARE(ripasso.dovute("BIANCHI ANNA", 2).value, tre.mid(0, 2));
        // Asked again as the bank words them, with their keys.
        const auto affermazioni = Ripasso::affermazioni(tre + QStringList{"c.4"});
        QCOMPARE(affermazioni.size(), 3);
        QCOMPARE(affermazioni.at(1).voce, "q.Azantoria.5");
        QCOMPARE(affermazioni.at(1).testo,
                 "I disoccupati, poiché non lavorano, NON fanno parte della pop. attiva");
        QVERIFY(!affermazioni.at(1).vero);
        QVERIFY(Ripasso::affermazioni({"q.Azantoria.9"}).first().vero);
        const auto giuste = [&tre] {
            QList<Risposta> r;
            for (const QString& voce : tre)
                r << Risposta{voce, "F", true, {}, {}, {}};
            return r;
        };
        QVERIFY(ripasso.registra("BIANCHI ANNA", giuste()));
        QCOMPARE(ripasso.dovute("BIANCHI ANNA").value, QStringList());
        QCOMPARE(archive.row("BIANCHI ANNA").value->field("lavoro%").toInt(), 70);
        QCOMPARE(ArchivioRisposte(archive).tentativi("BIANCHI ANNA", "ripasso").value.size(), 0);

        today.advance(2 * Giorno);
        QCOMPARE(ripasso.dovute("BIANCHI ANNA").value, tre);
        QVERIFY(ripasso.registra("BIANCHI ANNA", giuste()));
        today.advance(30 * Giorno);
        QCOMPARE(ripasso.dovute("BIANCHI ANNA").value, QStringList());
        QCOMPARE(ArchivioRisposte(archive).risposteDi("BIANCHI ANNA").value.size(), 16);
    }
};

QTEST_GUILESS_MAIN(TestRipasso)
#include "tst_ripasso.moc"
