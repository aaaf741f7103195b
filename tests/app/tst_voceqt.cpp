// The computer's own voice, as far as this machine allows: speech-dispatcher started for this test
// alone, in a folder of its own, with espeak-ng's Italian voice and its sound thrown away.
#include "app/VoceQt.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestVoceQt : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    void scrivi(const QString& path, const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable("speech-dispatcher").isEmpty())
            QSKIP("speech-dispatcher non è installato: la lettura ad alta voce non si può provare");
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
        VoceQt voce(QStringLiteral("speechd"));
        QTRY_VERIFY_WITH_TIMEOUT(voce.pronta(), 20000);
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

    // The whole chain under the read-aloud control: sentence after sentence to the end.
    void readsATextSentenceBySentence() {
        VoceQt voce(QStringLiteral("speechd"));
        QTRY_VERIFY_WITH_TIMEOUT(voce.pronta(), 20000);
        if (!voce.disponibile())
            QSKIP(qPrintable("Nessuna voce italiana su questo computer: " + voce.errore()));
        Lettura lettura(voce);
        QSignalSpy detto(&voce, &Voce::detto);
        lettura.leggi(QStringLiteral("Chi crea la ricchezza? Tutti noi, con il lavoro."));
        QTRY_COMPARE_WITH_TIMEOUT(lettura.stato(), Lettura::Stato::Ferma, 20000);
        QCOMPARE(detto.count(), 2);
    }
};

QTEST_MAIN(TestVoceQt)
#include "tst_voceqt.moc"
