// The teacher's class view on a class server follows the lab: a result recorded by another
// computer shows in the open view within a second, and the news go on after the server restarts.
#include "archive/ClassArchive.h"
#include "archive/ClassListener.h"
#include "fakes/ForwardArchive.h"
#include "fakes/TestServer.h"
#include "fakes/TestWorld.h"
#include "screens/classe/ClasseScreen.h"
#include "screens/classe/ModelloClasse.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>

namespace {

// The column of the classification exercise: the name comes first.
constexpr int Classificazione = 1 + 13;

} // namespace

class TestClasseLive : public QObject {
    Q_OBJECT
private slots:
    void openViewShowsAnotherComputersResult() {
        REQUIRE_TEST_SERVER();
        const QString connection = testserver::freshDatabase();
        QVERIFY(!connection.isEmpty());
        PostgresArchive other(today_);
        QCOMPARE(other.open(connection).error, PostgresArchive::OpenError::None);
        QVERIFY(other.record("ROSSI MARIO", {{"classigiu", 9}, {"classi%", 90}}, {"classidata"}));

        ForwardArchive store;
        TestWorld w(QStringLiteral(ZANTORIA_SOURCE_DIR "/perzantoria"), &store);
        ClassArchive lab(w.archive, w.today, connection);
        store.to = &lab;
        QCOMPARE(lab.start().error, PostgresArchive::OpenError::None);
        w.session.classServer = connection;
        auto* screen = w.show<ClasseScreen>(ScreenId::Classe);
        ModelloClasse* model = screen->modello();
        QCOMPARE(model->alunniMostrati(), 1);
        QVERIFY(screen->ascolto());
        QSignalSpy listening(screen->ascolto(), &ClassListener::listening);
        QVERIFY(listening.wait(10000));

        // Recorded by another computer: a new pupil, and a newer score of one on show.
        QSignalSpy shown(model, &QAbstractItemModel::modelReset);
        QElapsedTimer sent;
        sent.start();
        QVERIFY(other.record("ROSSI MARIO", {{"classi%", 40}}, {"classidata"}));
        QVERIFY(other.record("BIANCHI ANNA", {{"lavoro%", 70}}, {"lavorodata"}));
        while (model->alunniMostrati() < 2 && shown.wait(std::max(1, 1000 - int(sent.elapsed()))))
            ;
        QVERIFY2(sent.elapsed() < 1000, qPrintable(QString::number(sent.elapsed())));
        QCOMPARE(model->alunniMostrati(), 2);
        const int rossi = model->nome(0) == "ROSSI MARIO" ? 0 : 1;
        QVERIFY(model->index(rossi, Classificazione).data().toString().contains("40"));

        // Away from the view, nothing listens.
        w.navigator.show(ScreenId::Menu);
        w.navigator.hide(ScreenId::Classe);
        QVERIFY(!screen->ascolto());
    }

    void newsGoOnAfterTheServerRestarts() {
        REQUIRE_TEST_SERVER();
        const OwnServer server;
        QCOMPARE(server("start"), 0);
        const QString connection = server.connection();

        ClassListener listener(connection);
        QSignalSpy listening(&listener, &ClassListener::listening);
        QSignalSpy changed(&listener, &ClassListener::changed);
        QVERIFY(listening.wait(10000));
        QVERIFY(changed.isEmpty());

        QCOMPARE(server("stop"), 0);
        QCOMPARE(server("start"), 0);
        // Made again: told, since news may have been missed while it was down.
        QVERIFY(changed.wait(3 * ClassListener::CheckMs + 10000));
        QCOMPARE(listening.size(), 2);
        changed.clear();

        PostgresArchive other(today_);
        QCOMPARE(other.open(connection).error, PostgresArchive::OpenError::None);
        QVERIFY(other.record("ROSSI MARIO", {{"classi%", 90}}, {"classidata"}));
        QVERIFY(changed.wait(1000));
    }

private:
    FixedToday today_;
};

QTEST_MAIN(TestClasseLive)
#include "tst_classelive.moc"
