/*
 * Keeps track of the table and graph on show and builds chart data from the table's rows. Table 8
 * shows one row at a time as four values under four fixed labels. A table with one series steps
 * through its value columns, one per graph, and a table with more series shows all of them in one
 * chart.
 */
#include "rules/statistiche/Grafici.h"

#include "rules/statistiche/TestiTabella.h"

namespace statistica {

namespace {
constexpr int TabellaVerifica = 8;
const char* const Paesi[4] = {"AAA", "BBB", "CCC", "DDD"};
} // namespace

void Grafici::carica(int numTabella) {
    numTabella_ = numTabella;
    graficoCorrente_ = 1;
    descrittoreCorrente_ = 1;
}

bool Grafici::haAltriGrafici() const {
    return tabella(numTabella_).numSerie == 1;
}

// Table 8 cycles through its rows and other tables through their graphs: with three graphs the
// order is 1, 2, 3, 1.
void Grafici::altroGrafico() {
    if (!haAltriGrafici())
        return;
    if (numTabella_ == TabellaVerifica) {
        if (++descrittoreCorrente_ > tabella(numTabella_).numRighe)
            descrittoreCorrente_ = 1;
        return;
    }
    if (++graficoCorrente_ > tabella(numTabella_).numGrafici)
        graficoCorrente_ = 1;
}

ChartData Grafici::grafico() const {
    const Tabella& t = tabella(numTabella_);
    ChartData d;
    if (numTabella_ == TabellaVerifica) {
        const Riga& r = t.righe[descrittoreCorrente_ - 1];
        d.title = testo(t.titoli[descrittoreCorrente_ - 1]);
        d.series.append({r.valori[0], r.valori[1], r.valori[2], r.valori[3]});
        for (const char* paese : Paesi)
            d.labels << testo(paese);
        return d;
    }
    d.kind = t.tipoGrafico == TipoGrafico::Torta ? ChartData::Kind::Pie : ChartData::Kind::Bars;
    for (int i = 0; i < t.numRighe; ++i)
        d.labels << testo(t.righe[i].voce);
    if (t.numSerie == 1) {
        d.title = testo(t.titoli[graficoCorrente_ - 1]);
        QList<double> valori;
        for (int i = 0; i < t.numRighe; ++i)
            valori << t.righe[i].valori[graficoCorrente_ - 1];
        d.series.append(valori);
    } else {
        d.title = testo(t.titoli[0]);
        for (int s = 0; s < t.numSerie; ++s) {
            QList<double> valori;
            for (int i = 0; i < t.numRighe; ++i)
                valori << t.righe[i].valori[s];
            d.series.append(valori);
            // Series s is named from column s + 1, since column 0 holds the row labels.
            d.seriesNames << testo(t.colonne[s + 1].titolo);
        }
    }
    return d;
}

} // namespace statistica
