// The protagonists exercise: a statement drawn at random, a clock that ticks every 150 ms,
// the pupil's click scored against the statement's protagonist, and the running totals written
// to the archive after every answer and time-out. The screen only shows this state.
#pragma once

#include "archive/Risposte.h"
#include "rules/OrologioEsercizio.h"

#include <QString>

#include <array>

class PreferenzeAlunni;
class Random;
class ResultsArchive;

class EsercizioMercato {
public:
    static constexpr int Protagonisti = 8;
    static constexpr int Slot = 101;
    // A statement's time, in quarters of a tick of the clock: 147 and 3/4 ticks, so the 148th
    // tick times out.
    static constexpr int QuartiPerAffermazione = 591;
    static constexpr int Intervallo = 150; // ms
    // What the statement box shows before the first draw: statement 14, as an example.
    static constexpr int Esempio = 14;

    // nomeAlunno is read at each recording: the pupil registered in the session. Each statement
    // gets the time the pupil's preferences give, and each recording marks the time it was given.
    EsercizioMercato(Random& random, ResultsArchive& archive, PreferenzeAlunni& preferenze,
                     const QString& nomeAlunno);

    // The example behind the start prompt, when the screen is first used.
    void prepara();
    // The pupil clicked the start prompt.
    void inizia();
    // The pupil chose protagonist index (0 to 7) for the statement on show.
    void scegliProtagonista(int index);
    // The pupil holds a protagonist down, and lets it go.
    void premiProtagonista(int index);
    void rilasciaProtagonista(int index);
    // STOP and GO.
    void pausa();
    void via();
    // A tick of the clock.
    void passaTempo();
    // The pupil leaves by a button: a fresh statement waits, the clock stopped.
    void lascia();
    // The main menu and the results screen start the clock when they hand over.
    void riavviaOrologio() { orologio_.avvia(); }

    // The statement table as filled for each statement (slots 0 to 100; 48 to 50 empty).
    const std::array<QString, Slot>& testi() const { return testi_; }
    const std::array<qint16, Slot>& risposte() const { return risposte_; }

    int numero() const { return numero_; }
    int precedente() const { return precedente_; }
    int giuste() const { return giuste_; }
    int sbagliate() const { return sbagliate_; }
    // The time gone on the statement, and that shown by the red bar (none while nothing is).
    TempoTrascorso trascorso() const { return orologio_.trascorso(); }
    std::optional<TempoTrascorso> barra() const { return orologio_.barra(); }
    TempoDisteso tempo() const { return orologio_.tempo(); }
    bool avviato() const { return fase_ == Fase::Avviato; }

    QString testo() const { return testo_; }
    bool orologioAttivo() const { return orologio_.attivo(); }
    bool goVisibile() const { return orologio_.goVisibile(); }
    bool stopVisibile() const { return orologio_.stopVisibile(); }
    bool avvioVisibile() const { return avvioVisibile_; }
    // The answers of this run, oldest first: what "Rivedi gli errori" looks back on.
    const QList<Risposta>& risposteDelGiro() const { return giro_; }
    // The protagonists answer whenever the exercise has started.
    bool protagonistiAbilitati() const { return avviato(); }
    bool protagonistaPremuto(int index) const { return premuti_.at(index); }

private:
    enum class Fase { Attesa, Avviato };
    // Where an answer puts the clock, in quarters of a tick: before the start, until the next
    // statement starts it again (none follows without a pupil).
    static constexpr int DopoRisposta = -25;

    // Fills the statement table and draws the next statement.
    void nuovaAffermazione();
    void estrai();
    void correggi(TempoTrascorso preso);
    // Writes the running totals with the protagonist chosen (0 when the time ran out) and the
    // time the answer took.
    void registra(int dato, TempoTrascorso preso);

    Random& random_;
    ResultsArchive& archive_;
    PreferenzeAlunni& preferenze_;
    const QString& nomeAlunno_;

    std::array<QString, Slot> testi_{};
    std::array<qint16, Slot> risposte_{};
    // The run's attempt, whose score every recording brings up to date.
    QString chiave_;
    QList<Risposta> giro_;
    int numero_ = 0;
    int precedente_ = 0;
    int scelta_ = 0;
    int giuste_ = 0;
    int sbagliate_ = 0;
    OrologioEsercizio orologio_{QuartiPerAffermazione, 4};
    Fase fase_ = Fase::Attesa;
    QString testo_;
    bool avvioVisibile_ = true;
    std::array<bool, Protagonisti> premuti_{};
};
