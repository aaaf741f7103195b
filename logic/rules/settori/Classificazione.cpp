#include "rules/settori/Classificazione.h"

#include "archive/PreferenzeAlunno.h"
#include "archive/ResultsArchive.h"
#include "archive/Risposte.h"
#include "data/Mestieri.h"
#include "rules/CampiGruppo.h"
#include "rules/Percentuale.h"
#include "rules/ripasso/Voci.h"
#include "services/Services.h"

#include <QUuid>

Classificazione::Classificazione(Random& random, ResultsArchive& archive,
                                 PreferenzeAlunni& preferenze, const QString& nomeAlunno)
    : random_(random)
    , archive_(archive)
    , preferenze_(preferenze)
    , nomeAlunno_(nomeAlunno) {}

void Classificazione::prepara() {
    chiave_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    giro_.clear();
    giuste_ = 0;
    settoriAbilitati_ = false;
    orologio_.nascondiStopGo();
    orologio_.setTrascorso(0);
    fase_ = Fase::Attesa;
    // The first item already stands behind the start prompt; the clock ticks but does nothing.
    nuovaVoce();
}

void Classificazione::riprendi() {
    fuori_ = false;
    if (!inAttesa())
        nuovaVoce();
}

void Classificazione::inizia() {
    if (!avvioVisibile_)
        return;
    avvioVisibile_ = false;
    fase_ = Fase::Avviata;
    settoriAbilitati_ = true;
    orologio_.offriStop();
}

void Classificazione::scegliSettore(int settore) {
    if (!settoriAbilitati_ || settore < 1 || settore > 3)
        return;
    const TempoTrascorso preso = orologio_.trascorso();
    orologio_.riparti();
    settore_ = settore;
    correggi(preso);
}

void Classificazione::pausa() {
    if (orologio_.stopVisibile())
        orologio_.pausa();
}

void Classificazione::via() {
    if (orologio_.goVisibile())
        orologio_.riprendi();
}

void Classificazione::passaTempo() {
    if (inAttesa() || orologio_.tick() != OrologioEsercizio::Tick::Scaduto)
        return;
    const TempoTrascorso preso = orologio_.trascorso();
    orologio_.setTrascorso(0);
    orologio_.ferma();
    ++sbagliate_;
    // Recorded at once, or a pupil who lets the last items run out would keep a better score.
    registra(0, preso);
    orologio_.cancellaBarra();
    nuovaVoce();
}

void Classificazione::fermaGioco() {
    // The bar is wiped with its position, so a return does not show a bar the clock has lost.
    orologio_.riparti();
    orologio_.ferma();
    orologio_.offriStop();
    fuori_ = true;
}

Classificazione::Stato Classificazione::stato() const {
    if (fuori_)
        return Stato::Fuori;
    if (inAttesa())
        return Stato::Attesa;
    return orologio_.goVisibile() ? Stato::Pausa : Stato::InCorso;
}

QString Classificazione::testo() const {
    if (numero_ < 1 || numero_ > Mestieri::Conteggio)
        return QString();
    return QString::fromUtf8(Mestieri::Voci[numero_ - 1].testo);
}

int Classificazione::rispostaGiusta() const {
    if (numero_ < 1 || numero_ > Mestieri::Conteggio)
        return 0;
    return Mestieri::Voci[numero_ - 1].settore;
}

void Classificazione::nuovaVoce() {
    orologio_.setTempo(preferenze_.leggi(nomeAlunno_).tempo);
    orologio_.avvia();
    estrai();
}

void Classificazione::estrai() {
    // A generator stuck on one value (a scripted one) must not hang the game: after many
    // equal draws the next item in the table is taken instead.
    for (int tentativi = 0;; ++tentativi) {
        numero_ = qBound(1, random_.upTo(Mestieri::Conteggio), int(Mestieri::Conteggio));
        if (numero_ != precedente_)
            break;
        if (tentativi == 1000) {
            numero_ = precedente_ % Mestieri::Conteggio + 1;
            break;
        }
    }
    precedente_ = numero_;
}

void Classificazione::correggi(TempoTrascorso preso) {
    if (settore_ == rispostaGiusta())
        ++giuste_;
    else
        ++sbagliate_;
    // An answer given while paused resumes the game.
    orologio_.offriStop();

    // Without a registered pupil there is no row to write to, and the item stays on show.
    if (registra(settore_, preso))
        nuovaVoce();
}

bool Classificazione::registra(int settoreDato, TempoTrascorso preso) {
    if (nomeAlunno_.isEmpty())
        return false;
    const CampiGruppo campi = campiGruppo("classi");
    const Risposta risposta{
        voci::classificazione(numero_),  settoreDato ? QString::number(settoreDato) : QString(),
        settoreDato == rispostaGiusta(), millisecondi(preso, orologio_.tempo(), IntervalloMs),
        fattoreTempo(orologio_.tempo()), {}};
    giro_ << risposta;
    const Tentativo tentativo{QString::fromLatin1(voci::Classificazione),
                              giuste_,
                              giuste_ + sbagliate_,
                              {risposta},
                              chiave_};
    // A refused result is told by the archive the screens hold; its time mark is best effort.
    (void)archive_.recordAttempt(
        nomeAlunno_, campi.valori(giuste_, sbagliate_, percentuale(giuste_, giuste_ + sbagliate_)),
        {campi.data}, tentativo);
    (void)preferenze_.segnaRisultato(nomeAlunno_, EsercizioATempo::Classificazione,
                                     orologio_.tempo());
    return true;
}
