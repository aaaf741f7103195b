// An export killed at any moment leaves the removable disk so that the next export succeeds:
// a hot journal is rolled back, a half-made export file never takes the real name, and the
// temporary files are cleared away.
#include "archive/Export.h"
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"
#include "fakes/ManyPupils.h"
#include "fakes/Scalar.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

// The last export the file committed, as another program opening it finds it.
QString exportGeneration(const QString& database) {
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "generation");
        db.setDatabaseName(database);
        if (db.open()) {
            QSqlQuery q("SELECT max(numero) FROM esportazioni", db);
            value = q.next() ? q.value(0).toString() : QString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("generation");
    return value;
}

} // namespace

class TestExportKills : public QObject {
    Q_OBJECT
private slots:
    void killedWhileExporting() {
        QTemporaryDir dir, disk;
        FixedToday today(QDate(2026, 12, 12));
        SqliteArchive archive(today);
        QCOMPARE(archive.open(dir.filePath("dbzantoria.sqlite")), SqliteArchive::OpenError::None);
        constexpr int Pupils = 3000; // an export long enough to be killed inside
        addPupils(archive, "ALUNNO", Pupils, 1);
        const QString database = disk.filePath(Export::databaseName());
        const QString csv = disk.filePath(Export::csvName());

        QElapsedTimer clock;
        clock.start();
        int rounds = 0, hotJournals = 0, finished = 0, csvBehind = 0;
        for (; rounds < 48 && clock.elapsed() < 60000; ++rounds) {
            // Every fourth round starts from a disk that never had an export.
            if (rounds % 4 == 0) {
                QFile::remove(database);
                QFile::remove(database + "-journal");
                QFile::remove(csv);
            }
            QProcess exporter;
            exporter.start(ZANTORIA_EXPORT_LOOP, {archive.path(), disk.path()});
            QVERIFY(exporter.waitForStarted());
            QThread::msleep(5 + (rounds * 37) % 150);
            ::kill(static_cast<pid_t>(exporter.processId()), SIGKILL);
            QVERIFY(exporter.waitForFinished(30000));
            QVERIFY2(exporter.exitStatus() == QProcess::CrashExit,
                     exporter.readAllStandardError().constData());
            finished += exporter.readAllStandardOutput().count('\n');
            hotJournals += QFile::exists(database + "-journal");
            // Never a file under the real name that later exports would have to refuse.
            QFile f(database);
            if (f.exists()) {
                QVERIFY(f.open(QIODevice::ReadOnly));
                QVERIFY(f.read(16).startsWith("SQLite format 3"));
            }
            // A spreadsheet copy left behind the export file says which export it belongs to.
            QFile sheet(csv);
            if (f.exists() && sheet.open(QIODevice::ReadOnly)) {
                const QString mark =
                    QString::fromUtf8(sheet.readLine()).trimmed().split(';').last();
                const QString generation = exportGeneration(database);
                QVERIFY2(mark.startsWith("esportazione n. "), qPrintable(mark));
                csvBehind += mark != Export::generationMark(generation.toLongLong());
            }
        }
        qInfo("%d kills, %d exports finished between them, %d hot journals left, %d spreadsheet "
              "copies marked as an earlier export's",
              rounds, finished, hotJournals, csvBehind);

        const Export::Outcome out = Export(archive.path()).run(disk.path());
        QCOMPARE(out.result, Export::Result::Done);
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList({Export::csvName(), Export::databaseName()}));
        const QString connection = "after-kills";
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
            db.setDatabaseName(database);
            QVERIFY(db.open());
            QCOMPARE(scalar(db, "PRAGMA integrity_check"), QStringLiteral("ok"));
            QCOMPARE(scalar(db, "SELECT count(*) FROM tabzantoria"), QString::number(Pupils));
            QCOMPARE(scalar(db, "SELECT count(DISTINCT nome) FROM tabzantoria"),
                     QString::number(Pupils));
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().count("\r\n"), Pupils + 1);
    }
};

QTEST_GUILESS_MAIN(TestExportKills)
#include "tst_exportkills.moc"
