// The lab at work: many computers recording on one class server at once, and the server
// stopped in the middle of a run.
#include "archive/PostgresArchive.h"
#include "fakes/FixedToday.h"
#include "fakes/Scalar.h"
#include "fakes/TestServer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

class TestClassServer : public QObject {
    Q_OBJECT

    static QStringList lines(QProcess& p) {
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void thirtyComputersAtOnce() {
        REQUIRE_TEST_SERVER();
        const QString connection = testserver::freshDatabase();
        QTemporaryDir dir;
        constexpr int Computers = 30, Each = 20;
        std::vector<std::unique_ptr<QProcess>> computers;
        for (int k = 0; k < Computers; ++k) {
            computers.push_back(std::make_unique<QProcess>());
            computers.back()->start(ZANTORIA_CLASS_RECORDER,
                                    {dir.filePath(QStringLiteral("pc%1.sqlite").arg(k)), connection,
                                     QString::number(k * Each + 1), QString::number(Each)});
        }
        for (auto& p : computers) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            const QStringList out = lines(*p);
            for (const QString& line : out)
                QVERIFY2(!line.startsWith('!'), qPrintable(line)); // no message shown
            QCOMPARE(out.size(), Each);
        }
        const QString owner = connection;
        QCOMPARE(testserver::exec(owner, "SELECT count(*) FROM tabzantoria"),
                 QString::number(Computers * Each));
        QCOMPARE(testserver::exec(owner, "SELECT count(DISTINCT nome) FROM tabzantoria"),
                 QString::number(Computers * Each));
        QCOMPARE(testserver::exec(owner, "SELECT count(*) FROM tabzantoria WHERE "
                                         "nome = 'ALUNNO ' || lavorocon"),
                 QString::number(Computers * Each));
    }

    void serverStoppedMidRun() {
        REQUIRE_TEST_SERVER();
        // A server of its own, since stopping the shared one would fail the other tests.
        const QString folder =
            "/tmp/zantoria-pg-" + QUuid::createUuid().toString(QUuid::Id128).left(10);
        auto server = [&folder](const char* action) {
            return QProcess::execute("bash", {ZANTORIA_PGSERVER, action, folder, ZANTORIA_PG_BIN});
        };
        QCOMPARE(server("start"), 0);
        const auto cleanup = qScopeGuard([&] { server("stop"); });
        const QString connection = "host=" + folder + " port=5432 user=postgres dbname=postgres";

        QTemporaryDir dir;
        constexpr int Count = 60;
        QProcess computer;
        computer.start(ZANTORIA_CLASS_RECORDER,
                       {dir.filePath("pc.sqlite"), connection, "1", QString::number(Count), "25"});
        QStringList out;
        auto waitFor = [&](int recorded) {
            while (out.filter(QRegularExpression("^\\d+$")).size() < recorded) {
                if (!computer.waitForReadyRead(30000))
                    return false;
                out << lines(computer);
            }
            return true;
        };
        QVERIFY(waitFor(10));
        QCOMPARE(server("halt"), 0);
        QVERIFY(waitFor(30));
        QCOMPARE(server("resume"), 0);
        QVERIFY(computer.waitForFinished(60000));
        out << lines(computer);
        QCOMPARE(computer.exitCode(), 0);
        // Told once that the results wait on this computer.
        QCOMPARE(out.filter(QRegularExpression("^!")).size(), 1);
        QVERIFY2(out.filter("conservati su questo computer").size() == 1,
                 qPrintable(out.join('\n')));

        QCOMPARE(testserver::exec(connection, "SELECT count(*) FROM tabzantoria"),
                 QString::number(Count));
        QCOMPARE(testserver::exec(connection, "SELECT count(*) FROM tabzantoria WHERE "
                                              "nome = 'ALUNNO ' || lavorocon"),
                 QString::number(Count));
    }
};

QTEST_GUILESS_MAIN(TestClassServer)
#include "tst_classserver.moc"
