// The answers and attempts kept beside tabzantoria: written with the result or not at all, and
// added to a file of the layout before them.
#include "archive/Risposte.h"
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"
#include "fakes/Scalar.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString Alunna = QStringLiteral("BIANCHI ANNA");

// An attempt at the classi drill with 1 right out of 2. The first answer has no instant of its
// own, and the second carries one in milliseconds.
Tentativo dueRisposte() {
    return {"classi",
            1,
            2,
            {{"c.3", "1", true, 2400, 1.5, std::nullopt},
             {"c.4", "2", false, std::nullopt, std::nullopt, 1'700'000'000'000}},
            {}};
}
} // namespace

class TestRisposte : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    FixedToday today_{QDate(2026, 3, 2)};

private slots:
    void answersBesideTheResult() {
        SqliteArchive archive(today_);
        QCOMPARE(archive.open(dir_.filePath("beside.sqlite")), SqliteArchive::OpenError::None);
        QVERIFY(archive.recordAttempt(Alunna, {{"classigiu", 1}, {"classisb", 1}}, {"classidata"},
                                      dueRisposte()));
        // Moves the fixed clock on by 5000 ms, so the second attempt is stamped exactly 5000 ms
        // after the first.
        today_.advance(5000);
        QVERIFY(archive.recordAttempt(Alunna, {{"classigiu", 0}}, {"classidata"},
                                      {"classi", 0, 1, {{"c.4", "3", false, {}, {}, {}}}, {}}));
        // The second result overwrote the first in tabzantoria, but both attempts are kept below.
        QCOMPARE(archive.row(Alunna).value->field("classigiu").toInt(), 0);

        const ArchivioRisposte risposte(archive);
        const auto tentativi = risposte.tentativi(Alunna, "classi");
        QVERIFY(tentativi.ok());
        QCOMPARE(tentativi.value.size(), 2);
        // The first recording's instant: the clock now, minus the 5000 ms added before the second
        // recording.
        const qint64 primo = today_.now().toMSecsSinceEpoch() - 5000;
        QCOMPARE(tentativi.value.at(0).giusti, 1);
        QCOMPARE(tentativi.value.at(0).su, 2);
        QCOMPARE(tentativi.value.at(0).quando, primo);
        QCOMPARE(tentativi.value.at(1).quando, primo + 5000);

        Tentativo atteso = dueRisposte();
        // An answer with no instant is stored with the instant of its attempt.
        atteso.risposte[0].quando = primo; // no instant of its own: the recording's
        QCOMPARE(risposte.risposte(tentativi.value.at(0).id).value, atteso.risposte);
        // Three answers in all: two from the first attempt and one from the second.
        QCOMPARE(risposte.risposteDi(Alunna).value.size(), 3);
        // A drill with no attempts reads as success with an empty list.
        QVERIFY(risposte.tentativi(Alunna, "sistema").value.isEmpty());
    }

    // A result that cannot be written leaves no answers, and answers that cannot be written
    // leave the result as it was.
    void allOrNothing_data() {
        QTest::addColumn<bool>("resultFails");
        QTest::newRow("the result fails") << true;
        QTest::newRow("the answers fail") << false;
    }
    void allOrNothing() {
        QFETCH(bool, resultFails);
        SqliteArchive archive(today_);
        QCOMPARE(archive.open(dir_.filePath(QStringLiteral("fails-%1.sqlite").arg(resultFails))),
                 SqliteArchive::OpenError::None);
        // The stored value of 9 is the baseline that the failed attempt must leave unchanged.
        QVERIFY(archive.record(Alunna, {{"classigiu", 9}}, {"classidata"}));
        if (!resultFails)
            QSqlQuery(archive.database())
                .exec("CREATE TRIGGER no BEFORE INSERT ON risposte BEGIN SELECT RAISE(ABORT, "
                      "'no'); END");
        const QList<FieldValue> values = resultFails
                                             ? QList<FieldValue>{{"campo_che_non_esiste", 1}}
                                             : QList<FieldValue>{{"classigiu", 1}};
        // Whichever part fails, the whole attempt is refused: classigiu stays 9, and neither table
        // gains a row.
        QVERIFY(!archive.recordAttempt(Alunna, values, {"classidata"}, dueRisposte()));
        QCOMPARE(archive.row(Alunna).value->field("classigiu").toInt(), 9);
        QCOMPARE(scalar(archive.database(), "SELECT count(*) FROM tentativi"), "0");
        QCOMPARE(scalar(archive.database(), "SELECT count(*) FROM risposte"), "0");
    }

    // A file of the layout before the answers opens with its rows and gains the two tables.
    void olderFileGainsTheTables() {
        const QString path = dir_.filePath("older.sqlite");
        {
            SqliteArchive archive(today_);
            QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
            QVERIFY(archive.record(Alunna, {{"classigiu", 4}}, {"classidata"}));
            QSqlQuery q(archive.database());
            // Drops both tables and sets the version back to 3, so the file has the layout from
            // before the answers.
            QVERIFY(q.exec("DROP TABLE risposte"));
            QVERIFY(q.exec("DROP TABLE tentativi"));
            QVERIFY(q.exec("PRAGMA user_version = 3"));
        }
        SqliteArchive archive(today_);
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
        // Opening it again raises user_version to the current schema, keeps the row, and adds the
        // tables back, so the two answers can be stored.
        QCOMPARE(scalar(archive.database(), "PRAGMA user_version").toInt(),
                 SqliteArchive::SchemaVersion);
        QCOMPARE(archive.row(Alunna).value->field("classigiu").toInt(), 4);
        QVERIFY(archive.recordAttempt(Alunna, {{"classigiu", 1}}, {"classidata"}, dueRisposte()));
        QCOMPARE(ArchivioRisposte(archive).risposteDi(Alunna).value.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestRisposte)
#include "tst_risposte.moc"
