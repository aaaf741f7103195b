#include "archive/ClassArchive.h"
#include "fakes/FixedToday.h"
#include "fakes/TestServer.h"

#include <QTemporaryDir>
#include <QTest>

// A database name the server does not have yet: connecting fails until it is created, as with
// a server that is down and then comes back.
struct LaterDatabase {
    QString name = "t_" + QUuid::createUuid().toString(QUuid::Id128);
    QString connection() const { return testserver::base() + " dbname=" + name; }
    bool create() const {
        return testserver::exec(testserver::base() + " dbname=postgres", "CREATE DATABASE " + name)
            .isEmpty();
    }
};

class TestClassArchive : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    int files_ = 0;

    QString newFile() { return dir_.filePath(QStringLiteral("locale%1.sqlite").arg(++files_)); }

private slots:
    void resultsWaitForTheServerAndAreSentOnce() {
        REQUIRE_TEST_SERVER();
        FixedToday today(QDate(2026, 3, 4));
        SqliteArchive local(today);
        QCOMPARE(local.open(newFile()), SqliteArchive::OpenError::None);
        const LaterDatabase later;
        ClassArchive archive(local, today, later.connection());
        QCOMPARE(archive.start().error, PostgresArchive::OpenError::CannotConnect);
        const QString notice = archive.takeNotice();
        QVERIFY2(notice.contains("conservati su questo computer"), qPrintable(notice));

        // Kept here, told once, read from here.
        QVERIFY(archive.createRow("ROSSI", 7));
        QVERIFY(archive.record("ROSSI", {{"classigiu", 3}}, {"classidata"}));
        QVERIFY(archive.record("BIANCHI", {{"lavorocon", 2}}, {"lavorodata"}));
        QCOMPARE(archive.takeNotice(), QString());
        QCOMPARE(archive.unsent(), QStringList({"ROSSI", "BIANCHI"}));
        QCOMPARE(archive.names(), QStringList({"ROSSI", "BIANCHI"}));
        QCOMPARE(archive.source(), ResultsArchive::Source::FileServerDown);

        // The server comes back: the next recording sends everything waiting.
        QVERIFY(later.create());
        QVERIFY(archive.record("VERDI", {{"sistemagiu", 1}}, {"sistemadata"}));
        QCOMPARE(archive.unsent(), QStringList());
        PostgresArchive server(today);
        QCOMPARE(server.open(later.connection()).error, PostgresArchive::OpenError::None);
        QCOMPARE(server.names(), QStringList({"BIANCHI", "ROSSI", "VERDI"}));
        QCOMPARE(server.row("ROSSI")->field("indice").toInt(), 7);
        QCOMPARE(server.row("ROSSI")->field("classigiu").toInt(), 3);
        QCOMPARE(server.row("ROSSI")->field("classidata").toDate(), QDate(2026, 3, 4));
        QCOMPARE(archive.names(), server.names());
        QCOMPARE(archive.source(), ResultsArchive::Source::Server);
    }

    void startUpSendsWhatWaits() {
        REQUIRE_TEST_SERVER();
        FixedToday today;
        const QString file = newFile();
        const LaterDatabase later;
        {
            SqliteArchive local(today);
            QCOMPARE(local.open(file), SqliteArchive::OpenError::None);
            ClassArchive archive(local, today, later.connection());
            archive.start();
            QVERIFY(archive.record("ROSSI", {{"classigiu", 3}}, {"classidata"}));
        }
        QVERIFY(later.create());
        SqliteArchive local(today);
        QCOMPARE(local.open(file), SqliteArchive::OpenError::None);
        ClassArchive archive(local, today, later.connection());
        QCOMPARE(archive.start().error, PostgresArchive::OpenError::None);
        QCOMPARE(archive.takeNotice(), QString());
        QCOMPARE(archive.unsent(), QStringList());
        QCOMPARE(archive.names(), QStringList{"ROSSI"});
        QCOMPARE(archive.source(), ResultsArchive::Source::Server);
    }

    // A computer that was cut off sends its pupil's row: each group the server holds from a
    // later day stays, the older or missing ones are filled.
    void newerResultWinsPerGroup() {
        REQUIRE_TEST_SERVER();
        const LaterDatabase later;
        FixedToday today(QDate(2026, 3, 5));
        SqliteArchive local(today);
        QCOMPARE(local.open(newFile()), SqliteArchive::OpenError::None);
        ClassArchive offline(local, today, later.connection());
        offline.start();
        QVERIFY(offline.record("ROSSI", {{"classigiu", 1}}, {"classidata"}));
        QVERIFY(offline.record("ROSSI", {{"lavorocon", 1}}, {"lavorodata"}));
        QVERIFY(offline.record("ROSSI", {{"sistemagiu", 1}}, {"sistemadata"}));

        QVERIFY(later.create());
        FixedToday otherDay(QDate(2026, 3, 10));
        PostgresArchive server(otherDay);
        QCOMPARE(server.open(later.connection()).error, PostgresArchive::OpenError::None);
        QVERIFY(server.record("ROSSI", {{"classigiu", 9}}, {"classidata"}));
        otherDay.set(QDate(2026, 3, 1));
        QVERIFY(server.record("ROSSI", {{"sistemagiu", 9}}, {"sistemadata"}));

        QVERIFY(offline.record("BIANCHI", {{"lavorocon", 2}}, {"lavorodata"}));
        const auto row = server.row("ROSSI");
        QCOMPARE(row->field("classigiu").toInt(), 9);
        QCOMPARE(row->field("classidata").toDate(), QDate(2026, 3, 10));
        QCOMPARE(row->field("lavorocon").toInt(), 1);
        QCOMPARE(row->field("sistemagiu").toInt(), 1);
        QCOMPARE(row->field("sistemadata").toDate(), QDate(2026, 3, 5));
        QVERIFY(row->field("agri1data").isNull());
    }

    // A server the program cannot use is told plainly, and recording goes on here.
    void unusableServerIsTold_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("words");
        QTest::newRow("bad string") << ""
                                    << "dbname='zantoria"
                                    << "non risponde";
        QTest::newRow("wrong password") << ""
                                        << "user=conpassword password=sbagliata"
                                        << "non risponde";
        QTest::newRow("other fields") << "CREATE TABLE tabzantoria (nome TEXT, voto INTEGER)"
                                      << ""
                                      << "campi diversi";
        QTest::newRow("no right to create")
            << "DO $$ BEGIN CREATE ROLE nessundiritto LOGIN; EXCEPTION WHEN duplicate_object "
               "THEN NULL; END $$"
            << "user=nessundiritto"
            << "permesso di crearla";
    }
    void unusableServerIsTold() {
        REQUIRE_TEST_SERVER();
        QFETCH(QString, setup);
        QFETCH(QString, options);
        QFETCH(QString, words);
        const QString connection = testserver::freshDatabase();
        if (!setup.isEmpty())
            QCOMPARE(testserver::exec(connection, setup), QString());
        FixedToday today;
        SqliteArchive local(today);
        QCOMPARE(local.open(newFile()), SqliteArchive::OpenError::None);
        ClassArchive archive(local, today, connection + " " + options);
        QVERIFY(archive.start().error != PostgresArchive::OpenError::None);
        const QString notice = archive.takeNotice();
        QVERIFY2(notice.contains(words), qPrintable(notice));
        QVERIFY(archive.record("ROSSI", {{"classigiu", 3}}, {"classidata"}));
        QCOMPARE(archive.takeNotice(), QString());
        QCOMPARE(local.row("ROSSI")->field("classigiu").toInt(), 3);
        QCOMPARE(archive.names(), QStringList{"ROSSI"});
    }
};

QTEST_GUILESS_MAIN(TestClassArchive)
#include "tst_classarchive.moc"
