/*
 * Runs the statistics exercise one question at a time. carica copies a table's questions and
 * solutions into 1-based slots and starts a new attempt with a fresh key and zeroed table counts.
 * The answer setters write risposta_ only while their control is enabled. avanti judges the answer
 * by exact text, adds it to the reading or interpretation score, appends it to giro_, moves on and
 * passes everything to registra for the archive. Loading a table leaves the two Punteggio totals
 * as they are, so they run across tables.
 */
#include "rules/statistiche/Esercizio.h"

#include "archive/ResultsArchive.h"
#include "archive/Risposte.h"
#include "rules/CampiGruppo.h"
#include "rules/Percentuale.h"
#include "rules/ripasso/Voci.h"
#include "rules/statistiche/TestiTabella.h"

#include <QUuid>

namespace statistica {

namespace {
const QString Si = QStringLiteral("sì");
const QString No = QStringLiteral("no");
} // namespace

Tipo tipoDomanda(const QString& domanda) {
    return domanda.right(3) == QLatin1String("(L)") ? Tipo::Lettura : Tipo::Interpretazione;
}

Esercizio::Esercizio(ResultsArchive& archive, const QString& nomeAlunno)
    : archive_(archive)
    , nomeAlunno_(nomeAlunno) {}

void Esercizio::prepara() {
    numDomanda_ = 1;
    numTabella_ = 1;
    carica(1);
}

void Esercizio::scegliEsercizio(int indice) {
    numTabella_ = indice + 1;
    // Both controls are enabled before carica because carica disables one of them;
    // domandaAbilitata_ comes back on after the last question of an earlier run turned it off.
    grigliaAbilitata_ = true;
    siNoAbilitati_ = true;
    carica(numTabella_);
    domandaAbilitata_ = true;
}

void Esercizio::carica(int numTabella) {
    const Tabella& t = tabella(numTabella);
    numDomanda_ = 1;
    chiave_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    giusteTabella_ = 0;
    risposteTabella_ = 0;
    giro_.clear();
    // Tables 1 to 7 start with a question answered in the grid, table 8 with "sì" or "no".
    if (t.rigaUnita)
        siNoAbilitati_ = false;
    else
        grigliaAbilitata_ = false;
    totDomande_ = t.totDomande;
    for (int k = 1; k <= totDomande_; ++k) {
        domande_[static_cast<size_t>(k)] = testo(t.domande[k - 1].testo);
        soluzioni_[static_cast<size_t>(k)] = testo(t.domande[k - 1].soluzione);
    }
    // Clearing the slot after the last question keeps avanti from reading a question or solution
    // left there by an earlier, longer table.
    if (t.svuotaSlotSeguente) {
        domande_[static_cast<size_t>(totDomande_ + 1)].clear();
        soluzioni_[static_cast<size_t>(totDomande_ + 1)].clear();
    }
    testoTotaleDomande_ = QString::number(totDomande_);
    testoNumeroDomanda_ = QString::number(numDomanda_);
    domandaInCorso_ = domande_[1];
    istruzioni_ = testo(t.info);
    risposta_.clear();
}

void Esercizio::scegliCella(const QString& testoCella) {
    if (grigliaAbilitata_)
        risposta_ = testoCella;
}

void Esercizio::rispondiSi() {
    if (siNoAbilitati_)
        risposta_ = Si;
}

void Esercizio::rispondiNo() {
    if (siNoAbilitati_)
        risposta_ = No;
}

Esercizio::Esito Esercizio::avanti() {
    if (!domandaAbilitata_)
        return Esito::NessunaRisposta;
    if (risposta_.isEmpty())
        return Esito::RispostaMancante;
    grigliaAbilitata_ = true;
    siNoAbilitati_ = true;

    const size_t k = static_cast<size_t>(numDomanda_);
    const bool giusta = risposta_ == soluzioni_[k];
    Punteggio& p = tipoDomanda(domande_[k]) == Tipo::Lettura ? lettura_ : interpretazione_;
    if (giusta)
        ++p.giuste;
    ++p.risposte;
    giusteTabella_ += giusta ? 1 : 0;
    ++risposteTabella_;
    const Risposta data{voci::statistica(tabella(numTabella_).procedura, numDomanda_),
                        risposta_,
                        giusta,
                        {},
                        {},
                        {}};
    giro_ << data;

    numDomanda_ += 1;
    const size_t next = k + 1;
    domandaInCorso_ = domande_[next];
    risposta_.clear();
    testoTotaleDomande_ = QString::number(totDomande_);
    testoNumeroDomanda_ = QString::number(numDomanda_);
    // The next solution picks the control: a "sì" or "no" solution leaves only the yes/no buttons,
    // and any other, including an empty slot past the end, leaves only the grid.
    if (soluzioni_[next] != No && soluzioni_[next] != Si)
        siNoAbilitati_ = false;
    else
        grigliaAbilitata_ = false;
    // After the tenth answer of ten, numDomanda_ is 11. The counter then shows "10", further
    // presses return NessunaRisposta, and the question number goes back to 1.
    if (numDomanda_ == totDomande_ + 1) {
        testoNumeroDomanda_ = QString::number(totDomande_);
        domandaAbilitata_ = false;
        domandaInCorso_.clear();
        risposta_.clear();
        istruzioni_.clear();
        numDomanda_ = 1;
    }
    registra(data);
    return giusta ? Esito::Giusta : Esito::Sbagliata;
}

void Esercizio::registra(const Risposta& risposta) {
    const int giuLE = lettura_.giuste;
    const int sbLE = lettura_.sbagliate();
    const int giuINT = interpretazione_.giuste;
    const int sbINT = interpretazione_.sbagliate();
    // Every record carries the cumulative totals of both kinds, this table's counts and the one
    // answer just judged, all under chiave_, so the records of one table attempt share a key.
    const CampiGruppo lettura = campiGruppo("geodaticon");
    const CampiGruppo interpretazione = campiGruppo("geodaticomp");
    // A refused result is told to the pupil by the archive the screens hold.
    (void)archive_.recordAttempt(
        nomeAlunno_,
        lettura.valori(giuLE, sbLE, int(percentuale(giuLE, giuLE + sbLE))) +
            interpretazione.valori(giuINT, sbINT, int(percentuale(giuINT, giuINT + sbINT))),
        {lettura.data, interpretazione.data},
        {QString::fromLatin1(voci::Statistiche),
         giusteTabella_,
         risposteTabella_,
         {risposta},
         chiave_});
}

} // namespace statistica
