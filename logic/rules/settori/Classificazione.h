// The rules of the sector classification game, apart from its widgets: one item at a time,
// drawn at random but never the one just shown; a clock that counts a wrong answer when the
// item's time runs out; the scoring of a click, recorded after every answer; the
// start prompt, the pause, and the stop when the pupil leaves the screen.
#pragma once

#include "archive/Risposte.h"
#include "rules/OrologioEsercizio.h"

#include <QString>

class PreferenzeAlunni;
class Random;
class ResultsArchive;

class Classificazione {
public:
    // An item's time, in ticks of the clock: the 76th tick times out.
    static constexpr int TickPerVoce = 75;
    static constexpr int IntervalloMs = 150;

    enum class Stato {
        Attesa,  // the start prompt has not been clicked yet
        InCorso, // the clock runs (or will, once the first answer restarts it)
        Pausa,   // stopped with STOP; GO resumes, an answer scores and resumes
        Fuori    // stopped by a navigation button until the screen is shown again
    };

    // nomeAlunno is read at every recording: the pupil registered for this run. Each item gets
    // the time the pupil's preferences give, and each recording marks the time it was given.
    Classificazione(Random& random, ResultsArchive& archive, PreferenzeAlunni& preferenze,
                    const QString& nomeAlunno);

    // The first item behind the start prompt, when the screen is first used.
    void prepara();
    // The screen is shown again: a new item, unless the pupil has not started yet.
    void riprendi();
    // The pupil clicked the start prompt.
    void inizia();
    // The pupil chose a sector: 1 primary, 2 secondary, 3 tertiary. Ignored while the sectors
    // cannot be chosen.
    void scegliSettore(int settore);
    // STOP and GO.
    void pausa();
    void via();
    // A tick of the clock.
    void passaTempo();
    // What every navigation button does before it leaves the screen.
    void fermaGioco();

    Stato stato() const;
    // The item on show, 1 to 80, and the one shown before it (0 before the second draw).
    int numero() const { return numero_; }
    int precedente() const { return precedente_; }
    QString testo() const;
    int rispostaGiusta() const;
    int giuste() const { return giuste_; }
    qint16 sbagliate() const { return sbagliate_; }
    // The time gone on the item, and that shown by the red bar (none since it was cleared).
    TempoTrascorso trascorso() const { return orologio_.trascorso(); }
    std::optional<TempoTrascorso> barra() const { return orologio_.barra(); }
    TempoDisteso tempo() const { return orologio_.tempo(); }

    bool orologioAttivo() const { return orologio_.attivo(); }
    bool stopVisibile() const { return orologio_.stopVisibile(); }
    bool goVisibile() const { return orologio_.goVisibile(); }
    bool settoriAbilitati() const { return settoriAbilitati_; }
    bool avvioVisibile() const { return avvioVisibile_; }
    // The answers of this run, oldest first: what "Rivedi gli errori" looks back on.
    const QList<Risposta>& risposteDelGiro() const { return giro_; }

private:
    enum class Fase { Attesa, Avviata };
    bool inAttesa() const { return fase_ == Fase::Attesa; }

    // The clock set for the pupil and started on a new item.
    void nuovaVoce();
    void estrai();
    void correggi(TempoTrascorso preso);
    // Writes the running totals with the answer just given (none when the time ran out) and the
    // time it took; false when there is no pupil to write them for.
    bool registra(int settoreDato, TempoTrascorso preso);

    Random& random_;
    ResultsArchive& archive_;
    PreferenzeAlunni& preferenze_;
    const QString& nomeAlunno_;

    // The run's attempt, whose score every recording brings up to date.
    QString chiave_;
    QList<Risposta> giro_;
    int numero_ = 0;
    int precedente_ = 0;
    int settore_ = 0;
    int giuste_ = 0;
    qint16 sbagliate_ = 0;
    OrologioEsercizio orologio_{TickPerVoce};
    Fase fase_ = Fase::Avviata;
    bool fuori_ = false;

    bool settoriAbilitati_ = false;
    bool avvioVisibile_ = true;
};
