/*
 * Checks the statistics tables and their charts against fixed expectations. Each table is fetched
 * by number through tabella(n), and testiGriglia turns it into rows of cell strings. Row 0 holds
 * the column titles, and where the table has one, row 1 holds a units row. Each _data slot
 * declares columns and rows that the matching slot reads back with QFETCH. Grafici is driven by
 * carica(n) to pick a table, grafico() to read the chart on show and altroGrafico() to step to the
 * next chart.
 */
#include "rules/statistiche/Esercizio.h"
#include "rules/statistiche/Grafici.h"
#include "rules/statistiche/TestiTabella.h"

#include <QTest>

using namespace statistica;

Q_DECLARE_METATYPE(statistica::Tipo)

class TestTabelle : public QObject {
    Q_OBJECT
private slots:
    void celle_data();
    void celle();
    void grigliaCompleta();
    void domande_data();
    void domande();
    void totaliDomande();
    void primoGrafico_data();
    void primoGrafico();
    void cicloGrafici_data();
    void cicloGrafici();
};

// Each row gives a table number, a zero-based row and column of its grid, and the exact text
// expected there. Together the rows pin the formatting: thousands grouped with '.', decimals
// written with ',', whole numbers without decimals even in a decimal column, header and units
// texts kept with their trailing blanks, and no grouping in table 8.
void TestTabelle::celle_data() {
    QTest::addColumn<int>("tabella");
    QTest::addColumn<int>("riga");
    QTest::addColumn<int>("colonna");
    QTest::addColumn<QString>("testo");

    QTest::newRow("grouped millions") << 1 << 5 << 1 << "17.000.000";
    QTest::newRow("grouped hundreds") << 1 << 9 << 3 << "800";
    QTest::newRow("grouped thousands") << 1 << 2 << 3 << "19.991";
    QTest::newRow("header trailing blanks") << 1 << 0 << 2 << "ABITANTI   ";
    QTest::newRow("backslash header") << 1 << 0 << 3 << "PIL\\Ab      ";
    QTest::newRow("units trailing blanks") << 1 << 1 << 1 << "Kmq         ";
    // Table 1 has two blank cells in its units row, column 0 left of the units and column 2, and
    // grigliaCompleta counts both.
    QTest::newRow("empty units") << 1 << 1 << 2 << "";
    QTest::newRow("cell left of units") << 1 << 1 << 0 << "";
    QTest::newRow("name column") << 1 << 2 << 0 << "Italia";
    QTest::newRow("small decimal") << 5 << 9 << 1 << "0,06";
    QTest::newRow("one decimal") << 5 << 2 << 1 << "1,5";
    QTest::newRow("whole in decimal column") << 5 << 3 << 1 << "1";
    QTest::newRow("accented header") << 5 << 0 << 2 << "Mortalità infantile";
    QTest::newRow("units of table 6") << 6 << 1 << 3 << "Ab per auto";
    QTest::newRow("decimal in last column") << 6 << 9 << 3 << "1,5";
    QTest::newRow("name without blank") << 6 << 8 << 0 << "Rep.Sudafricana";
    QTest::newRow("fourth value column") << 7 << 2 << 4 << "89";
    QTest::newRow("header words whole") << 7 << 0 << 4 << "ESPORT";
    QTest::newRow("units words whole") << 7 << 1 << 2 << "manufatti";
    QTest::newRow("digits of table 4") << 4 << 3 << 2 << "13";
    // Table 8 has no units row, so row 1 already holds a row name rather than a unit.
    QTest::newRow("table 8 has no units row") << 8 << 1 << 0 << "Densità ab/kmq";
    QTest::newRow("table 8 decimal") << 8 << 4 << 4 << "26,7";
    QTest::newRow("table 8 whole") << 8 << 5 << 4 << "127";
    QTest::newRow("table 8 no grouping") << 8 << 10 << 1 << "26000";
    QTest::newRow("table 8 last row") << 8 << 11 << 0 << "Alfabetizzazione";
}

void TestTabelle::celle() {
    QFETCH(int, tabella);
    QFETCH(int, riga);
    QFETCH(int, colonna);
    QFETCH(QString, testo);
    const QList<QStringList> celle = testiGriglia(statistica::tabella(tabella));
    QCOMPARE(celle.at(riga).at(colonna), testo);
}

// Every loader fills its whole grid: the sizes match and only the cell left of the units (and
// the empty units cell of table 1) is blank.
void TestTabelle::grigliaCompleta() {
    // Rows and columns of each table's grid, indexed by table number minus one: table 7, for
    // instance, is 9 rows by 5 columns. NumeroTabelle must not exceed 8, the length of this array.
    const int dimensioni[8][2] = {{12, 4}, {8, 4},  {8, 4}, {6, 3},
                                  {10, 4}, {11, 4}, {9, 5}, {12, 5}};
    for (int n = 1; n <= NumeroTabelle; ++n) {
        const QList<QStringList> celle = testiGriglia(tabella(n));
        QCOMPARE(celle.size(), dimensioni[n - 1][0]);
        int vuote = 0;
        for (const QStringList& riga : celle) {
            QCOMPARE(riga.size(), dimensioni[n - 1][1]);
            // count(QString()) counts every empty cell, since a null and an empty QString compare
            // equal.
            vuote += int(riga.count(QString()));
        }
        // Table 1 adds its empty units cell to the one left of the units. Table 8 has no units
        // row, and the test expects none of its cells to be blank.
        QCOMPARE(vuote, n == 1 ? 2 : n == 8 ? 0 : 1);
    }
}

void TestTabelle::domande_data() {
    QTest::addColumn<int>("tabella");
    for (int n = 1; n <= NumeroTabelle; ++n)
        QTest::addRow("table %d", n) << n;
}

// Every question can be answered and scored: it says its kind, fits the exercise's slots, is
// asked once, and its answer is "sì", "no" or a cell the pupil can click (a row name or a
// column title of the grid).
void TestTabelle::domande() {
    QFETCH(int, tabella);
    const Tabella& t = statistica::tabella(tabella);
    QVERIFY(t.totDomande >= 1 && t.totDomande < Esercizio::SlotDomande);
    const QList<QStringList> celle = testiGriglia(t);
    // Answers the pupil can click are every column title of row 0, then the name in column 0 of
    // each data row. Data rows start at row 2 when rigaUnita marks a units row and at row 1
    // otherwise, so for table 8 the name "Densità ab/kmq" of row 1 is clickable.
    QStringList cliccabili = celle.at(0);
    for (int r = t.rigaUnita ? 2 : 1; r < celle.size(); ++r)
        cliccabili << celle.at(r).at(0);
    QStringList viste;
    for (int k = 0; k < t.totDomande; ++k) {
        const QString domanda = testo(t.domande[k].testo);
        const QString risposta = testo(t.domande[k].soluzione);
        // Each question text must end in the kind tag "(L)" or "(I)"; the failure message prints
        // the offending text.
        QVERIFY2(domanda.endsWith(QLatin1String("(L)")) || domanda.endsWith(QLatin1String("(I)")),
                 qPrintable(domanda));
        // Duplicates are caught by exact text and only within one table, so the same question may
        // appear in two tables.
        QVERIFY2(!viste.contains(domanda), qPrintable(domanda));
        viste << domanda;
        QVERIFY2(risposta == QStringLiteral("sì") || risposta == QStringLiteral("no") ||
                     cliccabili.contains(risposta),
                 qPrintable(domanda + " -> " + risposta));
    }
}

void TestTabelle::totaliDomande() {
    // Expected question count of each table, indexed by table number minus one. They add up to 87,
    // the same as the 39 reading plus 48 interpretation questions checked at the end.
    const int attese[8] = {10, 13, 11, 9, 10, 10, 10, 14};
    int lettura = 0;
    int interpretazione = 0;
    for (int n = 1; n <= NumeroTabelle; ++n) {
        const Tabella& t = tabella(n);
        QCOMPARE(t.totDomande, attese[n - 1]);
        for (int k = 0; k < t.totDomande; ++k)
            ++(tipoDomanda(testo(t.domande[k].testo)) == Tipo::Lettura ? lettura : interpretazione);
    }
    QCOMPARE(lettura, 39);
    QCOMPARE(interpretazione, 48);
    // These two checks show question texts are kept verbatim: a leading blank in table 2's fourth
    // question, and no space before the tag in table 3's seventh.
    QVERIFY(testo(tabella(2).domande[3].testo).startsWith(QStringLiteral(" E qual")));
    QVERIFY(testo(tabella(3).domande[6].testo).endsWith(QStringLiteral("aumento?(L)")));
}

// Expected first chart of every table: its title, whether it is a pie, the category labels and one
// list of values per series. Table 1's values are its column 1, so Russia's 17000000 matches the
// grouped cell "17.000.000". Tables 2 and 3 carry three series each, and only table 4 is a pie.
void TestTabelle::primoGrafico_data() {
    QTest::addColumn<int>("tabella");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<bool>("torta");
    QTest::addColumn<QStringList>("etichette");
    QTest::addColumn<QList<QList<double>>>("serie");

    QTest::newRow("1") << 1 << "Superficie" << false
                       << QStringList{"Italia",  "USA",      "Canada",      "Russia", "Albania",
                                      "Brasile", "Giappone", "Afghanistan", "India",  "Nigeria"}
                       << QList<QList<double>>{{301323, 9529000, 9971000, 17000000, 28700, 8547000,
                                                378000, 652000, 3288000, 924000}};
    QTest::newRow("2") << 2 << "Tabella della Pop. Att. Occ." << false
                       << QStringList{"ITALIA", "CINA", "INDIA", "TANZANIA", "TUNISIA", "USA"}
                       << QList<QList<double>>{{7, 66, 65, 85, 21, 3},
                                               {32, 18, 15, 5, 17, 24},
                                               {61, 16, 19, 10, 62, 73}};
    QTest::newRow("3") << 3 << "Pop. Att. Occ.:serie storica" << false
                       << QStringList{"1950", "1960", "1970", "1980", "1990", "2000"}
                       << QList<QList<double>>{{55, 40, 20, 12, 8, 6},
                                               {20, 30, 43, 40, 36, 29},
                                               {25, 30, 37, 48, 56, 65}};
    QTest::newRow("4") << 4 << "Uso del suolo: paese AAA" << true
                       << QStringList{"Coltivazioni", "Prati", "Boschi", "Improduttivo"}
                       << QList<QList<double>>{{18, 24, 39, 19}};
    QTest::newRow("5") << 5 << "Incremento demografico annuo" << false
                       << QStringList{"BRASILE", "USA",     "ARABIA S.", "GIAPPONE",
                                      "NIGERIA", "TUNISIA", "ALBANIA",   "ITALIA"}
                       << QList<QList<double>>{{1.5, 1, 2.1, 0.2, 3, 1.9, 0.9, 0.06}};
    QTest::newRow("6") << 6 << "Nr di medici ogni 1000 abitanti" << false
                       << QStringList{"ARGENTINA",       "BOLIVIA",   "GIAPPONE",
                                      "INDIA",           "INDONESIA", "EGITTO",
                                      "Rep.Sudafricana", "ITALIA",    "AUSTRALIA"}
                       << QList<QList<double>>{{3, 0.4, 1.7, 0.4, 0.1, 0.7, 0.6, 1.7, 2.2}};
    QTest::newRow("7") << 7 << "Importazione di beni primari (%)" << false
                       << QStringList{"ITALIA",  "GIAPPONE", "INDONESIA", "CAMERUN",
                                      "NIGERIA", "USA",      "AUSTRALIA"}
                       << QList<QList<double>>{{31, 53, 23, 18, 24, 21, 14}};
    QTest::newRow("8") << 8 << "DENSITÀ: abitanti per Kmq" << false
                       << QStringList{"AAA", "BBB", "CCC", "DDD"}
                       << QList<QList<double>>{{27, 123, 247, 37}};
}

void TestTabelle::primoGrafico() {
    QFETCH(int, tabella);
    QFETCH(QString, titolo);
    QFETCH(bool, torta);
    QFETCH(QStringList, etichette);
    QFETCH(QList<QList<double>>, serie);

    // Whatever graph another table had on show, a table starts at its first.
    Grafici g;
    // Loading table 5 and stepping twice leaves its third chart on show, so the next carica() must
    // reset the position. When the data row is table 5 itself, this also checks that reloading the
    // same table starts over.
    g.carica(5);
    g.altroGrafico();
    g.altroGrafico();
    g.carica(tabella);
    const ChartData d = g.grafico();
    QCOMPARE(d.title, titolo);
    QCOMPARE(d.kind == ChartData::Kind::Pie, torta);
    QCOMPARE(d.labels, etichette);
    QCOMPARE(d.series, serie);
}

// Each row lists the chart titles in the order altroGrafico() visits them, and the first series of
// the last chart in that order. For tables 2 and 3, which have one chart, that series is also the
// first chart's series.
void TestTabelle::cicloGrafici_data() {
    QTest::addColumn<int>("tabella");
    QTest::addColumn<QStringList>("titoli");
    QTest::addColumn<QList<double>>("ultimaSerie");

    QTest::newRow("1") << 1 << QStringList{"Superficie", "Popolazione", "PIL pro-capite"}
                       << QList<double>{19991, 27358, 21520, 4480, 2788,
                                        5400,  22919, 800,   1400, 1220};
    QTest::newRow("2 has one chart")
        << 2 << QStringList{"Tabella della Pop. Att. Occ."} << QList<double>{7, 66, 65, 85, 21, 3};
    QTest::newRow("3 has one chart")
        << 3 << QStringList{"Pop. Att. Occ.:serie storica"} << QList<double>{55, 40, 20, 12, 8, 6};
    QTest::newRow("4") << 4 << QStringList{"Uso del suolo: paese AAA", "Uso del suolo: paese BBB"}
                       << QList<double>{47, 13, 28, 12};
    QTest::newRow("5") << 5
                       << QStringList{"Incremento demografico annuo", "Mortalità infantile",
                                      "Speranza di vita alla nascita"}
                       << QList<double>{66, 76, 70, 79, 50, 68, 72, 78};
    QTest::newRow("6") << 6
                       << QStringList{"Nr di medici ogni 1000 abitanti",
                                      "Nr. di quotidiani ogni 1000 ab.",
                                      "Nr di abitanti per ogni automobile"}
                       << QList<double>{8, 92, 3, 287, 103, 48, 11, 1.5, 2};
    QTest::newRow("7") << 7
                       << QStringList{"Importazione di beni primari (%)",
                                      "Importazione di manufatti (%)",
                                      "Esportazione di beni primari (%)",
                                      "Esportazione di manufatti (%)"}
                       << QList<double>{89, 97, 48, 17, 1, 80, 36};
    QTest::newRow("8") << 8
                       << QStringList{"DENSITÀ: abitanti per Kmq",
                                      "Tasso di natalità (per 1000)",
                                      "Tasso di mortalità (per 1000)",
                                      "Tasso di incremento della popolazione",
                                      "Mortalità infantile (per 1000 nati)",
                                      "Speranza di vita (in anni)",
                                      "Popolazione urbana",
                                      "% di addetti all'agricoltura",
                                      "Contributo dall'agricoltura al PIL",
                                      "PIL pro capite, in Dollari",
                                      "Tasso di alfabetizzazione"}
                       << QList<double>{99, 99, 51, 38};
}

// The graph button walks through the table's graphs and returns to the first; a table with a
// single chart has the button disabled.
void TestTabelle::cicloGrafici() {
    QFETCH(int, tabella);
    QFETCH(QStringList, titoli);
    QFETCH(QList<double>, ultimaSerie);

    Grafici g;
    g.carica(tabella);
    QCOMPARE(g.haAltriGrafici(), titoli.size() > 1);
    QStringList visti;
    ChartData ultimo;
    // altroGrafico() is called once per title, so one more step follows reading the last chart and
    // the position should be back at the start. With a single chart, that one call must leave it
    // in place.
    for (int i = 0; i < titoli.size(); ++i) {
        ultimo = g.grafico();
        visti << ultimo.title;
        g.altroGrafico();
    }
    QCOMPARE(visti, titoli);
    QCOMPARE(ultimo.series.first(), ultimaSerie);
    // Reading again after the full cycle must give the first title, so the walk wraps round rather
    // than stopping at the last chart.
    QCOMPARE(g.grafico().title, titoli.first());
}

// Starts the test runner with a QCoreApplication and no GUI. The .moc include below is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTabelle)
#include "tst_tabelle.moc"
