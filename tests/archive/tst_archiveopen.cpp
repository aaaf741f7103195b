// Opening an archive file: its schema version, the unique index on nome, another program's lock,
// a folder that takes no files, and the journal kept on a network folder. A file the program
// refuses is left byte for byte as it was.
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"
#include "fakes/Scalar.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray digest(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A second program on the file: its own connection, closed when it goes.
struct OtherProgram {
    explicit OtherProgram(const QString& path)
        : name(QStringLiteral("other-%1").arg(++count)) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        db.open();
    }
    ~OtherProgram() {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    bool exec(const QString& sql) const {
        QSqlQuery q(QSqlDatabase::database(name, false));
        return q.exec(sql);
    }
    QString name;
    static inline int count = 0;
};

// A file of the first layout, version 1, with two pupils.
QString fixture(const QTemporaryDir& dir) {
    const QString path = dir.filePath("dbzantoria.sqlite");
    QFile::copy(ZANTORIA_TEST_DATA "/archive/dbzantoria-v1.sqlite", path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

SqliteArchive::Disk localDisk() {
    return {[](const QString&) { return true; }, [](const QString&) { return false; }};
}

} // namespace

class TestArchiveOpen : public QObject {
    Q_OBJECT
    FixedToday today_;

private slots:
    void schemaVersion_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<SqliteArchive::OpenError>("expected");
        QTest::newRow("the first layout") << 1 << SqliteArchive::OpenError::None;
        QTest::newRow("before versions were kept") << 0 << SqliteArchive::OpenError::None;
        QTest::newRow("a newer program's")
            << SqliteArchive::SchemaVersion + 1 << SqliteArchive::OpenError::Newer;
        QTest::newRow("much newer") << 40 << SqliteArchive::OpenError::Newer;
    }
    void schemaVersion() {
        QFETCH(int, version);
        QFETCH(SqliteArchive::OpenError, expected);
        QTemporaryDir dir;
        const QString path = fixture(dir);
        if (version != 1)
            QVERIFY(
                OtherProgram(path).exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
        const QByteArray before = digest(path);

        SqliteArchive archive(today_, localDisk());
        QCOMPARE(archive.open(path), expected);
        if (expected != SqliteArchive::OpenError::None) {
            QVERIFY(!archive.isOpen());
            QCOMPARE(digest(path), before);
            return;
        }
        QCOMPARE(scalar(archive.database(), "PRAGMA user_version").toInt(),
                 SqliteArchive::SchemaVersion);
        // The pupils' preferences and extra-time marks have their tables.
        QCOMPARE(scalar(archive.database(), "SELECT count(*) FROM preferenze_alunni"), "0");
        QCOMPARE(scalar(archive.database(), "SELECT count(*) FROM tempo_risultati"), "0");
        // And the answers with their attempts.
        QCOMPARE(scalar(archive.database(), "SELECT count(*) FROM risposte"), "0");
        QCOMPARE(scalar(archive.database(), "SELECT count(*) FROM tentativi"), "0");
        QCOMPARE(archive.names().value, QStringList({"ROSSI MARIO", "BIANCHI ANNA"}));
        QCOMPARE(archive.row("ROSSI MARIO").value->field("classidata").toDate(),
                 QDate(2026, 12, 1));
        QVERIFY(archive.record("BIANCHI ANNA", {{"classigiu", 2}}, {"classidata"}));
        QCOMPARE(archive.row("BIANCHI ANNA").value->field("indice").toInt(), 17);
    }

    // The steps from an older layout run in order in one transaction; a failing step leaves the
    // file at its old version with nothing of the earlier steps.
    void upgradeIsAllOrNothing_data() {
        QTest::addColumn<QString>("secondStep");
        QTest::addColumn<bool>("ok");
        QTest::newRow("every step runs") << "CREATE TABLE nuova2 (x)" << true;
        QTest::newRow("a step fails") << "CREATE TABLE nuova1 (x)" << false;
    }
    void upgradeIsAllOrNothing() {
        QFETCH(QString, secondStep);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        const QString path = fixture(dir);
        OtherProgram file(path);
        QSqlDatabase db = QSqlDatabase::database(file.name, false);
        const QList<SqliteArchive::Upgrade> steps{
            {0, {"CREATE TABLE prima (x)"}}, // older than the file: skipped
            {1, {"CREATE TABLE nuova1 (x)"}},
            {2, {secondStep}},
            {3, {"CREATE TABLE oltre (x)"}}, // beyond the target: skipped
        };
        QCOMPARE(SqliteArchive::upgrade(db, 1, 3, steps), ok);
        QCOMPARE(scalar(db, "PRAGMA user_version"), ok ? QStringLiteral("3") : QStringLiteral("1"));
        QCOMPARE(scalar(db, "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master "
                            "WHERE type = 'table' ORDER BY name)"),
                 ok ? QStringLiteral("nuova1 nuova2 tabzantoria") : QStringLiteral("tabzantoria"));
    }

    // Each result keeps its instant beside the 62 fields, in the same transaction; an old
    // file gains the table, and its earlier results have only their day.
    void recordKeepsTheInstant() {
        QTemporaryDir dir;
        const QString path = fixture(dir);
        FixedToday today(QDate(2026, 12, 12));
        today.advance(1234);
        SqliteArchive archive(today, localDisk());
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
        QVERIFY(SqliteArchive::hasResultsTable(archive.database()));
        const qint64 first = today.now().toMSecsSinceEpoch();
        QVERIFY(archive.record("ROSSI MARIO", {{"lavorocon", 2}}, {"lavorodata", "totdata"}));
        today.advance(5);
        QVERIFY(archive.record("NUOVO", {{"classigiu", 1}}, {"classidata"}));
        // A refused write leaves no instant behind.
        QVERIFY(!archive.record("NUOVO", {{"nessuncampo", 1}}, {"sistemadata"}));

        const auto rossi = archive.row("ROSSI MARIO").value;
        QVERIFY(rossi);
        QCOMPARE(rossi->times, (QHash<QString, qint64>{{"lavorodata", first}, {"totdata", first}}));
        QCOMPARE(rossi->field("classidata").toDate(), QDate(2026, 12, 1)); // day only
        const auto all = archive.rows().value;
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(0).times, rossi->times);
        QVERIFY(all.at(1).times.isEmpty());
        QCOMPARE(all.at(2).times, (QHash<QString, qint64>{{"classidata", first + 5}}));
        QCOMPARE(archive.row("NUOVO").value->times, all.at(2).times);
    }

    // What a start killed while making the archive left holds nothing: it is made anew, and the
    // new file never appears under the real name before it is complete.
    void leftoverOfAKilledStartIsMadeAnew_data() {
        QTest::addColumn<QString>("leftover");
        QTest::newRow("empty file") << "empty";
        QTest::newRow("empty file and its journal") << "journal";
        QTest::newRow("database without tables") << "tableless";
        QTest::newRow("half-made file under the temporary name") << "temporary";
    }
    void leftoverOfAKilledStartIsMadeAnew() {
        QFETCH(QString, leftover);
        QTemporaryDir dir;
        const QString path = dir.filePath("dbzantoria.sqlite");
        const auto touch = [](const QString& file, const QByteArray& bytes) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        if (leftover == "empty" || leftover == "journal")
            touch(path, {});
        if (leftover == "journal")
            touch(path + "-journal", QByteArray(600, 'j'));
        if (leftover == "tableless")
            QVERIFY(OtherProgram(path).exec("PRAGMA user_version = 1"));
        if (leftover == "temporary")
            touch(path + ".nuovo", "SQLite format 3");

        SqliteArchive archive(today_, localDisk());
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
        QVERIFY(SqliteArchive::hasResultsTable(archive.database()));
        QCOMPARE(scalar(archive.database(), "PRAGMA user_version").toInt(),
                 SqliteArchive::SchemaVersion);
        QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", 4}}, {"classidata"}));
        QCOMPARE(archive.row("ROSSI MARIO").value->field("classigiu").toInt(), 4);
        QVERIFY(!QFile::exists(path + ".nuovo"));
        QVERIFY(!QFile::exists(path + "-journal"));
    }

    // A program killed in the middle of a write on a rollback journal leaves the journal hot:
    // the write is undone and the archive opens with what was committed.
    void unfinishedWriteIsUndone() {
        QTemporaryDir dir, copy;
        const QString path = fixture(dir); // rollback journal
        const QString copied = copy.filePath("dbzantoria.sqlite");
        {
            OtherProgram writer(path);
            // A small cache spills the write into the file before the commit.
            QVERIFY(writer.exec("PRAGMA cache_size = 2"));
            QVERIFY(writer.exec("BEGIN"));
            for (int i = 0; i < 300; ++i)
                QVERIFY(writer.exec(QStringLiteral("INSERT INTO tabzantoria (nome) VALUES "
                                                   "('%1 %2')")
                                        .arg(QString(200, 'X'))
                                        .arg(i)));
            QVERIFY(QFile::exists(path + "-journal"));
            // What the disk holds at the moment of the kill.
            QVERIFY(QFile::copy(path, copied));
            QVERIFY(QFile::copy(path + "-journal", copied + "-journal"));
            QVERIFY(writer.exec("ROLLBACK"));
        }
        SqliteArchive archive(today_, localDisk());
        QCOMPARE(archive.open(copied), SqliteArchive::OpenError::None);
        QCOMPARE(archive.names().value, QStringList({"ROSSI MARIO", "BIANCHI ANNA"}));
        QCOMPARE(scalar(archive.database(), "PRAGMA integrity_check"), QStringLiteral("ok"));
    }

    // Without a unique index on nome every result would add a row: the index is added when
    // the names allow it, else the file is refused untouched.
    void uniqueIndexOnNome_data() {
        QTest::addColumn<QString>("index"); // how the file indexes nome
        QTest::addColumn<bool>("duplicates");
        QTest::addColumn<SqliteArchive::OpenError>("expected");
        QTest::newRow("unique names, no index") << "" << false << SqliteArchive::OpenError::None;
        QTest::newRow("unique names, plain index")
            << "CREATE INDEX nome ON tabzantoria (nome)" << false << SqliteArchive::OpenError::None;
        QTest::newRow("repeated names, no index")
            << "" << true << SqliteArchive::OpenError::DuplicateNames;
        QTest::newRow("repeated names, plain index")
            << "CREATE INDEX nome ON tabzantoria (nome)" << true
            << SqliteArchive::OpenError::DuplicateNames;
    }
    void uniqueIndexOnNome() {
        QFETCH(QString, index);
        QFETCH(bool, duplicates);
        QFETCH(SqliteArchive::OpenError, expected);
        QTemporaryDir dir;
        const QString path = fixture(dir);
        {
            OtherProgram file(path);
            QVERIFY(file.exec("DROP INDEX nome"));
            if (!index.isEmpty())
                QVERIFY(file.exec(index));
            if (duplicates)
                QVERIFY(file.exec("INSERT INTO tabzantoria (nome) VALUES ('ROSSI MARIO')"));
        }
        const QByteArray before = digest(path);

        SqliteArchive archive(today_, localDisk());
        QCOMPARE(archive.open(path), expected);
        if (expected != SqliteArchive::OpenError::None) {
            QCOMPARE(digest(path), before);
            return;
        }
        for (int i = 0; i < 3; ++i)
            QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", i}}, {"classidata"}));
        QCOMPARE(scalar(archive.database(),
                        "SELECT count(*) FROM tabzantoria WHERE nome = 'ROSSI MARIO'"),
                 QStringLiteral("1"));
        QCOMPARE(scalar(archive.database(),
                        "SELECT \"unique\" FROM pragma_index_list('tabzantoria') "
                        "WHERE name = 'nome'"),
                 QStringLiteral("1"));
    }

    // Another program holding the archive is not damage: the open says so and the file stays
    // as it was; once the lock goes, the archive opens.
    void lockedWhenOpened() {
        QTemporaryDir dir;
        const QString path = fixture(dir); // rollback journal: a writer locks out readers
        const QByteArray before = digest(path);
        SqliteArchive archive(today_, localDisk());
        archive.setBusyTimeout(50);
        {
            OtherProgram other(path);
            QVERIFY(other.exec("BEGIN EXCLUSIVE"));
            QVERIFY(other.exec("INSERT INTO tabzantoria (nome) VALUES ('VERDI')"));
            QCOMPARE(archive.open(path), SqliteArchive::OpenError::Locked);
            QVERIFY(!archive.isOpen());
            QVERIFY(other.exec("ROLLBACK"));
        }
        QCOMPARE(digest(path), before);
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
    }

    void lockedWhenWriting() {
        QTemporaryDir dir;
        const QString path = dir.filePath("dbzantoria.sqlite");
        SqliteArchive archive(today_, localDisk());
        archive.setBusyTimeout(50);
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
        QVERIFY(archive.createRow("ROSSI MARIO", 1));
        OtherProgram other(path);
        QVERIFY(other.exec("BEGIN IMMEDIATE"));
        QCOMPARE(archive.record("ROSSI MARIO", {{"classigiu", 4}}, {"classidata"}).failure,
                 ResultsArchive::Failure::Locked);
        QCOMPARE(archive.createRow("BIANCHI ANNA", 2).failure, ResultsArchive::Failure::Locked);
        QVERIFY(other.exec("COMMIT"));
        QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", 4}}, {"classidata"}));
        QCOMPARE(archive.row("ROSSI MARIO").value->field("classigiu").toInt(), 4);
    }

    // SQLite writes its journal beside the file: a folder that takes no files is told apart
    // from a damaged file (tests run as root, so the folder's refusal is injected).
    void folderThatTakesNoFiles() {
        QTemporaryDir dir;
        const QString path = fixture(dir);
        const QByteArray before = digest(path);
        QStringList asked;
        SqliteArchive archive(today_, {[&](const QString& folder) {
                                           asked << folder;
                                           return false;
                                       },
                                       [](const QString&) { return false; }});
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::FolderReadOnly);
        QCOMPARE(asked, QStringList{dir.path()});
        QCOMPARE(digest(path), before);
    }

    // With the rollback journal each write makes a file beside the archive: when the folder
    // refuses it (here a folder stands where the journal goes), the write says the archive
    // cannot be written, and the next write after the cure succeeds.
    void folderRefusesTheJournal() {
        QTemporaryDir dir;
        const QString path = dir.filePath("dbzantoria.sqlite");
        SqliteArchive archive(
            today_, {[](const QString&) { return true; }, [](const QString&) { return true; }});
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
        QVERIFY(QDir().mkdir(path + "-journal"));
        QCOMPARE(archive.record("ROSSI MARIO", {{"classigiu", 4}}, {"classidata"}).failure,
                 ResultsArchive::Failure::ReadOnly);
        QVERIFY(QDir().rmdir(path + "-journal"));
        QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", 4}}, {"classidata"}));
    }

    // The write-ahead log needs memory shared on one machine: a network folder keeps the
    // rollback journal, a local disk the log.
    void journalFollowsTheFileSystem_data() {
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("journal");
        QTest::newRow("local disk, new file") << false << false << "wal";
        QTest::newRow("network folder, new file") << true << false << "delete";
        QTest::newRow("local disk, existing file") << false << true << "wal";
        QTest::newRow("network folder, existing file") << true << true << "delete";
    }
    void journalFollowsTheFileSystem() {
        QFETCH(bool, network);
        QFETCH(bool, existing);
        QFETCH(QString, journal);
        QTemporaryDir dir;
        const QString path = existing ? fixture(dir) : dir.filePath("dbzantoria.sqlite");
        if (existing && !network)
            QVERIFY(OtherProgram(path).exec("PRAGMA journal_mode = DELETE"));
        if (existing && network)
            QVERIFY(OtherProgram(path).exec("PRAGMA journal_mode = WAL"));
        QStringList asked;
        SqliteArchive archive(today_, {[](const QString&) { return true; },
                                       [&](const QString& folder) {
                                           asked << folder;
                                           return network;
                                       }});
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
        QCOMPARE(asked, QStringList{dir.path()});
        QCOMPARE(scalar(archive.database(), "PRAGMA journal_mode"), journal);
        QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", 4}}, {"classidata"}));
    }
};

QTEST_GUILESS_MAIN(TestArchiveOpen)
#include "tst_archiveopen.moc"
