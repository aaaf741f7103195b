// "Rivedi gli errori" after a questionnaire's results, ten wrong answers in the classification
// game and a statistics table answered all wrong: from the click to the review painted with its
// items and their passages, first time and again (median). The reference is a bare dialog shown
// over the same window.
#include "app/DesignFonts.h"
#include "app/MainWindow.h"
#include "app/TextGrid.h"
#include "screens/RivediErrori.h"
#include "screens/questionario/QuestionarioScreen.h"
#include "screens/settori/SettoriScreen.h"
#include "screens/statistiche/StatisticheScreen.h"

#include "PaintTiming.h"
#include "ProgramWorld.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>

#include <cstdio>

namespace {

// Clicks the button, then runs the event loop until the dialog it opens has been painted.
double timeReview(QWidget* screen, QAbstractButton* rivedi) {
    QElapsedTimer t;
    t.start();
    rivedi->click();
    auto* dialog = screen->findChild<RivediErrori*>("rivediErrori");
    if (!dialog)
        return -1;
    PaintWatch watch;
    dialog->installEventFilter(&watch);
    while (!watch.painted && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = t.nsecsElapsed() / 1e6;
    dialog->removeEventFilter(&watch);
    dialog->close();
    settle();
    return watch.painted ? ms : -1;
}

// The review timed first and again; true when both are under the figure.
bool report(const char* what, QWidget* screen, QAbstractButton* rivedi, int again, double bare) {
    if (!rivedi || !rivedi->isEnabled()) {
        std::printf("%s\tno review offered\n", what);
        return false;
    }
    const double first = timeReview(screen, rivedi);
    QList<double> times;
    for (int i = 0; i < again; ++i)
        times << timeReview(screen, rivedi);
    const double m = median(times);
    const bool met = first >= 0 && first < 16 && m < 16;
    std::printf("Rivedi gli errori after %s (first / again, median of %d)\t%.1f / %.1f ms\t"
                "bare dialog shown %.1f ms\t< 16 ms\t%s\n",
                what, again, first, m, bare, met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    useDesignFonts(app);
    const int again = 15;

    MainWindow window;
    window.showFullScreen();
    settle();

    QList<double> bare;
    for (int i = 0; i < again; ++i) {
        QDialog dialog(&window);
        PaintWatch watch;
        dialog.installEventFilter(&watch);
        QElapsedTimer t;
        t.start();
        dialog.show();
        while (!watch.painted && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        bare << (watch.painted ? t.nsecsElapsed() / 1e6 : -1);
        dialog.close();
        settle();
    }

    ProgramWorld world(window);
    if (!world.opened)
        return 1;
    world.session.nomeAlunno = "ROSSI MARIO";
    world.navigator.show(ScreenId::Questionario);
    auto* screen = world.navigator.screen<QuestionarioScreen>(ScreenId::Questionario);
    screen->carica("Azantoria");
    // Seven right and the last three wrong.
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        const bool vero = screen->esercizio().chiave(r) == (r < 7);
        screen->findChild<QCheckBox*>(QString::fromLatin1(vero ? "vero%1" : "falso%1").arg(r))
            ->click();
    }
    screen->correggi();
    settle();
    report("a questionnaire, 3 wrong", screen, screen->findChild<QAbstractButton*>("rivedi"), again,
           median(bare));

    // Ten items of the classification game, each given a wrong sector.
    world.navigator.show(ScreenId::Settori);
    auto* settori = world.navigator.screen<SettoriScreen>(ScreenId::Settori);
    settori->inizia();
    for (int i = 0; i < 10; ++i)
        settori->scegliSettore(settori->gioco().rispostaGiusta() % 3 + 1);
    settle();
    report("the classification game, 10 wrong", settori,
           settori->findChild<QAbstractButton*>("rivedi"), again, median(bare));

    // The first table's ten questions, each answered with a value where a name is asked, and
    // "sì" where "no" is right.
    world.navigator.show(ScreenId::Statistiche);
    auto* statistiche = world.navigator.screen<StatisticheScreen>(ScreenId::Statistiche);
    auto* griglia = statistiche->findChild<TextGrid*>("griglia");
    for (int q = 1; q <= 10; ++q) {
        if (q <= 8) {
            griglia->setRow(2);
            griglia->setCol(1);
            statistiche->scegliCella();
        } else {
            statistiche->rispondiSi();
        }
        statistiche->avanti();
    }
    settle();
    report("a statistics table, 10 wrong", statistiche,
           statistiche->findChild<QAbstractButton*>("rivedi"), again, median(bare));
    world.archive.close();
    return 0;
}
