// The voice when the program quits: how long letting the voice go takes while its engine is
// still starting and while it speaks, beside how long the engine takes to start, which is what a
// quit would otherwise wait for. speech-dispatcher runs for this benchmark alone, in a folder of
// its own, with espeak-ng's Italian voice and its sound thrown away.
#include "app/VoceQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

void scrivi(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
}

void attendi(const std::function<bool()>& fatto, int ms) {
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable("speech-dispatcher").isEmpty()) {
        std::printf(
            "quitting while the voice starts\tno speech-dispatcher\t\t< 200 ms\tnot measured\n");
        return 0;
    }
    QTemporaryDir dir;
    const QString run = dir.filePath("run");
    QDir().mkpath(run);
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    scrivi(dir.filePath("config/speech-dispatcher/speechd.conf"),
           "AudioOutputMethod \"libao\"\n"
           "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
           "DefaultModule espeak-ng\n"
           "DefaultLanguage \"it\"\n");
    scrivi(dir.filePath("home/.libao"), "default_driver=null\n");
    qputenv("HOME", dir.filePath("home").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", run.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());

    const int runs = 5;
    QList<double> avvio, quitAvvio, quitParla;
    bool italiana = true;
    // The first start also starts the service; the runs after it find it up, as a lab's
    // computer usually does.
    for (int i = 0; i < runs + 1 && italiana; ++i) {
        auto* voce = new VoceQt(QStringLiteral("speechd"));
        QElapsedTimer t;
        t.start();
        voce->avvia();
        attendi([voce] { return voce->stato() != Voce::Stato::Avvio; }, 30000);
        const double ms = t.nsecsElapsed() / 1e6;
        italiana = voce->disponibile();
        voce->di(QStringLiteral("Il lavoro produce i beni e i servizi che soddisfano i bisogni "
                                "di tutti, e il reddito che ne viene permette di comprarli."));
        attendi([] { return false; }, 300);
        t.restart();
        delete voce;
        if (i > 0) {
            avvio << ms;
            quitParla << t.nsecsElapsed() / 1e6;
        }
    }
    for (int i = 0; i < runs && italiana; ++i) {
        auto* voce = new VoceQt(QStringLiteral("speechd"));
        voce->avvia();
        attendi([] { return false; }, 50);
        QElapsedTimer t;
        t.start();
        delete voce;
        quitAvvio << t.nsecsElapsed() / 1e6;
    }
    if (!italiana) {
        std::printf(
            "quitting while the voice starts\tno Italian voice\t\t< 200 ms\tnot measured\n");
    } else {
        std::printf("quitting while the voice starts (median of %d)\t%.0f ms\tits engine's start "
                    "%.0f ms\t< 200 ms\t%s\n",
                    runs, median(quitAvvio), median(avvio),
                    median(quitAvvio) < 200 ? "met" : "MISSED");
        std::printf("quitting while the voice speaks (median of %d)\t%.0f ms\t\t< 200 ms\t%s\n",
                    runs, median(quitParla), median(quitParla) < 200 ? "met" : "MISSED");
    }
    std::fflush(nullptr);
    // The service this benchmark started, and only it.
    QFile pid(dir.filePath("run/speech-dispatcher/pid/speech-dispatcher.pid"));
    if (pid.open(QIODevice::ReadOnly)) {
        const int id = pid.readAll().trimmed().toInt();
        if (id > 0)
            ::kill(id, SIGTERM);
    }
    // Engines left starting may still be running; as the program does, end without waiting.
    dir.remove();
    std::_Exit(0);
}
