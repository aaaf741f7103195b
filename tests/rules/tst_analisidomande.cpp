#include "rules/classe/AnalisiDomande.h"

#include <QTest>

#include <cmath>

namespace {

// "NOME voce +" a right answer, "NOME voce -2" a wrong one giving "2"; each later than the one
// before, unless "@t" sets its instant.
RisposteClasse classe(const QStringList& righe) {
    RisposteClasse out;
    qint64 quando = 0;
    for (const QString& riga : righe) {
        const QStringList p = riga.split(' ');
        ++quando;
        if (p.size() > 3)
            quando = p.at(3).mid(1).toLongLong();
        out.aggiungi(p.at(0), p.at(1), p.at(2).mid(1), p.at(2).startsWith('+'), quando);
    }
    return out;
}

const AnalisiVoce* trova(const AnalisiDomande& analisi, const QString& id) {
    for (const AnalisiVoce& v : analisi.voci())
        if (v.id == id)
            return &v;
    return nullptr;
}

// Four pupils: A strongest, B, then C and D tied at the bottom.
const QStringList Quattro{
    "A q.Azantoria.1 +", "A q.Azantoria.2 +", "A q.Azantoria.6 +", //
    "B q.Azantoria.1 +", "B q.Azantoria.2 +", "B q.Azantoria.6 -", //
    "C q.Azantoria.1 +", "C q.Azantoria.2 -", "C q.Azantoria.6 -", //
    "D q.Azantoria.1 -", "D q.Azantoria.2 -", "D q.Azantoria.6 +",
};

constexpr double Nessuna = NAN;

} // namespace

class TestAnalisiDomande : public QObject {
    Q_OBJECT
private slots:
    // Facility and discrimination worked out by hand: groups of round(27 % of n) places, the
    // tied pupils at the last place sharing it.
    void facilitaEDiscriminazione_data() {
        QTest::addColumn<QStringList>("risposte");
        QTest::addColumn<int>("esercizio");
        QTest::addColumn<QString>("voce");
        QTest::addColumn<int>("date");
        QTest::addColumn<int>("giuste");
        QTest::addColumn<double>("discriminazione");
        QTest::addColumn<bool>("daRivedere");
        // k = 1: upper A (right); lower C and D tied, half a place each (right, wrong).
        QTest::newRow("tie in the lower group")
            << Quattro << -1 << "q.Azantoria.1" << 4 << 3 << 0.5 << false;
        QTest::newRow("upper right, lower wrong")
            << Quattro << -1 << "q.Azantoria.2" << 4 << 2 << 1.0 << false;
        QTest::newRow("half the tied lower right")
            << Quattro << -1 << "q.Azantoria.6" << 4 << 2 << 0.5 << false;
        QTest::newRow("weaker pupil right: da rivedere")
            << QStringList{"E q.Azantoria.1 -", "E q.Azantoria.2 +", "E q.Azantoria.3 +",
                           "F q.Azantoria.1 +", "F q.Azantoria.2 -", "F q.Azantoria.3 -"}
            << -1 << "q.Azantoria.1" << 2 << 1 << -1.0 << true;
        QTest::newRow("everyone tied: both groups the same")
            << QStringList{"G q.Azantoria.1 +", "G q.Azantoria.2 -", "H q.Azantoria.1 -",
                           "H q.Azantoria.2 +"}
            << -1 << "q.Azantoria.1" << 2 << 1 << 0.0 << false;
        QTest::newRow("class of one") << QStringList{"A q.Azantoria.1 +"} << -1 << "q.Azantoria.1"
                                      << 1 << 1 << Nessuna << false;
        QTest::newRow("latest answer counts, once")
            << QStringList{"A q.Azantoria.1 - @5", "A q.Azantoria.1 + @9", "A q.Azantoria.1 - @7"}
            << -1 << "q.Azantoria.1" << 1 << 1 << Nessuna << false;
        // Ten pupils: k = round(2.7) = 3.
        QTest::newRow("ten pupils, three per group")
            << QStringList{"P0 c.1 +", "P0 c.2 +", "P1 c.1 +", "P1 c.2 +", "P2 c.1 -",
                           "P2 c.2 +", "P3 c.1 +", "P3 c.2 -", "P4 c.1 -", "P4 c.2 -",
                           "P5 c.1 -", "P5 c.2 -", "P6 c.1 -", "P6 c.2 -", "P7 c.1 +",
                           "P7 c.2 -", "P8 c.1 -", "P8 c.2 -", "P9 c.1 -", "P9 c.2 -"}
            // c.1 upper: P0 P1 right, then P2 P3 P7 tied for the last place, two of them right:
            // (2 + 2/3) / 3; lower: P4 P5 P6 P8 P9 tied for three places, none right.
            << -1 << "c.1" << 10 << 4 << 8.0 / 9 << false;
        // B is the stronger over every exercise, the weaker over the questionnaire alone.
        const QStringList dueEsercizi{"A q.Azantoria.1 +", "A c.1 -", "A c.2 -", "A c.3 -",
                                      "B q.Azantoria.1 -", "B c.1 +", "B c.2 +", "B c.3 +"};
        QTest::newRow("total over every exercise")
            << dueEsercizi << -1 << "q.Azantoria.1" << 2 << 1 << -1.0 << true;
        QTest::newRow("total over the exercise analysed")
            << dueEsercizi << 0 << "q.Azantoria.1" << 2 << 1 << 1.0 << false;
    }
    void facilitaEDiscriminazione() {
        QFETCH(QStringList, risposte);
        QFETCH(int, esercizio);
        QFETCH(QString, voce);
        QFETCH(int, date);
        QFETCH(int, giuste);
        QFETCH(double, discriminazione);
        QFETCH(bool, daRivedere);
        const RisposteClasse r = classe(risposte);
        const AnalisiDomande analisi(r, esercizio);
        const AnalisiVoce* v = trova(analisi, voce);
        QVERIFY(v);
        QCOMPARE(v->risposte, date);
        QCOMPARE(v->giuste, giuste);
        QCOMPARE(v->facilita, double(giuste) / date);
        if (std::isnan(discriminazione))
            QVERIFY(!v->discriminazione);
        else
            QCOMPARE(v->discriminazione.value_or(99), discriminazione);
        QCOMPARE(v->daRivedere(), daRivedere);
    }

    // Hardest first, ties in the data's order; the filter keeps one exercise's items.
    void ordineEFiltro() {
        const RisposteClasse r = classe(Quattro + QStringList{"A c.1 +", "B c.1 -1"});
        QStringList ids;
        const AnalisiDomande tutte(r);
        for (const AnalisiVoce& v : tutte.voci())
            ids << v.id;
        QCOMPARE(ids, (QStringList{"q.Azantoria.2", "q.Azantoria.6", "c.1", "q.Azantoria.1"}));
        const AnalisiDomande classificazione(
            r, domande::esercizi().indexOf("Classificazione delle attività"));
        QCOMPARE(classificazione.voci().size(), 1);
        QCOMPARE(classificazione.voci().at(0).id, "c.1");
        QCOMPARE(classificazione.voci().at(0).voce.testo, "Professoressa universitaria");
        QCOMPARE(classificazione.voci().at(0).voce.rispostaGiusta, "settore terziario");
    }

    // The wrong answer most given, in words, where the pupil chose; ties by name.
    void erroreFrequente_data() {
        QTest::addColumn<QStringList>("risposte");
        QTest::addColumn<QString>("errore");
        QTest::addColumn<int>("volte");
        QTest::newRow("sector") << QStringList{"A c.1 -1", "B c.1 -2", "C c.1 -2", "D c.1 +3"}
                                << "settore secondario" << 2;
        QTest::newRow("tie by name")
            << QStringList{"A c.1 -2", "B c.1 -1"} << "settore primario" << 1;
        QTest::newRow("protagonist") << QStringList{"A p.1 -8", "B p.1 -"} << "Stato" << 1;
        QTest::newRow("statistics")
            << QStringList{"A s.suppoppil.1 -Cina", "B s.suppoppil.1 -Cina"} << "Cina" << 2;
        QTest::newRow("no choice in a statement")
            << QStringList{"A q.Azantoria.1 -F", "B q.Azantoria.1 -F"} << "" << 0;
    }
    void erroreFrequente() {
        QFETCH(QStringList, risposte);
        QFETCH(QString, errore);
        QFETCH(int, volte);
        const RisposteClasse r = classe(risposte);
        const AnalisiDomande analisi(r);
        QCOMPARE(analisi.voci().at(0).erroreFrequente, errore);
        QCOMPARE(analisi.voci().at(0).volteErrore, volte);
    }

    // The pupils on show only: the others' answers count nowhere, neither in the totals.
    void soloAlunni() {
        const RisposteClasse r = classe(Quattro);
        const AnalisiDomande analisi(r, -1, QSet<QString>{"A", "C"});
        const AnalisiVoce* uno = trova(analisi, "q.Azantoria.1");
        const AnalisiVoce* due = trova(analisi, "q.Azantoria.2");
        QVERIFY(uno && due);
        QCOMPARE(uno->risposte, 2);
        QCOMPARE(uno->facilita, 1.0);
        QCOMPARE(*uno->discriminazione, 0.0);
        QCOMPARE(*due->discriminazione, 1.0);
        QCOMPARE(analisi.sbagliate(0), QStringList{"C"});
    }

    void alunniCheSbagliano() {
        const RisposteClasse r = classe(Quattro + QStringList{"A q.Azantoria.2 - @0"});
        const AnalisiDomande analisi(r);
        QCOMPARE(analisi.voci().at(0).id, "q.Azantoria.2");
        // A's older wrong answer does not count.
        QCOMPARE(analisi.sbagliate(0), (QStringList{"C", "D"}));
        QCOMPARE(analisi.sbagliate(99), QStringList());
    }

    void conoscenzeEComprensione() {
        const RisposteClasse r = classe(Quattro + QStringList{"A c.1 +"});
        const TipiAffermazioni t = AnalisiDomande(r).tipi();
        QCOMPARE(t.risposteConoscenza, 8);
        QCOMPARE(t.giusteConoscenza, 5);
        QCOMPARE(t.risposteComprensione, 4);
        QCOMPARE(t.giusteComprensione, 2);
    }
};

QTEST_GUILESS_MAIN(TestAnalisiDomande)
#include "tst_analisidomande.moc"
