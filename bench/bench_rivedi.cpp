// "Rivedi gli errori" after a questionnaire's results: from the click to the review painted with
// its three wrong statements and their lesson passages, first time and again (median). The
// reference is a bare dialog shown over the same window.
#include "app/DesignFonts.h"
#include "app/MainWindow.h"
#include "screens/questionario/QuestionarioScreen.h"
#include "screens/RivediErrori.h"

#include "PaintTiming.h"
#include "ProgramWorld.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>

#include <cstdio>

namespace {

// Clicks the button, then runs the event loop until the dialog it opens has been painted.
double timeReview(QuestionarioScreen* screen, QAbstractButton* rivedi) {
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
    auto* rivedi = screen->findChild<QAbstractButton*>("rivedi");
    if (!rivedi || !rivedi->isEnabled())
        return 1;
    const double first = timeReview(screen, rivedi);
    QList<double> times;
    for (int i = 0; i < again; ++i)
        times << timeReview(screen, rivedi);
    const double m = median(times);
    const bool met = first >= 0 && first < 16 && m < 16;
    std::printf("Rivedi gli errori after a questionnaire, 3 wrong (first / again, median of %d)\t"
                "%.1f / %.1f ms\tbare dialog shown %.1f ms\t< 16 ms\t%s\n",
                again, first, m, median(bare), met ? "met" : "MISSED");
    world.archive.close();
    return 0;
}
