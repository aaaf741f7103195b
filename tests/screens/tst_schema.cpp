/*
 * Tests a Schema built from eight protagonist rectangles. The tests cover the runs each drawing
 * step adds (first and last point, point count, pen, colour), the six state flows, the arrow
 * pictures and positions, the nine-press cycle driven by iniziaCiclo and avanti, the panels opened
 * by scegliProtagonista, and the button locks. Every test builds a fresh Schema from the
 * Protagonisti layout. Cycle, panel and arrow tests call prepara before anything else, then read
 * runs(), arrows(), passo() and the enabled flags. Expected coordinates are absolute values in the
 * rectangles' own units, so a moved rectangle moves its flows, as the last test checks.
 */
#include "rules/schema/Schema.h"

#include <QTest>

namespace {
// Every run a step draws, in order, found by its colour and first point.
struct Attesa {
    // Expected first point of the run, compared per axis within 1e-6 by vicino.
    QPointF primo;
    // Expected last point of the run, compared the same way.
    QPointF ultimo;
    // Expected number of points in the run. For the horizontal passoAcquisti run, 4320 − 2295 =
    // 2025, one less than its 2026 points.
    int punti;
};

// The protagonists as the screen lays them out, which the expected flows below are measured from.
const std::array<QRectF, Schema::Protagonisti> Protagonisti{{
    {360, 480, 1935, 735},
    {4320, 480, 1695, 855},
    {360, 5880, 1935, 855},
    {4320, 5880, 1695, 855},
    {6600, 3240, 1935, 855},
    {1560, 3240, 1335, 855},
    {3480, 3240, 1335, 855},
    {6480, 480, 2175, 2055},
}};

// Computed coordinates such as 847.5 come from halving heights, so each axis is compared with a
// tolerance rather than exactly. Both axes must pass.
bool vicino(QPointF a, QPointF b) {
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

// Builds a failure message from the ends and size the Schema actually drew, so a failing row shows
// what came out. It needs a run with at least one point, because it reads first() and last().
QString descrivi(const Schema::Run& r) {
    return QStringLiteral("(%1,%2)..(%3,%4) x%5")
        .arg(r.points.first().x())
        .arg(r.points.first().y())
        .arg(r.points.last().x())
        .arg(r.points.last().y())
        .arg(r.points.size());
}

using Step = void (Schema::*)();
} // namespace

// These two types are registered so QTest::addColumn and QFETCH can carry a pointer to a Schema
// step and a list of expected runs through the data tables.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Attesa>)

class TestSchema : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot fills the rows that QTest feeds, one at a time, to the slot of the same
    // name.
    void steps_data();
    void steps();
    void stateFlows_data();
    void stateFlows();
    void arrows_data();
    void arrows();
    void cycleDrawsNineStepsNeverDquattro();
    void protagonistDuringCycleEndsIt();
    void buttonsLockedUntilTimer();
    void panels_data();
    void panels();
    void flowsFollowTheButtons();
};

// Each row holds one drawing step as a pointer to member, the pen width it must leave set, its
// colour, and the runs it adds in drawing order.
void TestSchema::steps_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("pen");
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<QList<Attesa>>("runs");

    // lilla is shared by passoSalari, passoAcquisti and passoProfitto; rosso is only passoTasse's;
    // azzurro is only passoServizi's.
    const Rgb lilla = rgb(200, 200, 255), rosso = rgb(255, 0, 0), azzurro = rgb(150, 150, 255);
    // The run starts at the first protagonist's centre: 360 + 1935/2 = 1327.5 and 480 + 735/2 =
    // 847.5.
    QTest::newRow("passoSalari") << &Schema::passoSalari << 4 << lilla
                                 << QList<Attesa>{{{1327.5, 847.5}, {1327.5, 5779.5}, 4933}};
    QTest::newRow("passoAcquisti") << &Schema::passoAcquisti << 4 << lilla
                                   << QList<Attesa>{{{2295, 847.5}, {4320, 847.5}, 2026}};
    // passoProduzione's second run is identical to passoMacchinari's single run below, which is
    // why the cycle leaves passoMacchinari out.
    QTest::newRow("passoProduzione") << &Schema::passoProduzione << 4 << rgb(220, 150, 150)
                                     << QList<Attesa>{{{2295, 6307.5}, {4120, 6307.5}, 1826},
                                                      {{5167.5, 1335}, {5167.5, 5730}, 4396}};
    QTest::newRow("passoMacchinari") << &Schema::passoMacchinari << 4 << rgb(220, 150, 150)
                                     << QList<Attesa>{{{5167.5, 1335}, {5167.5, 5730}, 4396}};
    QTest::newRow("passoVendita") << &Schema::passoVendita << 3 << rgb(255, 150, 255)
                                  << QList<Attesa>{{{6016, 5878.8}, {7405, 4212}, 1390}};
    QTest::newRow("passoProfitto") << &Schema::passoProfitto << 3 << lilla
                                   << QList<Attesa>{{{7099, 3259.55}, {2450, 1167.5}, 4650}};
    QTest::newRow("passoRisparmio") << &Schema::passoRisparmio << 4 << rgb(255, 180, 160)
                                    << QList<Attesa>{{{1845, 5880}, {1845, 3800}, 2081}};
    QTest::newRow("passoPrestiti") << &Schema::passoPrestiti << 4 << rgb(255, 180, 160)
                                   << QList<Attesa>{{{1830, 3240}, {1830, 1300}, 1941},
                                                    {{2895, 3867.5}, {6395, 3867.5}, 3501}};
    // passoTasse and passoServizi draw several runs with pen 2; the order of the rows in the list
    // is the order the runs must appear in.
    QTest::newRow("passoTasse") << &Schema::passoTasse << 2 << rosso
                                << QList<Attesa>{{{2895, 3667.5}, {3445, 3667.5}, 551},
                                                 {{2176, 1216.25}, {3775, 3215}, 1600},
                                                 {{2296, 5878.8}, {3795, 4080}, 1500},
                                                 {{6600, 3667.5}, {4800, 3667.5}, 1801}};
    QTest::newRow("passoServizi") << &Schema::passoServizi << 2 << azzurro
                                  << QList<Attesa>{{{3480, 3567.5}, {2930, 3567.5}, 551},
                                                   {{3579, 3238.75}, {1599, 763.75}, 1981},
                                                   {{3579, 4096.2}, {2080, 5895}, 1500},
                                                   {{4800, 3540}, {6600, 3540}, 1801},
                                                   {{4816, 3239.4}, {6415, 2280}, 1600}};
}

// Applies one step to a fresh Schema through the member pointer and checks, in turn, the number of
// runs, the pen, each run's ends and size, and each run's colour.
void TestSchema::steps() {
    QFETCH(Step, step);
    QFETCH(int, pen);
    QFETCH(Rgb, colour);
    QFETCH(QList<Attesa>, runs);

    Schema s(Protagonisti);
    (s.*step)();
    // The count is checked first so that the indexed loops below never read past s.runs().
    QCOMPARE(s.runs().size(), runs.size());
    QCOMPARE(s.pen(), pen);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const Schema::Run& r = s.runs().at(i);
        // QVERIFY2 prints descrivi's summary of the run actually drawn, with its index, when ends
        // or size differ.
        QVERIFY2(vicino(r.points.first(), runs[i].primo) &&
                     vicino(r.points.last(), runs[i].ultimo) && r.points.size() == runs[i].punti,
                 qPrintable(QStringLiteral("run %1: %2").arg(i).arg(descrivi(r))));
        // Every run carries the pen that was set when it was drawn.
        QCOMPARE(r.pen, pen);
    }
    // Each step draws in one colour; passoProduzione's first flow, to the new goods, has its own.
    for (qsizetype i = 0; i < runs.size(); ++i) {
        // The single exception to the row's colour is picked by the data tag text, so renaming the
        // "passoProduzione" row would move the check onto the wrong colour.
        const bool lavoro = QTest::currentDataTag() == QByteArray("passoProduzione") && i == 0;
        QCOMPARE(s.runs().at(i).colour, lavoro ? rgb(250, 220, 200) : colour);
    }
}

// Flows 1 to 6 of flussoStato, each expected to draw exactly one run.
void TestSchema::stateFlows_data() {
    QTest::addColumn<int>("flow");
    QTest::addColumn<Attesa>("run");
    QTest::newRow("S1") << 1 << Attesa{{2296, 6178.8}, {4095, 4020}, 1800};
    QTest::newRow("S2") << 2 << Attesa{{6500, 3867.5}, {4800, 3867.5}, 1701};
    QTest::newRow("S3") << 3 << Attesa{{4370, 4096}, {4370, 5895}, 1800};
    QTest::newRow("S4") << 4 << Attesa{{4370, 3239}, {4370, 1340}, 1900};
    QTest::newRow("S5") << 5 << Attesa{{3480, 3867.5}, {2930, 3867.5}, 551};
    QTest::newRow("S6") << 6 << Attesa{{4079, 3238.75}, {2399, 1138.75}, 1681};
}

// Draws one state flow on a fresh Schema.
void TestSchema::stateFlows() {
    QFETCH(int, flow);
    QFETCH(Attesa, run);
    Schema s(Protagonisti);
    s.flussoStato(flow);
    QCOMPARE(s.runs().size(), 1);
    const Schema::Run& r = s.runs().first();
    QVERIFY2(vicino(r.points.first(), run.primo) && vicino(r.points.last(), run.ultimo) &&
                 r.points.size() == run.punti,
             qPrintable(descrivi(r)));
    // All six state flows share one colour, unlike the steps' colours.
    QCOMPARE(r.colour, rgb(150, 200, 255));
}

// panel −1 means "run the whole cycle"; any other value is passed to scegliProtagonista. image is
// a 1-based index into arrows().
void TestSchema::arrows_data() {
    QTest::addColumn<int>("panel"); // -1: the whole main cycle
    QTest::addColumn<int>("image");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPointF>("position");

    QTest::newRow("passoSalari") << -1 << 1 << "afrecciagiu.jpg" << QPointF(1252.5, 5730);
    QTest::newRow("passoAcquisti") << -1 << 2 << "afrecciades.jpg" << QPointF(4170, 797.5);
    QTest::newRow("passoProduzione") << -1 << 3 << "afrecciades.jpg" << QPointF(4170, 6237.5);
    QTest::newRow("passoProduzione second")
        << -1 << 4 << "afrecciagiu.jpg" << QPointF(5097.5, 5730);
    QTest::newRow("passoVendita") << -1 << 5 << "afrecciasin.jpg" << QPointF(7350, 4095);
    QTest::newRow("passoProfitto") << -1 << 6 << "afrecciagiu.jpg" << QPointF(2295, 1080);
    QTest::newRow("passoRisparmio") << -1 << 7 << "afrecciasu.jpg" << QPointF(1770, 4095);
    QTest::newRow("passoPrestiti") << -1 << 8 << "afrecciasu.jpg" << QPointF(1760, 1215);
    QTest::newRow("passoPrestiti second") << -1 << 9 << "afrecciades.jpg" << QPointF(6400, 3815);
    // Panel 5 shows image 9 at the same position as passoPrestiti's second arrow in the cycle.
    QTest::newRow("finanza again") << 5 << 1 << "afrecciades.jpg" << QPointF(6400, 3815);
    QTest::newRow("S1") << 6 << 1 << "afrecciades.jpg" << QPointF(2295, 6080);
    QTest::newRow("S2") << 6 << 2 << "afrecciades.jpg" << QPointF(6400, 3808);
    QTest::newRow("S3") << 6 << 3 << "afrecciagiu.jpg" << QPointF(4290, 5740);
    QTest::newRow("S4") << 6 << 4 << "afrecciasu.jpg" << QPointF(4290, 1335);
    QTest::newRow("S5") << 6 << 5 << "afrecciasin.jpg" << QPointF(2895, 3810);
    QTest::newRow("S6") << 6 << 6 << "afrecciagiu.jpg" << QPointF(2295, 1080);
}

// Reaches the wanted state through the cycle or a panel, then checks that arrow's visibility,
// picture file name and position.
void TestSchema::arrows() {
    QFETCH(int, panel);
    QFETCH(int, image);
    QFETCH(QString, picture);
    QFETCH(QPointF, position);

    Schema s(Protagonisti);
    // prepara comes before both iniziaCiclo and scegliProtagonista in every test that uses them.
    s.prepara();
    if (panel < 0) {
        s.iniziaCiclo();
        // Nine presses cover every step of the cycle, as counted in
        // cycleDrawsNineStepsNeverDquattro.
        for (int i = 0; i < 9; ++i)
            s.avanti();
    } else {
        s.scegliProtagonista(panel);
    }
    // image − 1 turns the table's 1-based image number into the list index.
    const Schema::Arrow& a = s.arrows().at(image - 1);
    QVERIFY(a.visible);
    QCOMPARE(a.picture, picture);
    QCOMPARE(a.position, position);
}

// Checks that the Ciclo and Avanti buttons swap enablement, and checks the runs and colour each of
// the nine presses adds.
void TestSchema::cycleDrawsNineStepsNeverDquattro() {
    Schema s(Protagonisti);
    s.prepara();
    // After prepara only Ciclo can be pressed; iniziaCiclo reverses that.
    QVERIFY(s.cicloEnabled());
    QVERIFY(!s.avantiEnabled());
    s.iniziaCiclo();
    QVERIFY(!s.cicloEnabled());
    QVERIFY(s.avantiEnabled());

    // Runs added by each press: salari 1, acquisti 1, produzione 2, vendita 1, profitto 1,
    // risparmio 1, prestiti 2, tasse 4, servizi 5; passoMacchinari would repeat passoProduzione's
    // second flow.
    const QList<int> added{1, 1, 2, 1, 1, 1, 2, 4, 5};
    // One colour per press, matching the last run that press adds.
    const QList<Rgb> colours{rgb(200, 200, 255), rgb(200, 200, 255), rgb(220, 150, 150),
                             rgb(255, 150, 255), rgb(200, 200, 255), rgb(255, 180, 160),
                             rgb(255, 180, 160), rgb(255, 0, 0),     rgb(150, 150, 255)};
    // Holds the run count after the previous press, so the difference gives the runs added by this
    // press.
    qsizetype before = 0;
    for (int press = 1; press <= 9; ++press) {
        // The press number is the failure message, telling which press found Avanti disabled.
        QVERIFY2(s.avantiEnabled(), qPrintable(QString::number(press)));
        s.avanti();
        // passo counts presses from 1 to 9.
        QCOMPARE(s.passo(), press);
        QCOMPARE(s.runs().size() - before, added[press - 1]);
        QCOMPARE(s.runs().last().colour, colours[press - 1]);
        before = s.runs().size();
    }
    // After the ninth press the cycle is over: Avanti is disabled, Ciclo is enabled again and no
    // rich text is shown.
    QVERIFY(!s.avantiEnabled());
    QVERIFY(s.cicloEnabled());
    QVERIFY(!s.richTextVisible());
    // Every step's text stays, the State's last one in Tasse; Produzione is passoProduzione's,
    // not passoMacchinari's.
    QVERIFY(s.etichetta(Schema::Produzione).startsWith("Grazie al lavoro"));
    // The Tasse label ends with the State's text, since the State's steps write there last.
    QVERIFY(s.etichetta(Schema::Tasse).endsWith("eroga servizi."));
    QVERIFY(s.etichetta(Schema::Risparmio).startsWith("I servizi finanziari raccolgono"));
    // A finished cycle has shown every arrow.
    for (const Schema::Arrow& a : s.arrows())
        QVERIFY(a.visible);

    // A new cycle starts on an empty box and empty labels.
    s.iniziaCiclo();
    // Restarting clears the runs, the step counter, the labels and every arrow.
    QVERIFY(s.runs().isEmpty());
    QCOMPARE(s.passo(), 0);
    QVERIFY(s.etichetta(Schema::Salari).isEmpty());
    for (const Schema::Arrow& a : s.arrows())
        QVERIFY(!a.visible);
}

// Choosing a protagonist after three presses must end the cycle and show that protagonist's text
// and panel.
void TestSchema::protagonistDuringCycleEndsIt() {
    Schema s(Protagonisti);
    s.prepara();
    s.iniziaCiclo();
    s.avanti();
    s.avanti();
    s.avanti();
    // Index 1 is expected to open the rich text named by Schema::testo(1).
    s.scegliProtagonista(1); // the materials
    QVERIFY(!s.avantiEnabled());
    QVERIFY(s.cicloEnabled());
    QVERIFY(s.richTextVisible());
    QCOMPARE(s.richTextProtagonist(), 1);
    // testo is static and maps a protagonist index to its rich-text file name.
    QCOMPARE(Schema::testo(1), QString("a-materiali.rtf"));
    // The box was cleared before the panel: exactly the panel's six steps, seven runs.
    QCOMPARE(s.runs().size(), 7);
    // arrows()[6] is image 7, which is not among the materials panel's visible images in
    // panels_data.
    QVERIFY(!s.arrows()[6].visible); // passoRisparmio's arrow is not part of it

    // The cycle button starts again from step one; the first Avanti hides the text.
    s.iniziaCiclo();
    // iniziaCiclo alone leaves the panel text up; only the first Avanti hides it.
    QVERIFY(s.richTextVisible());
    s.avanti();
    QCOMPARE(s.passo(), 1);
    QVERIFY(!s.richTextVisible());
    // Only passoSalari's single run remains; the panel's seven runs were cleared.
    QCOMPARE(s.runs().size(), 1);
}

// Choosing a protagonist locks every protagonist button and enables the timer; sbloccaProtagonisti
// reverses both.
void TestSchema::buttonsLockedUntilTimer() {
    Schema s(Protagonisti);
    s.prepara();
    QVERIFY(s.protagonistsEnabled());
    QVERIFY(!s.timerEnabled());
    s.scegliProtagonista(4);
    QVERIFY(!s.protagonistsEnabled());
    QVERIFY(s.timerEnabled());
    s.sbloccaProtagonisti();
    QVERIFY(s.protagonistsEnabled());
    QVERIFY(!s.timerEnabled());
}

// For each of the eight protagonist indices: how many runs its panel draws, which images are
// visible, and the pen of each run in order. Each pens list is as long as its runs count.
void TestSchema::panels_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("runs");
    QTest::addColumn<QList<int>>("arrows"); // visible images, 1-based
    QTest::addColumn<QList<int>>("pens");   // pen of each run, in order

    // The entrepreneur's panel shows every image except 7.
    QTest::newRow("imprenditore") << 0 << 11 << QList<int>{1, 2, 3, 4, 5, 6, 8, 9}
                                  << QList<int>{4, 4, 4, 4, 4, 3, 3, 4, 4, 4, 4};
    QTest::newRow("materiali") << 1 << 7 << QList<int>{1, 2, 3, 4, 5, 6}
                               << QList<int>{4, 4, 4, 4, 4, 3, 3};
    QTest::newRow("dipendenti") << 2 << 10 << QList<int>{1, 3, 4, 5, 6, 7}
                                << QList<int>{4, 4, 4, 4, 3, 3, 4, 4, 4, 4};
    QTest::newRow("merce") << 3 << 8 << QList<int>{1, 3, 4, 5, 6}
                           << QList<int>{4, 4, 4, 4, 3, 3, 3, 3};
    QTest::newRow("mercato") << 4 << 18 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}
                             << QList<int>{4, 4, 4, 4, 3, 3, 4, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("finanza") << 5 << 6 << QList<int>{1, 7, 8, 9} << QList<int>{4, 4, 4, 4, 2, 2};
    QTest::newRow("stato") << 6 << 15 << QList<int>{1, 2, 3, 4, 5, 6}
                           << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4};
    // Index 7 draws nothing and shows no arrow, yet still shows its text.
    QTest::newRow("consumatori") << 7 << 0 << QList<int>{} << QList<int>{};
}

// Checks one panel's runs, visible arrows and pens, then that its rich text is up for that same
// index.
void TestSchema::panels() {
    QFETCH(int, index);
    QFETCH(int, runs);
    QFETCH(QList<int>, arrows);
    QFETCH(QList<int>, pens);

    Schema s(Protagonisti);
    s.prepara();
    // Leftovers of a full cycle must not survive into the panel.
    s.iniziaCiclo();
    // Nine presses leave every run and arrow of a full cycle on screen before the panel is chosen.
    for (int i = 0; i < 9; ++i)
        s.avanti();
    s.scegliProtagonista(index);

    QCOMPARE(s.runs().size(), runs);
    QList<int> visibili;
    // Schema::Frecce bounds the scan over arrows(); visible ones are collected as 1-based numbers
    // to compare with the table.
    for (int i = 0; i < Schema::Frecce; ++i)
        if (s.arrows()[i].visible)
            visibili << i + 1;
    QCOMPARE(visibili, arrows);
    QList<int> penne;
    for (const Schema::Run& r : s.runs())
        penne << r.pen;
    QCOMPARE(penne, pens);
    QVERIFY(s.richTextVisible());
    QCOMPARE(s.richTextProtagonist(), index);
}

// Builds the Schema from a copy of the layout with the first rectangle moved, proving positions
// are computed from the rectangles.
void TestSchema::flowsFollowTheButtons() {
    // The flows are read from the buttons, not fixed: a moved entrepreneur moves passoSalari.
    auto buttons = Protagonisti;
    // moveLeft keeps the 1935 width, so the centre x becomes 1000 + 967.5 = 1967.5.
    buttons[0].moveLeft(1000);
    Schema s(buttons);
    s.passoSalari();
    QCOMPARE(s.runs().first().points.first(), QPointF(1000 + 1935 / 2.0, 847.5));
    // The arrow sits 75 left of the run's x, as in the table's passoSalari row: 1327.5 − 75 =
    // 1252.5.
    QCOMPARE(s.arrows()[0].position, QPointF(1000 + 1935 / 2.0 - 75, 5730));
}

// Schema is exercised without any widget, so the test entry point needs no widget application.
QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
