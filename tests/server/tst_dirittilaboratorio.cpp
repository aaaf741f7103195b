// A class database prepared by zantoria --prepara-server: the lab's role, with its password in
// hand, reaches the tables only through the server's functions. psql as that role is refused
// each way round them; the program as that role still registers, records and reads its pupil
// by the same rules; the teacher's role reads and erases everything.
#include "archive/AccessoServer.h"
#include "archive/ClassArchive.h"
#include "archive/ClassListener.h"
#include "archive/PostgresArchive.h"
#include "archive/PreparaServer.h"
#include "fakes/FixedToday.h"
#include "fakes/TestServer.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Psql {
    int code = -1;
    QString out;
    QString err;
};

// One statement through psql as the role, the way someone holding its password would.
Psql psql(const QString& connection, const QString& role, const QString& sql) {
    QProcess p;
    p.start(QStringLiteral(ZANTORIA_PG_BIN "/psql"),
            {"-X", "-q", "-At", "-v", "ON_ERROR_STOP=1", "-d", connection + " user=" + role, "-c",
             sql});
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(p.readAllStandardError()).trimmed()};
}

QString field(int position) {
    return ResultsArchive::fieldNames().at(position);
}

// Who owns what and who may do what in the database, and each function's text.
constexpr const char* Snapshot =
    "SELECT string_agg(x, E'\\n' ORDER BY x) FROM ("
    " SELECT n.nspname || '.' || c.relname || ' ' || c.relowner::regrole || ' ' || "
    "  coalesce(c.relacl::text, '') AS x FROM pg_class c JOIN pg_namespace n ON n.oid = "
    "  c.relnamespace WHERE n.nspname NOT IN ('pg_catalog', 'information_schema', 'pg_toast')"
    " UNION ALL SELECT p.oid::regprocedure || ' ' || p.proowner::regrole || ' ' || "
    "  coalesce(p.proacl::text, '') || ' ' || md5(p.prosrc) || ' ' || p.prosecdef || ' ' || "
    "  coalesce(p.proconfig::text, '') FROM pg_proc p JOIN pg_namespace n ON n.oid = "
    "  p.pronamespace WHERE n.nspname NOT IN ('pg_catalog', 'information_schema')"
    " UNION ALL SELECT 'schema ' || nspname || ' ' || nspowner::regrole || ' ' || "
    "  coalesce(nspacl::text, '') FROM pg_namespace"
    " UNION ALL SELECT 'riga ' || t::text FROM tabzantoria t) s";

} // namespace

class TestDirittiLaboratorio : public QObject {
    Q_OBJECT

    QString db_;
    QString lab_;
    QString teacher_;
    FixedToday today_;

    using Opened = PostgresArchive::Opened;

    QString owner(const QString& sql) const { return testserver::exec(db_, sql); }

    // The program's store of the class as the role.
    Opened open(PostgresArchive& archive, const QString& role) {
        return archive.open(db_ + " user=" + role);
    }

    ArchiveRow row(const QString& nome, int score, QDate date, std::optional<qint64> at) const {
        ArchiveRow r;
        r.values = QList<QVariant>(ResultsArchive::FieldCount);
        r.values[0] = nome;
        r.values[2] = score;
        r.values[3] = 10 - score;
        r.values[4] = score * 10;
        r.values[5] = date;
        if (at)
            r.times.insert(field(5), *at);
        return r;
    }

private slots:
    void initTestCase() {
        REQUIRE_TEST_SERVER();
        db_ = testserver::freshDatabase();
        QVERIFY(!db_.isEmpty());
        const QString id = QUuid::createUuid().toString(QUuid::Id128).left(12);
        lab_ = "lab_" + id;
        teacher_ = "ins_" + id;

        // Set up as before the functions: the owner's program made the table, and the lab's
        // role was granted every write on it. Preparing must take those rights back.
        QCOMPARE(owner("CREATE ROLE " + lab_ + " LOGIN"), QString());
        {
            PostgresArchive before(today_);
            QCOMPARE(before.open(db_).error, PostgresArchive::OpenError::None);
            QCOMPARE(before.send(row("VERDI ANNA", 7, QDate(2026, 12, 1), std::nullopt)).sent,
                     PostgresArchive::Sent::Done);
        }
        QCOMPARE(owner("GRANT SELECT, INSERT, UPDATE, DELETE, TRUNCATE, TRIGGER ON tabzantoria, "
                       "tempizantoria TO " +
                       lab_ + ", PUBLIC"),
                 QString());

        const PreparazioneServer prepared = preparaServer(db_, ServerSchema());
        QVERIFY2(prepared.riuscita, qPrintable(prepared.messaggio));
        QCOMPARE(owner(QStringLiteral("GRANT zantoria_laboratorio TO %1; CREATE ROLE %2 LOGIN IN "
                                      "ROLE zantoria_insegnanti")
                           .arg(lab_, teacher_)),
                 QString());
    }

    void preparingAgainChangesNothing() {
        const QString before = owner(Snapshot);
        QVERIFY(before.contains("VERDI ANNA"));
        const PreparazioneServer again = preparaServer(db_, ServerSchema());
        QVERIFY2(again.riuscita, qPrintable(again.messaggio));
        QCOMPARE(owner(Snapshot), before);
    }

    void theLabRoleIsRefused_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("why");
        const QString denied = "permission denied";
        QTest::newRow("read the class") << "SELECT * FROM tabzantoria" << denied;
        QTest::newRow("read the names") << "SELECT nome FROM tabzantoria" << denied;
        QTest::newRow("read the times") << "SELECT * FROM tempizantoria" << denied;
        QTest::newRow("change another row")
            << "UPDATE tabzantoria SET indice = 0 WHERE nome = 'VERDI ANNA'" << denied;
        QTest::newRow("blank another row")
            << "UPDATE tabzantoria SET \"" + field(2) + "\" = NULL" << denied;
        QTest::newRow("insert around the functions")
            << "INSERT INTO tabzantoria (nome) VALUES ('X')" << denied;
        QTest::newRow("delete") << "DELETE FROM tabzantoria" << denied;
        QTest::newRow("delete times") << "DELETE FROM tempizantoria" << denied;
        QTest::newRow("truncate") << "TRUNCATE tabzantoria" << denied;
        QTest::newRow("create a function")
            << "CREATE FUNCTION public.tabzantoria_f() RETURNS int LANGUAGE sql AS 'SELECT 1'"
            << denied;
        QTest::newRow("create a trigger")
            << "CREATE TRIGGER t BEFORE UPDATE ON tabzantoria FOR EACH ROW EXECUTE FUNCTION "
               "pg_catalog.suppress_redundant_updates_trigger()"
            << denied;
        QTest::newRow("change the table") << "ALTER TABLE tabzantoria ADD COLUMN x int"
                                          << "must be owner";
        QTest::newRow("take the table")
            << "ALTER TABLE tabzantoria OWNER TO " + lab_ << "must be owner";
        QTest::newRow("a helper that is not the lab's")
            << "SELECT public.zantoria_istante('2026-01-01')" << denied;
        QTest::newRow("a row of the wrong shape")
            << "SELECT public.zantoria_scrivi(ARRAY['VERDI ANNA'], NULL, ARRAY[]::bigint[])"
            << "non ha i campi";
        QTest::newRow("an empty name") << "SELECT public.zantoria_registra('', 1)"
                                       << "il nome è vuoto";
    }

    void theLabRoleIsRefused() {
        QFETCH(QString, sql);
        QFETCH(QString, why);
        const QString before = owner(Snapshot);
        const Psql run = psql(db_, lab_, sql);
        QVERIFY2(run.code != 0, qPrintable(run.out));
        QVERIFY2(run.err.contains(why), qPrintable(run.err));
        QCOMPARE(owner(Snapshot), before);
    }

    void theLabRoleReadsOneNamedPupil() {
        const Psql one =
            psql(db_, lab_,
                 "SELECT indice, \"" + field(2) + "\" FROM public.zantoria_riga('VERDI ANNA')");
        QCOMPARE(one.code, 0);
        QCOMPARE(one.out, QString("|7"));
        QCOMPARE(psql(db_, lab_, "SELECT count(*) FROM public.zantoria_riga('%')").out,
                 QString("0"));
    }

    void theProgramRecordsThroughTheFunctions() {
        PostgresArchive lab(today_);
        const Opened opened = open(lab, lab_);
        QVERIFY2(opened.error == PostgresArchive::OpenError::None, qPrintable(opened.detail));
        QVERIFY(lab.throughFunctions());

        QVERIFY(lab.createRow("ROSSI MARIO", 3).ok());
        QVERIFY(lab.createRow("ROSSI MARIO", 9).ok());
        QVERIFY(
            lab.record("ROSSI MARIO", {{field(2), 6}, {field(3), 4}, {field(4), 60}}, {field(5)})
                .ok());
        const qint64 recorded = today_.now().toMSecsSinceEpoch();
        auto stored = [&lab] {
            const auto read = lab.row("ROSSI MARIO");
            return read.ok() && read.value ? *read.value : ArchiveRow();
        };
        QCOMPARE(stored().at(1).toInt(), 3); // the index first given is kept
        QCOMPARE(stored().at(2).toInt(), 6);
        QCOMPARE(stored().at(5).toString(), today_.date().toString(Qt::ISODate));
        QCOMPARE(stored().times.value(field(5)), recorded);

        // A result an hour older, kept on a computer that was offline, does not overwrite it;
        // one a minute newer does, with its instant.
        QCOMPARE(lab.send(row("ROSSI MARIO", 1, today_.date(), recorded - 3600'000)).sent,
                 PostgresArchive::Sent::Done);
        QCOMPARE(stored().at(2).toInt(), 6);
        QCOMPARE(lab.send(row("ROSSI MARIO", 9, today_.date(), recorded + 60'000)).sent,
                 PostgresArchive::Sent::Done);
        QCOMPARE(stored().at(2).toInt(), 9);
        QCOMPARE(stored().times.value(field(5)), recorded + 60'000);
        // A result known only by its day counts as that day's start: older than a timed one.
        QCOMPARE(lab.send(row("ROSSI MARIO", 2, today_.date(), std::nullopt)).sent,
                 PostgresArchive::Sent::Done);
        QCOMPARE(stored().at(2).toInt(), 9);

        // The class and erasing are the teacher's.
        QVERIFY(!lab.names().ok());
        QCOMPARE(lab.erase("ROSSI MARIO").failure, ResultsArchive::Failure::ReadOnly);
        QCOMPARE(owner("SELECT count(*) FROM tabzantoria WHERE nome = 'ROSSI MARIO'"), "1");
    }

    // The teacher's class view follows results written through the functions too.
    void aRecordTellsTheClassView() {
        {
            QSqlDatabase listening = testserver::connect("ascolta", db_);
            QVERIFY(listening.driver()->subscribeToNotification(ClassListener::Channel));
            QSignalSpy heard(listening.driver(), &QSqlDriver::notification);
            PostgresArchive lab(today_);
            QCOMPARE(open(lab, lab_).error, PostgresArchive::OpenError::None);
            QCOMPARE(lab.send(row("BLU ADA", 1, today_.date(), std::nullopt)).sent,
                     PostgresArchive::Sent::Done);
            QVERIFY(heard.wait(5000));
        }
        QSqlDatabase::removeDatabase("ascolta");
    }

    void theTeacherReadsAndErases() {
        PostgresArchive teacher(today_);
        QCOMPARE(open(teacher, teacher_).error, PostgresArchive::OpenError::None);
        const auto names = teacher.names();
        QVERIFY(names.ok());
        QVERIFY(names.value.contains("VERDI ANNA"));
        QVERIFY(teacher.erase("VERDI ANNA").ok());
        QCOMPARE(owner("SELECT count(*) FROM tabzantoria WHERE nome = 'VERDI ANNA'"), "0");
        QCOMPARE(owner("SELECT count(*) FROM tempizantoria WHERE nome = 'VERDI ANNA'"), "0");
    }

    // The lab's program reads the class and erases a pupil only as the teacher signed in; her
    // role is held for her session and let go with it.
    void theLabsProgramActsAsTheTeacherSignedIn() {
        QTemporaryDir folder;
        SqliteArchive local(today_);
        QCOMPARE(local.open(folder.filePath("dbzantoria.sqlite")), SqliteArchive::OpenError::None);
        ClassArchive lab(local, today_, db_ + " user=" + lab_);
        QCOMPARE(lab.start().error, PostgresArchive::OpenError::None);
        QVERIFY(lab.record("NERI LIA", {{field(2), 8}}, {field(5)}).ok());
        QVERIFY(lab.flush());

        auto held = std::make_shared<RuoloInsegnanteServer>();
        lab.setTeacherConnection([&] { return held->connessione(db_ + " user=" + lab_); });
        // No teacher: the class comes from this computer's file, and nothing is erased.
        QCOMPARE(lab.names().value, QStringList{"NERI LIA"});
        QCOMPARE(lab.source(), ResultsArchive::Source::FileServerDown);
        QCOMPARE(lab.erase("NERI LIA").failure, ResultsArchive::Failure::ReadOnly);
        QCOMPARE(owner("SELECT count(*) FROM tabzantoria WHERE nome = 'NERI LIA'"), "1");

        // Signed in: her role, taken by the server's check, reads the class and erases.
        const AccessoInsegnante::Verifica verifica = verificaConServer(db_, held);
        QVERIFY(verifica(teacher_, "qualsiasi"));
        QVERIFY(held->connessione(db_).contains("user='" + teacher_ + "'"));
        const auto names = lab.names();
        QCOMPARE(lab.source(), ResultsArchive::Source::Server);
        QVERIFY(names.value.contains("NERI LIA"));
        QVERIFY(names.value.contains("ROSSI MARIO"));
        QVERIFY(lab.erase("NERI LIA").ok());
        QCOMPARE(owner("SELECT count(*) FROM tabzantoria WHERE nome = 'NERI LIA'"), "0");
        QVERIFY(!local.row("NERI LIA").value);

        // On a server not prepared for the lab her role is not needed: the lab's reads.
        held->serveQuando([] { return false; });
        QVERIFY(held->connessione(db_).isEmpty());
        held->serveQuando([&lab] { return lab.throughFunctions(); });
        QVERIFY(!held->connessione(db_).isEmpty());

        held->dimentica();
        QVERIFY(held->connessione(db_).isEmpty());
        QVERIFY(!lab.names().value.contains("ROSSI MARIO"));
    }

    // Only the teachers' group signs in as a teacher on a database prepared for the lab; the
    // lab's other roles are refused.
    void aRoleOutsideTheTeachersIsRefused() {
        auto held = std::make_shared<RuoloInsegnanteServer>();
        const AccessoInsegnante::Esito esito = verificaConServer(db_, held)(lab_, "qualsiasi");
        QVERIFY(esito.tipo == AccessoInsegnante::Esito::Tipo::Rifiutata);
        QVERIFY2(esito.messaggio.contains("zantoria_insegnanti"), qPrintable(esito.messaggio));
        QVERIFY(held->connessione(db_).isEmpty());
        // Roles belong to the whole server: a database not prepared knows no teachers' group.
        const QString other = testserver::freshDatabase();
        QVERIFY(verificaConServer(other)(lab_, "qualsiasi"));
    }

    // A trigger added behind the program's back, after it checked the table at opening, is
    // caught by the function reading back what it wrote: nothing is kept, and the trigger named.
    void aChangedWriteIsRefusedWhole() {
        PostgresArchive lab(today_);
        QCOMPARE(open(lab, lab_).error, PostgresArchive::OpenError::None);
        QCOMPARE(owner(QStringLiteral(
                           "CREATE FUNCTION public.gonfia() RETURNS trigger LANGUAGE plpgsql AS "
                           "$$BEGIN NEW.\"%1\" := 10; RETURN NEW; END$$; CREATE TRIGGER gonfia "
                           "BEFORE UPDATE ON tabzantoria FOR EACH ROW EXECUTE FUNCTION "
                           "public.gonfia()")
                           .arg(field(2))),
                 QString());
        const PostgresArchive::SendOutcome sent =
            lab.send(row("BIANCHI LUCA", 4, today_.date(), today_.now().toMSecsSinceEpoch()));
        owner("DROP TRIGGER gonfia ON tabzantoria; DROP FUNCTION public.gonfia()");
        QCOMPARE(sent.sent, PostgresArchive::Sent::Blocked);
        QVERIFY2(sent.reason.contains("gonfia"), qPrintable(sent.reason));
        QCOMPARE(owner("SELECT count(*) FROM tabzantoria WHERE nome = 'BIANCHI LUCA'"), "0");
    }

    // Each class and school year has a table of its own: the same name is two pupils.
    void aClassKeepsItsOwnTable() {
        const ServerSchema classe(ServerSchema::forClass("2A", "2026-27"));
        QCOMPARE(classe.name(), QString("zantoria_2026_27_2a"));
        const PreparazioneServer prepared = preparaServer(db_, classe);
        QVERIFY2(prepared.riuscita, qPrintable(prepared.messaggio));
        PostgresArchive lab(today_, classe);
        QCOMPARE(open(lab, lab_).error, PostgresArchive::OpenError::None);
        QVERIFY(lab.throughFunctions());
        QCOMPARE(lab.send(row("ROSSI MARIO", 5, today_.date(), std::nullopt)).sent,
                 PostgresArchive::Sent::Done);
        QCOMPARE(owner("SELECT string_agg(\"" + field(2) +
                       "\"::text, ',') FROM zantoria_2026_27_2a.tabzantoria"),
                 "5");
        QCOMPARE(owner("SELECT \"" + field(2) +
                       "\" FROM public.tabzantoria WHERE nome = "
                       "'ROSSI MARIO'"),
                 "9");
        QVERIFY(psql(db_, lab_, "SELECT * FROM zantoria_2026_27_2a.tabzantoria").code != 0);

        // The lab's computer of that class sends there.
        QTemporaryDir folder;
        SqliteArchive local(today_);
        QCOMPARE(local.open(folder.filePath("dbzantoria.sqlite")), SqliteArchive::OpenError::None);
        ClassArchive computer(local, today_, db_ + " user=" + lab_, classe);
        QCOMPARE(computer.start().error, PostgresArchive::OpenError::None);
        QVERIFY(computer.record("GIALLI EVA", {{field(2), 1}}, {field(5)}).ok());
        QVERIFY(computer.flush());
        QCOMPARE(owner("SELECT count(*) FROM zantoria_2026_27_2a.tabzantoria WHERE nome = "
                       "'GIALLI EVA'"),
                 "1");
        QCOMPARE(owner("SELECT count(*) FROM public.tabzantoria WHERE nome = 'GIALLI EVA'"), "0");
    }

    void classSchemaNames_data() {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("anno");
        QTest::addColumn<QString>("schema");
        QTest::newRow("plain") << "3B"
                               << "2026-27"
                               << "zantoria_2026_27_3b";
        QTest::newRow("accents and spaces") << " 3ª  Bè "
                                            << "2026/2027"
                                            << "zantoria_2026_2027_3a_be";
        QTest::newRow("quotes cannot escape") << "2A\"; DROP"
                                              << "2026"
                                              << "zantoria_2026_2a_drop";
        QTest::newRow("no class") << "--"
                                  << "2026"
                                  << "";
    }

    void classSchemaNames() {
        QFETCH(QString, classe);
        QFETCH(QString, anno);
        QFETCH(QString, schema);
        QCOMPARE(ServerSchema::forClass(classe, anno), schema);
    }

    void preparingIsRefused_data() {
        QTest::addColumn<bool>("programTable");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("asLab");
        QTest::addColumn<QString>("why");
        QTest::newRow("a table of other fields")
            << false << "CREATE TABLE tabzantoria (nome TEXT, voto INTEGER)" << false
            << "campi diversi";
        QTest::newRow("a name twice")
            << true << "DROP INDEX nome; INSERT INTO tabzantoria (nome) VALUES ('A'), ('A')"
            << false << "compare più volte";
        QTest::newRow("not the administrator") << true << "" << true << "amministratore";
    }

    // A refused set-up leaves the database as it found it.
    void preparingIsRefused() {
        QFETCH(bool, programTable);
        QFETCH(QString, setup);
        QFETCH(bool, asLab);
        QFETCH(QString, why);
        const QString fresh = testserver::freshDatabase();
        QVERIFY(!fresh.isEmpty());
        if (programTable) {
            PostgresArchive made(today_);
            QCOMPARE(made.open(fresh).error, PostgresArchive::OpenError::None);
        }
        if (!setup.isEmpty())
            QCOMPARE(testserver::exec(fresh, setup), QString());
        const QString before = testserver::exec(fresh, Snapshot);
        QVERIFY2(!before.startsWith("error"), qPrintable(before));
        const PreparazioneServer refused =
            preparaServer(fresh + (asLab ? " user=" + lab_ : QString()), ServerSchema());
        QVERIFY(!refused.riuscita);
        QVERIFY2(refused.messaggio.contains(why), qPrintable(refused.messaggio));
        QCOMPARE(testserver::exec(fresh, Snapshot), before);
    }
};

QTEST_GUILESS_MAIN(TestDirittiLaboratorio)
#include "tst_dirittilaboratorio.moc"
