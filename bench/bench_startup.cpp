// Start-up: from process start to the first painted registration screen, beside a minimal Qt
// Widgets program that shows one full-screen label, started alternately in the same run.
// Also the peak resident memory of each at that moment, and how long the program takes to end
// once it quits after that paint. Then the same as a user who has never run a program: each
// start in a new, empty home, so no per-user font cache or settings exist yet.
#include "app/FirstPaint.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The reference: the least a Qt Widgets program does to show a window with some text.
int minimal(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Zantoria"));
    window.setAlignment(Qt::AlignCenter);
    window.showFullScreen();
    reportFirstPaint(&window);
    return app.exec();
}

struct Run {
    double ms;
    long kb;
    double quitMs;
};

bool launch(const QString& program, const QStringList& args, const QString& dir, Run& run,
            const QString& home = QString()) {
    QProcess p;
    p.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZANTORIA_FIRST_PAINT", "1");
    if (!home.isEmpty()) {
        env.insert("HOME", home);
        for (const char* xdg : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            env.remove(xdg);
    }
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    QByteArray out;
    while (!out.contains('\n') && p.waitForReadyRead(30000))
        out += p.readAllStandardOutput();
    run.ms = t.nsecsElapsed() / 1e6;
    // It quits right after the paint it reported.
    t.restart();
    p.waitForFinished(30000);
    run.quitMs = t.nsecsElapsed() / 1e6;
    if (!out.startsWith("painted ")) {
        std::fprintf(stderr, "%s: no first paint (%s)\n", qPrintable(program),
                     p.readAllStandardError().constData());
        return false;
    }
    run.kb = out.mid(8).trimmed().toLong();
    return true;
}

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], "--minimal") == 0)
        return minimal(argc, argv);
    QCoreApplication app(argc, argv);
    // The program runs in a copy of the data folder, so the real archive is never touched.
    QTemporaryDir work;
    const QDir source(ZANTORIA_SOURCE_DIR "/perzantoria");
    QDir().mkpath(work.filePath("perzantoria"));
    for (const QString& f : source.entryList(QDir::Files))
        if (!f.contains(".sqlite"))
            QFile::copy(source.filePath(f), work.filePath("perzantoria/" + f));

    const int runs = 11;
    QList<double> program, reference, quit, referenceQuit;
    long programKb = 0, referenceKb = 0;
    for (int i = 0; i < runs + 1; ++i) {
        Run a{}, b{};
        if (!launch(ZANTORIA_EXECUTABLE, {}, work.path(), a) ||
            !launch(QCoreApplication::applicationFilePath(), {"--minimal"}, work.path(), b))
            return 1;
        if (i == 0)
            continue; // the first start fills the disk cache
        program << a.ms;
        reference << b.ms;
        quit << a.quitMs;
        referenceQuit << b.quitMs;
        programKb = std::max(programKb, a.kb);
        referenceKb = std::max(referenceKb, b.kb);
    }
    // New users: fewer starts, each slower.
    const int coldRuns = 5;
    QList<double> programCold, referenceCold;
    for (int i = 0; i < coldRuns; ++i) {
        QTemporaryDir homeA, homeB;
        Run a{}, b{};
        if (!launch(ZANTORIA_EXECUTABLE, {}, work.path(), a, homeA.path()) ||
            !launch(QCoreApplication::applicationFilePath(), {"--minimal"}, work.path(), b,
                    homeB.path()))
            return 1;
        programCold << a.ms;
        referenceCold << b.ms;
    }
    const double ratio = median(program) / median(reference);
    std::printf("start-up to first painted registration screen (median of %d)\t%.0f ms\t"
                "one-label Qt window %.0f ms; ratio %.2f\tratio <= 1.2\t%s\n",
                runs, median(program), median(reference), ratio, ratio <= 1.2 ? "met" : "MISSED");
    std::printf("start-up, new user: empty home (median of %d)\t%.0f ms\t"
                "one-label Qt window %.0f ms; ratio %.2f\tno aim\t\n",
                coldRuns, median(programCold), median(referenceCold),
                median(programCold) / median(referenceCold));
    std::printf("quitting after the first paint (median of %d)\t%.0f ms\tone-label Qt window "
                "%.0f ms\t< 200 ms\t%s\n",
                runs, median(quit), median(referenceQuit), median(quit) < 200 ? "met" : "MISSED");
    std::printf("peak resident memory at first paint\t%.1f MB\tone-label Qt window %.1f MB\t"
                "(see after every screen)\t\n",
                programKb / 1024.0, referenceKb / 1024.0);
    return 0;
}
