// The computer's own voice: over an engine double that behaves as speech-dispatcher does, and,
// as far as this machine allows, over speech-dispatcher itself, started for this test alone in a
// folder of its own, with espeak-ng's Italian voice and its sound thrown away.
#include "app/Controls.h"
#include "app/VoceQt.h"
#include "fakes/SintesiProva.h"
#include "fakes/TestWorld.h"
#include "screens/lezioni/LezioniScreen.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <thread>

Q_IMPORT_PLUGIN(SintesiProvaPlugin)

namespace {
void click(QWidget* w) {
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}
} // namespace

class TestVoceQt : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    void scrivi(const QString& path, const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    bool speechd_ = false;

private slots:
    void initTestCase() {
        speechd_ = !QStandardPaths::findExecutable("speech-dispatcher").isEmpty();
        const QString run = dir_.filePath("run");
        QVERIFY(QDir().mkpath(run));
        QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        scrivi(dir_.filePath("config/speech-dispatcher/speechd.conf"),
               "AudioOutputMethod \"libao\"\n"
               "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
               "DefaultModule espeak-ng\n"
               "DefaultLanguage \"it\"\n");
        // libao's null driver: the sound is made and dropped, with no sound card.
        scrivi(dir_.filePath("home/.libao"), "default_driver=null\n");
        qputenv("HOME", dir_.filePath("home").toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", run.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toLocal8Bit());
    }

    void init() {
        SintesiProva::servizio(true);
        SintesiProva::azzera();
    }

    // Nothing is loaded before a pupil wants the voice; a service that was not up when first
    // asked is found when asked again.
    void connectsWhenTheServiceComesUpLater() {
        VoceQt voce(QStringLiteral("prova"));
        QCoreApplication::processEvents();
        QCOMPARE(voce.stato(), Voce::Stato::Spenta);
        QCOMPARE(SintesiProva::motori(), 0);

        SintesiProva::servizio(false);
        QSignalSpy risposte(&voce, &Voce::disponibilita);
        voce.avvia();
        QTRY_COMPARE(voce.stato(), Voce::Stato::Assente);
        QCOMPARE(risposte.count(), 1);
        QCOMPARE(risposte.at(0).at(0).toBool(), false);
        voce.di(QStringLiteral("Nessuno ascolta."));

        SintesiProva::servizio(true);
        voce.avvia();
        QCOMPARE(voce.stato(), Voce::Stato::Avvio);
        QTRY_COMPARE(voce.stato(), Voce::Stato::Pronta);
        QCOMPARE(risposte.count(), 2);
        QVERIFY(voce.errore().isEmpty());
        voce.di(QStringLiteral("Ciao."));
        QTRY_COMPARE(SintesiProva::parlati(), QStringList{"Ciao."});
    }

    // The lesson's controls over an engine that never reports a pause and keeps what it is
    // given in silence while paused: Pausa, Riprendi and a second Ascolta after a pause are all
    // heard, and the Pausa button says what is heard.
    void pauseResumeAndASecondAscoltaAreHeard() {
        VoceQt voce(QStringLiteral("prova"));
        TestWorld w;
        w.session.nomeAlunno = "ROSSI MARIO";
        w.session.alunno.ascolta = true;
        w.session.voce = &voce;
        w.show<LezioniScreen>(ScreenId::Lezioni)->mostraNumero(1);
        auto* ascolta = w.find<CommandButton>(ScreenId::Lezioni, "ascolta");
        auto* pausa = w.find<CommandButton>(ScreenId::Lezioni, "ascoltaPausa");
        // Started by the screen, for a pupil who wants it.
        QTRY_VERIFY(voce.disponibile());
        click(ascolta);
        QTRY_COMPARE(SintesiProva::parlati().size(), 1);
        const QString prima = SintesiProva::parlati().at(0);
        SintesiProva::finisci();
        QTRY_COMPARE(SintesiProva::parlati().size(), 2);
        const QString seconda = SintesiProva::parlati().at(1);

        click(pausa);
        QCOMPARE(pausa->text(), "▶ Riprendi");
        click(pausa);
        QCOMPARE(pausa->text(), "⏸ Pausa");
        QTRY_COMPARE(SintesiProva::parlati().size(), 3);
        QCOMPARE(SintesiProva::parlati().at(2), seconda);
        SintesiProva::finisci();
        QTRY_COMPARE(SintesiProva::parlati().size(), 4);

        click(pausa);
        click(ascolta);
        QCOMPARE(pausa->text(), "⏸ Pausa");
        QTRY_COMPARE(SintesiProva::parlati().size(), 5);
        QCOMPARE(SintesiProva::parlati().at(4), prima);
        SintesiProva::finisci();
        QTRY_COMPARE(SintesiProva::parlati().size(), 6);
        QCOMPARE(SintesiProva::parlati().at(5), seconda);
        QCOMPARE(SintesiProva::dati(), SintesiProva::parlati());
    }

    // Quitting while the engine is still starting does not wait for it: the voice goes at once
    // and leaves the engine's thread to end by itself.
    void goesWhileItsEngineIsStillStarting() {
        SintesiProva::blocca(true);
        // Unblocks the engine in case the voice waits for it, so a fault fails instead of hanging.
        std::atomic<bool> fatto{false}, sbloccato{false};
        std::thread guardia([&] {
            for (int i = 0; i < 600 && !fatto; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!fatto) {
                sbloccato = true;
                SintesiProva::blocca(false);
            }
        });
        auto voce = std::make_unique<VoceQt>(QStringLiteral("prova"));
        voce->avvia();
        QTRY_VERIFY(SintesiProva::inAvvio());
        voce.reset();
        fatto = true;
        guardia.join();
        QVERIFY(!sbloccato);
        QVERIFY(VoceQt::motoreAbbandonato());

        SintesiProva::blocca(false);
        QTRY_COMPARE(SintesiProva::motori(), 0);
    }

    void cleanupTestCase() {
        // The service this test started, and only it.
        QFile pid(dir_.filePath("run/speech-dispatcher/pid/speech-dispatcher.pid"));
        if (pid.open(QIODevice::ReadOnly)) {
            const int id = pid.readAll().trimmed().toInt();
            if (id > 0)
                ::kill(id, SIGTERM);
        }
    }

    // A text is said to its end, its end told once; a stopped text tells no end.
    void saysItalianTextsToTheirEnd() {
        if (!speechd_)
            QSKIP("speech-dispatcher non è installato: la lettura ad alta voce non si può provare");
        VoceQt voce(QStringLiteral("speechd"));
        voce.avvia();
        QTRY_VERIFY_WITH_TIMEOUT(voce.stato() != Voce::Stato::Avvio, 20000);
        if (!voce.disponibile())
            QSKIP(qPrintable("Nessuna voce italiana su questo computer: " + voce.errore()));
        QSignalSpy detto(&voce, &Voce::detto);
        voce.di(QStringLiteral("Buongiorno. Oggi parliamo di lavoro e di ricchezza."));
        QVERIFY(detto.wait(20000));
        QTest::qWait(300);
        QCOMPARE(detto.count(), 1);

        voce.di(QStringLiteral("Il lavoro produce i beni e i servizi che soddisfano i bisogni "
                               "di tutti, e il reddito che ne viene permette di comprarli."));
        voce.ferma();
        QVERIFY(!detto.wait(1500));
        QCOMPARE(detto.count(), 1);
    }

    // The whole chain under the read-aloud control: sentence after sentence to the end, through
    // a pause and its resume.
    void readsATextSentenceBySentence() {
        if (!speechd_)
            QSKIP("speech-dispatcher non è installato: la lettura ad alta voce non si può provare");
        VoceQt voce(QStringLiteral("speechd"));
        voce.avvia();
        QTRY_VERIFY_WITH_TIMEOUT(voce.stato() != Voce::Stato::Avvio, 20000);
        if (!voce.disponibile())
            QSKIP(qPrintable("Nessuna voce italiana su questo computer: " + voce.errore()));
        Lettura lettura(voce);
        QSignalSpy detto(&voce, &Voce::detto);
        lettura.leggi(QStringLiteral("Chi crea la ricchezza? Tutti noi, con il lavoro. "
                                     "Anche chi studia."));
        QVERIFY(detto.wait(20000));
        lettura.pausa();
        QVERIFY(!detto.wait(1000));
        lettura.riprendi();
        QTRY_COMPARE_WITH_TIMEOUT(lettura.stato(), Lettura::Stato::Ferma, 20000);
        QCOMPARE(detto.count(), 3);
    }
};

QTEST_MAIN(TestVoceQt)
#include "tst_voceqt.moc"
