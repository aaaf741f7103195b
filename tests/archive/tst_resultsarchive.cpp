/*
 * Tests the results archive, the tabzantoria table of 62 fields, on two stores: a local SQLite
 * file and a PostgreSQL database on the test server. EmptyArchive opens either store and hands it
 * out through the shared ResultsArchive pointer. addStores adds a "store" column, and OPEN_EMPTY
 * fetches it, skips server rows when no test server is present, and opens a fresh archive. The
 * tests cover when a newer result replaces a stored one, the field order, writes that touch only
 * their own group, and names kept exactly. They also check that refused files and servers are left
 * as they were, by digest or by table list, and that Locked, Damaged and Other failures come back
 * as outcomes rather than as empty results.
 */
#include "archive/PostgresArchive.h"
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"
#include "fakes/Scalar.h"
#include "fakes/TestServer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// An empty archive of either store: the local file or a fresh database on the test server.
struct EmptyArchive {
    // Owns the local file's folder for as long as the struct lives, so the file outlasts open().
    QTemporaryDir dir;
    std::unique_ptr<SqliteArchive> local;
    std::unique_ptr<PostgresArchive> server;
    // Points at whichever of the two stores open() created; the other pointer stays null.
    ResultsArchive* archive = nullptr;

    bool open(const QString& store, Today& today) {
        if (store == "server") {
            server = std::make_unique<PostgresArchive>(today);
            // freshDatabase gives the connection string of a new, empty database.
            const PostgresArchive::Opened opened = server->open(testserver::freshDatabase());
            // Set before the error is checked, so the pointer is filled even when the open fails.
            archive = server.get();
            return opened.error == PostgresArchive::OpenError::None;
        }
        local = std::make_unique<SqliteArchive>(today);
        archive = local.get();
        return local->open(dir.filePath("a.sqlite")) == SqliteArchive::OpenError::None;
    }
    // Whether the store holds tabzantoria with its fields in order.
    bool hasResultsTable() const {
        // Only the server branch is written out here; the local file has its own check.
        if (local)
            return SqliteArchive::hasResultsTable(local->database());
        QSqlQuery q(server->database());
        // LIMIT 0 returns no rows, but the record still carries the column names in table order.
        q.exec("SELECT * FROM tabzantoria LIMIT 0");
        QStringList fields;
        for (int i = 0; i < q.record().count(); ++i)
            fields << q.record().fieldName(i);
        // Both the names and their order must match; an extra, missing or moved field gives false.
        return fields == ResultsArchive::fieldNames();
    }
};

// Each test of the archive's behaviour runs on both stores.
void addStores() {
    QTest::addColumn<QString>("store");
    QTest::newRow("local") << QStringLiteral("local");
    QTest::newRow("server") << QStringLiteral("server");
}

// Declares `empty`, `archive` and `store` in the caller's scope. It needs the "store" column from
// addStores, and its last line takes the caller's semicolon.
#define OPEN_EMPTY(empty, today)                                                                   \
    QFETCH(QString, store);                                                                        \
    if (store == "server")                                                                         \
        REQUIRE_TEST_SERVER();                                                                     \
    EmptyArchive empty;                                                                            \
    QVERIFY(empty.open(store, today));                                                             \
    ResultsArchive& archive = *empty.archive

// Lets OpenError be used as a QTest data column in unusableServerIsRefused.
Q_DECLARE_METATYPE(PostgresArchive::OpenError)

class TestResultsArchive : public QObject {
    Q_OBJECT

    QByteArray digest(const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        // A SHA-256 of the whole file, taken before and after an open, shows that not a byte
        // changed.
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

private slots:
    void newerResultReplaces_data() {
        QTest::addColumn<QDate>("inDate");
        QTest::addColumn<qint64>("inTime"); // -1: known only by its day
        QTest::addColumn<QDate>("storedDate");
        QTest::addColumn<qint64>("storedTime");
        QTest::addColumn<bool>("replaces");
        const QDate d(2026, 12, 12);
        // Nine o'clock UTC on the test day, in milliseconds; ten is 3 600 000 ms later.
        const qint64 nine = QDateTime(d, QTime(9, 0), Qt::UTC).toMSecsSinceEpoch();
        const qint64 ten = nine + 3600 * 1000;
        QTest::newRow("later instant, same day") << d << ten << d << nine << true;
        QTest::newRow("earlier instant, same day") << d << nine << d << ten << false;
        QTest::newRow("same instant: sent again") << d << ten << d << ten << true;
        // On the same day, a stamp with no time loses to a timed one, while a timed stamp beats an
        // untimed one; equal stamps replace.
        QTest::newRow("day only against timed same day") << d << -1LL << d << nine << false;
        QTest::newRow("timed against day only same day") << d << nine << d << -1LL << true;
        QTest::newRow("day only, later day") << d.addDays(1) << -1LL << d << ten << true;
        QTest::newRow("day only, earlier day") << d.addDays(-1) << -1LL << d << -1LL << false;
        QTest::newRow("day only, same day") << d << -1LL << d << -1LL << true;
        // An empty stored date is always replaced, and an empty incoming date never replaces.
        QTest::newRow("empty stored group") << d << -1LL << QDate() << -1LL << true;
        QTest::newRow("empty incoming group") << QDate() << -1LL << d << -1LL << false;
    }
    void newerResultReplaces() {
        QFETCH(QDate, inDate);
        QFETCH(qint64, inTime);
        QFETCH(QDate, storedDate);
        QFETCH(qint64, storedTime);
        QFETCH(bool, replaces);
        // A negative millisecond count leaves msecs unset, which marks a result known only by its
        // day.
        const auto stamp = [](QDate date, qint64 ms) {
            ResultsArchive::Stamp s{date, {}};
            if (ms >= 0)
                s.msecs = ms;
            return s;
        };
        QCOMPARE(ResultsArchive::replaces(stamp(inDate, inTime), stamp(storedDate, storedTime)),
                 replaces);
    }

    void fieldOrder() {
        const QStringList& f = ResultsArchive::fieldNames();
        // After nome and indice the fields come in groups of four; the checks pin the start of the
        // list and the groups from index 42 to 61.
        QCOMPARE(f.size(), 62);
        QCOMPARE(f.at(0), "nome");
        QCOMPARE(f.at(1), "indice");
        QCOMPARE(f.mid(2, 4), QStringList({"lavorocon", "lavorocomp", "lavoro%", "lavorodata"}));
        QCOMPARE(f.at(38), "sommersocon");
        QCOMPARE(f.mid(42, 4), QStringList({"totgiusti", "totsbagli", "tot%", "totdata"}));
        QCOMPARE(f.mid(46, 4),
                 QStringList({"geodaticongiu", "geodaticonsb", "geodaticon%", "geodaticondata"}));
        QCOMPARE(f.mid(50, 4), QStringList({"geodaticompgiu", "geodaticompsb", "geodaticomp%",
                                            "geodaticompdata"}));
        QCOMPARE(f.mid(54, 4), QStringList({"classigiu", "classisb", "classi%", "classidata"}));
        QCOMPARE(f.mid(58, 4), QStringList({"sistemagiu", "sistemasb", "sistema%", "sistemadata"}));
    }

    void createdFileHasTheTableInOrder() {
        QTemporaryDir dir;
        FixedToday today;
        SqliteArchive archive(today);
        QCOMPARE(archive.open(dir.filePath("a.sqlite")), SqliteArchive::OpenError::None);
        QVERIFY(SqliteArchive::hasResultsTable(archive.database()));
        QSqlQuery q(archive.database());
        QVERIFY(q.exec("PRAGMA user_version"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), SqliteArchive::SchemaVersion);
        archive.close();
        // Reopening an archive the program made works.
        QCOMPARE(archive.open(dir.filePath("a.sqlite")), SqliteArchive::OpenError::None);
    }

    void recordOverwritesOnlyItsGroup_data() { addStores(); }
    void recordOverwritesOnlyItsGroup() {
        FixedToday today(QDate(2026, 3, 4));
        OPEN_EMPTY(empty, today);
        QVERIFY(archive.createRow("ROSSI MARIO", 4242));
        // The third list names the date fields to fill with the current day, as the later reads of
        // classidata and lavorodata show.
        QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", 3}, {"classisb", 1}, {"classi%", 75}},
                               {"classidata"}));
        // Moves the day forward, so only the groups written after this get 2026-03-05.
        today.set(QDate(2026, 3, 5));
        QVERIFY(archive.record("ROSSI MARIO",
                               {{"lavorocon", 4},
                                {"lavorocomp", 3},
                                {"lavoro%", 70},
                                {"totgiusti", 4},
                                {"totsbagli", 3},
                                {"tot%", 70}},
                               {"lavorodata", "totdata"}));
        // Rewriting the classi group replaces its values and date but leaves lavoro, tot and
        // indice as written.
        QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", 5}, {"classisb", 1}, {"classi%", 83}},
                               {"classidata"}));
        const auto row = archive.row("ROSSI MARIO").value;
        QVERIFY(row);
        QCOMPARE(row->field("indice").toInt(), 4242);
        QCOMPARE(row->field("classigiu").toInt(), 5);
        QCOMPARE(row->field("classi%").toInt(), 83);
        QCOMPARE(row->field("classidata").toDate(), QDate(2026, 3, 5));
        QCOMPARE(row->field("lavorocon").toInt(), 4);
        QCOMPARE(row->field("lavorodata").toDate(), QDate(2026, 3, 5));
        QCOMPARE(row->field("totdata").toDate(), QDate(2026, 3, 5));
        // Fields of groups never written stay null.
        QVERIFY(row->field("sistemagiu").isNull());
        QVERIFY(row->field("agri1data").isNull());
    }

    void recordAddsAMissingRowButNeverForAnEmptyName_data() { addStores(); }
    void recordAddsAMissingRowButNeverForAnEmptyName() {
        FixedToday today;
        OPEN_EMPTY(empty, today);
        // An empty name is accepted as a success but writes nothing.
        QVERIFY(archive.record("", {{"classigiu", 1}}, {"classidata"}));
        QVERIFY(archive.names().value.isEmpty());
        QVERIFY(archive.record("Anonimo", {{"classigiu", 1}}, {"classidata"}));
        QVERIFY(archive.record("Anonimo", {{"classigiu", 2}}, {"classidata"}));
        QCOMPARE(archive.names().value, QStringList{"Anonimo"});
        // A row added by record has no index, unlike one made by createRow.
        QVERIFY(archive.row("Anonimo").value->field("indice").isNull());
        QCOMPARE(archive.row("Anonimo").value->field("classigiu").toInt(), 2);
    }

    void namesAreStoredExactlyAndListedInOrder_data() { addStores(); }
    void namesAreStoredExactlyAndListedInOrder() {
        FixedToday today;
        OPEN_EMPTY(empty, today);
        // These names hold SQL punctuation, quotes, non-Latin letters and placeholder-like text,
        // which would go wrong if spliced into SQL text or taken for bind markers.
        const QStringList names{"D'ARCO; DROP TABLE TABZANTORIA; --",
                                "ZOË \"ŁUKASZ\"",
                                "Anonimo",
                                "ÇELIK 李 ПЕТРОВ",
                                "ABATE",
                                "?",
                                ":nome"};
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(archive.createRow(names.at(i), i + 1));
        // Also reported as success, and the index stays 1, as checked below.
        QVERIFY(archive.createRow(names.at(0), 99)); // a repeated name keeps its row
        // The file keeps the order of arrival; the server lists the class by name.
        QStringList expected = names;
        // QStringList::sort orders by code point, so the server's ordering must give the same
        // list.
        if (store == "server")
            expected.sort();
        QCOMPARE(archive.names().value, expected);
        QCOMPARE(archive.row(names.at(0)).value->field("indice").toInt(), 1);
        // The table is still there with its fields in order, despite the first name.
        QVERIFY(empty.hasResultsTable());
    }

    void foreignOrDamagedFileIsLeftUnchanged_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text") << QByteArray("questo non è un database\n");
        // The file starts with SQLite's header text and a NUL, followed by filler bytes, so it
        // passes a glance at the start but is not a valid database.
        QByteArray header("SQLite format 3");
        header.append('\0');
        header.append(QByteArray(4000, '\x7f'));
        QTest::newRow("damaged header") << header;
    }
    void foreignOrDamagedFileIsLeftUnchanged() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("dbzantoria.sqlite");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        const QByteArray before = digest(path);
        FixedToday today;
        SqliteArchive archive(today);
        // The open is refused as NotAnArchive, the archive stays closed, and the digest shows the
        // file untouched.
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::NotAnArchive);
        QVERIFY(!archive.isOpen());
        QCOMPARE(digest(path), before);
    }

    void otherSqliteDatabaseIsNotAnArchive() {
        QTemporaryDir dir;
        const QString path = dir.filePath("other.sqlite");
        {
            // A named connection keeps this database apart from the archive's own.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // A tabzantoria with other fields is not taken for the archive.
            QSqlQuery(db).exec("CREATE TABLE tabzantoria (nome TEXT, voto INTEGER)");
            db.close();
        }
        // This comes after the block has ended, so no QSqlDatabase handle to the connection is
        // still alive.
        QSqlDatabase::removeDatabase("other");
        const QByteArray before = digest(path);
        FixedToday today;
        SqliteArchive archive(today);
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::NotAnArchive);
        QCOMPARE(digest(path), before);
    }

    void serverDatabaseGetsTheTableAndItsVersion() {
        REQUIRE_TEST_SERVER();
        FixedToday today;
        const QString connection = testserver::freshDatabase();
        PostgresArchive archive(today);
        QCOMPARE(archive.open(connection).error, PostgresArchive::OpenError::None);
        // Opening a fresh database records schema version 1.
        QCOMPARE(scalar(archive.database(), "SELECT versione FROM zantoria_schema"), "1");
        QVERIFY(archive.record("ROSSI", {{"classigiu", 1}}, {"classidata"}));
        archive.close();
        // Reopening keeps the rows; a second computer opens the same table.
        PostgresArchive other(today);
        // A second archive on the same connection string sees the row written by the first.
        QCOMPARE(other.open(connection).error, PostgresArchive::OpenError::None);
        QCOMPARE(other.names().value, QStringList{"ROSSI"});
    }

    // What each server the program cannot use is told as, leaving the database as it was.
    void unusableServerIsRefused_data() {
        QTest::addColumn<QString>("setup"); // run as the owner first
        QTest::addColumn<QString>("options");
        QTest::addColumn<PostgresArchive::OpenError>("error");
        QTest::newRow("malformed string")
            << ""
            << "dbname='zantoria" << PostgresArchive::OpenError::CannotConnect;
        QTest::newRow("unknown keyword")
            << ""
            << "colore=blu" << PostgresArchive::OpenError::CannotConnect;
        QTest::newRow("no such database")
            << ""
            << "dbname=nessuna" << PostgresArchive::OpenError::CannotConnect;
        QTest::newRow("wrong password")
            << ""
            << "user=conpassword password=sbagliata" << PostgresArchive::OpenError::CannotConnect;
        // A table with the expected name but other fields is OtherTable.
        QTest::newRow("other fields") << "CREATE TABLE tabzantoria (nome TEXT, voto INTEGER)"
                                      << "" << PostgresArchive::OpenError::OtherTable;
        // Makes a login role if it is missing and removes everyone's right to create in public, so
        // opening as that role cannot make the table.
        QTest::newRow("no right to create")
            << "DO $$ BEGIN CREATE ROLE nessundiritto LOGIN; EXCEPTION WHEN duplicate_object "
               "THEN NULL; END $$; REVOKE CREATE ON SCHEMA public FROM PUBLIC"
            << "user=nessundiritto" << PostgresArchive::OpenError::CannotCreate;
        // The table is there, but a stored version of 99 is newer than the program's, which gives
        // Newer.
        QTest::newRow("newer version") << ResultsArchive::createTableSql("tabzantoria", true) +
                                              "CREATE TABLE zantoria_schema (versione INTEGER); "
                                              "INSERT INTO zantoria_schema VALUES (99)"
                                       << "" << PostgresArchive::OpenError::Newer;
        QTest::newRow("names repeat")
            << ResultsArchive::createTableSql("tabzantoria", false) +
                   "INSERT INTO tabzantoria (nome) VALUES ('ROSSI'), ('ROSSI')"
            << "" << PostgresArchive::OpenError::DuplicateNames;
    }
    void unusableServerIsRefused() {
        REQUIRE_TEST_SERVER();
        QFETCH(QString, setup);
        QFETCH(QString, options);
        QFETCH(PostgresArchive::OpenError, error);
        const QString connection = testserver::freshDatabase();
        if (!setup.isEmpty())
            QCOMPARE(testserver::exec(connection, setup), QString());
        // Lists the public tables as a comma-joined string, so a refused open can be shown to have
        // added or dropped none.
        const QString tables =
            "SELECT string_agg(table_name, ',' ORDER BY table_name) FROM information_schema.tables "
            "WHERE table_schema = 'public'";
        const QString before = testserver::exec(connection, tables);
        FixedToday today;
        PostgresArchive archive(today);
        // The options are appended after a space to the fresh database's connection string.
        const PostgresArchive::Opened opened = archive.open(connection + " " + options);
        QCOMPARE(opened.error, error);
        QVERIFY(!archive.isOpen());
        QCOMPARE(testserver::exec(connection, tables), before);
    }

    void failedWriteIsAnOutcome_data() { addStores(); }
    void failedWriteIsAnOutcome() {
        FixedToday today;
        OPEN_EMPTY(empty, today);
        // An unknown field fails the write as Other, and the detail names the field.
        const ResultsArchive::Outcome outcome = archive.record("ROSSI", {{"nonesiste", 1}}, {});
        QCOMPARE(outcome.failure, ResultsArchive::Failure::Other);
        QVERIFY2(outcome.detail.contains("nonesiste"), qPrintable(outcome.detail));
        // Nothing is left behind, not even the row that record would have added.
        QVERIFY(archive.names().value.isEmpty()); // rolled back whole
    }

    // Another program holding the file makes every read a Locked failure, never an empty
    // archive or a missing pupil. Only the rollback journal (a network folder's) lets a writer
    // shut readers out.
    void lockedFileIsAFailedRead() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.sqlite");
        FixedToday today;
        SqliteArchive::Disk networkFolder;
        // Reporting every path as a network folder makes the archive use the rollback journal, so
        // the holder below can lock readers out.
        networkFolder.isNetworkFolder = [](const QString&) { return true; };
        SqliteArchive archive(today, networkFolder);
        // A 50 ms wait for the lock keeps the blocked reads short.
        archive.setBusyTimeout(50);
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
        QVERIFY(archive.createRow("ROSSI", 1));
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "holder");
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery q(other);
            // The exclusive transaction with an uncommitted update holds the file's lock while the
            // reads below run.
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            QVERIFY(q.exec("UPDATE tabzantoria SET indice = 2"));

            const auto names = archive.names();
            QCOMPARE(names.failure, ResultsArchive::Failure::Locked);
            // On failure the value is empty, so callers must check failure before trusting an
            // empty list.
            QVERIFY(names.value.isEmpty());
            QCOMPARE(archive.row("ROSSI").failure, ResultsArchive::Failure::Locked);
            QCOMPARE(archive.rows().failure, ResultsArchive::Failure::Locked);
            other.close();
        }
        QSqlDatabase::removeDatabase("holder");
        // Once the holder has closed, the same archive reads the row again.
        const auto names = archive.names();
        QVERIFY(names.ok());
        QCOMPARE(names.value, QStringList{"ROSSI"});
    }

    // A file damaged after it was opened: its rows cannot be read, and the read says so.
    void damagedFileIsAFailedRead() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.sqlite");
        FixedToday today;
        {
            SqliteArchive archive(today);
            QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
            QVERIFY(archive.createRow("ROSSI", 1));
        }
        // This open happens while the file is still whole; the damage comes only after it.
        SqliteArchive archive(today);
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
        {
            // The table's first page, right after the schema's.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // With 4096-byte pages, this offset is the start of the second page.
            QVERIFY(file.seek(4096));
            QVERIFY(file.write(QByteArray(4096, '\xff')) == 4096);
        }
        const auto names = archive.names();
        QCOMPARE(names.failure, ResultsArchive::Failure::Damaged);
        QVERIFY(!names.detail.isEmpty());
        QCOMPARE(archive.row("ROSSI").failure, ResultsArchive::Failure::Damaged);
        QCOMPARE(archive.rows().failure, ResultsArchive::Failure::Damaged);
    }

    // "No such pupil" is a successful read that found nothing.
    void missingPupilIsNoFailure_data() { addStores(); }
    void missingPupilIsNoFailure() {
        FixedToday today;
        OPEN_EMPTY(empty, today);
        const auto row = archive.row("NESSUNO");
        QVERIFY(row.ok());
        // The read is ok() and its value is null.
        QVERIFY(!row.value);
    }
};

QTEST_GUILESS_MAIN(TestResultsArchive)
#include "tst_resultsarchive.moc"
