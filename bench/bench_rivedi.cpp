// "Rivedi gli errori" after a questionnaire's results, ten wrong answers in the classification
// game and a statistics table answered all wrong: from the click to the review painted with its
// items and their passages, the first time after fresh mistakes (several times over) and again.
// The reference is a bare dialog shown over the same window.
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

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Clicks the button, then runs the event loop until the dialog it opens has been painted.
double timeReview(QWidget* screen, QAbstractButton* rivedi) {
    QElapsedTimer t;
    t.start();
    rivedi->click();
    // The review shown: one made for earlier mistakes may still wait to be deleted.
    RivediErrori* dialog = nullptr;
    for (RivediErrori* d : screen->findChildren<RivediErrori*>("rivediErrori"))
        if (d->isVisible())
            dialog = d;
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

// The review timed the first time it opens after fresh mistakes (each of `rounds` made by
// `sbaglia`), and again; true when the medians of both are under the figure.
bool report(const char* what, QWidget* screen, QAbstractButton* rivedi,
            const std::function<void(int)>& sbaglia, int rounds, int again, double bare) {
    QList<double> first;
    for (int round = 0; round < rounds; ++round) {
        sbaglia(round);
        settle();
        if (!rivedi || !rivedi->isEnabled()) {
            std::printf("%s\tno review offered\n", what);
            return false;
        }
        first << timeReview(screen, rivedi);
    }
    QList<double> times;
    for (int i = 0; i < again; ++i)
        times << timeReview(screen, rivedi);
    const double f = median(first);
    const double m = median(times);
    const bool met = !first.contains(-1) && f < 16 && m < 16;
    std::printf("Rivedi gli errori after %s (first: median of %d, slowest; again: median of %d)\t"
                "%.1f ms, %.1f ms; %.1f ms\tbare dialog shown %.1f ms\t< 16 ms\t%s\n",
                what, rounds, again, f, *std::max_element(first.begin(), first.end()), m, bare,
                met ? "met" : "MISSED");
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
    const int rounds = 7;
    world.navigator.show(ScreenId::Questionario);
    auto* screen = world.navigator.screen<QuestionarioScreen>(ScreenId::Questionario);
    // The first statements right and the others wrong: 3 wrong, then 4, and so on.
    auto questionario = [screen](int round) {
        screen->carica("Azantoria");
        const int giuste = 7 - round % 7;
        for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
            const bool vero = screen->esercizio().chiave(r) == (r < giuste);
            screen->findChild<QCheckBox*>(QString::fromLatin1(vero ? "vero%1" : "falso%1").arg(r))
                ->click();
        }
        screen->correggi();
    };
    report("a questionnaire, 3 to 9 wrong", screen, screen->findChild<QAbstractButton*>("rivedi"),
           questionario, rounds, again, median(bare));

    // Ten items of the classification game given a wrong sector, then one more each time.
    world.navigator.show(ScreenId::Settori);
    auto* settori = world.navigator.screen<SettoriScreen>(ScreenId::Settori);
    settori->inizia();
    auto gioco = [settori](int round) {
        for (int i = 0; i < (round == 0 ? 10 : 1); ++i)
            settori->scegliSettore(settori->gioco().rispostaGiusta() % 3 + 1);
    };
    report("the classification game, 10 or more wrong", settori,
           settori->findChild<QAbstractButton*>("rivedi"), gioco, rounds, again, median(bare));

    // The first table's ten questions, each answered with a value where a name is asked, and
    // "sì" where "no" is right; the table is loaded afresh each time.
    world.navigator.show(ScreenId::Statistiche);
    auto* statistiche = world.navigator.screen<StatisticheScreen>(ScreenId::Statistiche);
    auto* griglia = statistiche->findChild<TextGrid*>("griglia");
    auto tabella = [statistiche, griglia](int) {
        statistiche->scegliEsercizio(0);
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
    };
    report("a statistics table, 10 wrong", statistiche,
           statistiche->findChild<QAbstractButton*>("rivedi"), tabella, rounds, again,
           median(bare));
    world.archive.close();
    return 0;
}
