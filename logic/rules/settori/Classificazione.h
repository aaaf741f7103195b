// The rules of the sector classification game, apart from its widgets: one item at a time,
// drawn at random but never the one just shown; a clock that grows the time bar and counts a
// wrong answer when the bar is full; the scoring of a click, recorded after every answer; the
// start prompt, the pause, and the stop when the pupil leaves the screen.
#pragma once

#include "rules/OrologioEsercizio.h"

#include <QString>

class PreferenzeAlunni;
class Random;
class ResultsArchive;

class Classificazione {
public:
    // The moving end of the time bar, in twips: it starts here, grows by one step a tick and
    // times out past the end, on the 76th tick.
    static constexpr qint16 InizioBarra = 6650;
    static constexpr qint16 FineBarra = 10400;
    static constexpr qint16 Passo = 50;
    static constexpr int AltezzaBarra = 6800;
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

    // The screen's events, by the controls that raise them.
    void prepara();
    void riprendi();
    void Label4_Click();
    // A click on a sector picture: 1 primary, 2 secondary, 3 tertiary. Ignored while the
    // pictures are disabled.
    void Image_Click(int settore);
    void ImageSTOP_Click();
    void ImageGO_Click();
    void Timer1_Timer();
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
    qint16 posTempo() const { return orologio_.posizione(); }
    TempoDisteso tempo() const { return orologio_.tempo(); }
    bool inAttesa() const { return attesa_ == QLatin1String("qwerty"); }

    bool timerAbilitato() const { return orologio_.attivo(); }
    bool stopVisibile() const { return orologio_.stopVisibile(); }
    bool goVisibile() const { return orologio_.goVisibile(); }
    bool immaginiAbilitate() const { return immagini_; }
    bool promptVisibile() const { return prompt_; }
    // The moving end of the red bar drawn since the drawings were last cleared; 0 when none.
    qint16 barra() const { return orologio_.barra(); }

private:
    void TestieRisposte();
    void Casuale();
    void RISultato();
    // Writes the running totals; false when there is no pupil to write them for.
    bool registra();
    void cancellaDisegni() { orologio_.cancellaBarra(); }

    Random& random_;
    ResultsArchive& archive_;
    PreferenzeAlunni& preferenze_;
    const QString& nomeAlunno_;

    int numero_ = 0;
    int precedente_ = 0;
    int settore_ = 0;
    int giuste_ = 0;
    qint16 sbagliate_ = 0;
    OrologioEsercizio orologio_{InizioBarra, FineBarra, Passo};
    QString attesa_;
    bool fuori_ = false;

    bool immagini_ = false;
    bool prompt_ = true;
};
