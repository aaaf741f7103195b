// A pupil's progress on the results screen for a pupil of a busy year: 1,200 attempts over all
// the exercises and 24,000 answers. From the click on "I PROGRESSI" to the panel painted, the first
// time (the panel is made then) and again (median); beside it, the reading and computing alone.
#include "app/Controls.h"
#include "app/DesignFonts.h"
#include "app/MainWindow.h"
#include "app/Screen.h"
#include "rules/ripasso/Voci.h"
#include "screens/Handover.h"
#include "screens/risultati/ProgressiAlunno.h"

#include "PaintTiming.h"
#include "ProgramWorld.h"

#include <QApplication>

#include <cstdio>

namespace {

const QString Alunno = QStringLiteral("ROSSI MARIO");

// Each attempt answers 20 items of one exercise, a third of them wrong, a day apart from the
// attempt before it.
bool riempi(SqliteArchive& archive) {
    const QStringList tutte = voci::tutte();
    const QStringList esercizi{"lavoro",  "popattocc",   "indicatori", "agri1",
                               "servizi", "statistiche", "classi",     "sistema"};
    constexpr qint64 Giorno = 24 * 60 * 60 * 1000;
    const qint64 inizio = QDateTime::currentMSecsSinceEpoch() - 400 * Giorno;
    for (int a = 0; a < 1200; ++a) {
        Tentativo t{esercizi[a % esercizi.size()], 0, 20, {}, {}};
        for (int i = 0; i < 20; ++i) {
            const bool giusta = (a + i) % 3 != 0;
            t.giusti += giusta;
            t.risposte << Risposta{tutte[(a * 20 + i) % tutte.size()], "V", giusta, {}, {},
                                   inizio + a * Giorno / 3 + i * 1000};
        }
        if (!archive.recordAttempt(Alunno, {{"lavorocon", t.giusti}}, {"lavorodata"}, t))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    useDesignFonts(app);
    const int again = 15;

    MainWindow window;
    window.showFullScreen();
    settle();
    ProgramWorld world(window);
    if (!world.opened || !riempi(world.archive))
        return 1;
    world.session.nomeAlunno = Alunno;

    QList<double> letture;
    for (int i = 0; i < again; ++i) {
        QElapsedTimer t;
        t.start();
        if (!Progressi(world.archive).leggi(Alunno).ok())
            return 1;
        letture << t.nsecsElapsed() / 1e6;
    }

    apriRisultati(world.navigator, world.session, ScreenId::Menu);
    settle();
    Screen* screen = world.navigator.displayed();
    auto* bottone = screen->findChild<Label*>("progressi");
    if (!bottone)
        return 1;
    auto apri = [&] {
        QElapsedTimer t;
        t.start();
        bottone->activate();
        auto* pannello = screen->findChild<ProgressiAlunno*>("pannelloProgressi");
        if (!pannello)
            return -1.0;
        PaintWatch watch;
        pannello->installEventFilter(&watch);
        while (!watch.painted && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        pannello->removeEventFilter(&watch);
        return watch.painted ? t.nsecsElapsed() / 1e6 : -1.0;
    };
    const double first = apri();
    QList<double> times;
    for (int i = 0; i < again; ++i) {
        bottone->activate(); // back to the grids
        settle();
        times << apri();
    }
    std::printf("progress of a pupil with 1200 attempts and 24000 answers shown (first / again, "
                "median of %d)\t%.1f / %.1f ms\tread and computed alone %.1f ms\tno aim set\t\n",
                again, first, median(times), median(letture));
    world.archive.close();
    return 0;
}
