#include "app/Controls.h"
#include "app/RichTextView.h"
#include "fakes/TestWorld.h"
#include "screens/FRisultati/FRisultati.h"
#include "screens/Fmenu/Fmenu.h"
#include "screens/Fmercato2/Fmercato2.h"
#include "screens/Fschemi2/Fschemi2.h"
#include "screens/Fschemi2/SchemaBox.h"

#include <QAccessible>
#include <QScrollBar>
#include <QTimer>

class TestMercatoScreens : public QObject {
    Q_OBJECT

    static void click(QWidget* widget) {
        QVERIFY(widget);
        QVERIFY(widget->isEnabled());
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // The colour the box shows at a point of its own twips, after a full repaint.
    static QColor inBox(SchemaBox* box, QPointF twips) {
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
        auto* s = w.show<Fschemi2>(ScreenId::Fschemi2);
        auto* box = w.find<SchemaBox>(ScreenId::Fschemi2, "Picture1");
        QVERIFY(box);
        auto* avanti = w.find<CommandButton>(ScreenId::Fschemi2, "CmdAVANTI");
        QVERIFY(!avanti->isEnabled());
        QCOMPARE(w.find<Label>(ScreenId::Fschemi2, "Label1")->text(), QString());
        // The fixed grey arrow is there from the start.
        QCOMPARE(inBox(box, {7560, 2700}), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(inBox(box, {1327.5, 3000}), QColor(0x50, 0, 0));

        click(w.find<CommandButton>(ScreenId::Fschemi2, "CmdTUTTO"));
        QVERIFY(!w.find<CommandButton>(ScreenId::Fschemi2, "CmdTUTTO")->isEnabled());
        for (int i = 0; i < 9; ++i)
            click(avanti);
        QVERIFY(!avanti->isEnabled());
        QVERIFY(w.find<CommandButton>(ScreenId::Fschemi2, "CmdTUTTO")->isEnabled());
        QCOMPARE(w.find<Label>(ScreenId::Fschemi2, "Label1")->text(),
                 QString("Essi pagano l'acquisto del lavoro, versando un salario ai dipendenti."));
        auto* image9 = w.find<Picture>(ScreenId::Fschemi2, "Image9");
        QVERIFY(image9->isVisible());
        QCOMPARE(box->childTwips(image9).topLeft(), QPointF(6400, 3815));

        // auno's line and ldieci's flow (d) are painted, at the design size and full HD.
        for (QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
            w.stack->resize(size);
            QApplication::processEvents();
            QCOMPARE(inBox(box, {1327.5, 3000}), QColor(200, 200, 255));
            QCOMPARE(inBox(box, {5500, 3540}), QColor(150, 150, 255));
        }
        QVERIFY(s->schema().runs().size() == 18);
    }

    void protagonistPanelLocksTheButtons() {
        TestWorld w;
        w.show<Fschemi2>(ScreenId::Fschemi2);
        auto* box = w.find<SchemaBox>(ScreenId::Fschemi2, "Picture1");
        auto* timer = w.find<QTimer>(ScreenId::Fschemi2, "Timer1");
        QVERIFY(!timer->isActive());
        click(w.find<CommandButton>(ScreenId::Fschemi2, "CmdTUTTO"));
        click(w.find<CommandButton>(ScreenId::Fschemi2, "CmdAVANTI"));

        click(w.find<CommandButton>(ScreenId::Fschemi2, "Cmd7"));
        auto* testo = w.find<RichTextView>(ScreenId::Fschemi2, "RichTextBox1");
        QVERIFY(testo->isVisible());
        QVERIFY(testo->toPlainText().contains("Stato"));
        QVERIFY(!w.find<CommandButton>(ScreenId::Fschemi2, "CmdAVANTI")->isEnabled());
        for (int i = 1; i <= 8; ++i)
            QVERIFY(!w.find<CommandButton>(ScreenId::Fschemi2, QStringLiteral("Cmd%1").arg(i))
                         ->isEnabled());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3000);
        // auno's line is gone; the State's flow S4 is there.
        QCOMPARE(inBox(box, {1327.5, 3000}), QColor(0x50, 0, 0));
        QCOMPARE(inBox(box, {4370, 2500}), QColor(150, 200, 255));

        w.navigator.screen<Fschemi2>(ScreenId::Fschemi2)->Timer1_Timer();
        QVERIFY(!timer->isActive());
        click(w.find<CommandButton>(ScreenId::Fschemi2, "Cmd8"));
        QCOMPARE(inBox(box, {4370, 2500}), QColor(0x50, 0, 0));
        for (auto* image : box->findChildren<Picture*>())
            QVERIFY(!image->isVisible());

        // A second click on the same protagonist shows its text again from the top.
        QScrollBar* scroll = testo->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        scroll->setValue(scroll->maximum());
        w.navigator.screen<Fschemi2>(ScreenId::Fschemi2)->Timer1_Timer();
        click(w.find<CommandButton>(ScreenId::Fschemi2, "Cmd8"));
        QCOMPARE(scroll->value(), 0);
    }

    void schemaTellsItsStepInWords() {
        TestWorld w;
        w.show<Fschemi2>(ScreenId::Fschemi2);
        auto* box = w.find<SchemaBox>(ScreenId::Fschemi2, "Picture1");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        auto description = [iface] { return iface->text(QAccessible::Description); };
        QCOMPARE(iface->text(QAccessible::Name), "Schema dell'zantoria di mercato");
        QVERIFY(description().startsWith("Nessun flusso mostrato"));

        click(w.find<CommandButton>(ScreenId::Fschemi2, "CmdTUTTO"));
        auto* avanti = w.find<CommandButton>(ScreenId::Fschemi2, "CmdAVANTI");
        // Each step tells the text its own label shows, steps 6 and 7 the same label's.
        const char* etichette[] = {"Label1", "Label2", "Label3", "Label4", "Label5",
                                   "Label7", "Label7", "Label8", "Label8"};
        for (int passo = 1; passo <= 9; ++passo) {
            click(avanti);
            const QString testo =
                w.find<Label>(ScreenId::Fschemi2, etichette[passo - 1])->text().simplified();
            QVERIFY(!testo.isEmpty());
            QCOMPARE(description(),
                     QStringLiteral("Ciclo principale, passo %1 di 9: %2").arg(passo).arg(testo));
        }

        click(w.find<CommandButton>(ScreenId::Fschemi2, "Cmd7"));
        QCOMPARE(description(), "Flussi del protagonista: LO STATO");
    }

    void schemaNavigation() {
        TestWorld w;
        w.session.FormProvenienza = "Fmenù";
        w.show(ScreenId::Fmenu);
        w.navigator.screen<Fmenu>(ScreenId::Fmenu)->Labschemi_Click();
        QCOMPARE(w.displayedName(), QString("Fschemi2"));
        QCOMPARE(w.session.FormProvenienza, QString("Fmenù"));

        click(w.find<CommandButton>(ScreenId::Fschemi2, "Cmdverifica"));
        QCOMPARE(w.displayedName(), QString("Fmercato2"));
        QVERIFY(!w.navigator.isShown(ScreenId::Fschemi2));
        QCOMPARE(w.session.FormProvenienza, QString("Fschemi2"));
        QVERIFY(!w.find<QTimer>(ScreenId::Fmercato2, "Timer1")->isActive());

        // Torno leads back to the schema, the clock stopped.
        click(w.find<CommandButton>(ScreenId::Fmercato2, "Cmdtorno"));
        QCOMPARE(w.displayedName(), QString("Fschemi2"));
        QVERIFY(!w.find<QTimer>(ScreenId::Fmercato2, "Timer1")->isActive());

        click(w.find<CommandButton>(ScreenId::Fschemi2, "Command1"));
        QCOMPARE(w.displayedName(), QString("Fmenù"));
        w.navigator.screen<Fmenu>(ScreenId::Fmenu)->Labschemi_Click();
        click(w.find<CommandButton>(ScreenId::Fschemi2, "Cmdesco"));
        QVERIFY(w.navigator.hasEnded());
    }

    void exerciseFromTheMenu() {
        TestWorld w;
        w.session.NomeAlunno = "ROSSI MARIO";
        w.random.script({0.9, 0.1, 0.9, 0.1, 0.9, 0.1});
        w.show(ScreenId::Fmenu);
        w.navigator.screen<Fmenu>(ScreenId::Fmenu)->Labmercato_Click();
        QCOMPARE(w.displayedName(), QString("Fmercato2"));
        QCOMPARE(w.session.FormProvenienza, QString("Fmenù"));
        auto* m = w.navigator.screen<Fmercato2>(ScreenId::Fmercato2);
        auto* timer = w.find<QTimer>(ScreenId::Fmercato2, "Timer1");
        QVERIFY(timer->isActive());
        auto* testo = w.find<Label>(ScreenId::Fmercato2, "LabTesto");
        QCOMPARE(testo->text(), QString("Raccoglie i risparmi dei cittadini e delle società"));
        auto* label = w.find<Label>(ScreenId::Fmercato2, "Label1_3");
        QVERIFY(!label->isEnabled());
        QVERIFY(!w.find<Picture>(ScreenId::Fmercato2, "ImageSTOP")->isVisible());

        click(w.find<Label>(ScreenId::Fmercato2, "Label4"));
        QVERIFY(!w.find<Label>(ScreenId::Fmercato2, "Label4")->isVisible());
        QVERIFY(w.find<Picture>(ScreenId::Fmercato2, "ImageSTOP")->isVisible());
        QCOMPARE(m->esercizio().numero(), 43);
        QCOMPARE(testo->text(), QString("Ha molti dipendenti, che paga con le tasse riscosse"));

        // The time bar is painted red under the statement.
        for (int i = 0; i < 50; ++i)
            m->Timer1_Timer();
        QCOMPARE(onScreen(m, {2500, 4300}), QColor(255, 0, 0));
        QVERIFY(onScreen(m, {4000, 4300}) != QColor(255, 0, 0));

        // Held down, the label shows its background; released on it, it answers (Stato: right).
        auto* stato = w.find<Label>(ScreenId::Fmercato2, "Label1_7");
        QVERIFY(stato->isEnabled());
        QTest::mousePress(stato, Qt::LeftButton, {}, stato->rect().center());
        QVERIFY(stato->autoFillBackground());
        QTest::mouseRelease(stato, Qt::LeftButton, {}, stato->rect().center());
        QVERIFY(!stato->autoFillBackground());
        QCOMPARE(w.find<Label>(ScreenId::Fmercato2, "Labgiu")->text(), QString("1"));
        QCOMPARE(w.archive.row("ROSSI MARIO")->field("sistemagiu").toInt(), 1);
        QVERIFY(onScreen(m, {2500, 4300}) != QColor(255, 0, 0));

        // Pause and resume.
        click(w.find<Picture>(ScreenId::Fmercato2, "ImageSTOP"));
        QVERIFY(!timer->isActive());
        QVERIFY(w.find<Picture>(ScreenId::Fmercato2, "ImageGO")->isVisible());
        click(w.find<Picture>(ScreenId::Fmercato2, "ImageGO"));
        QVERIFY(timer->isActive());

        // Menù resets: a new statement, the clock stopped; the menu brings it back running.
        const QString prima = testo->text();
        click(w.find<CommandButton>(ScreenId::Fmercato2, "CmdMenù"));
        QCOMPARE(w.displayedName(), QString("Fmenù"));
        QVERIFY(!timer->isActive());
        QVERIFY(testo->text() != prima);
        w.navigator.screen<Fmenu>(ScreenId::Fmenu)->Labmercato_Click();
        QVERIFY(timer->isActive());
        QVERIFY(stato->isEnabled());
        click(w.find<CommandButton>(ScreenId::Fmercato2, "Cmdesco"));
        QVERIFY(w.navigator.hasEnded());
    }

    // The start prompt and the picture under it are those of the classification game.
    void startPromptLooksLikeTheClassificationGame() {
        TestWorld w;
        w.show(ScreenId::Fmercato2);
        w.show(ScreenId::Fclassificare);
        const QCursor mano = w.find<Label>(ScreenId::Fmercato2, "Label4")->cursor();
        const QCursor gioco = w.find<Label>(ScreenId::Fclassificare, "Label4")->cursor();
        QCOMPARE(mano.shape(), Qt::BitmapCursor);
        QCOMPARE(mano.hotSpot(), gioco.hotSpot());
        QCOMPARE(mano.pixmap().toImage(), gioco.pixmap().toImage());
        const QImage image1 = w.find<Picture>(ScreenId::Fmercato2, "Image1")->picture().toImage();
        QVERIFY(!image1.isNull());
        QCOMPARE(image1, w.find<Picture>(ScreenId::Fclassificare, "Image4")->picture().toImage());
    }

    void leftBeforeStartingStillAnswers() {
        TestWorld w;
        w.show(ScreenId::Fmenu);
        w.navigator.screen<Fmenu>(ScreenId::Fmenu)->Labmercato_Click();
        click(w.find<CommandButton>(ScreenId::Fmercato2, "CmdMenù"));
        w.navigator.screen<Fmenu>(ScreenId::Fmenu)->Labmercato_Click();
        QVERIFY(!w.find<Label>(ScreenId::Fmercato2, "Label4")->isVisible());
        QVERIFY(w.find<Label>(ScreenId::Fmercato2, "Label1_0")->isEnabled());
        click(w.find<Label>(ScreenId::Fmercato2, "Label1_0"));
        QCOMPARE(w.find<Label>(ScreenId::Fmercato2, "LabSB")->text().toInt() +
                     w.find<Label>(ScreenId::Fmercato2, "Labgiu")->text().toInt(),
                 1);
    }

    void archivioAndBackFromTheResults() {
        TestWorld w;
        w.random.script({0.9, 0.1});
        w.show(ScreenId::Fmenu);
        w.navigator.screen<Fmenu>(ScreenId::Fmenu)->Labmercato_Click();
        auto* timer = w.find<QTimer>(ScreenId::Fmercato2, "Timer1");
        click(w.find<CommandButton>(ScreenId::Fmercato2, "Cmdarchivio"));
        QVERIFY(!timer->isActive());
        QCOMPARE(w.displayedName(), QString("FRisultati"));
        QCOMPARE(w.session.FormProvenienza, QString("Fmercato2"));
        QVERIFY(!w.navigator.isShown(ScreenId::Fmercato2));

        // TORNA brings the exercise back running; its own Torno then returns to the results.
        w.navigator.screen<FRisultati>(ScreenId::FRisultati)->Labtorna_Click();
        QCOMPARE(w.displayedName(), QString("Fmercato2"));
        QVERIFY(timer->isActive());
        click(w.find<CommandButton>(ScreenId::Fmercato2, "Cmdtorno"));
        QCOMPARE(w.displayedName(), QString("FRisultati"));
        QVERIFY(!timer->isActive());
    }
};

QTEST_MAIN(TestMercatoScreens)
#include "tst_mercatoscreens.moc"
