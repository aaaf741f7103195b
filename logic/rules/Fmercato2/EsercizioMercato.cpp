/*
 * Runs a timed drill in which the pupil names the protagonist of each statement, keeping the
 * screen's state in fields that a view reads. Label4_Click or Naviga start a round through
 * Preparatutto, which loads the statements and lets disegna pick one at random and start the
 * clock. Timer1_Timer advances the bar until the time runs out, while a click on a protagonist
 * stops the clock and goes through Correzione. Both outcomes end in Registra, which stores the
 * score and draws the next statement.
 */
#include "rules/Fmercato2/EsercizioMercato.h"

#include "archive/ResultsArchive.h"
#include "data/Protagonisti.h"
#include "rules/Percentuale.h"
#include "services/Services.h"

EsercizioMercato::EsercizioMercato(Random& random, ResultsArchive& archive,
                                   const QString& nomeAlunno)
    : random_(random)
    , archive_(archive)
    , nomeAlunno_(nomeAlunno) {}

void EsercizioMercato::Form_Load() {
    // This marker makes Timer1_Timer ignore every tick until Label4_Click or Naviga clears it.
    attesa_ = QStringLiteral("qwerty");
    goVisible_ = false;
    stopVisible_ = false;
    timerEnabled_ = false;
    testo_ = QString::fromUtf8(Affermazioni[Esempio - 1].testo);
}

void EsercizioMercato::Label4_Click() {
    attesa_.clear();
    posTempo_ = Inizio;
    scelta_ = 0;
    opaque_.fill(false);
    label4Visible_ = false;
    goVisible_ = false;
    stopVisible_ = true;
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
    timerEnabled_ = false;
    barra_ = 0;
    posTempo_ = 1300;
    scelta_ = index;
    Correzione();
}

void EsercizioMercato::ImageSTOP_Click() {
    goVisible_ = true;
    stopVisible_ = false;
    timerEnabled_ = false;
}

void EsercizioMercato::ImageGO_Click() {
    goVisible_ = false;
    stopVisible_ = true;
    timerEnabled_ = true;
}

void EsercizioMercato::Timer1_Timer() {
    if (!timerEnabled_ || attesa_ == QLatin1String("qwerty"))
        return;
    posTempo_ = static_cast<qint16>(posTempo_ + Passo);
    if (posTempo_ <= Fine) {
        barra_ = posTempo_;
        return;
    }
    // A time-out counts as a wrong answer.
    timerEnabled_ = false;
    ++sbagliate_;
    Registra();
    barra_ = 0;
}

void EsercizioMercato::Naviga() {
    attesa_.clear();
    posTempo_ = Inizio;
    scelta_ = 0;
    goVisible_ = false;
    stopVisible_ = true;
    opaque_.fill(false);
    label4Visible_ = false;
    Preparatutto();
    // disegna, called through Preparatutto, turns the timer on, so it is turned off after the
    // call: the statement is shown, but the clock waits for GO.
    timerEnabled_ = false;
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
    barra_ = 0;
    posTempo_ = Inizio;
    timerEnabled_ = true;
}

void EsercizioMercato::Correzione() {
    // Stored answers count from 1 while the clicked index counts from 0, hence the + 1.
    if (risposte_[numero_] == scelta_ + 1)
        ++giuste_;
    else
        ++sbagliate_;
    goVisible_ = false;
    stopVisible_ = true;
    Registra();
}

void EsercizioMercato::Registra() {
    // Recorded from the first answer, so a run of wrong answers replaces an older, better score.
    if (nomeAlunno_.isEmpty())
        return;
    archive_.record(nomeAlunno_,
                    {{QStringLiteral("sistemagiu"), giuste_},
                     {QStringLiteral("sistemasb"), sbagliate_},
                     {QStringLiteral("sistema%"), percentuale(giuste_, giuste_ + sbagliate_)}},
                    {QStringLiteral("sistemadata")});
    Preparatutto();
}
