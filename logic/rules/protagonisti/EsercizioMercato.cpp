#include "rules/protagonisti/EsercizioMercato.h"

#include "archive/PreferenzeAlunno.h"
#include "archive/ResultsArchive.h"
#include "data/Protagonisti.h"
#include "rules/CampiGruppo.h"
#include "rules/Percentuale.h"
#include "services/Services.h"

EsercizioMercato::EsercizioMercato(Random& random, ResultsArchive& archive,
                                   PreferenzeAlunni& preferenze, const QString& nomeAlunno)
    : random_(random)
    , archive_(archive)
    , preferenze_(preferenze)
    , nomeAlunno_(nomeAlunno) {}

void EsercizioMercato::prepara() {
    attesa_ = QStringLiteral("qwerty");
    orologio_.nascondiStopGo();
    orologio_.ferma();
    testo_ = QString::fromUtf8(Affermazioni[Esempio - 1].testo);
}

void EsercizioMercato::Label4_Click() {
    attesa_.clear();
    orologio_.setPosizione(Inizio);
    scelta_ = 0;
    opaque_.fill(false);
    label4Visible_ = false;
    orologio_.offriStop();
    Preparatutto();
}

void EsercizioMercato::Label1_MouseDown(int index) {
    opaque_.at(index) = true;
}

void EsercizioMercato::Label1_MouseUp(int index) {
    opaque_.at(index) = false;
}

void EsercizioMercato::Label1_Click(int index) {
    if (!protagonistsEnabled() || index < 0 || index >= Protagonisti)
        return;
    orologio_.ferma();
    orologio_.cancellaBarra();
    orologio_.setPosizione(1300);
    scelta_ = index;
    Correzione();
}

void EsercizioMercato::ImageSTOP_Click() {
    orologio_.pausa();
}

void EsercizioMercato::ImageGO_Click() {
    orologio_.riprendi();
}

void EsercizioMercato::Timer1_Timer() {
    if (!avviato() || orologio_.tick() != OrologioEsercizio::Tick::Scaduto)
        return;
    orologio_.ferma();
    ++sbagliate_;
    Registra();
    orologio_.cancellaBarra();
}

void EsercizioMercato::Naviga() {
    attesa_.clear();
    orologio_.setPosizione(Inizio);
    scelta_ = 0;
    orologio_.offriStop();
    opaque_.fill(false);
    label4Visible_ = false;
    Preparatutto();
    orologio_.ferma();
}

void EsercizioMercato::Preparatutto() {
    for (int i = 1; i < Slot; ++i) {
        const bool filled = i <= static_cast<int>(Affermazioni.size());
        testi_[i] = filled ? QString::fromUtf8(Affermazioni[i - 1].testo) : QString();
        risposte_[i] = filled ? Affermazioni[i - 1].risposta : 0;
    }
    disegna();
}

void EsercizioMercato::disegna() {
    const int count = static_cast<int>(Affermazioni.size());
    do
        numero_ = random_.upTo(count);
    while (numero_ == precedente_);
    precedente_ = numero_;
    testo_ = testi_[numero_];
    orologio_.setTempo(preferenze_.leggi(nomeAlunno_).tempo);
    orologio_.riparti();
    orologio_.avvia();
}

void EsercizioMercato::Correzione() {
    if (risposte_[numero_] == scelta_ + 1)
        ++giuste_;
    else
        ++sbagliate_;
    orologio_.offriStop();
    Registra();
}

void EsercizioMercato::Registra() {
    // Recorded from the first answer, so a run of wrong answers replaces an older, better score.
    if (nomeAlunno_.isEmpty())
        return;
    const CampiGruppo campi = campiGruppo("sistema");
    // A refused result is told by the archive the screens hold; its time mark is best effort.
    (void)archive_.record(
        nomeAlunno_, campi.valori(giuste_, sbagliate_, percentuale(giuste_, giuste_ + sbagliate_)),
        {campi.data});
    (void)preferenze_.segnaRisultato(nomeAlunno_, EsercizioATempo::Protagonisti, orologio_.tempo());
    Preparatutto();
}
