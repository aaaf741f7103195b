// What the user is told about the archive: another program's lock is a question to try again,
// never damage nor SQLite's English; a refused write names the file; results kept away from
// perzantoria name the folder they go to.
#include "app/ArchiveReports.h"
#include "fakes/FixedToday.h"
#include "fakes/RecordingDialogs.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {

// A store whose writes give the scripted failures in order, then succeed.
struct ScriptedStore final : ResultsArchive {
    // Used up from the front, one failure for each write, until the list is empty.
    QList<Failure> failures;
    // Counts every write attempt, failed ones included.
    int writes = 0;
    QString notice;
    // std::exchange hands back the notice and leaves it empty, so a notice can be taken only once.
    QString takeNotice() override { return std::exchange(notice, {}); }
    // Returns a default Outcome once the script is empty; until then it returns the next failure
    // along with the engine text "disk I/O error".
    Outcome next() {
        ++writes;
        if (failures.isEmpty())
            return {};
        return {failures.takeFirst(), QStringLiteral("disk I/O error")};
    }
    Outcome createRow(const QString&, int) override { return next(); }
    Outcome record(const QString&, const QList<FieldValue>&, const QStringList&) override {
        return next();
    }
    Read<QStringList> names() const override { return {}; }
    Read<std::optional<ArchiveRow>> row(const QString&) const override { return {}; }
    // The file name that messages about writable causes are expected to contain.
    QString location() const override { return QStringLiteral("/scuola/dbzantoria.sqlite"); }
};

// QVERIFY2 in a helper records the failure and returns from the helper only; the calling test goes
// on.
void noEnglishNorDamage(const QString& text) {
    QVERIFY2(!text.contains("locked") && !text.contains("database") &&
                 !text.contains("danneggiato"),
             qPrintable(text));
}

} // namespace

class TestArchiveReports : public QObject {
    Q_OBJECT
private slots:
    void refusedWrite_data() {
        QTest::addColumn<QList<ResultsArchive::Failure>>("failures");
        QTest::addColumn<bool>("retry");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("writes");
        using F = ResultsArchive::Failure;
        // A clean write asks nothing, shows nothing and writes once.
        QTest::newRow("written") << QList<F>{} << false << 0 << "" << true << 1;
        // Two locks answered with yes: two questions and three writes, the third of which
        // succeeds.
        QTest::newRow("locked, tried again")
            << QList<F>{F::Locked, F::Locked} << true << 2 << "" << true << 3;
        // One lock answered with no: one question, one write, nothing saved.
        QTest::newRow("locked, given up") << QList<F>{F::Locked} << false << 1 << "" << false << 1;
        // The dialogs would answer yes, yet no question is asked; in these rows only a lock gives
        // a question, and every other failure gives one message and a single write.
        QTest::newRow("full disk")
            << QList<F>{F::DiskFull} << true << 0 << "Il disco è pieno" << false << 1;
        QTest::newRow("read-only")
            << QList<F>{F::ReadOnly} << true << 0 << "non si può scrivere" << false << 1;
        QTest::newRow("anything else") << QList<F>{F::Other} << true << 0
                                       << "Non riesco a registrare il risultato" << false << 1;
    }
    void refusedWrite() {
        QFETCH(QList<ResultsArchive::Failure>, failures);
        QFETCH(bool, retry);
        QFETCH(int, questions);
        QFETCH(QString, message);
        QFETCH(bool, saved);
        QFETCH(int, writes);
        ScriptedStore store;
        store.failures = failures;
        RecordingDialogs dialogs;
        dialogs.answer = retry;
        ReportingArchive archive(store, dialogs);
        QCOMPARE(archive.record("ROSSI MARIO", {{"classigiu", 1}}, {"classidata"}).ok(), saved);
        QCOMPARE(dialogs.questions.size(), questions);
        // Every question says another program holds the file and offers to try again.
        for (const QString& q : dialogs.questions) {
            QVERIFY2(q.contains("in uso da un altro programma") && q.contains("riprovare"),
                     qPrintable(q));
            noEnglishNorDamage(q);
        }
        QCOMPARE(store.writes, writes);
        if (message.isEmpty()) {
            QVERIFY(dialogs.messages.isEmpty());
            return;
        }
        QCOMPARE(dialogs.messages.size(), 1);
        const QString text = dialogs.messages.first().text;
        QVERIFY2(text.contains(message) && text.contains("non è stato salvato"), qPrintable(text));
        // The causes a teacher can act on name the file; the rest quote the engine.
        QVERIFY2(text.contains(failures.first() == ResultsArchive::Failure::Other
                                   ? "disk I/O error"
                                   : "dbzantoria.sqlite"),
                 qPrintable(text));
    }

    // A lock held by another program at start-up: the user is asked, the open is tried again
    // on yes, and succeeds once the other program lets go.
    void openWaitsForTheOtherProgram() {
        QTemporaryDir dir;
        const QString path = dir.filePath("dbzantoria.sqlite");
        FixedToday today;
        // Both callbacks answer true.
        SqliteArchive archive(
            today, {[](const QString&) { return true; }, [](const QString&) { return true; }});
        // A 50 ms busy timeout keeps each attempt against the lock short.
        archive.setBusyTimeout(50);
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::None); // rollback journal
        // Closed so that the second connection below can take the lock.
        archive.close();
        {
            // The handle goes out of scope, but the "other" connection stays registered and open,
            // with its exclusive transaction still holding the lock.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec("BEGIN EXCLUSIVE"));
        }
        RecordingDialogs dialogs;
        // Before answering yes, the answer releases the lock, so the retried open succeeds.
        dialogs.answering = [](const QString&) {
            QSqlQuery(QSqlDatabase::database("other", false)).exec("ROLLBACK");
            return true;
        };
        QVERIFY(openArchive(archive, path, dialogs));
        QVERIFY(archive.isOpen());
        // The first open fails on the lock, and the retry after the answer succeeds, so exactly
        // one question is asked.
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(dialogs.questions.first().contains("in uso da un altro programma"));
        noEnglishNorDamage(dialogs.questions.first());
        QVERIFY(dialogs.messages.isEmpty());
        archive.close();
        // The connection is closed and removed only after every handle to it is gone, so that
        // removeDatabase finds it unused.
        QSqlDatabase::database("other", false).close();
        QSqlDatabase::removeDatabase("other");
    }

    void openRefusals_data() {
        QTest::addColumn<SqliteArchive::OpenError>("error");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("asks");
        using E = SqliteArchive::OpenError;
        // Only the Locked and FolderReadOnly rows offer to try again.
        QTest::newRow("foreign file")
            << E::NotAnArchive << "non è un archivio dei risultati" << false;
        QTest::newRow("newer program") << E::Newer << "versione più recente del programma" << false;
        QTest::newRow("repeated names") << E::DuplicateNames << "lo stesso nome" << false;
        QTest::newRow("locked") << E::Locked << "in uso da un altro programma" << true;
        QTest::newRow("folder") << E::FolderReadOnly << "La cartella" << true;
    }
    void openRefusals() {
        QFETCH(SqliteArchive::OpenError, error);
        QFETCH(QString, says);
        QFETCH(bool, asks);
        const QString text = openFailureMessage(error, "/scuola/perzantoria/dbzantoria.sqlite");
        // Every message must name the folder taken from the path.
        QVERIFY2(text.contains(says) && text.contains("perzantoria"), qPrintable(text));
        QCOMPARE(text.contains("riprovare"), asks);
        // The NotAnArchive message is not held to the wording check.
        if (error != SqliteArchive::OpenError::NotAnArchive)
            noEnglishNorDamage(text);
    }

    // A result kept for the class server is no failure: the pupil is told, and only once.
    void noticeOfTheStoreIsShownOnce() {
        ScriptedStore store;
        RecordingDialogs dialogs;
        ReportingArchive archive(store, dialogs);
        store.notice = QStringLiteral("I risultati vengono conservati su questo computer.");
        // Each of the two successful writes takes the notice, but only the first finds one, so
        // exactly one message is shown.
        QVERIFY(archive.record("ROSSI", {{"classigiu", 1}}, {"classidata"}));
        QVERIFY(archive.createRow("BIANCHI", 2));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().text,
                 QStringLiteral("I risultati vengono conservati su questo computer."));
    }

    void archiveKeptElsewhereIsToldOnce() {
        RecordingDialogs dialogs;
        // The second value false: nothing is shown.
        reportArchiveFolder({"/home/alunno/.local/share/zantoria", false}, "/scuola/perzantoria",
                            dialogs);
        QVERIFY(dialogs.messages.isEmpty());
        // The second value true: one message, naming both the local folder and the folder used
        // instead.
        reportArchiveFolder({"/home/alunno/.local/share/zantoria", true}, "/scuola/perzantoria",
                            dialogs);
        QCOMPARE(dialogs.messages.size(), 1);
        const QString text = dialogs.messages.first().text;
        QVERIFY2(text.contains("/scuola/perzantoria") &&
                     text.contains("/home/alunno/.local/share/zantoria"),
                 qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestArchiveReports)
#include "tst_archivereports.moc"
