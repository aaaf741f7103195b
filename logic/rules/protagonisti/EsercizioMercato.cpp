/*
 * Runs the protagonists exercise as a small state machine. inizia starts a run with a fresh key.
 * Every draw refills the statement table and restarts the clock with the pupil's time. Each click
 * or time-out is scored and recorded through registra, then the next statement is drawn. The clock
 * object owns timing and button visibility; this class drives it and keeps the counters.
 */
#include "rules/protagonisti/EsercizioMercato.h"

#include "archive/PreferenzeAlunno.h"
#include "archive/ResultsArchive.h"
#include "archive/Risposte.h"
#include "data/Protagonisti.h"
#include "rules/CampiGruppo.h"
#include "rules/Percentuale.h"
#include "rules/ripasso/Voci.h"
#include "services/Services.h"

#include <QUuid>

EsercizioMercato::EsercizioMercato(Random& random, ResultsArchive& archive,
                                   PreferenzeAlunni& preferenze, const QString& nomeAlunno)
    : random_(random)
    , archive_(archive)
    , preferenze_(preferenze)
    , nomeAlunno_(nomeAlunno) {}

void EsercizioMercato::prepara() {
    fase_ = Fase::Attesa;
    orologio_.nascondiStopGo();
    orologio_.ferma();
    testo_ = QString::fromUtf8(Affermazioni[Esempio - 1].testo);
}

void EsercizioMercato::inizia() {
    // A new key per run, so every recording of this run updates the same attempt in the archive.
    chiave_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    giro_.clear();
    fase_ = Fase::Avviato;
    orologio_.setTrascorso(0);
    scelta_ = 0;
    premuti_.fill(false);
    avvioVisibile_ = false;
    orologio_.offriStop();
    nuovaAffermazione();
}

void EsercizioMercato::premiProtagonista(int index) {
    // at() throws for an index outside the protagonists.
    premuti_.at(index) = true;
}

void EsercizioMercato::rilasciaProtagonista(int index) {
    premuti_.at(index) = false;
}

void EsercizioMercato::scegliProtagonista(int index) {
    if (!protagonistiAbilitati() || index < 0 || index >= Protagonisti)
        return;
    // The elapsed time is taken before the clock is stopped, because setTrascorso overwrites it.
    const TempoTrascorso preso = orologio_.trascorso();
    orologio_.ferma();
    orologio_.cancellaBarra();
    orologio_.setTrascorso(DopoRisposta);
    scelta_ = index;
    correggi(preso);
}

void EsercizioMercato::pausa() {
    orologio_.pausa();
}

void EsercizioMercato::via() {
    orologio_.riprendi();
}

void EsercizioMercato::passaTempo() {
    // Only the tick that reports Scaduto counts, and it scores a wrong answer.
    if (!avviato() || orologio_.tick() != OrologioEsercizio::Tick::Scaduto)
        return;
    orologio_.ferma();
    ++sbagliate_;
    registra(0, orologio_.trascorso());
    orologio_.cancellaBarra();
}

void EsercizioMercato::lascia() {
    fase_ = Fase::Avviato;
    orologio_.setTrascorso(0);
    scelta_ = 0;
    orologio_.offriStop();
    premuti_.fill(false);
    avvioVisibile_ = false;
    nuovaAffermazione();
    // estrai starts the clock, so it is stopped again to leave the fresh statement waiting.
    orologio_.ferma();
}

void EsercizioMercato::nuovaAffermazione() {
    for (int i = 1; i < Slot; ++i) {
        // Slots 1 up to the number of statements hold them in order, later slots are empty with
        // answer 0, and slot 0 is never written.
        const bool filled = i <= static_cast<int>(Affermazioni.size());
        testi_[i] = filled ? QString::fromUtf8(Affermazioni[i - 1].testo) : QString();
        risposte_[i] = filled ? Affermazioni[i - 1].risposta : 0;
    }
    estrai();
}

void EsercizioMercato::estrai() {
    const int count = static_cast<int>(Affermazioni.size());
    // Redraws until the number differs from the previous one, so the same statement never shows
    // twice in a row.
    do
        numero_ = random_.upTo(count);
    while (numero_ == precedente_);
    precedente_ = numero_;
    testo_ = testi_[numero_];
    // The time is read from the pupil's preferences at each draw, so a change applies from the
    // next statement.
    orologio_.setTempo(preferenze_.leggi(nomeAlunno_).tempo);
    orologio_.riparti();
    orologio_.avvia();
}

void EsercizioMercato::correggi(TempoTrascorso preso) {
    // Stored answers are 1-based protagonists, while scelta_ is a 0-based index.
    if (risposte_[numero_] == scelta_ + 1)
        ++giuste_;
    else
        ++sbagliate_;
    orologio_.offriStop();
    registra(scelta_ + 1, preso);
}

void EsercizioMercato::registra(int dato, TempoTrascorso preso) {
    // Recorded from the first answer, so a run of wrong answers replaces an older, better score.
    if (nomeAlunno_.isEmpty())
        return;
    const CampiGruppo campi = campiGruppo("sistema");
    const Risposta risposta{
        voci::protagonisti(numero_),     dato ? QString::number(dato) : QString(),
        dato == risposte_[numero_],      millisecondi(preso, orologio_.tempo(), Intervallo),
        fattoreTempo(orologio_.tempo()), {}};
    giro_ << risposta;
    const Tentativo tentativo{QString::fromLatin1(voci::Protagonisti),
                              giuste_,
                              giuste_ + sbagliate_,
                              {risposta},
                              chiave_};
    // A refused result is told by the archive the screens hold; its time mark is best effort.
    (void)archive_.recordAttempt(
        nomeAlunno_, campi.valori(giuste_, sbagliate_, percentuale(giuste_, giuste_ + sbagliate_)),
        {campi.data}, tentativo);
    (void)preferenze_.segnaRisultato(nomeAlunno_, EsercizioATempo::Protagonisti, orologio_.tempo());
    nuovaAffermazione();
}
