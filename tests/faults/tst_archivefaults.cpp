// The archive under faults: a killed program, a full disk, a file that cannot be written.
// Tests run as root, whom file permissions do not stop, so a full disk and a read-only file
// are made inside SQLite on the archive's own connection: max_page_count caps the file at its
// present size (SQLite then fails exactly as on a full disk, SQLITE_FULL) and query_only
// refuses every write (SQLITE_READONLY, as for a read-only file).
#include "fakes/Scalar.h"
#include "fakes/TestWorld.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

class TestArchiveFaults : public QObject {
    Q_OBJECT
private slots:
    void killedWhileRecording_data();
    void killedWhileRecording();
    void killedDuringTheFirstStart();
    void writeFailure_data();
    void writeFailure();
    void registrationGoesOnWhenTheArchiveRefuses();
};

namespace {

void pragma(SqliteArchive& archive, const QString& sql) {
    QSqlQuery q(archive.database());
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
}

} // namespace

void TestArchiveFaults::killedWhileRecording_data() {
    QTest::addColumn<int>("killAfter");
    QTest::newRow("early") << 5;
    QTest::newRow("later") << 120;
}

void TestArchiveFaults::killedWhileRecording() {
    QFETCH(int, killAfter);
    QTemporaryDir dir;
    const QString path = dir.filePath("dbzantoria.sqlite");
    QProcess recorder;
    recorder.start(ZANTORIA_RECORD_LOOP, {path});
    QVERIFY(recorder.waitForStarted());
    int committed = 0;
    QByteArray pending;
    while (committed < killAfter) {
        QVERIFY2(recorder.waitForReadyRead(30000), recorder.readAllStandardError().constData());
        pending += recorder.readAllStandardOutput();
        const qsizetype end = pending.lastIndexOf('\n');
        if (end >= 0)
            committed = pending.left(end).split('\n').last().toInt();
    }
    ::kill(static_cast<pid_t>(recorder.processId()), SIGKILL);
    QVERIFY(recorder.waitForFinished(30000));
    QCOMPARE(recorder.exitStatus(), QProcess::CrashExit);
    // Every count printed before the kill was committed, and the last line may be whole.
    pending += recorder.readAllStandardOutput();
    const qsizetype end = pending.lastIndexOf('\n');
    committed = pending.left(end).split('\n').last().toInt();
    QVERIFY(committed >= killAfter);

    const QString connection = QStringLiteral("after-kill-%1").arg(killAfter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QCOMPARE(scalar(db, "PRAGMA integrity_check"), QStringLiteral("ok"));
        QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM tabzantoria WHERE "
                                           "lavorocon BETWEEN 1 AND %1 AND "
                                           "nome = 'ALUNNO ' || lavorocon")
                                .arg(committed)),
                 QString::number(committed));
        // The update of ALUNNO (i+1)/2 by record i: the pupil of the last count holds it.
        QVERIFY(scalar(db, QStringLiteral("SELECT classigiu FROM tabzantoria WHERE nome = "
                                          "'ALUNNO %1'")
                               .arg((committed + 1) / 2))
                    .toInt() >= committed - 1);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);

    // The program starts again on the same file.
    TestWorld world;
    SqliteArchive reopened(world.today);
    QCOMPARE(reopened.open(path), SqliteArchive::OpenError::None);
    QVERIFY(reopened.record("ALUNNO NUOVO", {{"lavorocon", 1}}, {"lavorodata"}));
}

// A program killed while it makes the archive, at varied moments: the next start always opens
// the file, whatever the killed one left.
void TestArchiveFaults::killedDuringTheFirstStart() {
    int leftFile = 0;
    for (int round = 0; round < 40; ++round) {
        QTemporaryDir dir;
        const QString path = dir.filePath("dbzantoria.sqlite");
        QProcess recorder;
        recorder.start(ZANTORIA_RECORD_LOOP, {path});
        QVERIFY(recorder.waitForStarted());
        // The process's own start takes some milliseconds; the kills spread over it and the
        // archive's making.
        QThread::usleep(static_cast<unsigned long>((round * 1700) % 60000));
        ::kill(static_cast<pid_t>(recorder.processId()), SIGKILL);
        QVERIFY(recorder.waitForFinished(30000));
        leftFile += QFile::exists(path);

        FixedToday today;
        SqliteArchive reopened(today);
        QStringList left;
        for (const QFileInfo& f : QDir(dir.path()).entryInfoList(QDir::Files | QDir::Hidden))
            left << QStringLiteral("%1 (%2 bytes)").arg(f.fileName()).arg(f.size());
        QVERIFY2(reopened.open(path) == SqliteArchive::OpenError::None,
                 qPrintable(left.join(", ")));
        QVERIFY(reopened.record("ALUNNO NUOVO", {{"lavorocon", 1}}, {"lavorodata"}));
        QCOMPARE(reopened.row("ALUNNO NUOVO").value->field("lavorocon").toInt(), 1);
    }
    qInfo("%d of 40 killed starts left the archive's file", leftFile);
}

void TestArchiveFaults::writeFailure_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("cure");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full disk") << "PRAGMA max_page_count = %1"
                               << "PRAGMA max_page_count = 1073741823"
                               << "Il disco è pieno";
    QTest::newRow("read-only file") << "PRAGMA query_only = 1"
                                    << "PRAGMA query_only = 0"
                                    << "non si può scrivere";
}

void TestArchiveFaults::writeFailure() {
    QFETCH(QString, fault);
    QFETCH(QString, cure);
    QFETCH(QString, expected);
    TestWorld world;
    QVERIFY(world.archive.record("ROSSI MARIO", {{"lavorocon", 7}}, {"lavorodata"}));
    const QString pages = scalar(world.archive.database(), "PRAGMA page_count");
    pragma(world.archive, fault.arg(pages));

    // New pupils fill the last page; the first record that needs another one fails.
    int failedAt = 0;
    for (int i = 0; i < 500 && failedAt == 0; ++i)
        if (!world.reporting.record(QStringLiteral("ALUNNO %1").arg(i), {{"lavorocon", i}},
                                    {"lavorodata"}))
            failedAt = i + 1;
    QVERIFY(failedAt > 0);
    QCOMPARE(world.dialogs.messages.size(), 1);
    const QString text = world.dialogs.messages.first().text;
    QVERIFY2(text.contains(expected), qPrintable(text));
    QVERIFY2(text.contains("dbzantoria.sqlite") && text.contains("non è stato salvato"),
             qPrintable(text));
    QVERIFY2(!text.contains("database") && !text.contains("disk"), qPrintable(text));

    // The failed record left nothing half written, and the program goes on once space is back.
    QVERIFY(!world.archive.row(QStringLiteral("ALUNNO %1").arg(failedAt - 1)).value);
    QCOMPARE(world.archive.row("ROSSI MARIO").value->field("lavorocon").toInt(), 7);
    pragma(world.archive, cure);
    QVERIFY(world.archive.record("ROSSI MARIO", {{"lavorocon", 9}}, {"lavorodata"}));
    QCOMPARE(world.archive.row("ROSSI MARIO").value->field("lavorocon").toInt(), 9);
    QCOMPARE(scalar(world.archive.database(), "PRAGMA integrity_check"), QStringLiteral("ok"));
}

void TestArchiveFaults::registrationGoesOnWhenTheArchiveRefuses() {
    TestWorld world;
    pragma(world.archive, "PRAGMA query_only = 1");
    world.show(ScreenId::Registrazione);
    auto* cognome = world.find<QLineEdit>(ScreenId::Registrazione, "cognome");
    auto* nome = world.find<QLineEdit>(ScreenId::Registrazione, "nome");
    auto* ok = world.find<QAbstractButton>(ScreenId::Registrazione, "registraNome");
    QVERIFY(cognome && nome && ok);
    QTest::keyClicks(cognome, "ROSSI");
    QTest::keyClicks(nome, "MARIO");
    ok->click();
    QCOMPARE(world.dialogs.texts().filter("non si può scrivere").size(), 1);
    QCOMPARE(world.displayed(), ScreenId::Registrazione);

    // Once the archive takes writes again the same click registers the pupil.
    pragma(world.archive, "PRAGMA query_only = 0");
    ok->click();
    QCOMPARE(world.displayed(), ScreenId::Menu);
    QVERIFY(world.archive.row("ROSSI MARIO").value);
}

QTEST_MAIN(TestArchiveFaults)
#include "tst_archivefaults.moc"
