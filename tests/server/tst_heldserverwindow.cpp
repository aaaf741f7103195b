// The program's screens on a class server whose processes are held (SIGSTOP): a pupil registers,
// scores and looks up the results while a timer on the window's thread keeps its beat, and
// everything reaches the server once it goes on.
#include "app/Controls.h"
#include "archive/ClassArchive.h"
#include "fakes/ForwardArchive.h"
#include "fakes/TestServer.h"
#include "fakes/TestWorld.h"
#include "screens/Handover.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

// Drives the program's screens against a class server whose processes are frozen, checking that a
// 10 ms timer on the window's thread is never more than 100 ms late and that both scores reach the
// server once it is thawed.
class TestHeldServerWindow : public QObject {
    Q_OBJECT

private slots:
    void windowKeepsItsBeat() {
        REQUIRE_TEST_SERVER();
        // Each run gets a server of its own, so freezing it touches no other test.
        const OwnServer server;
        QCOMPARE(server("start"), 0);
        const QString connection = server.connection();

        ForwardArchive store;
        TestWorld w(QStringLiteral(ZANTORIA_SOURCE_DIR "/perzantoria"), &store);
        ClassArchive lab(w.archive, w.today, connection);
        // The world needs an archive when it is built, and the class archive needs the world's
        // archive, so the forwarder is handed over first and pointed at the class archive
        // afterwards.
        store.to = &lab;
        QCOMPARE(lab.start().error, PostgresArchive::OpenError::None);

        QElapsedTimer clock;
        qint64 last = 0, worst = 0;
        QTimer beat;
        beat.setInterval(10);
        connect(&beat, &QTimer::timeout, this, [&] {
            // Lateness is the gap since the last tick beyond the interval: ticks at 0 and 130 ms
            // with a 10 ms interval give 130 - 0 - 10 = 120 ms late.
            worst = std::max(worst, clock.elapsed() - last - beat.interval());
            last = clock.elapsed();
        });
        QCOMPARE(server("freeze"), 0);
        // If a QCOMPARE or QVERIFY returns early, the guard still thaws the server so its
        // processes are not left stopped.
        auto thaw = qScopeGuard([&] { server("thaw"); });
        // The clock starts just before the timer, so the first tick is measured from zero, which
        // is the starting value of last.
        clock.start();
        beat.start();

        // Registers: the list of names is read, the row made.
        w.random.script({0.25});
        w.show(ScreenId::Registrazione);
        w.find<QLineEdit>(ScreenId::Registrazione, "cognome")->setText("rossi");
        w.find<QLineEdit>(ScreenId::Registrazione, "nome")->setText("mario");
        auto* registra = w.find<CommandButton>(ScreenId::Registrazione, "registraNome");
        QVERIFY(registra);
        QTest::mouseClick(registra, Qt::LeftButton, {}, registra->rect().center());
        QCOMPARE(w.session.nomeAlunno, "ROSSI MARIO");
        // The waits run the event loop, so the timer keeps ticking while the frozen server holds
        // the work.
        QTest::qWait(1500);
        // Scores, twice, as the exercises record.
        QVERIFY(w.session.archive.record("ROSSI MARIO", {{"classigiu", 9}, {"classi%", 90}},
                                         {"classidata"}));
        QTest::qWait(4000);
        QVERIFY(w.session.archive.record("ROSSI MARIO", {{"sistemagiu", 4}}, {"sistemadata"}));
        // Looks up the results: found on this computer.
        w.navigator.show(ScreenId::Menu);
        apriRisultati(w.navigator, w.session, ScreenId::Menu);
        w.find<QLineEdit>(ScreenId::Risultati, "cognome")->setText("rossi");
        w.find<QLineEdit>(ScreenId::Risultati, "nome")->setText("mario");
        QTest::mouseClick(w.find<Label>(ScreenId::Risultati, "cerca"), Qt::LeftButton);
        QTest::qWait(500);
        beat.stop();

        // The beat is checked only after every screen step has run against the frozen server.
        QVERIFY2(worst <= 100, qPrintable(QStringLiteral("late by %1 ms").arg(worst)));
        const QStringList told = w.dialogs.texts();
        // Exactly one notice says the results are kept on this computer, and none says the name
        // was not found.
        QCOMPARE(told.filter("conservati su questo computer").size(), 1);
        QVERIFY2(told.filter("Nome non trovato").isEmpty(), qPrintable(told.join('\n')));

        // Dismissing the guard lets the thaw below run once and have its exit code checked.
        thaw.dismiss();
        QCOMPARE(server("thaw"), 0);
        QVERIFY(lab.flush(60000));
        // One server row must carry the local row's indice and both scores, so both records were
        // written to the same pupil.
        QCOMPARE(testserver::exec(connection, "SELECT indice || ' ' || classigiu || ' ' || "
                                              "sistemagiu FROM tabzantoria WHERE nome = "
                                              "'ROSSI MARIO'"),
                 w.archive.row("ROSSI MARIO").value->field("indice").toString() + " 9 4");
    }
};

QTEST_MAIN(TestHeldServerWindow)
#include "tst_heldserverwindow.moc"
