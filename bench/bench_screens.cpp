// Screen switch: from the menu to each registered screen and back, timed until the new screen
// has been painted, first visit (the screen is loaded) and again (median). As in a run, the
// program prepares the screens while the registration screen waits for a name, and the pupil
// points at the menu's control for a moment before clicking it. The reference is a switch
// between two bare widgets in the same window. Then the peak resident
// memory after every screen has been shown, beside the same process showing only a bare window.
// With --lettering the pupil registered with the readable face and larger text, as a pupil who
// chose them does.
#include "app/DesignFonts.h"
#include "app/FirstPaint.h"
#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/Screen.h"
#include "app/Session.h"
#include "archive/SqliteArchive.h"
#include "screens/Screens.h"

#include "PaintTiming.h"
#include "ProgramWorld.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    useDesignFonts(app);
    const bool lettering = app.arguments().contains(QStringLiteral("--lettering"));
    const char* options = lettering ? ", readable face and larger text" : "";
    const int again = 15;

    MainWindow window;
    window.showFullScreen();
    settle();
    const long bareKb = peakResidentKb();

    // Reference: two bare pages of the same stack.
    auto* pageA = new QWidget;
    auto* pageB = new QWidget;
    window.stack()->addWidget(pageA);
    window.stack()->addWidget(pageB);
    QList<double> bare;
    for (int i = 0; i < again; ++i) {
        bare << timeUntilPainted(pageB, [&] { window.stack()->setCurrentWidget(pageB); });
        bare << timeUntilPainted(pageA, [&] { window.stack()->setCurrentWidget(pageA); });
    }
    const double bareMs = median(bare);
    window.stack()->removeWidget(pageA);
    window.stack()->removeWidget(pageB);
    delete pageA;
    delete pageB;

    ProgramWorld world(window);
    if (!world.opened)
        return 1;
    SqliteArchive& archive = world.archive;
    Session& session = world.session;
    Navigator& navigator = world.navigator;
    if (!archive.createRow("ROSSI MARIO", 1))
        return 1;
    session.nomeAlunno = "ROSSI MARIO";
    const ScreenId menu = ScreenId::Menu;
    // As in a run: the registration screen first, then the menu. Typing a name takes seconds;
    // half of one is left to the program.
    navigator.show(ScreenId::Registrazione);
    navigator.prepareAhead();
    wait(500);
    // Registering applies the pupil's lettering to the screens already made.
    if (lettering)
        Screen::setLettering({true, true});
    navigator.show(menu);
    navigator.hide(ScreenId::Registrazione);
    settle();

    // Each screen with the menu's control that opens it.
    const std::pair<ScreenId, const char*> candidates[]{
        {ScreenId::Lezioni, "lezione0"},          {ScreenId::Questionario, "questionari"},
        {ScreenId::Statistiche, "statistiche"},   {ScreenId::Settori, "settori"},
        {ScreenId::Protagonisti, "protagonisti"}, {ScreenId::Schema, "schema"},
        {ScreenId::Risultati, "archivio"}};
    int visited = 0;
    for (const auto& [name, control] : candidates) {
        ++visited;
        // The pupil points at the control; a click takes longer than this from there.
        if (auto* c = navigator.screen(menu)->findChild<QWidget*>(QString::fromLatin1(control)))
            QCursor::setPos(c->mapToGlobal(c->rect().center()));
        wait(150);
        auto forward = [&] {
            session.provenienza = Provenienza::schermata(menu);
            navigator.show(name);
            navigator.hide(menu);
        };
        auto back = [&] {
            navigator.show(menu);
            navigator.hide(name);
        };
        PaintWatch dummy;
        QElapsedTimer t;
        t.start();
        // The first visit makes the screen, so the painted widget is known only afterwards.
        QWidget* target = nullptr;
        double first = -1;
        {
            forward();
            target = navigator.screen(name);
            target->installEventFilter(&dummy);
            while (!dummy.painted && t.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            first = dummy.painted ? t.nsecsElapsed() / 1e6 : -1;
            target->removeEventFilter(&dummy);
        }
        QCursor::setPos(0, 0);
        QWidget* menuScreen = navigator.screen(menu);
        QList<double> to, from;
        from << timeUntilPainted(menuScreen, back);
        settle();
        for (int i = 0; i < again; ++i) {
            to << timeUntilPainted(target, forward);
            from << timeUntilPainted(menuScreen, back);
        }
        const double m = median(to), b = median(from);
        const bool met = first >= 0 && first < 16 && m < 16 && b < 16;
        std::printf("menu -> %s -> menu%s (first visit / again, median of %d)\t"
                    "%.1f / %.1f ms; back %.1f ms\tbare widget switch %.2f ms\t< 16 ms each\t%s\n",
                    qPrintable(screenName(name)), options, again, first, m, b, bareMs,
                    verdict(met));
    }
    settle();
    const long peakKb = peakResidentKb();
    std::printf("peak resident memory after every screen%s (%d screens)\t%.1f MB\t"
                "bare window, same process %.1f MB\t< 80 MB\t%s\n",
                options, visited + 2, peakKb / 1024.0, bareKb / 1024.0,
                verdict(peakKb < 80 * 1024));
    archive.close();
    return 0;
}
