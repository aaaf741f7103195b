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
    void rispostaConClicSullaCella();
    void percentualeDopoTreRisposte();
    void immagineDiRisposta();
    void grafici();
    void calcolatrice();
    void tastiera();
    void pulsantiComuni();

private:
    template <class T> T* find(const QString& name) {
        T* w = world_->find<T>(ScreenId::Statistiche, name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    void clickCell(int row, int col);
    void click(const QString& name);

    std::unique_ptr<TestWorld> world_;
    StatisticheScreen* screen_ = nullptr;
};

void TestStatisticheScreen::init() {
    world_ = std::make_unique<TestWorld>();
    world_->session.nomeAlunno = QStringLiteral("BIANCHI ANNA");
    QVERIFY(world_->archive.createRow(world_->session.nomeAlunno, 3));
    screen_ = world_->show<StatisticheScreen>(ScreenId::Statistiche);
    QVERIFY(screen_);
    QVERIFY(QTest::qWaitForWindowExposed(world_->stack.get()));
}

void TestStatisticheScreen::cleanup() {
    screen_ = nullptr;
    world_.reset();
}

void TestStatisticheScreen::clickCell(int row, int col) {
    auto* grid = find<TextGrid>("Grid1");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, col).center());
}

void TestStatisticheScreen::click(const QString& name) {
    auto* w = find<QWidget>(name);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void TestStatisticheScreen::apertura() {
    QCOMPARE(screen_->caption(), QStringLiteral("Lettura ed  interpretazione di dati statistici"));
    QCOMPARE(world_->displayed(), ScreenId::Statistiche);
    auto* grid = find<TextGrid>("Grid1");
    QCOMPARE(grid->rows(), 12);
    QCOMPARE(grid->cols(), 4);
    QCOMPARE(grid->cellText(5, 1), QStringLiteral("17.000.000"));
    QCOMPARE(grid->colAlignment(1), TextGrid::Align::Right);
    QCOMPARE(find<Label>("Labdomanda")->text(),
             QStringLiteral("Quale paese ha la MAGGIORE superficie? (L)"));
    QCOMPARE(find<Label>("Label2")->text(), QStringLiteral("10"));
    QCOMPARE(find<ChartView>("Graph1")->data().title, QStringLiteral("Superficie"));
    QCOMPARE(find<Label>("Readout")->text(), QStringLiteral("0"));
    QVERIFY(grid->isEnabled());
    QVERIFY(!find<Label>("LabSI")->isEnabled());
    QCOMPARE(find<Label>("Label1_0")->backColor(), QColor(255, 192, 128));
}

void TestStatisticheScreen::tabella4DopoTabella1() {
    click("Label1_3");
    auto* grid = find<TextGrid>("Grid1");
    QCOMPARE(grid->rows(), 6);
    QCOMPARE(grid->cols(), 3);
    const QList<QStringList> attese = statistica::testiGriglia(statistica::tabella(4));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(grid->cellText(r, c), attese[r][c]);
    QCOMPARE(grid->cellText(1, 0), QString());
    QCOMPARE(find<Label>("Label1_3")->backColor(), QColor(255, 192, 128));
    QVERIFY(find<Label>("Label1_0")->backColor() != QColor(255, 192, 128));
    // Growing the grid again brings back no text of the smaller table's neighbours.
    click("Label1_0");
    QCOMPARE(grid->cellText(8, 3), QStringLiteral("22.919"));
}

void TestStatisticheScreen::tabella8() {
    click("Label1_7");
    auto* grid = find<TextGrid>("Grid1");
    QVERIFY(!grid->isEnabled());
    QVERIFY(find<Label>("LabSI")->isEnabled());
    QVERIFY(find<Label>("LabNO")->isEnabled());
    QCOMPARE(grid->cellText(1, 0), QStringLiteral("Densità ab/kmq"));
    QCOMPARE(grid->cellText(4, 4), QStringLiteral("26,7"));
    clickCell(0, 1);
    QCOMPARE(find<Label>("Labrisp")->text(), QString());
    click("LabSI");
    QCOMPARE(find<Label>("Labrisp")->text(), QStringLiteral("sì"));

    click("Label1_1");
    QVERIFY(grid->isEnabled());
    QVERIFY(!find<Label>("LabSI")->isEnabled());
    QVERIFY(!find<Label>("LabNO")->isEnabled());
    QCOMPARE(find<Label>("Labrisp")->text(), QString());
}

void TestStatisticheScreen::rispostaConClicSullaCella() {
    clickCell(5, 0);
    QCOMPARE(find<Label>("Labrisp")->text(), QStringLiteral("Russia"));
    click("CMDdomanda");
    QCOMPARE(find<Label>("LabrisLE")->text(), QStringLiteral("1"));
    QCOMPARE(find<Label>("LabtotLE")->text(), QStringLiteral("0"));
    QCOMPARE(find<Label>("Label8")->text(), QStringLiteral("2"));
    QCOMPARE(find<Picture>("Image1")->source(), QStringLiteral("giusto.jpg"));
    QVERIFY(find<Picture>("Image1")->isVisible());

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
    click("CMDdomanda");
    QCOMPARE(world_->dialogs.texts(),
             QStringList{QStringLiteral("Devi prima fornire la risposta")});
    QCOMPARE(find<Label>("Label8")->text(), QStringLiteral("2"));
}

void TestStatisticheScreen::percentualeDopoTreRisposte() {
    clickCell(5, 0); // Russia: right
    click("CMDdomanda");
    clickCell(5, 1); // a value cell: wrong
    click("CMDdomanda");
    clickCell(10, 0); // India: right
    click("CMDdomanda");
    QCOMPARE(find<Label>("LabrisLE")->text(), QStringLiteral("2"));
    QCOMPARE(find<Label>("LabtotLE")->text(), QStringLiteral("1"));
    QCOMPARE(find<Picture>("Image1")->source(), QStringLiteral("giusto.jpg"));
    const auto row = world_->archive.row(world_->session.nomeAlunno).value;
    QCOMPARE(row->field("geodaticon%").toInt(), 66);
}

// The feedback picture collapses at the next tick and is hidden at the third since the timer
// last stopped; the load's own three ticks stop the timer first.
void TestStatisticheScreen::immagineDiRisposta() {
    auto* timer = find<QTimer>("Timer1");
    QVERIFY(timer->isActive());
    for (int i = 0; i < 3; ++i)
        screen_->Timer1_Timer();
    QVERIFY(!timer->isActive());

    clickCell(5, 1);
    click("CMDdomanda");
    auto* image = find<Picture>("Image1");
    QCOMPARE(image->source(), QStringLiteral("sbagliato.jpg"));
    QVERIFY(image->isVisible());
    QVERIFY(timer->isActive());
    QVERIFY(screen_->twipsGeometry(image).width() > 0);
    screen_->Timer1_Timer();
    QCOMPARE(screen_->twipsGeometry(image).width(), 0.0);
    QCOMPARE(image->width(), 0);
    QVERIFY(!image->isHidden());
    screen_->Timer1_Timer();
    screen_->Timer1_Timer();
    QVERIFY(image->isHidden());
    QVERIFY(!timer->isActive());
}

void TestStatisticheScreen::grafici() {
    auto* graph = find<ChartView>("Graph1");
    auto* cmdgrafo = find<CommandButton>("cmdgrafo");
    click("cmdgrafo");
    QCOMPARE(graph->data().title, QStringLiteral("Popolazione"));
    click("Label1_4");
    click("cmdgrafo");
    click("cmdgrafo");
    QCOMPARE(graph->data().title, QStringLiteral("Speranza di vita alla nascita"));
    // A new table starts at its first graph.
    click("Label1_0");
    QCOMPARE(graph->data().title, QStringLiteral("Superficie"));
    click("Label1_2");
    QVERIFY(!cmdgrafo->isEnabled());
    QCOMPARE(graph->data().series.size(), 3);
    click("Label1_3");
    QVERIFY(cmdgrafo->isEnabled());
    QCOMPARE(graph->data().kind, ChartData::Kind::Pie);
}

void TestStatisticheScreen::tastiera() {
    // The keypad works the calculator, with the focus on a key of it as on the screen.
    auto* sette = find<CommandButton>("Number_7");
    for (Qt::Key key : {Qt::Key_1, Qt::Key_Slash, Qt::Key_3})
        QTest::keyClick(sette, key, Qt::KeypadModifier);
    QTest::keyClick(screen_, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(find<Label>("Readout")->text(), QStringLiteral("0,333333333333333"));
    QTest::keyClick(screen_, Qt::Key_Escape);
    QCOMPARE(find<Label>("Readout")->text(), QStringLiteral("0"));
    QTest::keyClicks(screen_, "12,5*2=");
    QCOMPARE(find<Label>("Readout")->text(), QStringLiteral("25"));

    // The arrows reach the row names in the grid, Enter answers with one.
    auto* grid = find<TextGrid>("Grid1");
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(find<Label>("Labrisp")->text(), QStringLiteral("Russia"));
    // Enter on a button presses it, and leaves the calculator alone.
    QTest::keyClick(find<CommandButton>("CMDdomanda"), Qt::Key_Return);
    QCOMPARE(find<Label>("LabrisLE")->text(), QStringLiteral("1"));
    QCOMPARE(find<Label>("Readout")->text(), QStringLiteral("25"));
}

void TestStatisticheScreen::calcolatrice() {
    for (const char* key : {"Number_1", "Operator_0", "Number_3", "Operator_4"})
        click(key);
    QCOMPARE(find<Label>("Readout")->text(), QStringLiteral("0,333333333333333"));
    for (const char* key :
         {"Cancel", "Number_5", "Decimal", "Number_2", "Operator_2", "Number_2", "Operator_4"})
        click(key);
    QCOMPARE(find<Label>("Readout")->text(), QStringLiteral("10,4"));
    QVERIFY(world_->dialogs.messages.isEmpty());
    // Dividing by zero is told once, in the calculator's own box.
    for (const char* key : {"Operator_0", "Number_0", "Operator_4"})
        click(key);
    QCOMPARE(world_->dialogs.texts(), QStringList{QStringLiteral("Impossibile dividere per zero")});
    QCOMPARE(world_->dialogs.messages.first().title, QStringLiteral("Calcolatrice"));
    QCOMPARE(world_->dialogs.messages.first().icon, Dialogs::Icon::Warning);
    // The calculator never answers a question.
    QCOMPARE(find<Label>("Labrisp")->text(), QString());
}

void TestStatisticheScreen::pulsantiComuni() {
    click("CmdMenù");
    QCOMPARE(world_->displayed(), ScreenId::Menu);
    QVERIFY(!world_->navigator.isShown(ScreenId::Statistiche));
    // The menu's exercise button brings the screen back as it was left.
    auto* interpreta = world_->find<QAbstractButton>(ScreenId::Menu, "statistiche");
    QVERIFY(interpreta);
    interpreta->click();
    QCOMPARE(world_->displayed(), ScreenId::Statistiche);
    QCOMPARE(world_->session.provenienza, da(ScreenId::Menu));

    world_->navigator.show(ScreenId::Statistiche);
    world_->session.provenienza = da(ScreenId::Menu);
    click("Cmdarchivio");
    QCOMPARE(world_->displayed(), ScreenId::Risultati);
    QCOMPARE(world_->session.provenienza, da(ScreenId::Statistiche));
    QVERIFY(!world_->navigator.isShown(ScreenId::Statistiche));
    world_->navigator.show(ScreenId::Statistiche);
    // The screen comes back as it was left.
    QCOMPARE(find<TextGrid>("Grid1")->rows(), 12);

    click("Cmdesco");
    QVERIFY(world_->navigator.hasEnded());
}

QTEST_MAIN(TestStatisticheScreen)
#include "tst_statistichescreen.moc"
