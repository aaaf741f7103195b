/*
 * Drives the sectors game screen through a TestWorld rebuilt for every test. The screen is opened
 * from the menu and started from the prompt. Answers come from clicks on the three sector pictures
 * or from the number keys. Time advances only when tick() is called. The screen is left through
 * archivio, torno, menu or esci. init scripts the random draws so the items shown are known, and
 * the checks read labels, picture sources, the time bar's pixels and the pupil's archive row.
 */
#include "app/Controls.h"
#include "data/Mestieri.h"
#include "fakes/TestWorld.h"
#include "screens/lezioni/LezioniScreen.h"
#include "screens/settori/SettoriScreen.h"

#include <QProgressBar>
#include <QTimer>

namespace {
// Gives the midpoint of the n-th of Mestieri::Conteggio equal slices of [0,1), so a scripted draw
// lies well inside slice n. For example, n = 1 gives 0.5 / Conteggio.
double voce(int n) {
    return (n - 0.5) / Mestieri::Conteggio;
}
} // namespace

// Each test gets its own world from init, so scores, archive rows and screen state never carry
// over between tests.
class TestSettoriScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<TestWorld> world;

    // The screen object stays in the navigator, so it can be queried even while another screen is
    // displayed.
    SettoriScreen* gioco() { return world->navigator.screen<SettoriScreen>(ScreenId::Settori); }
    // Looks up a named child of the Settori screen; the name is converted from UTF-8.
    template <class T> T* find(const char* name) {
        return world->find<T>(ScreenId::Settori, QString::fromUtf8(name));
    }
    // Fails the test, and returns at once, if the widget was not found; otherwise clicks at its
    // centre.
    void click(QWidget* w) {
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Sends a buttonless mouse move straight to the widget. sendEvent delivers it synchronously,
    // so hover effects are in place before the next check.
    void moveOver(QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(w->rect().center()),
                         w->mapToGlobal(QPointF(w->rect().center())), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    // Opens the game from the menu, as the pupil does after registering.
    SettoriScreen* apriDalMenu() {
        // The pupil's name must be set before the game opens, since answers are written to that
        // name's archive row.
        world->session.nomeAlunno = "VERDI ANNA";
        world->show(ScreenId::Menu);
        auto* b = world->find<CommandButton>(ScreenId::Menu, "settori");
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        return gioco();
    }

private slots:
    // Scripts the draws in order: items 4, 9, 22, 61, 35 and 2.
    void init() {
        world = std::make_unique<TestWorld>();
        world->random.script({voce(4), voce(9), voce(22), voce(61), voce(35), voce(2)});
    }

    // Destroys the world, and with it the screens and the archive, after each test.
    void cleanup() { world.reset(); }

    // Checks the screen as first shown: caption, first item, start prompt, hidden STOP and GO,
    // disabled sectors, buttons, and a 150 ms clock interval.
    void opensFromTheMenuWaitingForTheStart() {
        auto* g = apriDalMenu();
        QCOMPARE(world->displayed(), ScreenId::Settori);
        QVERIFY(!world->navigator.isShown(ScreenId::Menu));
        QCOMPARE(world->session.provenienza, da(ScreenId::Menu));
        QCOMPARE(g->caption(),
                 "Esercizio. Classificazione dei mestieri nei tre settori dell'zantoria.");
        QCOMPARE(find<Label>("mestiere")->text(), "Minatore");
        auto* prompt = find<Label>("avvio");
        QVERIFY(prompt->isVisible());
        QCOMPARE(prompt->text(), "Se hai capito cosa devi fare e sei pronto... clicca QUI...");
        QVERIFY(!find<Picture>("stop")->isVisible());
        QVERIFY(!find<Picture>("via")->isVisible());
        for (const char* name : {"primario", "secondario", "terziario"})
            QVERIFY(!find<Picture>(name)->isEnabled());
        QCOMPARE(find<CommandButton>("menu")->text(), "Menù principale");
        QCOMPARE(find<CommandButton>("menu")->backColor(), QColor(0xC0, 0xC0, 0xFF));
        QCOMPARE(find<CommandButton>("esci")->text(), "Esco");
        QCOMPARE(g->clock()->interval(), 150);

        // However long the pupil waits, and wherever it clicks, the game does not start.
        for (int i = 0; i < 200; ++i)
            g->tick();
        // Before the start, clicking a sector scores nothing, no time bar exists and the item
        // stays the same.
        click(find<Picture>("primario"));
        QVERIFY(!g->gioco().barra());
        QCOMPARE(find<Label>("sbagliate")->text(), "0");
        QCOMPARE(find<Label>("giuste")->text(), "0");
        QCOMPARE(find<Label>("mestiere")->text(), "Minatore");
    }

    // Clicking the prompt starts the clock. A mouse answer is then scored, saved and followed by
    // the next item, and STOP and GO pause and resume.
    void playsThroughTheControls() {
        auto* g = apriDalMenu();
        click(find<Label>("avvio"));
        QVERIFY(!find<Label>("avvio")->isVisible());
        QVERIFY(find<Picture>("stop")->isVisible());
        QVERIFY(g->clock()->isActive());

        // The pointer over a sector lights it alone; the background puts all back.
        moveOver(find<Picture>("secondario"));
        // A hovered sector switches its picture from the _a file to the _b file; the others keep
        // _a.
        QCOMPARE(find<Picture>("primario")->source(), "aprim_a.jpg");
        QCOMPARE(find<Picture>("secondario")->source(), "asec_b.jpg");
        QCOMPARE(find<Picture>("terziario")->source(), "ater_a.jpg");
        moveOver(find<Picture>("terziario"));
        QCOMPARE(find<Picture>("secondario")->source(), "asec_a.jpg");
        QCOMPARE(find<Picture>("terziario")->source(), "ater_b.jpg");
        g->pointerOverBackground();
        QCOMPARE(find<Picture>("terziario")->source(), "ater_a.jpg");

        // "Minatore" is primary: a right answer; item 9 is secondary: a wrong one.
        moveOver(find<Picture>("primario"));
        click(find<Picture>("primario"));
        // Clicking an answer puts the lit sector back to its _a picture.
        QCOMPARE(find<Picture>("primario")->source(), "aprim_a.jpg");
        QCOMPARE(find<Label>("giuste")->text(), "1");
        QCOMPARE(find<Label>("mestiere")->text(), "Produttore di mattonelle");
        click(find<Picture>("terziario"));
        QCOMPARE(find<Label>("sbagliate")->text(), "1");
        // Each answer is written at once. One right and one wrong give classi% = 1 / (1 + 1) = 50,
        // dated today.
        const auto row = world->archive.row("VERDI ANNA").value;
        QVERIFY(row);
        QCOMPARE(row->field("classigiu").toInt(), 1);
        QCOMPARE(row->field("classisb").toInt(), 1);
        QCOMPARE(row->field("classi%").toInt(), 50);
        QCOMPARE(row->field("classidata").toDate(), world->today.date());

        // STOP shows GO and stops the clock; GO starts it again.
        click(find<Picture>("stop"));
        // STOP and GO replace each other in the same place.
        QVERIFY(find<Picture>("via")->isVisible());
        QVERIFY(!find<Picture>("stop")->isVisible());
        QVERIFY(!g->clock()->isActive());
        click(find<Picture>("via"));
        QVERIFY(find<Picture>("stop")->isVisible());
        QVERIFY(g->clock()->isActive());
    }

    // Checks keyboard play: number keys choose sectors, and Space on the focused prompt starts the
    // game.
    void playsFromTheKeyboard() {
        auto* g = apriDalMenu();
        // The sector keys wait for the start, which Space gives on the prompt.
        QTest::keyClick(g, Qt::Key_1);
        // A sector key pressed before the start is ignored.
        QCOMPARE(find<Label>("giuste")->text(), "0");
        // The prompt must take focus so that Space reaches it.
        QCOMPARE(find<Label>("avvio")->focusPolicy(), Qt::StrongFocus);
        QTest::keyClick(find<Label>("avvio"), Qt::Key_Space);
        QVERIFY(g->clock()->isActive());

        // The time bar tells how much of the item's time has gone: 38 steps of 50 in 3750.
        auto* barra = g->findChild<QProgressBar*>("barraTempo");
        QVERIFY(barra);
        for (int i = 0; i < 38; ++i)
            g->tick();
        // Following the comment above, 38 steps of 50 are 1900 of 3750, that is 50.7 %, shown as
        // 51.
        QCOMPARE(barra->value(), 51);

        // The keypad 1 answers like the main-row 1. A new item resets the bar to 0.
        QTest::keyClick(g, Qt::Key_1, Qt::KeypadModifier);
        QCOMPARE(find<Label>("giuste")->text(), "1");
        QCOMPARE(find<Label>("mestiere")->text(), "Produttore di mattonelle");
        QCOMPARE(barra->value(), 0);
        // 3 is the wrong sector for this item, so it counts in sbagliate.
        QTest::keyClick(g, Qt::Key_3);
        QCOMPARE(find<Label>("sbagliate")->text(), "1");
        QCOMPARE(world->archive.row("VERDI ANNA").value->field("classigiu").toInt(), 1);
    }

    // 76 ticks pass 3750 (76 × 50 = 3800). The item counts as wrong and is saved, the next one is
    // shown, and the clock keeps running.
    void timeOutShowsTheNextItem() {
        auto* g = apriDalMenu();
        click(find<Label>("avvio"));
        for (int i = 0; i < 76; ++i)
            g->tick();
        QCOMPARE(find<Label>("sbagliate")->text(), "1");
        QCOMPARE(find<Label>("mestiere")->text(), "Produttore di mattonelle");
        QVERIFY(g->clock()->isActive());
        QCOMPARE(world->archive.row("VERDI ANNA").value->field("classisb").toInt(), 1);
    }

    // Checks the red time bar in grabbed pixels: inside it, under the decoration that overlaps its
    // frame, and beyond its end.
    void redBarIsDrawnAndKeptAcrossRepaints() {
        auto* g = apriDalMenu();
        // A plain non-red decoration makes any red found under it come from the bar.
        QPixmap deco(205, 142);
        deco.fill(Qt::darkYellow);
        find<Picture>("decorazione")->setPicture(deco);
        click(find<Label>("avvio"));
        for (int i = 0; i < 38; ++i)
            g->tick();
        QCOMPARE(g->gioco().barra()->tick(), 38.0);
        // Points are given in twips and mapped through the screen's transform, so they follow the
        // layout's scale.
        const QPoint dentro = g->twipsTransform().map(QPointF(7000, 6800)).toPoint();
        const QPoint oltre = g->twipsTransform().map(QPointF(9500, 6800)).toPoint();
        // Where the decorative picture above reaches into the bar's frame.
        const QPoint sottoDecorazione = g->twipsTransform().map(QPointF(8500, 6780)).toPoint();
        // The bar is grabbed twice to show it survives a repaint.
        for (int volta = 0; volta < 2; ++volta) {
            const QImage image = g->grab().toImage();
            QCOMPARE(image.pixelColor(dentro), QColor(255, 0, 0));
            QCOMPARE(image.pixelColor(sottoDecorazione), QColor(255, 0, 0));
            QVERIFY(image.pixelColor(oltre) != QColor(255, 0, 0));
        }
        // Larger window: the bar scales with the layout.
        world->stack->resize(1920, 1080);
        // After resizing, the point is mapped again through the new transform.
        const QPoint grande = g->twipsTransform().map(QPointF(8000, 6800)).toPoint();
        QCOMPARE(g->grab().toImage().pixelColor(grande), QColor(255, 0, 0));

        // Answering starts a new item and empties the bar, so the point is no longer red.
        click(find<Picture>("secondario"));
        QVERIFY(g->grab().toImage().pixelColor(grande) != QColor(255, 0, 0));
    }

    // Checks that leaving for the results screen pauses the game, and that coming back resumes it
    // with a new item and the score kept.
    void archivioAndBackThroughTheResultsScreen() {
        auto* g = apriDalMenu();
        click(find<Label>("avvio"));
        click(find<Picture>("primario"));
        for (int i = 0; i < 10; ++i)
            g->tick();
        const QString prima = find<Label>("mestiere")->text();

        click(find<CommandButton>("archivio"));
        QCOMPARE(world->displayed(), ScreenId::Risultati);
        QVERIFY(!world->navigator.isShown(ScreenId::Settori));
        QCOMPARE(world->session.provenienza, da(ScreenId::Settori));
        // The game is Fuori and its clock stopped while the results screen is shown.
        QVERIFY(!g->clock()->isActive());
        QCOMPARE(g->gioco().stato(), Classificazione::Stato::Fuori);
        click(world->find<Label>(ScreenId::Risultati, "torna"));

        QCOMPARE(world->displayed(), ScreenId::Settori);
        QCOMPARE(world->session.provenienza, da(ScreenId::Risultati));
        // On return a new item replaces the one left, and the right answers already given are
        // kept.
        QVERIFY(find<Label>("mestiere")->text() != prima);
        QVERIFY(g->clock()->isActive());
        QCOMPARE(g->gioco().stato(), Classificazione::Stato::InCorso);
        QCOMPARE(find<Label>("giuste")->text(), "1");

        // Torno leads back to the results screen; the counters wait for the next visit.
        click(find<CommandButton>("torno"));
        // torno, after a return from the results screen, goes back there and stops the clock
        // again.
        QCOMPARE(world->displayed(), ScreenId::Risultati);
        QVERIFY(!g->clock()->isActive());
        // Showing the screen directly continues the same game; the saved right answers go to 2.
        world->navigator.show(ScreenId::Settori);
        click(find<Picture>("terziario"));
        QCOMPARE(find<Label>("giuste")->text(), "2");
        QCOMPARE(world->archive.row("VERDI ANNA").value->field("classigiu").toInt(), 2);
    }

    // Each row is a return tag and the screen torno must show for it; an unknown lesson tag falls
    // back to the menu.
    void tornoFollowsTheReturnTag_data() {
        QTest::addColumn<Provenienza>("came");
        QTest::addColumn<ScreenId>("target");
        QTest::newRow("from the menu") << da(ScreenId::Menu) << ScreenId::Menu;
        QTest::newRow("from the results") << da(ScreenId::Risultati) << ScreenId::Risultati;
        QTest::newRow("from the lesson page") << lezione("Settori4") << ScreenId::Lezioni;
        QTest::newRow("no known tag") << lezione("Lavoro") << ScreenId::Menu;
    }

    void tornoFollowsTheReturnTag() {
        QFETCH(Provenienza, came);
        QFETCH(ScreenId, target);
        auto* g = apriDalMenu();
        click(find<Label>("avvio"));
        // The tag is set after the start, so torno follows the session's current tag, not the one
        // set when the game opened.
        world->session.provenienza = came;
        click(find<CommandButton>("torno"));
        QCOMPARE(world->displayed(), target);
        QVERIFY(!world->navigator.isShown(ScreenId::Settori));
        QVERIFY(!g->clock()->isActive());
        // torno reads the tag without changing it.
        QCOMPARE(world->session.provenienza, came);
        // The Settori4 lesson tag lands on lesson page 5.
        if (came == lezione("Settori4"))
            QCOMPARE(world->navigator.screen<LezioniScreen>(ScreenId::Lezioni)->paginaMostrata(),
                     5);
    }

    // Checks that the menu button pauses the game and reopening from the menu resumes it, and that
    // Esco ends the program and closes the archive.
    void menuAndEsco() {
        auto* g = apriDalMenu();
        click(find<Label>("avvio"));
        click(find<CommandButton>("menu"));
        QCOMPARE(world->displayed(), ScreenId::Menu);
        QVERIFY(!world->navigator.isShown(ScreenId::Settori));
        QVERIFY(!g->clock()->isActive());

        auto* b = world->find<CommandButton>(ScreenId::Menu, "settori");
        click(b);
        QCOMPARE(world->displayed(), ScreenId::Settori);
        // Reopening from the menu resumes the clock of the same screen object.
        QVERIFY(g->clock()->isActive());
        click(find<CommandButton>("esci"));
        QVERIFY(world->navigator.hasEnded());
        // Ending the program closes the archive.
        QVERIFY(!world->archive.isOpen());
    }
};

// Widgets are shown and grabbed, so the test needs a full GUI application.
QTEST_MAIN(TestSettoriScreen)
#include "tst_settoriscreen.moc"
