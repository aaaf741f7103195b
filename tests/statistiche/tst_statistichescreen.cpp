/*
 * Drives StatisticheScreen inside a TestWorld that supplies the archive, the session, a dialog
 * recorder and the screen navigator. Each test starts from a freshly shown screen for a pupil
 * whose row has just been created. It sends mouse clicks to named controls or grid cells, or key
 * presses, and reads the results from labels, the TextGrid, the ChartView, the feedback timer, the
 * recorded dialogs and the archive row. The areas tested are grid contents and geometry per table,
 * answering and scoring, the timing of the feedback picture, graph switching, the on-screen
 * calculator with its keyboard, and navigation to the menu, the results and the exit.
 */
#include "app/ChartView.h"
#include "app/Controls.h"
#include "app/TextGrid.h"
#include "fakes/TestWorld.h"
#include "rules/statistiche/TestiTabella.h"
#include "screens/statistiche/StatisticheScreen.h"

#include <QTest>
#include <QTimer>

class TestStatisticheScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void apertura();
    void tabella4DopoTabella1();
    void tabella8();
    void geometriaGriglia_data();
    void geometriaGriglia();
    void rispostaConClicSullaCella();
    void percentualeDopoTreRisposte();
    void immagineDiRisposta();
    void grafici();
    void calcolatrice();
    void tastiera();
    void pulsantiComuni();

private:
    // A missing control stops the whole run through qFatal, so callers never receive null.
    template <class T> T* find(const QString& name) {
        T* w = world_->find<T>(ScreenId::Statistiche, name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    // The click goes to the grid's viewport, at the centre of the cell's rectangle.
    void clickCell(int row, int col);
    void click(const QString& name);

    // world_ owns the screen, and screen_ only points into it.
    std::unique_ptr<TestWorld> world_;
    StatisticheScreen* screen_ = nullptr;
};

void TestStatisticheScreen::init() {
    world_ = std::make_unique<TestWorld>();
    world_->session.nomeAlunno = QStringLiteral("BIANCHI ANNA");
    QVERIFY(world_->archive.createRow(world_->session.nomeAlunno, 3));
    // The test waits until the window is exposed before any click or key event is sent.
    screen_ = world_->show<StatisticheScreen>(ScreenId::Statistiche);
    QVERIFY(screen_);
    QVERIFY(QTest::qWaitForWindowExposed(world_->stack.get()));
}

void TestStatisticheScreen::cleanup() {
    // The pointer is cleared before the world that owns the screen is destroyed.
    screen_ = nullptr;
    world_.reset();
}

void TestStatisticheScreen::clickCell(int row, int col) {
    auto* grid = find<TextGrid>("griglia");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, col).center());
}

void TestStatisticheScreen::click(const QString& name) {
    auto* w = find<QWidget>(name);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void TestStatisticheScreen::apertura() {
    QCOMPARE(screen_->caption(), QStringLiteral("Lettura ed  interpretazione di dati statistici"));
    QCOMPARE(world_->displayed(), ScreenId::Statistiche);
    auto* grid = find<TextGrid>("griglia");
    QCOMPARE(grid->rows(), 12);
    QCOMPARE(grid->cols(), 4);
    // Row 5 is the row whose name cell reads "Russia", and its value column is right-aligned.
    QCOMPARE(grid->cellText(5, 1), QStringLiteral("17.000.000"));
    QCOMPARE(grid->colAlignment(1), TextGrid::Align::Right);
    QCOMPARE(find<Label>("domanda")->text(),
             QStringLiteral("Quale paese ha la MAGGIORE superficie? (L)"));
    QCOMPARE(find<Label>("totaleDomande")->text(), QStringLiteral("10"));
    QCOMPARE(find<ChartView>("grafico")->data().title, QStringLiteral("Superficie"));
    QCOMPARE(find<Label>("display")->text(), QStringLiteral("0"));
    QVERIFY(grid->isEnabled());
    QVERIFY(!find<Label>("rispostaSi")->isEnabled());
    // The chosen exercise's label has this highlight colour, and tabella4DopoTabella1 checks that
    // it moves to the new choice.
    QCOMPARE(find<Label>("esercizio1")->backColor(), QColor(255, 192, 128));
    // "Domanda Nr. 1 su 10", read from left to right.
    QStringList contatore;
    // Each label must lie strictly to the right of the one before, so that the four read as one
    // phrase.
    int destra = -1;
    for (const char* name : {"domandaNr", "numeroDomanda", "su", "totaleDomande"}) {
        auto* l = find<Label>(name);
        QVERIFY2(l->x() > destra, name);
        destra = l->x();
        contatore << l->text();
    }
    QCOMPARE(contatore.join(' '), QStringLiteral("Domanda Nr. 1 su 10"));
}

void TestStatisticheScreen::tabella4DopoTabella1() {
    click("esercizio4");
    auto* grid = find<TextGrid>("griglia");
    QCOMPARE(grid->rows(), 6);
    QCOMPARE(grid->cols(), 3);
    // Every cell must match the texts built from table 4, and a blank cell is expected at (1, 0).
    const QList<QStringList> attese = statistica::testiGriglia(statistica::tabella(4));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(grid->cellText(r, c), attese[r][c]);
    QCOMPARE(grid->cellText(1, 0), QString());
    QCOMPARE(find<Label>("esercizio4")->backColor(), QColor(255, 192, 128));
    // The highlight leaves the label of the exercise chosen before.
    QVERIFY(find<Label>("esercizio1")->backColor() != QColor(255, 192, 128));
    // Growing the grid again brings back no text of the smaller table's neighbours.
    click("esercizio1");
    QCOMPARE(grid->cellText(8, 3), QStringLiteral("22.919"));
}

void TestStatisticheScreen::tabella8() {
    click("esercizio8");
    auto* grid = find<TextGrid>("griglia");
    QVERIFY(!grid->isEnabled());
    QVERIFY(find<Label>("rispostaSi")->isEnabled());
    QVERIFY(find<Label>("rispostaNo")->isEnabled());
    QCOMPARE(grid->cellText(1, 0), QStringLiteral("Densità ab/kmq"));
    QCOMPARE(grid->cellText(4, 4), QStringLiteral("26,7"));
    // A cell click on table 8 gives no answer, because its grid is disabled.
    clickCell(0, 1);
    QCOMPARE(find<Label>("risposta")->text(), QString());
    click("rispostaSi");
    QCOMPARE(find<Label>("risposta")->text(), QStringLiteral("sì"));

    click("esercizio2");
    QVERIFY(grid->isEnabled());
    QVERIFY(!find<Label>("rispostaSi")->isEnabled());
    QVERIFY(!find<Label>("rispostaNo")->isEnabled());
    // Moving to another table also clears an answer that was given but not sent.
    QCOMPARE(find<Label>("risposta")->text(), QString());
}

// init runs again for every row, so each table is reached directly from the table 1 layout.
void TestStatisticheScreen::geometriaGriglia_data() {
    QTest::addColumn<QString>("esercizio");
    QTest::addColumn<QList<int>>("larghezze");
    QTest::addColumn<QList<int>>("altezze"); // rows 0 and 1

    QTest::newRow("table 1") << "esercizio1" << QList<int>{1100, 1200, 1200, 1120}
                             << QList<int>{250, 220};
    // Table 5 sets row 0 only: row 1 keeps what table 1 gave it.
    QTest::newRow("table 5") << "esercizio5" << QList<int>{1100, 1200, 1200, 1100}
                             << QList<int>{500, 220};
    QTest::newRow("table 7") << "esercizio7" << QList<int>{1300, 800, 800, 840, 800}
                             << QList<int>{250, 500};
    QTest::newRow("table 8") << "esercizio8" << QList<int>{1800, 700, 700, 700, 700}
                             << QList<int>{250, 250};
}

void TestStatisticheScreen::geometriaGriglia() {
    QFETCH(QString, esercizio);
    QFETCH(QList<int>, larghezze);
    QFETCH(QList<int>, altezze);
    click(esercizio);
    auto* grid = find<TextGrid>("griglia");
    QCOMPARE(grid->cols(), larghezze.size());
    for (int c = 0; c < larghezze.size(); ++c)
        QCOMPARE(grid->colWidth(c), larghezze[c]);
    // The extra parentheses stop the braced list's comma from splitting the macro's arguments.
    QCOMPARE((QList<int>{grid->rowHeight(0), grid->rowHeight(1)}), altezze);
}

void TestStatisticheScreen::rispostaConClicSullaCella() {
    clickCell(5, 0);
    QCOMPARE(find<Label>("risposta")->text(), QStringLiteral("Russia"));
    click("domandaSeguente");
    QCOMPARE(find<Label>("giusteLettura")->text(), QStringLiteral("1"));
    QCOMPARE(find<Label>("sbagliateLettura")->text(), QStringLiteral("0"));
    QCOMPARE(find<Label>("numeroDomanda")->text(), QStringLiteral("2"));
    QCOMPARE(find<Picture>("esito")->source(), QStringLiteral("giusto.jpg"));
    QVERIFY(find<Picture>("esito")->isVisible());

    // The archive must get the same fields as in the Esercizio test of the first answer.
    const auto row = world_->archive.row(world_->session.nomeAlunno).value;
    QVERIFY(row);
    QCOMPARE(row->field("geodaticongiu").toInt(), 1);
    QCOMPARE(row->field("geodaticonsb").toInt(), 0);
    QCOMPARE(row->field("geodaticon%").toInt(), 100);
    QCOMPARE(row->field("geodaticompgiu").toInt(), 0);
    QCOMPARE(row->field("geodaticompsb").toInt(), 0);
    QCOMPARE(row->field("geodaticomp%").toInt(), 0);
    QCOMPARE(row->field("geodaticondata").toString(), QStringLiteral("2026-12-12"));
    QCOMPARE(row->field("geodaticompdata").toString(), QStringLiteral("2026-12-12"));

    // No answer chosen: one message, nothing moves.
    world_->dialogs.clear();
    click("domandaSeguente");
    QCOMPARE(world_->dialogs.texts(),
             QStringList{QStringLiteral("Devi prima fornire la risposta")});
    QCOMPARE(find<Label>("numeroDomanda")->text(), QStringLiteral("2"));
}

void TestStatisticheScreen::percentualeDopoTreRisposte() {
    clickCell(5, 0); // Russia: right
    click("domandaSeguente");
    clickCell(5, 1); // a value cell: wrong
    click("domandaSeguente");
    clickCell(10, 0); // India: right
    click("domandaSeguente");
    QCOMPARE(find<Label>("giusteLettura")->text(), QStringLiteral("2"));
    QCOMPARE(find<Label>("sbagliateLettura")->text(), QStringLiteral("1"));
    QCOMPARE(find<Picture>("esito")->source(), QStringLiteral("giusto.jpg"));
    const auto row = world_->archive.row(world_->session.nomeAlunno).value;
    // 2 right out of 3 answers is expected as 66, not 67.
    QCOMPARE(row->field("geodaticon%").toInt(), 66);
}

// The feedback picture collapses at the next tick and is hidden at the third since the timer
// last stopped; the load's own three ticks stop the timer first.
void TestStatisticheScreen::immagineDiRisposta() {
    auto* timer = find<QTimer>("esitoTimer");
    // The timer is already running after load, and the three direct ticks below stop it.
    QVERIFY(timer->isActive());
    for (int i = 0; i < 3; ++i)
        screen_->scattoImmagine();
    QVERIFY(!timer->isActive());

    clickCell(5, 1);
    click("domandaSeguente");
    auto* image = find<Picture>("esito");
    QCOMPARE(image->source(), QStringLiteral("sbagliato.jpg"));
    QVERIFY(image->isVisible());
    QVERIFY(timer->isActive());
    // twipsGeometry gives a width above zero for the shown picture, and one tick later that width
    // is 0 while the widget is still not hidden.
    QVERIFY(screen_->twipsGeometry(image).width() > 0);
    screen_->scattoImmagine();
    QCOMPARE(screen_->twipsGeometry(image).width(), 0.0);
    QCOMPARE(image->width(), 0);
    QVERIFY(!image->isHidden());
    screen_->scattoImmagine();
    screen_->scattoImmagine();
    QVERIFY(image->isHidden());
    QVERIFY(!timer->isActive());
}

void TestStatisticheScreen::grafici() {
    auto* graph = find<ChartView>("grafico");
    auto* altriGrafici = find<CommandButton>("altriGrafici");
    // Each press moves to the table's next graph, so two presses on table 5 reach its third.
    click("altriGrafici");
    QCOMPARE(graph->data().title, QStringLiteral("Popolazione"));
    click("esercizio5");
    click("altriGrafici");
    click("altriGrafici");
    QCOMPARE(graph->data().title, QStringLiteral("Speranza di vita alla nascita"));
    // A new table starts at its first graph.
    click("esercizio1");
    QCOMPARE(graph->data().title, QStringLiteral("Superficie"));
    click("esercizio3");
    // On table 3 the button is disabled, and table 4 enables it again with a pie chart.
    QVERIFY(!altriGrafici->isEnabled());
    QCOMPARE(graph->data().series.size(), 3);
    click("esercizio4");
    QVERIFY(altriGrafici->isEnabled());
    QCOMPARE(graph->data().kind, ChartData::Kind::Pie);
}

void TestStatisticheScreen::tastiera() {
    // The keypad works the calculator, with the focus on a key of it as on the screen.
    auto* sette = find<CommandButton>("tasto7");
    // The digits and the slash go to the calculator key tasto7, which has the focus, with the
    // keypad modifier. Enter is sent to the screen as a whole.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_Slash, Qt::Key_3})
        QTest::keyClick(sette, key, Qt::KeypadModifier);
    QTest::keyClick(screen_, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(find<Label>("display")->text(), QStringLiteral("0,333333333333333"));
    // Escape clears the display back to "0".
    QTest::keyClick(screen_, Qt::Key_Escape);
    QCOMPARE(find<Label>("display")->text(), QStringLiteral("0"));
    // Typed ',' is the decimal separator and '*' is times: 12,5 × 2 = 25.
    QTest::keyClicks(screen_, "12,5*2=");
    QCOMPARE(find<Label>("display")->text(), QStringLiteral("25"));

    // The arrows reach the row names in the grid, Enter answers with one.
    auto* grid = find<TextGrid>("griglia");
    // Ctrl+Home goes to the first cell, and five Down presses reach row 5, the "Russia" row.
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(find<Label>("risposta")->text(), QStringLiteral("Russia"));
    // Enter on a button presses it, and leaves the calculator alone.
    QTest::keyClick(find<CommandButton>("domandaSeguente"), Qt::Key_Return);
    QCOMPARE(find<Label>("giusteLettura")->text(), QStringLiteral("1"));
    QCOMPARE(find<Label>("display")->text(), QStringLiteral("25"));
}

// 5,2 × 2 = 10,4 through the on-screen keys, after C has cleared the earlier 1/3.
void TestStatisticheScreen::calcolatrice() {
    for (const char* key : {"tasto1", "tastoDiviso", "tasto3", "tastoUguale"})
        click(key);
    QCOMPARE(find<Label>("display")->text(), QStringLiteral("0,333333333333333"));
    for (const char* key :
         {"tastoC", "tasto5", "tastoVirgola", "tasto2", "tastoPer", "tasto2", "tastoUguale"})
        click(key);
    QCOMPARE(find<Label>("display")->text(), QStringLiteral("10,4"));
    QVERIFY(world_->dialogs.messages.isEmpty());
    // Dividing by zero is told once, in the calculator's own box.
    for (const char* key : {"tastoDiviso", "tasto0", "tastoUguale"})
        click(key);
    QCOMPARE(world_->dialogs.texts(), QStringList{QStringLiteral("Impossibile dividere per zero")});
    QCOMPARE(world_->dialogs.messages.first().title, QStringLiteral("Calcolatrice"));
    QCOMPARE(world_->dialogs.messages.first().icon, Dialogs::Icon::Warning);
    // The calculator never answers a question.
    QCOMPARE(find<Label>("risposta")->text(), QString());
}

void TestStatisticheScreen::pulsantiComuni() {
    click("menu");
    QCOMPARE(world_->displayed(), ScreenId::Menu);
    // Leaving for the menu also hides this screen in the navigator.
    QVERIFY(!world_->navigator.isShown(ScreenId::Statistiche));
    // The menu's exercise button brings the screen back as it was left.
    auto* interpreta = world_->find<QAbstractButton>(ScreenId::Menu, "statistiche");
    QVERIFY(interpreta);
    interpreta->click();
    QCOMPARE(world_->displayed(), ScreenId::Statistiche);
    // provenienza records the screen from which this one was reached.
    QCOMPARE(world_->session.provenienza, da(ScreenId::Menu));

    // The screen is shown again with a menu provenienza, as if entered from the menu, before the
    // archive button is pressed.
    world_->navigator.show(ScreenId::Statistiche);
    world_->session.provenienza = da(ScreenId::Menu);
    click("archivio");
    QCOMPARE(world_->displayed(), ScreenId::Risultati);
    // Going to the results records this screen as their provenienza.
    QCOMPARE(world_->session.provenienza, da(ScreenId::Statistiche));
    QVERIFY(!world_->navigator.isShown(ScreenId::Statistiche));
    world_->navigator.show(ScreenId::Statistiche);
    // The screen comes back as it was left.
    QCOMPARE(find<TextGrid>("griglia")->rows(), 12);

    click("esci");
    // The exit button ends the navigator's session.
    QVERIFY(world_->navigator.hasEnded());
}

QTEST_MAIN(TestStatisticheScreen)
#include "tst_statistichescreen.moc"
