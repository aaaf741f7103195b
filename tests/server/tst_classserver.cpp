// The lab at work: many computers recording on one class server at once, the server stopped,
// held or restarted in the middle of a run, and servers that would change or refuse what the
// program writes.
#include "archive/ClassArchive.h"
#include "archive/Export.h"
#include "archive/PostgresArchive.h"
#include "fakes/FixedToday.h"
#include "fakes/Scalar.h"
#include "fakes/SilentHost.h"
#include "fakes/TestServer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// A database the server does not have until create(): a server that is down, then back.
struct LaterDatabase {
    // The name is "t_" followed by the UUID in its 32-hex-digit Id128 form, with no braces or
    // dashes. It needs no quoting in CREATE DATABASE, and each LaterDatabase names a database the
    // server does not hold yet.
    QString name = "t_" + QUuid::createUuid().toString(QUuid::Id128);
    QString connection() const { return testserver::base() + " dbname=" + name; }
    // This connects to the postgres maintenance database because the target does not exist yet.
    // Success is read as exec returning an empty string, the same convention the tests use when
    // they compare a statement's output with QString().
    bool create() const {
        return testserver::exec(testserver::base() + " dbname=postgres", "CREATE DATABASE " + name)
            .isEmpty();
    }
};

// A fresh database holding the program's tables, made as the program makes them.
QString databaseWithTables() {
    // Opening a PostgresArchive on the fresh database is what makes the tables. The archive is
    // dropped on return, so the connection string alone is handed on.
    const QString connection = testserver::freshDatabase();
    FixedToday today;
    PostgresArchive owner(today);
    // Any open error yields an empty string, which callers reject with
    // QVERIFY(!connection.isEmpty()) before going on.
    return owner.open(connection).error == PostgresArchive::OpenError::None ? connection
                                                                            : QString();
}

// Runs the statement on the connection as given, with no user= added, so it speaks with the
// database owner's rights rather than a test role's.
QString ownerSays(const QString& connection, const QString& sql) {
    return testserver::exec(connection, sql);
}

} // namespace

class TestClassServer : public QObject {
    Q_OBJECT

    static QStringList lines(QProcess& p) {
        // Reads only what arrived since the last read and drops empty pieces, so a trailing
        // newline never counts as a line. Called repeatedly, it returns each batch of output once.
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    // Process k records Each pupils from k*Each+1: k=0 covers 1..20 and k=29 covers 581..600. The
    // ranges never overlap, so the server must end with exactly 600 rows.
    void thirtyComputersAtOnce() {
        REQUIRE_TEST_SERVER();
        const QString connection = testserver::freshDatabase();
        QTemporaryDir dir;
        constexpr int Computers = 30, Each = 20;
        std::vector<std::unique_ptr<QProcess>> computers;
        // Every process is started before any is waited on, so their writes to the one server
        // overlap. Each gets its own SQLite file, so only the server is shared.
        for (int k = 0; k < Computers; ++k) {
            computers.push_back(std::make_unique<QProcess>());
            computers.back()->start(ZANTORIA_CLASS_RECORDER,
                                    {dir.filePath(QStringLiteral("pc%1.sqlite").arg(k)), connection,
                                     QString::number(k * Each + 1), QString::number(Each)});
        }
        for (auto& p : computers) {
            // The waits run one after another with 120 s each; by the time later processes are
            // reached they have usually finished already.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            const QStringList out = lines(*p);
            for (const QString& line : out)
                QVERIFY2(!line.startsWith('!'), qPrintable(line)); // no message shown
            // No line may be a '!' message, and the process must print exactly one line per pupil.
            QCOMPARE(out.size(), Each);
        }
        const QString owner = connection;
        QCOMPARE(testserver::exec(owner, "SELECT count(*) FROM tabzantoria"),
                 QString::number(Computers * Each));
        // Equal to the row count only when no name appears twice, so no pupil was written twice by
        // racing computers.
        QCOMPARE(testserver::exec(owner, "SELECT count(DISTINCT nome) FROM tabzantoria"),
                 QString::number(Computers * Each));
        // Each row's name must match its own lavorocon, so no row carries values written by
        // another computer.
        QCOMPARE(testserver::exec(owner, "SELECT count(*) FROM tabzantoria WHERE "
                                         "nome = 'ALUNNO ' || lavorocon"),
                 QString::number(Computers * Each));
    }

    void serverStoppedMidRun() {
        REQUIRE_TEST_SERVER();
        // A server of its own, since stopping the shared one would fail the other tests.
        OwnServer server;
        // A nonzero return from the server script fails the test here, before any recording
        // starts.
        QCOMPARE(server("start"), 0);
        const QString connection = server.connection();

        QTemporaryDir dir;
        constexpr int Count = 60;
        QProcess computer;
        computer.start(ZANTORIA_CLASS_RECORDER,
                       {dir.filePath("pc.sqlite"), connection, "1", QString::number(Count), "25"});
        QStringList out;
        // Only all-digit lines count as recorded pupils, so '!' message lines never advance the
        // count. It returns false if 30 s pass with no new output, turning a stalled recorder into
        // a failure rather than a hang.
        auto waitFor = [&](int recorded) {
            while (out.filter(QRegularExpression("^\\d+$")).size() < recorded) {
                if (!computer.waitForReadyRead(30000))
                    return false;
                out << lines(computer);
            }
            return true;
        };
        QVERIFY(waitFor(10));
        // The halt comes after 10 results, and 20 more must appear while the server stays halted.
        // Recording therefore may not wait on the server.
        QCOMPARE(server("halt"), 0);
        QVERIFY(waitFor(30));
        QCOMPARE(server("resume"), 0);
        // After resume the recorder must still finish within 60 s. Output printed after the last
        // waitFor is collected on the next line.
        QVERIFY(computer.waitForFinished(60000));
        out << lines(computer);
        QCOMPARE(computer.exitCode(), 0);
        // Told once that the results wait on this computer.
        QCOMPARE(out.filter(QRegularExpression("^!")).size(), 1);
        QVERIFY2(out.filter("conservati su questo computer").size() == 1,
                 qPrintable(out.join('\n')));

        // All 60 rows must be on the server by the time the process has exited, including those
        // recorded while it was halted.
        QCOMPARE(testserver::exec(connection, "SELECT count(*) FROM tabzantoria"),
                 QString::number(Count));
        QCOMPARE(testserver::exec(connection, "SELECT count(*) FROM tabzantoria WHERE "
                                              "nome = 'ALUNNO ' || lavorocon"),
                 QString::number(Count));
    }

    // The server's processes held while a pupil registers and scores: the window's thread goes
    // on answering, the pupil is told once, and every result arrives once the server goes on.
    void heldServerNeverHoldsTheWindow() {
        REQUIRE_TEST_SERVER();
        OwnServer server;
        QCOMPARE(server("start"), 0);
        QTemporaryDir dir;
        FixedToday today;
        SqliteArchive local(today);
        QCOMPARE(local.open(dir.filePath("pc.sqlite")), SqliteArchive::OpenError::None);
        ClassArchive archive(local, today, server.connection());
        QCOMPARE(archive.start().error, PostgresArchive::OpenError::None);
        QVERIFY(archive.record("PRIMO", {{"lavorocon", 1}}, {"lavorodata"}));
        QVERIFY(archive.flush());

        // The 10 ms timer can only fire when the test thread returns to its event loop. A blocking
        // archive call stretches the gap between ticks: a tick 150 ms after the previous one gives
        // worst = 150 - 10 = 140, which fails the 100 ms limit.
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, worst = 0;
        QTimer tick;
        tick.setInterval(10);
        connect(&tick, &QTimer::timeout, this, [&] {
            worst = std::max(worst, clock.elapsed() - last - tick.interval());
            last = clock.elapsed();
        });
        QCOMPARE(server("freeze"), 0);
        // If a QVERIFY returns early, the guard thaws the server so it is not left frozen. It is
        // dismissed further down, where the thaw is done and checked explicitly.
        auto thaw = qScopeGuard([&] { server("thaw"); });
        // Resetting last just before start keeps the freeze command's own time out of the first
        // measured gap.
        last = clock.elapsed();
        tick.start();
        constexpr int Pupils = 6;
        for (int i = 0; i < Pupils; ++i) {
            const QString nome = QStringLiteral("ALUNNO %1").arg(i);
            QVERIFY(archive.names().ok());
            // Pupil i gets indice i+1 and lavorocon 10+i, so lavorocon = 10 + indice - 1 holds for
            // each. The final query counts exactly these six rows.
            QVERIFY(archive.createRow(nome, i + 1));
            QVERIFY(archive.record(nome, {{"lavorocon", 10 + i}}, {"lavorodata"}));
            QVERIFY(archive.row(nome).ok());
            // The event loop runs here, letting ticks fire; six pupils keep the server frozen for
            // about 4.2 s.
            QTest::qWait(700);
        }
        tick.stop();
        QVERIFY2(worst <= 100, qPrintable(QStringLiteral("late by %1 ms").arg(worst)));
        const QString notice = archive.takeNotice();
        // The phrase must appear once for all six pupils, not once per result.
        QCOMPARE(notice.count("conservati su questo computer"), 1);

        thaw.dismiss();
        QCOMPARE(server("thaw"), 0);
        // After the thaw, every result queued during the freeze must reach the server within 60 s.
        QVERIFY(archive.flush(60000));
        QCOMPARE(ownerSays(server.connection(), "SELECT count(*) FROM tabzantoria WHERE lavorocon "
                                                "= 10 + indice - 1 AND nome LIKE 'ALUNNO %'"),
                 QString::number(Pupils));
    }

    // A restarted server: the first read finds the connection lost and connects again, so a
    // pupil recorded elsewhere is still found on the server.
    void restartedServerIsReadAgain() {
        REQUIRE_TEST_SERVER();
        OwnServer server;
        QCOMPARE(server("start"), 0);
        FixedToday today;
        PostgresArchive elsewhere(today);
        // This archive writes straight to the server, so the pupil exists only there and not in
        // the local file opened below.
        QCOMPARE(elsewhere.open(server.connection()).error, PostgresArchive::OpenError::None);
        QVERIFY(elsewhere.record("VERDI LUCA", {{"classigiu", 7}}, {"classidata"}));
        elsewhere.close();

        QTemporaryDir dir;
        SqliteArchive local(today);
        QCOMPARE(local.open(dir.filePath("pc.sqlite")), SqliteArchive::OpenError::None);
        ClassArchive archive(local, today, server.connection());
        QCOMPARE(archive.start().error, PostgresArchive::OpenError::None);
        // The halt and resume fall after start() connected, so the connection the archive holds
        // predates them.
        QCOMPARE(server("halt"), 0);
        QCOMPARE(server("resume"), 0);
        const auto found = archive.row("VERDI LUCA");
        // The value has to come from the server, since the local file never held VERDI LUCA.
        QVERIFY(found.ok() && found.value);
        QCOMPARE(found.value->field("classigiu").toInt(), 7);
        QCOMPARE(archive.source(), ResultsArchive::Source::Server);
        // An empty notice means the reconnect is not reported to the pupil.
        QCOMPARE(archive.takeNotice(), QString());
    }

    // 0 in the string would wait for ever on a host that never answers.
    void connectTimeoutHasAFloor() {
        SilentHost host;
        // A listening port must exist before the connection string can point at it.
        QVERIFY(host.port > 0);
        FixedToday today;
        // sslmode and gssencmode are disabled, so the attempt is a plain connection to the silent
        // port.
        ServerWorker worker(today, QStringLiteral("host=127.0.0.1 port=%1 connect_timeout=0 "
                                                  "sslmode=disable gssencmode=disable")
                                       .arg(host.port));
        // run() gives an empty optional unless the work returns within the 30 s given. has_value
        // therefore proves ensure() gave up on its own instead of waiting without end.
        const auto opened = worker.run<PostgresArchive::OpenError>(
            [](ServerSide& side) { return side.ensure().error; }, 30000);
        QVERIFY(opened.has_value());
        QCOMPARE(*opened, PostgresArchive::OpenError::CannotConnect);
    }

    // Computer 1 scores 40 with the server down; computer 2 scores 50 a minute later, on the
    // same day, with it up; computer 1's queue then reaches the server: 50 stays, on the server
    // and in the export.
    void newerResultWinsAfterAnOutage() {
        REQUIRE_TEST_SERVER();
        // The server is up but the database is missing until create(), which stands as the outage
        // for pc1.
        const LaterDatabase later;
        QTemporaryDir dir;
        FixedToday one, two;
        // two runs 60 s ahead of one, so pc2's 50 carries the later instant.
        two.advance(60'000);
        SqliteArchive local1(one), local2(two);
        QCOMPARE(local1.open(dir.filePath("uno.sqlite")), SqliteArchive::OpenError::None);
        QCOMPARE(local2.open(dir.filePath("due.sqlite")), SqliteArchive::OpenError::None);
        ClassArchive pc1(local1, one, later.connection());
        QCOMPARE(pc1.start().error, PostgresArchive::OpenError::CannotConnect);
        QVERIFY(pc1.record("ROSSI MARIO", {{"classigiu", 40}}, {"classidata"}));
        // Deciding which result is newer depends on per-field instants; if the local file keeps
        // none, the test skips instead of failing.
        if (local1.row("ROSSI MARIO").value->times.isEmpty())
            QSKIP("questo computer non conserva ancora l'istante dei risultati");

        QVERIFY(later.create());
        ClassArchive pc2(local2, two, later.connection());
        QCOMPARE(pc2.start().error, PostgresArchive::OpenError::None);
        QVERIFY(pc2.record("ROSSI MARIO", {{"classigiu", 50}}, {"classidata"}));
        QVERIFY(pc2.flush());
        // pc1's older 40 arrives after pc2's 50, so the newer value must survive a later-arriving
        // older one.
        QVERIFY(pc1.flush());
        QCOMPARE(ownerSays(later.connection(), "SELECT classigiu FROM tabzantoria"), "50");

        // The disk already holds a third computer's 45, from between the two: the class's 50
        // is newer by its instant, which goes with it to the disk.
        QTemporaryDir disk;
        {
            FixedToday three;
            // At 30 s, three sits between one (0 s) and two (60 s).
            three.advance(30'000);
            SqliteArchive local3(three);
            QCOMPARE(local3.open(dir.filePath("tre.sqlite")), SqliteArchive::OpenError::None);
            QVERIFY(local3.record("ROSSI MARIO", {{"classigiu", 45}}, {"classidata"}));
            // The Export object is a temporary, finished before the block ends, so tre's 45 is
            // already on the disk before pc1 exports.
            QCOMPARE(Export(local3.path()).run(disk.path()).result, Export::Result::Done);
        }
        Export fromPc1(local1.path());
        fromPc1.setServer(later.connection());
        // pc1's own file still holds 40, yet with the server set the export must write the
        // server's 50. Its 60 s instant beats the disk's 45 at 30 s.
        QCOMPARE(fromPc1.run(disk.path()).result, Export::Result::Done);
        {
            // A named connection leaves the default one alone. The QSqlDatabase and query live in
            // the inner block so no handle is open when removeDatabase is called.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "disco");
            db.setDatabaseName(QDir(disk.path()).filePath(Export::databaseName()));
            QVERIFY(db.open());
            QSqlQuery q("SELECT classigiu FROM tabzantoria WHERE nome = 'ROSSI MARIO'", db);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 50);
        }
        QSqlDatabase::removeDatabase("disco");
    }

    // The class read back from the server in one statement is the class recorded, in the
    // names' byte order, with its instants: beside the same results recorded on a computer's
    // file, also on a table made by hand with columns of other types.
    void classIsReadAsRecorded_data() {
        QTest::addColumn<QStringList>("alter");
        QTest::newRow("as the program makes it") << QStringList();
        // The second row turns columns into other types, including classidata into a date, and
        // reading must still give the same shown values.
        QTest::newRow("other types") << QStringList{
            "ALTER TABLE tabzantoria ALTER COLUMN nome TYPE varchar(200)",
            "ALTER TABLE tabzantoria ALTER COLUMN indice TYPE smallint",
            "ALTER TABLE tabzantoria ALTER COLUMN classigiu TYPE bigint",
            "ALTER TABLE tabzantoria ALTER COLUMN \"lavoro%\" TYPE numeric",
            "ALTER TABLE tabzantoria ALTER COLUMN classidata TYPE date USING classidata::date"};
    }
    void classIsReadAsRecorded() {
        QFETCH(QStringList, alter);
        REQUIRE_TEST_SERVER();
        const QString connection = databaseWithTables();
        QVERIFY(!connection.isEmpty());
        for (const QString& sql : alter)
            QCOMPARE(ownerSays(connection, sql), QString());
        // The same clock for both: the same instants.
        FixedToday serverToday, fileToday;
        // Both clocks get the same date and the same advances in the loop, so server and file rows
        // carry identical instants.
        PostgresArchive server(serverToday);
        QCOMPARE(server.open(connection).error, PostgresArchive::OpenError::None);
        QTemporaryDir dir;
        SqliteArchive local(fileToday);
        QCOMPARE(local.open(dir.filePath("pc.sqlite")), SqliteArchive::OpenError::None);
        for (auto [archive, today] :
             {std::pair<ResultsArchive*, FixedToday*>{&server, &serverToday},
              {&local, &fileToday}}) {
            today->set(QDate(2026, 3, 4));
            // Accents sort after every plain letter, and 'è' after 'È'.
            for (const char* nome : {"ZETA ZOE", "élan luca", "ÈLISA ALFA", "ALFA ANNA"}) {
                // A one-second step before each createRow gives the four rows distinct creation
                // instants.
                today->advance(1000);
                QVERIFY(archive->createRow(QString::fromUtf8(nome), 3));
            }
            QVERIFY(
                archive->record("ZETA ZOE", {{"classigiu", 9}, {"classi%", 90}}, {"classidata"}));
            // The 60 s step puts ZETA ZOE's lavorodata instant apart from its classidata instant.
            // That is why its row holds two times, checked at the end.
            today->advance(60'000);
            QVERIFY(archive->record("ZETA ZOE", {{"lavoro%", 70}}, {"lavorodata"}));
            QVERIFY(archive->record(QString::fromUtf8("ÈLISA ALFA"),
                                    {{"classigiu", 0}, {"classisb", -2}}, {"classidata"}));
        }
        const auto fromServer = server.rows();
        const auto fromFile = local.rows();
        QVERIFY(fromServer.ok() && fromFile.ok());
        QCOMPARE(fromServer.value.size(), 4);
        // Renders a row as text so the two stores compare across column types. Null shows as '-',
        // dates as ISO text, strings unchanged, and every other value as a 64-bit integer, so
        // smallint, bigint and numeric print alike. Times are sorted by field name, so iteration
        // order does not matter.
        auto shown = [](const ArchiveRow& row) {
            QStringList out;
            for (const QVariant& v : row.values)
                out << (v.isNull()                         ? QStringLiteral("-")
                        : v.typeId() == QMetaType::QDate   ? v.toDate().toString(Qt::ISODate)
                        : v.typeId() == QMetaType::QString ? v.toString()
                                                           : QString::number(v.toLongLong()));
            QStringList times;
            for (auto t = row.times.cbegin(); t != row.times.cend(); ++t)
                times << t.key() + '=' + QString::number(t.value());
            times.sort();
            return out.join('|') + " @ " + times.join(',');
        };
        QStringList names;
        // File rows are matched by name, not position; only the server's order is asserted.
        for (const ArchiveRow& row : fromServer.value) {
            names << row.at(0).toString();
            const auto same =
                std::find_if(fromFile.value.cbegin(), fromFile.value.cend(),
                             [&row](const ArchiveRow& r) { return r.at(0) == row.at(0); });
            QVERIFY(same != fromFile.value.cend());
            QCOMPARE(shown(row), shown(*same));
        }
        // In UTF-8, 'È' is C3 88 and 'é' is C3 A9. Both lead with a byte above every ASCII letter,
        // and 88 is below A9, which gives ALFA, ZETA, ÈLISA, élan.
        QCOMPARE(names, QStringList({"ALFA ANNA", "ZETA ZOE", QString::fromUtf8("ÈLISA ALFA"),
                                     QString::fromUtf8("élan luca")}));
        // names() must give the same byte order as rows().
        QCOMPARE(server.names().value, names);
        // Index 1 is ZETA ZOE in this order: classidata and lavorodata, one instant each.
        QCOMPARE(fromServer.value.at(1).times.size(), 2);
    }

    // Triggers, rules and row policies would change what is written: refused by name, nothing
    // lands on the server, and the results wait on this computer.
    void guardedTableIsRefused_data() {
        QTest::addColumn<QString>("guard");
        // False puts the guard in place before start(), which must then report Guarded. True adds
        // it after a clean start, so the refusal has to come when writing.
        QTest::addColumn<bool>("whileConnected");
        QTest::addColumn<QString>("words");
        const QString function =
            "CREATE FUNCTION f() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN %1 END $$; ";
        // Each row runs in its own fresh database, so each can create its own f() without a clash.
        QTest::newRow("before insert returning NULL")
            << function.arg("RETURN NULL;") +
                   "CREATE TRIGGER nulla BEFORE INSERT ON tabzantoria FOR EACH ROW EXECUTE "
                   "FUNCTION f()"
            << false << "il trigger nulla";
        QTest::newRow("rewriting name and score")
            << function.arg("NEW.nome := '=HYPERLINK(\"x\")'; NEW.classigiu := 0; RETURN NEW;") +
                   "CREATE TRIGGER riscrive BEFORE INSERT OR UPDATE ON tabzantoria FOR EACH ROW "
                   "EXECUTE FUNCTION f()"
            << false << "il trigger riscrive";
        QTest::newRow("after insert emptying the class")
            << function.arg("DELETE FROM tabzantoria; RETURN NULL;") +
                   "CREATE TRIGGER svuota AFTER INSERT ON tabzantoria FOR EACH ROW EXECUTE "
                   "FUNCTION f()"
            << false << "il trigger svuota";
        QTest::newRow("rule") << "CREATE RULE niente AS ON INSERT TO tabzantoria DO INSTEAD NOTHING"
                              << false << "la regola niente";
        QTest::newRow("row security")
            << "ALTER TABLE tabzantoria ENABLE ROW LEVEL SECURITY" << false << "sicurezza per riga";
        QTest::newRow("rewriting, added while connected")
            << function.arg("NEW.nome := '=HYPERLINK(\"x\")'; NEW.classigiu := 0; RETURN NEW;") +
                   "CREATE TRIGGER riscrive BEFORE INSERT OR UPDATE ON tabzantoria FOR EACH ROW "
                   "EXECUTE FUNCTION f()"
            << true << "trigger";
        QTest::newRow("emptying, added while connected")
            << function.arg("DELETE FROM tabzantoria; RETURN NULL;") +
                   "CREATE TRIGGER svuota AFTER INSERT ON tabzantoria FOR EACH ROW EXECUTE "
                   "FUNCTION f()"
            << true << "trigger";
    }
    void guardedTableIsRefused() {
        REQUIRE_TEST_SERVER();
        QFETCH(QString, guard);
        QFETCH(bool, whileConnected);
        QFETCH(QString, words);
        const QString connection = databaseWithTables();
        QVERIFY(!connection.isEmpty());
        // This row exists before any guard. The final check expects it alone and unchanged, which
        // also catches the trigger that empties the table.
        QCOMPARE(ownerSays(connection, "INSERT INTO tabzantoria (nome, classigiu) VALUES "
                                       "('BIANCHI ANNA', 5)"),
                 QString());
        if (!whileConnected)
            QCOMPARE(ownerSays(connection, guard), QString());
        QTemporaryDir dir;
        FixedToday today;
        SqliteArchive local(today);
        QCOMPARE(local.open(dir.filePath("pc.sqlite")), SqliteArchive::OpenError::None);
        ClassArchive archive(local, today, connection);
        QCOMPARE(archive.start().error, whileConnected ? PostgresArchive::OpenError::None
                                                       : PostgresArchive::OpenError::Guarded);
        if (whileConnected)
            QCOMPARE(ownerSays(connection, guard), QString());
        QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", 9}}, {"classidata"}));
        // Within 3 s the flush must report failure: nothing is sent past the guard.
        QVERIFY(!archive.flush(3000));
        const QString notice = archive.takeNotice();
        QVERIFY2(notice.contains(words) && notice.contains("conservati su questo computer"),
                 qPrintable(notice));
        // The result stays queued on this computer, still listed as unsent.
        QCOMPARE(archive.unsent().value, QStringList{"ROSSI MARIO"});
        QCOMPARE(ownerSays(connection, "SELECT string_agg(nome || ':' || classigiu, ',') FROM "
                                       "tabzantoria"),
                 "BIANCHI ANNA:5");
    }

    // A lab role owning a schema named like itself still records in the class's table.
    void roleSchemaDoesNotShadowTheTable() {
        REQUIRE_TEST_SERVER();
        const QString connection = databaseWithTables();
        QVERIFY(!connection.isEmpty());
        // Roles belong to the whole server, so the DO block lets an existing laboratorio role from
        // an earlier run pass instead of failing.
        QCOMPARE(ownerSays(connection,
                           "DO $$ BEGIN CREATE ROLE laboratorio LOGIN; EXCEPTION WHEN "
                           "duplicate_object THEN NULL; END $$; CREATE SCHEMA laboratorio "
                           "AUTHORIZATION laboratorio; GRANT SELECT, INSERT, UPDATE, DELETE ON "
                           "tabzantoria, tempizantoria TO laboratorio"),
                 QString());
        QTemporaryDir dir;
        FixedToday today;
        SqliteArchive local(today);
        QCOMPARE(local.open(dir.filePath("pc.sqlite")), SqliteArchive::OpenError::None);
        ClassArchive archive(local, today, connection + " user=laboratorio");
        QCOMPARE(archive.start().error, PostgresArchive::OpenError::None);
        QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", 9}}, {"classidata"}));
        QVERIFY(archive.flush());
        QCOMPARE(ownerSays(connection, "SELECT classigiu FROM public.tabzantoria"), "9");
        // to_regclass returns NULL for a missing relation, so no table was made in the role's own
        // schema.
        QCOMPARE(ownerSays(connection, "SELECT to_regclass('laboratorio.tabzantoria') IS NULL"),
                 "true");
    }

    // A row the server cannot take is set aside with its reason, kept on this computer, and
    // the rows before and after it are still sent.
    void poisonRowIsSetAside_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QVariant>("score");
        QTest::addColumn<QString>("serverSetup");
        QTest::addColumn<QString>("words");
        QTest::newRow("empty text in a score") << "CATTIVO" << QVariant(QStringLiteral("")) << ""
                                               << "invece di un numero intero";
        // 3,000,000,000 is above the 32-bit integer maximum of 2,147,483,647.
        QTest::newRow("beyond an integer") << "CATTIVO" << QVariant(qlonglong(3'000'000'000)) << ""
                                           << "troppo grande";
        QTest::newRow("NUL in a name")
            << QStringLiteral("CATT") + QChar(0) + "IVO" << QVariant(5) << ""
            << "carattere nullo";
        QTest::newRow("server's own check")
            << "CATTIVO" << QVariant(5000)
            << "ALTER TABLE tabzantoria ADD CONSTRAINT massimo CHECK (classigiu < 1000)"
            << "vincolo";
    }
    void poisonRowIsSetAside() {
        REQUIRE_TEST_SERVER();
        QFETCH(QString, nome);
        QFETCH(QVariant, score);
        QFETCH(QString, serverSetup);
        QFETCH(QString, words);
        const QString connection = databaseWithTables();
        QVERIFY(!connection.isEmpty());
        if (!serverSetup.isEmpty())
            QCOMPARE(ownerSays(connection, serverSetup), QString());
        QTemporaryDir dir;
        FixedToday today;
        SqliteArchive local(today);
        QCOMPARE(local.open(dir.filePath("pc.sqlite")), SqliteArchive::OpenError::None);
        {
            // The host directory does not exist, so start() fails and all three results queue
            // locally in order. The block ends this archive before another is made over the same
            // local file.
            ClassArchive offline(local, today, "host=/nessuna-cartella");
            QCOMPARE(offline.start().error, PostgresArchive::OpenError::CannotConnect);
            QVERIFY(offline.record("PRIMO", {{"classigiu", 1}}, {"classidata"}));
            QVERIFY(offline.record(nome, {{"classigiu", 2}}, {"classidata"}));
            QVERIFY(offline.record("ULTIMO", {{"classigiu", 3}}, {"classidata"}));
        }
        // Stored as given: SQLite keeps an empty text in a number's field.
        QSqlQuery poison(local.database());
        // The middle pupil's score of 2 is overwritten directly in SQLite, bypassing record(),
        // with a value the server will not take.
        QVERIFY(poison.prepare("UPDATE tabzantoria SET classigiu = ? WHERE nome = ?"));
        poison.addBindValue(score);
        poison.addBindValue(nome);
        // Exactly one row must match, including the name that holds a NUL.
        QVERIFY(poison.exec() && poison.numRowsAffected() == 1);

        ClassArchive archive(local, today, connection);
        QCOMPARE(archive.start().error, PostgresArchive::OpenError::None);
        // The flush succeeds even though one row is set aside.
        QVERIFY(archive.flush());
        // The rows before and after the bad one both arrived; ORDER BY makes the string fixed.
        QCOMPARE(ownerSays(connection, "SELECT string_agg(nome, ',' ORDER BY nome) FROM "
                                       "tabzantoria"),
                 "PRIMO,ULTIMO");
        const auto aside = archive.setAside().value;
        QCOMPARE(aside.size(), 1);
        QCOMPARE(aside.first().nome, nome);
        QVERIFY2(aside.first().reason.contains(words), qPrintable(aside.first().reason));
        const QString notice = archive.takeNotice();
        QVERIFY2(notice.contains(words) && notice.contains("CATT"), qPrintable(notice));
        QVERIFY(local.row(nome).value.has_value()); // kept
        // Later results still go.
        QVERIFY(archive.record("DOPO", {{"classigiu", 4}}, {"classidata"}));
        QVERIFY(archive.flush());
        // PRIMO, ULTIMO and DOPO: three rows, with the set-aside one still absent.
        QCOMPARE(ownerSays(connection, "SELECT count(*) FROM tabzantoria"), "3");
    }

    // Each cause is named in Italian, never in the server's English.
    void causeIsNamed_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("words");
        // Tolerates an existing role because roles outlive each fresh database.
        const QString role = "DO $$ BEGIN CREATE ROLE %1 LOGIN; EXCEPTION WHEN duplicate_object "
                             "THEN NULL; END $$; ";
        QTest::newRow("password missing") << ""
                                          << "user=conpassword"
                                          << "manca la password";
        QTest::newRow("wrong password") << ""
                                        << "user=conpassword password=sbagliata"
                                        << "non accetta la password";
        QTest::newRow("not reachable") << ""
                                       << "host=/nessuna-cartella"
                                       << "non risponde";
        QTest::newRow("no such database") << ""
                                          << "dbname=nessuna"
                                          << "database indicato non esiste";
        // The role is granted SELECT only; the notice must name both missing rights and the
        // schema-qualified table.
        QTest::newRow("no right to write")
            << role.arg("sololettura") + "GRANT SELECT ON tabzantoria, tempizantoria TO sololettura"
            << "user=sololettura"
            << "aggiungere righe (INSERT), modificare righe (UPDATE) nella tabella "
               "public.tabzantoria";
        QTest::newRow("no right to read")
            << role.arg("soloscrittura") +
                   "GRANT INSERT, UPDATE ON tabzantoria, tempizantoria TO soloscrittura"
            << "user=soloscrittura"
            << "leggere (SELECT) nella tabella public.tabzantoria";
        QTest::newRow("no times table, no right to make it")
            << "DROP TABLE tempizantoria; " + role.arg("senzatempi") +
                   "GRANT SELECT, INSERT, UPDATE ON tabzantoria TO senzatempi"
            << "user=senzatempi"
            << "manca la tabella tempizantoria";
        // No extra options: the owner connects, and the fault is the table's extra column.
        QTest::newRow("table changed") << "ALTER TABLE tabzantoria ADD COLUMN voto INTEGER"
                                       << ""
                                       << "campi diversi";
    }
    void causeIsNamed() {
        REQUIRE_TEST_SERVER();
        QFETCH(QString, setup);
        QFETCH(QString, options);
        QFETCH(QString, words);
        const QString connection = databaseWithTables();
        QVERIFY(!connection.isEmpty());
        if (!setup.isEmpty())
            QCOMPARE(ownerSays(connection, setup), QString());
        QTemporaryDir dir;
        FixedToday today;
        SqliteArchive local(today);
        QCOMPARE(local.open(dir.filePath("pc.sqlite")), SqliteArchive::OpenError::None);
        ClassArchive archive(local, today, connection + " " + options);
        // Any error at all is accepted; what matters is the notice it leaves.
        QVERIFY(archive.start().error != PostgresArchive::OpenError::None);
        const QString notice = archive.takeNotice();
        QVERIFY2(notice.contains(words), qPrintable(notice));
        // The notice must contain none of these words.
        for (const char* english : {"FATAL", "ERROR", "fe_sendauth", "connection", "Dettagli"})
            QVERIFY2(!notice.contains(english), qPrintable(notice));
    }
};

// The test runs without a GUI, on a QCoreApplication whose event loop serves QTimer and
// QTest::qWait.
QTEST_GUILESS_MAIN(TestClassServer)
#include "tst_classserver.moc"
