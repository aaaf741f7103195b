/*
 * Tests ClassArchive, which records results into a local SQLite file (SqliteArchive), keeps a list
 * of pupils whose rows still have to reach the class server, and sends them to a PostgreSQL server
 * (PostgresArchive) once it answers. The tests need a test server; REQUIRE_TEST_SERVER appears at
 * the start of each one that uses it. Each test opens a new local file, builds a ClassArchive on
 * it, and calls start() before anything else. It then checks four things: the notice from
 * takeNotice(), the unsent list, where names() reads from (source()), and rows read straight from
 * the server or from an export. LaterDatabase gives a server that is down and then comes back.
 * rowsHolding and exported read back raw tables for the checks.
 */
#include "archive/ClassArchive.h"
#include "archive/Export.h"
#include "archive/PreferenzeAlunno.h"
#include "archive/Risposte.h"
#include "fakes/FixedToday.h"
#include "fakes/SilentHost.h"
#include "fakes/TestServer.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

// A database name the server does not have yet: connecting fails until it is created, as with
// a server that is down and then comes back.
struct LaterDatabase {
    // Id128 gives 32 hex digits with no braces or dashes, so the name can go unquoted into CREATE
    // DATABASE and into a connection string, and each test gets its own database.
    QString name = "t_" + QUuid::createUuid().toString(QUuid::Id128);
    // Until create() succeeds, this database does not exist, so opening this connection fails and
    // start() reports CannotConnect.
    QString connection() const { return testserver::base() + " dbname=" + name; }
    bool create() const {
        // Runs on the maintenance database postgres, because the target cannot be connected to
        // before it exists. An empty return counts as success, as the tests treat an empty string
        // from testserver::exec as no error.
        return testserver::exec(testserver::base() + " dbname=postgres", "CREATE DATABASE " + name)
            .isEmpty();
    }
};

// Every table of this computer's file and of the class server, with how many of its rows hold
// the given text in some column.
QMap<QString, int> rowsHolding(const QSqlDatabase& local, const QSqlDatabase& server,
                               const QString& text) {
    // Every table gets a key, even one with a count of zero. That way, two snapshots have the same
    // keys and can be compared key by key.
    QMap<QString, int> out;
    QSqlQuery q(local);
    q.exec("SELECT name FROM sqlite_schema WHERE type = 'table'");
    QStringList tables;
    // The names are collected first because q is re-executed for each table, which drops the
    // result of the schema query.
    while (q.next())
        tables << q.value(0).toString();
    for (const QString& table : tables) {
        q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        int n = 0;
        while (q.next())
            for (int c = 0; c < q.record().count(); ++c)
                if (q.value(c).toString() == text) {
                    ++n;
                    break;
                }
        // The "file " and "server " prefixes keep a local table and a server table of the same
        // name apart.
        out.insert("file " + table, n);
    }
    QSqlQuery s(server);
    s.exec("SELECT table_name FROM information_schema.tables WHERE table_schema = 'public'");
    QStringList serverTables;
    while (s.next())
        serverTables << s.value(0).toString();
    for (const QString& table : serverTables) {
        // t::text renders the whole row as text, so on the server any substring counts: a row
        // holding "ROSSI MARIO" in any column is found, even inside a longer value.
        s.prepare(
            QStringLiteral("SELECT count(*) FROM public.%1 t WHERE position(? IN t::text) > 0")
                .arg(table));
        s.addBindValue(text);
        // A failed query is stored as -1, not 0. A table that cannot be read then fails a later
        // "must be zero" check instead of passing it.
        out.insert("server " + table, s.exec() && s.next() ? s.value(0).toInt() : -1);
    }
    return out;
}

// Name, number and score of each row of an export file, in name order.
QStringList exported(const QString& folder,
                     const QString& sql = "SELECT nome, indice, classigiu FROM tabzantoria "
                                          "ORDER BY nome, indice") {
    QStringList out;
    // A fixed connection name; it is removed before returning, so the next call can add it again.
    const QString name = "read-export";
    {
        // The inner block destroys db and q before removeDatabase, since Qt warns about and keeps
        // a connection that is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(QDir(folder).filePath(Export::databaseName()));
        if (db.open()) {
            // The query must return at least three columns. A null value prints as empty, so a row
            // with no number gives a double space, as in "Anonimo  5".
            QSqlQuery q(sql, db);
            while (q.next())
                out << QStringLiteral("%1 %2 %3")
                           .arg(q.value(0).toString(), q.value(1).toString(),
                                q.value(2).toString());
        }
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

// dir_ lives as long as the test object, so all local files of one run sit in the same temporary
// folder and are deleted with it.
class TestClassArchive : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    int files_ = 0;

    // Each call increments files_ first, giving locale1.sqlite, locale2.sqlite and so on. No two
    // tests share a local archive.
    QString newFile() { return dir_.filePath(QStringLiteral("locale%1.sqlite").arg(++files_)); }

private slots:
    void resultsWaitForTheServerAndAreSentOnce() {
        REQUIRE_TEST_SERVER();
        // The fixed date is what record() writes into the listed date columns; the check on
        // classidata below expects exactly 2026-03-04.
        FixedToday today(QDate(2026, 3, 4));
        SqliteArchive local(today);
        QCOMPARE(local.open(newFile()), SqliteArchive::OpenError::None);
        const LaterDatabase later;
        ClassArchive archive(local, today, later.connection());
        QCOMPARE(archive.start().error, PostgresArchive::OpenError::CannotConnect);
        // The notice is read once here. The empty takeNotice() after the recordings shows that
        // later local-only recordings add no second notice.
        const QString notice = archive.takeNotice();
        QVERIFY2(notice.contains("conservati su questo computer"), qPrintable(notice));

        // Kept here, told once, read from here.
        QVERIFY(archive.createRow("ROSSI", 7));
        // The second list names the date columns; they receive today's date for the group being
        // recorded.
        QVERIFY(archive.record("ROSSI", {{"classigiu", 3}}, {"classidata"}));
        QVERIFY(archive.record("BIANCHI", {{"lavorocon", 2}}, {"lavorodata"}));
        QCOMPARE(archive.takeNotice(), QString());
        // The unsent list keeps the order of first recording. ROSSI appears once, even though
        // createRow and record both touched it.
        QCOMPARE(archive.unsent().value, QStringList({"ROSSI", "BIANCHI"}));
        QCOMPARE(archive.names().value, QStringList({"ROSSI", "BIANCHI"}));
        QCOMPARE(archive.source(), ResultsArchive::Source::FileServerDown);

        // The server comes back: the next recording sends everything waiting.
        QVERIFY(later.create());
        // The server now exists, so this recording tries to send, and flush() makes the test wait
        // for every pending row to be sent.
        QVERIFY(archive.record("VERDI", {{"sistemagiu", 1}}, {"sistemadata"}));
        QVERIFY(archive.flush());
        QCOMPARE(archive.unsent().value, QStringList());
        // The list of rows to send is written lightly; the results stay durable.
        QSqlQuery sync(local.database());
        QVERIFY(sync.exec("PRAGMA synchronous") && sync.next());
        // In SQLite, synchronous 2 is FULL, so the local connection still syncs each commit to
        // disk.
        QCOMPARE(sync.value(0).toInt(), 2);
        PostgresArchive server(today);
        QCOMPARE(server.open(later.connection()).error, PostgresArchive::OpenError::None);
        // The server returns names in alphabetical order, while the local list above followed
        // recording order. Once source() is Server, the archive's names() matches the server's.
        QCOMPARE(server.names().value, QStringList({"BIANCHI", "ROSSI", "VERDI"}));
        // The number given to createRow while offline reached the server with the row.
        QCOMPARE(server.row("ROSSI").value->field("indice").toInt(), 7);
        QCOMPARE(server.row("ROSSI").value->field("classigiu").toInt(), 3);
        QCOMPARE(server.row("ROSSI").value->field("classidata").toDate(), QDate(2026, 3, 4));
        QCOMPARE(archive.names().value, server.names().value);
        QCOMPARE(archive.source(), ResultsArchive::Source::Server);

        // A result with its answers: the result reaches the server, the answers stay here.
        QVERIFY(archive.recordAttempt("VERDI", {{"sistemagiu", 2}}, {"sistemadata"},
                                      {"sistema", 2, 2, {{"p.3", "1", true, {}, {}, {}}}, {}}));
        QVERIFY(archive.flush());
        QCOMPARE(server.row("VERDI").value->field("sistemagiu").toInt(), 2);
        QCOMPARE(ArchivioRisposte(local).risposteDi("VERDI").value.size(), 1);
    }

    void erasingAPupilLeavesNoRowAnywhere() {
        REQUIRE_TEST_SERVER();
        FixedToday today;
        SqliteArchive local(today);
        QCOMPARE(local.open(newFile()), SqliteArchive::OpenError::None);
        const LaterDatabase later;
        ClassArchive archive(local, today, later.connection());
        QCOMPARE(archive.start().error, PostgresArchive::OpenError::CannotConnect);
        PreferenzeAlunni preferenze(local);
        // The two-word name checks that erasing matches the whole name and leaves BIANCHI, which
        // shares no row, untouched.
        for (const QString& nome : {QStringLiteral("ROSSI MARIO"), QStringLiteral("BIANCHI")}) {
            QVERIFY(archive.recordAttempt(nome, {{"classigiu", 3}}, {"classidata"},
                                          {"classi", 3, 4, {{"c.1", "1", true, {}, {}, {}}}, {}}));
            QVERIFY(preferenze.scrivi(nome, {false, TempoDisteso::Doppio, true, true}));
            QVERIFY(preferenze.segnaRisultato(nome, EsercizioATempo::Classificazione,
                                              TempoDisteso::Doppio));
        }

        // The server does not answer: nothing is erased, here either.
        QCOMPARE(archive.erase("ROSSI MARIO").failure, ResultsArchive::Failure::Unreachable);
        QVERIFY(local.row("ROSSI MARIO").value);
        QCOMPARE(archive.unsent().value, QStringList({"ROSSI MARIO", "BIANCHI"}));

        QVERIFY(later.create());
        QVERIFY(archive.flush());
        // One more result waiting, and one set aside, as the lists hold them between sends.
        QVERIFY(archive.record("ROSSI MARIO", {{"lavorocon", 2}}, {"lavorodata"}));
        // Written straight into the set-aside table with SQL, so that table also holds the name;
        // the check on before below confirms it.
        QSqlQuery(local.database())
            .exec("INSERT INTO zantoria_messi_da_parte (nome, motivo, quando) VALUES ('ROSSI "
                  "MARIO', 'x', 1)");
        PostgresArchive server(today);
        QCOMPARE(server.open(later.connection()).error, PostgresArchive::OpenError::None);
        const QMap<QString, int> before =
            rowsHolding(local.database(), server.database(), "ROSSI MARIO");
        // Each listed table must hold the name before erasing; otherwise the zero counts
        // afterwards would prove nothing.
        for (const char* table :
             {"file tabzantoria", "file tempizantoria", "file tentativi", "file risposte",
              "file preferenze_alunni", "file tempo_risultati", "file zantoria_messi_da_parte",
              "server tabzantoria", "server tempizantoria"})
            QVERIFY2(before.value(table) > 0, table);
        const QMap<QString, int> other =
            rowsHolding(local.database(), server.database(), "BIANCHI");

        QVERIFY(archive.erase("ROSSI MARIO"));
        const QMap<QString, int> after =
            rowsHolding(local.database(), server.database(), "ROSSI MARIO");
        // Same keys as before, so no table was dropped or added: every table was checked, not just
        // the ones left.
        QCOMPARE(after.keys(), before.keys());
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(it.value() == 0, qPrintable(it.key()));
        QVERIFY(archive.flush());
        // After the flush, the server lists only BIANCHI, so the erased pending row was not sent
        // again.
        QCOMPARE(server.names().value, QStringList({"BIANCHI"}));

        // The other pupil keeps everything.
        QCOMPARE(rowsHolding(local.database(), server.database(), "BIANCHI"), other);
        QCOMPARE(local.row("BIANCHI").value->field("classigiu").toInt(), 3);
        QCOMPARE(preferenze.leggi("BIANCHI").tempo, TempoDisteso::Doppio);
        QCOMPARE(preferenze.segniDi("BIANCHI")[0], TempoDisteso::Doppio);
        QCOMPARE(ArchivioRisposte(local).risposteDi("BIANCHI").value.size(), 1);
    }

    // A lab role given reading and writing only: the server refuses, and nothing is erased.
    void erasingWithoutTheRightToDeleteErasesNothing() {
        REQUIRE_TEST_SERVER();
        FixedToday today;
        const LaterDatabase later;
        QVERIFY(later.create());
        PostgresArchive server(today);
        QCOMPARE(server.open(later.connection()).error, PostgresArchive::OpenError::None);
        // Roles belong to the whole server, not to one database, so the DO block ignores an error
        // if the role is already there from an earlier run. The role gets no DELETE right.
        const QString grants =
            "DO $$ BEGIN CREATE ROLE senzacancellare LOGIN; EXCEPTION WHEN duplicate_object THEN "
            "NULL; END $$; GRANT SELECT, INSERT, UPDATE ON tabzantoria, tempizantoria TO "
            "senzacancellare; GRANT SELECT ON zantoria_schema TO senzacancellare";
        QCOMPARE(testserver::exec(later.connection(), grants), QString());
        SqliteArchive local(today);
        QCOMPARE(local.open(newFile()), SqliteArchive::OpenError::None);
        // start() can succeed as this role because server.open above already created the tables,
        // and the role may read zantoria_schema.
        ClassArchive archive(local, today, later.connection() + " user=senzacancellare");
        QCOMPARE(archive.start().error, PostgresArchive::OpenError::None);
        QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", 3}}, {"classidata"}));
        QVERIFY(archive.flush());

        // The server refuses the delete, reported as ReadOnly. The local row and the server row
        // both remain.
        QCOMPARE(archive.erase("ROSSI MARIO").failure, ResultsArchive::Failure::ReadOnly);
        QVERIFY(local.row("ROSSI MARIO").value);
        QCOMPARE(server.names().value, QStringList({"ROSSI MARIO"}));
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
            QCOMPARE(archive.start().error, PostgresArchive::OpenError::CannotConnect);
            QVERIFY(archive.record("ROSSI", {{"classigiu", 3}}, {"classidata"}));
        }
        QVERIFY(later.create());
        SqliteArchive local(today);
        QCOMPARE(local.open(file), SqliteArchive::OpenError::None);
        ClassArchive archive(local, today, later.connection());
        QCOMPARE(archive.start().error, PostgresArchive::OpenError::None);
        // start() on the reopened file finds ROSSI pending and sends it without any new recording;
        // flush() waits for that send.
        QVERIFY(archive.flush());
        QCOMPARE(archive.takeNotice(), QString());
        QCOMPARE(archive.unsent().value, QStringList());
        QCOMPARE(archive.names().value, QStringList{"ROSSI"});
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
        QCOMPARE(offline.start().error, PostgresArchive::OpenError::CannotConnect);
        // These three groups are dated 2026-03-05, the offline computer's day.
        QVERIFY(offline.record("ROSSI", {{"classigiu", 1}}, {"classidata"}));
        QVERIFY(offline.record("ROSSI", {{"lavorocon", 1}}, {"lavorodata"}));
        QVERIFY(offline.record("ROSSI", {{"sistemagiu", 1}}, {"sistemadata"}));

        QVERIFY(later.create());
        FixedToday otherDay(QDate(2026, 3, 10));
        PostgresArchive server(otherDay);
        QCOMPARE(server.open(later.connection()).error, PostgresArchive::OpenError::None);
        QVERIFY(server.record("ROSSI", {{"classigiu", 9}}, {"classidata"}));
        // FixedToday is read at each recording, so the server's sistema group is dated 2026-03-01,
        // earlier than the offline one.
        otherDay.set(QDate(2026, 3, 1));
        QVERIFY(server.record("ROSSI", {{"sistemagiu", 9}}, {"sistemadata"}));

        // This recording finds the server up and sends ROSSI's pending row too.
        QVERIFY(offline.record("BIANCHI", {{"lavorocon", 2}}, {"lavorodata"}));
        QVERIFY(offline.flush());
        const auto row = server.row("ROSSI").value;
        // Classi: the server's 03-10 beats the local 03-05, so the server keeps 9. Lavoro: the
        // server had nothing, so it is filled with 1. Sistema: the local 03-05 beats the server's
        // 03-01, so it becomes 1.
        QCOMPARE(row->field("classigiu").toInt(), 9);
        QCOMPARE(row->field("classidata").toDate(), QDate(2026, 3, 10));
        QCOMPARE(row->field("lavorocon").toInt(), 1);
        QCOMPARE(row->field("sistemagiu").toInt(), 1);
        QCOMPARE(row->field("sistemadata").toDate(), QDate(2026, 3, 5));
        // A group never recorded on either side stays null; sending does not invent a date.
        QVERIFY(row->field("agri1data").isNull());
    }

    // The export of a lab on a server takes the whole class from it, merged into the disk as a
    // computer's archive is: the same pupil (name and number) replaced, others kept. The
    // answers, which stay on each computer, come from the computer exporting.
    void exportTakesTheClassFromTheServer() {
        REQUIRE_TEST_SERVER();
        // Both computers A and B share this one server database.
        const QString connection = testserver::freshDatabase();
        FixedToday today;
        SqliteArchive localA(today), localB(today);
        QCOMPARE(localA.open(newFile()), SqliteArchive::OpenError::None);
        QCOMPARE(localB.open(newFile()), SqliteArchive::OpenError::None);
        ClassArchive a(localA, today, connection), b(localB, today, connection);
        QCOMPARE(a.start().error, PostgresArchive::OpenError::None);
        QCOMPARE(b.start().error, PostgresArchive::OpenError::None);
        QVERIFY(a.createRow("ROSSI", 11));
        QVERIFY(a.recordAttempt("ROSSI", {{"classigiu", 3}}, {"classidata"},
                                {"classi", 1, 1, {Risposta{"c.1", "3", true, {}, {}, {}}}, {}}));
        QVERIFY(b.createRow("VERDI", 12));
        QVERIFY(b.recordAttempt("VERDI", {{"classigiu", 4}}, {"classidata"},
                                {"classi", 0, 1, {Risposta{"c.2", "1", false, {}, {}, {}}}, {}}));
        // No createRow for Anonimo, so its number stays null and the export prints "Anonimo  5".
        QVERIFY(b.record("Anonimo", {{"classigiu", 5}}, {"classidata"}));
        QVERIFY(a.flush() && b.flush());

        // A disk that already holds an older copy of ROSSI and another school's namesake.
        QTemporaryDir disk;
        {
            // A third file is exported first, so the disk already holds ROSSI 11 with no score and
            // VERDI 99 with score 1.
            SqliteArchive elsewhere(today);
            const QString file = newFile();
            QCOMPARE(elsewhere.open(file), SqliteArchive::OpenError::None);
            QVERIFY(elsewhere.createRow("ROSSI", 11));
            QVERIFY(elsewhere.createRow("VERDI", 99));
            QVERIFY(elsewhere.record("VERDI", {{"classigiu", 1}}, {"classidata"}));
            QCOMPARE(Export(file).run(disk.path()).result, Export::Result::Done);
        }

        Export fromA(localA.path());
        fromA.setServer(connection);
        const Export::Outcome out = fromA.run(disk.path());
        QCOMPARE(out.result, Export::Result::Done);
        QCOMPARE(out.source, ResultsArchive::Source::Server);
        // Three pupils come from the server (Anonimo, ROSSI 11, VERDI 12). ROSSI 11 replaces the
        // copy already on the disk; VERDI 99 has another number and is kept.
        QCOMPARE(out.pupils, 3);
        const QStringList expected{"Anonimo  5", "ROSSI 11 3", "VERDI 12 4", "VERDI 99 1"};
        QCOMPARE(exported(disk.path()), expected);
        QVERIFY(Export::message(out, disk.path()).contains("3 alunni della classe"));
        QFile csv(disk.filePath(Export::csvName()));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // One header line plus one line per exported row: 1 + 4 = 5 CRLF line ends. The CSV
        // therefore holds the merged disk contents, not only the three pupils sent.
        QCOMPARE(csv.readAll().count("\r\n"), 1 + expected.size());

        // Again from B: the same class, nothing doubled.
        Export fromB(localB.path());
        fromB.setServer(connection);
        QCOMPARE(fromB.run(disk.path()).result, Export::Result::Done);
        QCOMPARE(exported(disk.path()), expected);
        // Answers are kept per computer. ROSSI's came with A's export and stay, VERDI's came with
        // B's, and a correct answer is stored as 1.
        QCOMPARE(exported(disk.path(), "SELECT nome, voce, giusta FROM rispostesportate ORDER BY "
                                       "rowid"),
                 (QStringList{"ROSSI c.1 1", "VERDI c.2 0"}));
        // Exporting from A a second time must not repeat its attempts. The count(*) is written
        // three times only to fit the helper's three columns.
        QCOMPARE(fromA.run(disk.path()).result, Export::Result::Done);
        QCOMPARE(exported(disk.path(), "SELECT count(*), count(*), count(*) FROM "
                                       "tentativiesportati"),
                 QStringList{"2 2 2"});
    }

    // A server that does not answer leaves this computer's export, and the message says so.
    void exportWithTheServerDownIsLocal() {
        REQUIRE_TEST_SERVER();
        const LaterDatabase later;
        FixedToday today;
        SqliteArchive local(today);
        QCOMPARE(local.open(newFile()), SqliteArchive::OpenError::None);
        ClassArchive archive(local, today, later.connection());
        QCOMPARE(archive.start().error, PostgresArchive::OpenError::CannotConnect);
        QVERIFY(archive.record("ROSSI", {{"classigiu", 3}}, {"classidata"}));
        QTemporaryDir disk;
        Export exp(local.path());
        exp.setServer(later.connection());
        // The server does not exist, so the export falls back to the local file and reports
        // FileServerDown.
        const Export::Outcome out = exp.run(disk.path());
        QCOMPARE(out.result, Export::Result::Done);
        QCOMPARE(out.source, ResultsArchive::Source::FileServerDown);
        // ROSSI was recorded without createRow, so its number is empty.
        QCOMPARE(exported(disk.path()), QStringList{"ROSSI  3"});
        const QString message = Export::message(out, disk.path());
        QVERIFY2(message.startsWith("Il server della classe non risponde") &&
                     message.contains("1 alunno copiato"),
                 qPrintable(message));
    }

    // The first attempt waits for the timeout of a host that never answers; the recordings
    // and readings that follow stay on this computer without waiting for it again.
    void silentHostIsNotWaitedForAtEveryRecording() {
        SilentHost host;
        QVERIFY(host.port > 0);
        FixedToday today;
        SqliteArchive local(today);
        QCOMPARE(local.open(newFile()), SqliteArchive::OpenError::None);
        // connect_timeout bounds the first wait to two seconds. With SSL and GSS encryption
        // disabled, libpq does not retry the connection in another encryption mode.
        ClassArchive archive(local, today,
                             QStringLiteral("host=127.0.0.1 port=%1 connect_timeout=2 "
                                            "sslmode=disable gssencmode=disable")
                                 .arg(host.port));
        QCOMPARE(archive.start().error, PostgresArchive::OpenError::CannotConnect);
        // The host saw at least one connection try during start().
        QVERIFY(host.attempts() >= 1);
        QVERIFY(archive.takeNotice().contains("non risponde"));
        QVERIFY(archive.record("ROSSI", {{"classigiu", 3}}, {"classidata"}));
        QVERIFY(archive.record("BIANCHI", {{"classigiu", 4}}, {"classidata"}));
        QCOMPARE(archive.names().value, QStringList({"ROSSI", "BIANCHI"}));
        QCOMPARE(archive.source(), ResultsArchive::Source::FileServerDown);
        // The check above saw at least one attempt, so this zero holds only if attempts() counts
        // from its last reading. Neither the recordings nor names() tried to connect again.
        QCOMPARE(host.attempts(), 0);
        QCOMPARE(archive.unsent().value, QStringList({"ROSSI", "BIANCHI"}));
    }

    // A server the program cannot use is told plainly, and recording goes on here.
    void unusableServerIsTold_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("words");
        // An unterminated quote makes the connection string unparsable.
        QTest::newRow("bad string") << ""
                                    << "dbname='zantoria"
                                    << "stringa di connessione non è valida";
        QTest::newRow("wrong password") << ""
                                        << "user=conpassword password=sbagliata"
                                        << "non accetta la password";
        // The table already exists with other columns, so the archive cannot use it as its own.
        QTest::newRow("other fields") << "CREATE TABLE tabzantoria (nome TEXT, voto INTEGER)"
                                      << ""
                                      << "campi diversi";
        // A login role with no rights, so the archive cannot create its tables in the fresh
        // database.
        QTest::newRow("no right to create")
            << "DO $$ BEGIN CREATE ROLE nessundiritto LOGIN; EXCEPTION WHEN duplicate_object "
               "THEN NULL; END $$"
            << "user=nessundiritto"
            << "permesso di creare";
    }
    void unusableServerIsTold() {
        REQUIRE_TEST_SERVER();
        QFETCH(QString, setup);
        QFETCH(QString, options);
        QFETCH(QString, words);
        // Each data row gets its own new database, so one row's setup cannot affect another.
        const QString connection = testserver::freshDatabase();
        if (!setup.isEmpty())
            QCOMPARE(testserver::exec(connection, setup), QString());
        FixedToday today;
        SqliteArchive local(today);
        QCOMPARE(local.open(newFile()), SqliteArchive::OpenError::None);
        ClassArchive archive(local, today, connection + " " + options);
        // The exact error differs per row; only the notice wording is checked.
        QVERIFY(archive.start().error != PostgresArchive::OpenError::None);
        const QString notice = archive.takeNotice();
        QVERIFY2(notice.contains(words), qPrintable(notice));
        QVERIFY(archive.record("ROSSI", {{"classigiu", 3}}, {"classidata"}));
        // Once the first notice is taken, recording locally adds no new one; the result is in the
        // local file and names() lists it.
        QCOMPARE(archive.takeNotice(), QString());
        QCOMPARE(local.row("ROSSI").value->field("classigiu").toInt(), 3);
        QCOMPARE(archive.names().value, QStringList{"ROSSI"});
    }
};

// Runs the tests with a QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestClassArchive)
#include "tst_classarchive.moc"
