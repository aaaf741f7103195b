/*
 * Tests the market schema, the protagonist exercise and their navigation through Menu, Schema,
 * Protagonisti and Risultati. Colours are read by grabbing a widget to an image and mapping a
 * point in the widget's twips through its twipsTransform, so the same twips coordinates hold at
 * any window size. The exercise runs on scripted random draws and on tick() calls made by hand,
 * with answers given by mouse press and release on labels. Scores are checked both in the labels
 * and in the student's archive row.
 */
#include "app/Controls.h"
#include "app/RichTextView.h"
#include "fakes/TestWorld.h"
#include "screens/menu/MenuScreen.h"
#include "screens/protagonisti/ProtagonistiScreen.h"
#include "screens/risultati/RisultatiScreen.h"
#include "screens/schema/SchemaBox.h"
#include "screens/schema/SchemaScreen.h"

#include <QAccessible>
#include <QScrollBar>
#include <QTimer>

class TestMercatoScreens : public QObject {
    Q_OBJECT

    static void click(QWidget* widget) {
        // A failed check returns only from this helper, and QTest still records the failure; a
        // click therefore also asserts that the control exists and is enabled.
        QVERIFY(widget);
        QVERIFY(widget->isEnabled());
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // The colour the box shows at a point of its own twips, after a full repaint.
    static QColor inBox(SchemaBox* box, QPointF twips) {
        // grab() renders the widget on demand, so the pixel reflects the latest state without
        // waiting for a paint event.
        const QImage image = box->grab().toImage();
        return image.pixelColor(box->twipsTransform().map(twips).toPoint());
    }
    static QColor onScreen(Screen* screen, QPointF twips) {
        const QImage image = screen->grab().toImage();
        return image.pixelColor(screen->twipsTransform().map(twips).toPoint());
    }

private slots:
    void schemaCycleIsDrawnAndSurvivesResize() {
        TestWorld w;
        auto* s = w.show<SchemaScreen>(ScreenId::Schema);
        auto* box = w.find<SchemaBox>(ScreenId::Schema, "riquadro");
        QVERIFY(box);
        auto* avanti = w.find<CommandButton>(ScreenId::Schema, "avanti");
        // Avanti starts disabled and is enabled only by starting the main cycle.
        QVERIFY(!avanti->isEnabled());
        QCOMPARE(w.find<Label>(ScreenId::Schema, "salari")->text(), QString());
        // The fixed grey arrow is there from the start.
        QCOMPARE(inBox(box, {7560, 2700}), QColor(0xC0, 0xC0, 0xC0));
        // This dark red is what the box shows where no line is drawn, and it changes once auno's
        // line appears.
        QCOMPARE(inBox(box, {1327.5, 3000}), QColor(0x50, 0, 0));

        click(w.find<CommandButton>(ScreenId::Schema, "cicloPrincipale"));
        QVERIFY(!w.find<CommandButton>(ScreenId::Schema, "cicloPrincipale")->isEnabled());
        // The main cycle has nine steps. After the ninth, Avanti disables and cicloPrincipale is
        // enabled again.
        for (int i = 0; i < 9; ++i)
            click(avanti);
        QVERIFY(!avanti->isEnabled());
        QVERIFY(w.find<CommandButton>(ScreenId::Schema, "cicloPrincipale")->isEnabled());
        QCOMPARE(w.find<Label>(ScreenId::Schema, "salari")->text(),
                 QString("Essi pagano l'acquisto del lavoro, versando un salario ai dipendenti."));
        auto* image9 = w.find<Picture>(ScreenId::Schema, "freccia9");
        QVERIFY(image9->isVisible());
        // childTwips gives the picture's place in the box's own twips, so the position does not
        // depend on the scaling.
        QCOMPARE(box->childTwips(image9).topLeft(), QPointF(6400, 3815));

        // auno's line and ldieci's flow (d) are painted, at the design size and full HD.
        for (QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
            // The stack is resized and events are processed so the box is laid out and scaled to
            // the new size before its pixels are read.
            w.stack->resize(size);
            QApplication::processEvents();
            QCOMPARE(inBox(box, {1327.5, 3000}), QColor(200, 200, 255));
            QCOMPARE(inBox(box, {5500, 3540}), QColor(150, 150, 255));
        }
        QVERIFY(s->schema().runs().size() == 18);
    }

    // A protagonist click shows its text, disables Avanti and every protagonist button, and starts
    // the 3000 ms sblocco timer. The test calls sbloccaProtagonisti directly instead of waiting
    // for the timer.
    void protagonistPanelLocksTheButtons() {
        TestWorld w;
        w.show<SchemaScreen>(ScreenId::Schema);
        auto* box = w.find<SchemaBox>(ScreenId::Schema, "riquadro");
        auto* timer = w.find<QTimer>(ScreenId::Schema, "sblocco");
        QVERIFY(!timer->isActive());
        click(w.find<CommandButton>(ScreenId::Schema, "cicloPrincipale"));
        click(w.find<CommandButton>(ScreenId::Schema, "avanti"));

        click(w.find<CommandButton>(ScreenId::Schema, "stato"));
        auto* testo = w.find<RichTextView>(ScreenId::Schema, "testo");
        QVERIFY(testo->isVisible());
        QVERIFY(testo->toPlainText().contains("Stato"));
        QVERIFY(!w.find<CommandButton>(ScreenId::Schema, "avanti")->isEnabled());
        for (const char* protagonista : {"imprenditori", "materiali", "dipendenti", "merci",
                                         "mercato", "finanza", "stato", "consumatori"})
            QVERIFY(!w.find<CommandButton>(ScreenId::Schema, protagonista)->isEnabled());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3000);
        // auno's line is gone; the State's flow S4 is there.
        QCOMPARE(inBox(box, {1327.5, 3000}), QColor(0x50, 0, 0));
        QCOMPARE(inBox(box, {4370, 2500}), QColor(150, 200, 255));

        w.navigator.screen<SchemaScreen>(ScreenId::Schema)->sbloccaProtagonisti();
        // Unlocking by hand also stops the timer.
        QVERIFY(!timer->isActive());
        click(w.find<CommandButton>(ScreenId::Schema, "consumatori"));
        // Switching to consumatori removes the State's flow and hides every picture in the box.
        QCOMPARE(inBox(box, {4370, 2500}), QColor(0x50, 0, 0));
        for (auto* image : box->findChildren<Picture*>())
            QVERIFY(!image->isVisible());

        // A second click on the same protagonist shows its text again from the top.
        QScrollBar* scroll = testo->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        scroll->setValue(scroll->maximum());
        // The previous click locked the buttons again, so they are unlocked before the second
        // click.
        w.navigator.screen<SchemaScreen>(ScreenId::Schema)->sbloccaProtagonisti();
        click(w.find<CommandButton>(ScreenId::Schema, "consumatori"));
        QCOMPARE(scroll->value(), 0);
    }

    // The box's accessible name is fixed, and its description follows the schema: a no-flow text
    // at first, then the step number with that step's label text, then the chosen protagonist.
    void schemaTellsItsStepInWords() {
        TestWorld w;
        w.show<SchemaScreen>(ScreenId::Schema);
        auto* box = w.find<SchemaBox>(ScreenId::Schema, "riquadro");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        auto description = [iface] { return iface->text(QAccessible::Description); };
        QCOMPARE(iface->text(QAccessible::Name), "Schema dell'zantoria di mercato");
        QVERIFY(description().startsWith("Nessun flusso mostrato"));

        click(w.find<CommandButton>(ScreenId::Schema, "cicloPrincipale"));
        auto* avanti = w.find<CommandButton>(ScreenId::Schema, "avanti");
        // Each step tells the text its own label shows, steps 6 and 7 the same label's.
        const char* etichette[] = {"salari",    "acquisti",  "produzione", "vendita", "profitto",
                                   "risparmio", "risparmio", "tasse",      "tasse"};
        for (int passo = 1; passo <= 9; ++passo) {
            click(avanti);
            // Steps 6 and 7 both read the "risparmio" label and steps 8 and 9 the "tasse" label,
            // and simplified() drops line breaks so the text compares with the description.
            const QString testo =
                w.find<Label>(ScreenId::Schema, etichette[passo - 1])->text().simplified();
            QVERIFY(!testo.isEmpty());
            QCOMPARE(description(),
                     QStringLiteral("Ciclo principale, passo %1 di 9: %2").arg(passo).arg(testo));
        }

        click(w.find<CommandButton>(ScreenId::Schema, "stato"));
        QCOMPARE(description(), "Flussi del protagonista: LO STATO");
    }

    void schemaNavigation() {
        TestWorld w;
        // The provenance is set to Menu beforehand to show that opening the schema leaves it
        // unchanged.
        w.session.provenienza = da(ScreenId::Menu);
        w.show(ScreenId::Menu);
        w.navigator.screen<MenuScreen>(ScreenId::Menu)->apriSchema();
        QCOMPARE(w.displayed(), ScreenId::Schema);
        QCOMPARE(w.session.provenienza, da(ScreenId::Menu));

        // Verifica replaces the schema with the exercise, records Schema as the provenance, and
        // leaves the clock stopped, unlike opening from the menu.
        click(w.find<CommandButton>(ScreenId::Schema, "verifica"));
        QCOMPARE(w.displayed(), ScreenId::Protagonisti);
        QVERIFY(!w.navigator.isShown(ScreenId::Schema));
        QCOMPARE(w.session.provenienza, da(ScreenId::Schema));
        QVERIFY(!w.find<QTimer>(ScreenId::Protagonisti, "clock")->isActive());

        // Torno leads back to the schema, the clock stopped.
        click(w.find<CommandButton>(ScreenId::Protagonisti, "torno"));
        QCOMPARE(w.displayed(), ScreenId::Schema);
        QVERIFY(!w.find<QTimer>(ScreenId::Protagonisti, "clock")->isActive());

        click(w.find<CommandButton>(ScreenId::Schema, "menu"));
        QCOMPARE(w.displayed(), ScreenId::Menu);
        w.navigator.screen<MenuScreen>(ScreenId::Menu)->apriSchema();
        click(w.find<CommandButton>(ScreenId::Schema, "esci"));
        QVERIFY(w.navigator.hasEnded());
    }

    void exerciseFromTheMenu() {
        TestWorld w;
        // The student name is the key of the archive row read after the answer.
        w.session.nomeAlunno = "ROSSI MARIO";
        // The scripted draws fix which statements appear, so the statement texts and exercise
        // number 43 below depend on this script.
        w.random.script({0.9, 0.1, 0.9, 0.1, 0.9, 0.1});
        w.show(ScreenId::Menu);
        w.navigator.screen<MenuScreen>(ScreenId::Menu)->apriProtagonisti();
        QCOMPARE(w.displayed(), ScreenId::Protagonisti);
        QCOMPARE(w.session.provenienza, da(ScreenId::Menu));
        auto* m = w.navigator.screen<ProtagonistiScreen>(ScreenId::Protagonisti);
        auto* timer = w.find<QTimer>(ScreenId::Protagonisti, "clock");
        QVERIFY(timer->isActive());
        auto* testo = w.find<Label>(ScreenId::Protagonisti, "affermazione");
        QCOMPARE(testo->text(), QString("Raccoglie i risparmi dei cittadini e delle società"));
        auto* label = w.find<Label>(ScreenId::Protagonisti, "imprenditore");
        // Answer labels stay disabled and the stop picture hidden until avvio is clicked.
        QVERIFY(!label->isEnabled());
        QVERIFY(!w.find<Picture>(ScreenId::Protagonisti, "stop")->isVisible());

        click(w.find<Label>(ScreenId::Protagonisti, "avvio"));
        QVERIFY(!w.find<Label>(ScreenId::Protagonisti, "avvio")->isVisible());
        QVERIFY(w.find<Picture>(ScreenId::Protagonisti, "stop")->isVisible());
        QCOMPARE(m->esercizio().numero(), 43);
        QCOMPARE(testo->text(), QString("Ha molti dipendenti, che paga con le tasse riscosse"));

        // The time bar is painted red under the statement.
        for (int i = 0; i < 50; ++i)
            m->tick();
        QCOMPARE(onScreen(m, {2500, 4300}), QColor(255, 0, 0));
        QVERIFY(onScreen(m, {4000, 4300}) != QColor(255, 0, 0));

        // Held down, the label shows its background; released on it, it answers (Stato: right).
        auto* stato = w.find<Label>(ScreenId::Protagonisti, "stato");
        QVERIFY(stato->isEnabled());
        // Pressing fills the label's background, and releasing on it clears the fill and submits
        // the answer.
        QTest::mousePress(stato, Qt::LeftButton, {}, stato->rect().center());
        QVERIFY(stato->autoFillBackground());
        QTest::mouseRelease(stato, Qt::LeftButton, {}, stato->rect().center());
        QVERIFY(!stato->autoFillBackground());
        QCOMPARE(w.find<Label>(ScreenId::Protagonisti, "giuste")->text(), QString("1"));
        QCOMPARE(w.archive.row("ROSSI MARIO").value->field("sistemagiu").toInt(), 1);
        // An answer clears the time bar.
        QVERIFY(onScreen(m, {2500, 4300}) != QColor(255, 0, 0));

        // Pause and resume.
        click(w.find<Picture>(ScreenId::Protagonisti, "stop"));
        QVERIFY(!timer->isActive());
        QVERIFY(w.find<Picture>(ScreenId::Protagonisti, "via")->isVisible());
        click(w.find<Picture>(ScreenId::Protagonisti, "via"));
        QVERIFY(timer->isActive());

        // Menù resets: a new statement, the clock stopped; the menu brings it back running.
        const QString prima = testo->text();
        click(w.find<CommandButton>(ScreenId::Protagonisti, "menu"));
        QCOMPARE(w.displayed(), ScreenId::Menu);
        QVERIFY(!timer->isActive());
        QVERIFY(testo->text() != prima);
        w.navigator.screen<MenuScreen>(ScreenId::Menu)->apriProtagonisti();
        QVERIFY(timer->isActive());
        // Reopening from the menu leaves the answer labels enabled.
        QVERIFY(stato->isEnabled());
        click(w.find<CommandButton>(ScreenId::Protagonisti, "esci"));
        QVERIFY(w.navigator.hasEnded());
    }

    // The start prompt and the picture under it are those of the classification game.
    void startPromptLooksLikeTheClassificationGame() {
        TestWorld w;
        w.show(ScreenId::Protagonisti);
        w.show(ScreenId::Settori);
        // The prompt cursor must be a bitmap cursor with the same hot spot and image as the
        // game's.
        const QCursor mano = w.find<Label>(ScreenId::Protagonisti, "avvio")->cursor();
        const QCursor gioco = w.find<Label>(ScreenId::Settori, "avvio")->cursor();
        QCOMPARE(mano.shape(), Qt::BitmapCursor);
        QCOMPARE(mano.hotSpot(), gioco.hotSpot());
        QCOMPARE(mano.pixmap().toImage(), gioco.pixmap().toImage());
        const QImage image1 =
            w.find<Picture>(ScreenId::Protagonisti, "decorazione")->picture().toImage();
        QVERIFY(!image1.isNull());
        QCOMPARE(image1, w.find<Picture>(ScreenId::Settori, "decorazione")->picture().toImage());
    }

    // Leaving by Menù before clicking avvio and reopening skips the prompt: avvio is hidden, the
    // labels are enabled, and one click records exactly one answer, right or wrong.
    void leftBeforeStartingStillAnswers() {
        TestWorld w;
        w.show(ScreenId::Menu);
        w.navigator.screen<MenuScreen>(ScreenId::Menu)->apriProtagonisti();
        click(w.find<CommandButton>(ScreenId::Protagonisti, "menu"));
        w.navigator.screen<MenuScreen>(ScreenId::Menu)->apriProtagonisti();
        QVERIFY(!w.find<Label>(ScreenId::Protagonisti, "avvio")->isVisible());
        QVERIFY(w.find<Label>(ScreenId::Protagonisti, "consumatore")->isEnabled());
        click(w.find<Label>(ScreenId::Protagonisti, "consumatore"));
        QCOMPARE(w.find<Label>(ScreenId::Protagonisti, "sbagliate")->text().toInt() +
                     w.find<Label>(ScreenId::Protagonisti, "giuste")->text().toInt(),
                 1);
    }

    void archivioAndBackFromTheResults() {
        TestWorld w;
        w.random.script({0.9, 0.1});
        w.show(ScreenId::Menu);
        w.navigator.screen<MenuScreen>(ScreenId::Menu)->apriProtagonisti();
        auto* timer = w.find<QTimer>(ScreenId::Protagonisti, "clock");
        // Archivio stops the clock, opens the results and records Protagonisti as the provenance.
        click(w.find<CommandButton>(ScreenId::Protagonisti, "archivio"));
        QVERIFY(!timer->isActive());
        QCOMPARE(w.displayed(), ScreenId::Risultati);
        QCOMPARE(w.session.provenienza, da(ScreenId::Protagonisti));
        QVERIFY(!w.navigator.isShown(ScreenId::Protagonisti));

        // TORNA brings the exercise back running; its own Torno then returns to the results.
        w.navigator.screen<RisultatiScreen>(ScreenId::Risultati)->tornaIndietro();
        QCOMPARE(w.displayed(), ScreenId::Protagonisti);
        QVERIFY(timer->isActive());
        // The exercise was left for the results, so its Torno goes back there and stops the clock
        // again.
        click(w.find<CommandButton>(ScreenId::Protagonisti, "torno"));
        QCOMPARE(w.displayed(), ScreenId::Risultati);
        QVERIFY(!timer->isActive());
    }
};

QTEST_MAIN(TestMercatoScreens)
#include "tst_mercatoscreens.moc"
