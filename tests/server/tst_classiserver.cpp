// Classes on the class server: each class and school year keeps its own rows, the lab's computer
// sends each result to the class it was recorded in, also after the class changed, and the
// teacher's class view and the export read the class she picks from the server.
#include "archive/ClassArchive.h"
#include "archive/Export.h"
#include "fakes/ForwardArchive.h"
#include "fakes/TestServer.h"
#include "fakes/TestWorld.h"
#include "screens/classe/ClasseScreen.h"
#include "screens/classe/ModelloClasse.h"
#include "screens/classe/ReportClasse.h"

#include <QComboBox>

namespace {

// The column of the classification exercise: the name comes first.
constexpr int Classificazione = 1 + 13;

const QString Anno = QStringLiteral("2026-27");

ServerSchema classe(const QString& nome) {
    return ServerSchema(ServerSchema::forClass(nome, Anno));
}

// A database the server does not have until create(): a server that is down, then back.
struct LaterDatabase {
    QString name = "t_" + QUuid::createUuid().toString(QUuid::Id128);
    QString connection() const { return testserver::base() + " dbname=" + name; }
    bool create() const {
        return testserver::exec(testserver::base() + " dbname=postgres", "CREATE DATABASE " + name)
            .isEmpty();
    }
};

// The pupils of a class's table on the server, with their classification score: "NOME=90".
QString onServer(const QString& connection, const QString& nomeClasse) {
    return testserver::exec(connection,
                            QStringLiteral("SELECT string_agg(nome || '=' || coalesce(\"classi%\"::"
                                           "text, '-'), ',' ORDER BY nome) FROM %1")
                                .arg(classe(nomeClasse).table()));
}

} // namespace

class TestClassiServer : public QObject {
    Q_OBJECT
private slots:
    // Two classes with a pupil of the same name: two rows, each in its class. A result recorded
    // while the server is down waits in its class's file and reaches its own class, never the
    // class open when the server came back, also when the retry comes between the file's
    // change and the class's; a batch still out when the class changes lands in the class it
    // was read from.
    void eachResultReachesItsOwnClass() {
        REQUIRE_TEST_SERVER();
        QTemporaryDir dir;
        const QString file2A = dir.filePath("2A.sqlite"), file3B = dir.filePath("3B.sqlite");
        const LaterDatabase db;
        FixedToday today;
        SqliteArchive local(today);
        QCOMPARE(local.open(file3B), SqliteArchive::OpenError::None);
        ClassArchive lab(local, today, db.connection(), classe("3B"));
        QVERIFY(lab.start().error != PostgresArchive::OpenError::None);
        (void)lab.takeNotice();
        QVERIFY(lab.record("ROSSI MARCO", {{"classi%", 30}}, {"classidata"}));
        QVERIFY(lab.record("VERDI ANNA", {{"classi%", 40}}, {"classidata"}));
        QCOMPARE(lab.unsent().value.size(), 2);

        auto openFile = [&](const QString& file) {
            local.close();
            return local.open(file) == SqliteArchive::OpenError::None;
        };
        QVERIFY(openFile(file2A));
        lab.followClass(classe("2A"));
        QVERIFY(db.create());
        QVERIFY(lab.record("ROSSI MARCO", {{"classi%", 90}}, {"classidata"}));
        QVERIFY(lab.flush());
        QCOMPARE(onServer(db.connection(), "2A"), "ROSSI MARCO=90");

        // 3B's file is open, and the retry timer fires before the lab follows the class.
        QVERIFY(openFile(file3B));
        lab.retry();
        lab.followClass(classe("3B"));
        QVERIFY(lab.flush());
        QCOMPARE(onServer(db.connection(), "3B"), "ROSSI MARCO=30,VERDI ANNA=40");
        QCOMPARE(onServer(db.connection(), "2A"), "ROSSI MARCO=90");
        QCOMPARE(testserver::exec(db.connection(), "SELECT to_regclass('public.tabzantoria')"),
                 QString());

        // Sent at once, and the class changes while it is out.
        QVERIFY(lab.record("NERI ELSA", {{"classi%", 60}}, {"classidata"}));
        QVERIFY(openFile(file2A));
        lab.followClass(classe("2A"));
        // Read back, each class alone; the reads wait for the batch before them.
        const auto rows2A = lab.rows();
        QVERIFY(rows2A.ok());
        QCOMPARE(lab.source(), ResultsArchive::Source::Server);
        QCOMPARE(rows2A.value.size(), 1);
        const auto rows3B = lab.rowsOfClass(classe("3B"));
        QVERIFY(rows3B.ok());
        QCOMPARE(rows3B.value.size(), 3);
        QCOMPARE(onServer(db.connection(), "3B"), "NERI ELSA=60,ROSSI MARCO=30,VERDI ANNA=40");
        QCOMPARE(onServer(db.connection(), "2A"), "ROSSI MARCO=90");

        // The answer for NERI ELSA came while 2A was open: 3B's file still lists her, and sends
        // her once more to 3B, harmlessly.
        QVERIFY(openFile(file3B));
        lab.followClass(classe("3B"));
        QVERIFY(lab.flush());
        QCOMPARE(lab.unsent().value, QStringList());
        QCOMPARE(onServer(db.connection(), "3B"), "NERI ELSA=60,ROSSI MARCO=30,VERDI ANNA=40");
        QCOMPARE(onServer(db.connection(), "2A"), "ROSSI MARCO=90");

        // The export of a class from the server: that class's pupils.
        QTemporaryDir disk;
        Export fromServer(file3B);
        fromServer.setServer(db.connection(), classe("3B").name());
        fromServer.setClasse("3B");
        const Export::Outcome out = fromServer.run(disk.path());
        QCOMPARE(out.result, Export::Result::Done);
        QCOMPARE(out.source, ResultsArchive::Source::Server);
        QCOMPARE(out.pupils, 3);
    }

    // The program open on a class: the class view shows that class's pupils from the server,
    // another class picked in the view is read from the server too, and a pupil of the class
    // picked at registration records into that class.
    void classViewReadsTheClassPicked() {
        REQUIRE_TEST_SERVER();
        const QString connection = testserver::freshDatabase();
        QVERIFY(!connection.isEmpty());
        FixedToday today;
        for (const auto& [nome, alunni] : {std::pair<QString, QStringList>{"2A", {"ROSSI MARCO"}},
                                           {"3B", {"ROSSI MARCO", "BIANCHI ANNA"}}}) {
            PostgresArchive other(today, classe(nome));
            QCOMPARE(other.open(connection).error, PostgresArchive::OpenError::None);
            for (const QString& alunno : alunni)
                QVERIFY(
                    other.record(alunno, {{"classi%", nome == "2A" ? 20 : 70}}, {"classidata"}));
        }

        ForwardArchive store;
        TestWorld w(QStringLiteral(ZANTORIA_SOURCE_DIR "/perzantoria"), &store);
        w.session.cartellaArchivi = w.dir.filePath("archivi");
        w.session.cartellaImpostazioni = w.dir.filePath("impostazioni");
        QCOMPARE(elencoClassi(w.session).salva({"2A", "3B"}), QString());
        QVERIFY(apriClasse(w.session, "2A"));
        ClassArchive lab(w.archive, w.today, connection,
                         ServerSchema(schemaDellaClasse(w.session)));
        store.to = &lab;
        w.session.classServer = connection;
        w.session.classArchive = &lab;
        QCOMPARE(lab.start().error, PostgresArchive::OpenError::None);

        auto* screen = w.show<ClasseScreen>(ScreenId::Classe);
        ModelloClasse* model = screen->modello();
        QCOMPARE(model->alunniMostrati(), 1);
        QVERIFY(model->index(0, Classificazione).data().toString().contains("20"));

        auto* scelta = w.find<QComboBox>(ScreenId::Classe, "classe");
        QVERIFY(scelta);
        const int indice3B = scelta->findText("3B");
        QVERIFY(indice3B >= 0);
        screen->mostraClasse(indice3B);
        QVERIFY(!screen->staLeggendo());
        QCOMPARE(model->alunniMostrati(), 2);
        for (int r = 0; r < 2; ++r)
            QVERIFY(model->index(r, Classificazione).data().toString().contains("70"));
        QVERIFY(screen->report().nome().startsWith("Classe 3B "));

        // Back to this computer's class.
        screen->mostraClasse(scelta->findText("2A"));
        QCOMPARE(model->alunniMostrati(), 1);

        // A pupil of 3B at registration: the lab now records in 3B.
        QVERIFY(apriClasse(w.session, "3B"));
        QVERIFY(w.session.archive.record("VERDI LUCA", {{"classi%", 50}}, {"classidata"}));
        QVERIFY(lab.flush());
        QCOMPARE(onServer(connection, "3B"), "BIANCHI ANNA=70,ROSSI MARCO=70,VERDI LUCA=50");
        QCOMPARE(onServer(connection, "2A"), "ROSSI MARCO=20");
    }
};

QTEST_MAIN(TestClassiServer)
#include "tst_classiserver.moc"
