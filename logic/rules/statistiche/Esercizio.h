// The question flow and scoring of the statistics exercise: the table on show, its questions,
// the answer chosen, the judging and the two running scores, recorded after every answer.
#pragma once

#include <QString>

#include <array>

class ResultsArchive;

namespace statistica {

enum class Tipo { Lettura, Interpretazione };

// "(L)" at the end makes a reading question; anything else counts as interpretation.
Tipo tipoDomanda(const QString& domanda);

// Right and wrong answers of one kind, added up over the whole run.
struct Punteggio {
    int giuste = 0;
    int risposte = 0;
    int sbagliate() const { return risposte - giuste; }
};

class Esercizio {
public:
    static constexpr int SlotDomande = 31; // slots 0 to 30, slot 0 unused

    // RispostaMancante: the button was pressed before an answer was chosen.
    enum class Esito { NessunaRisposta, RispostaMancante, Giusta, Sbagliata };

    Esercizio(ResultsArchive& archive, const QString& nomeAlunno);

    // The screen's load: table 1 with the grid enabled.
    void prepara();
    // The exercise chooser, index 0 to 7: the table is loaded and its questions start again.
    void sceltaEsercizio(int indice);
    // A clicked cell or the caption of "sì"/"no"; ignored while that control is disabled.
    void cellaCliccata(const QString& testoCella);
    void LabSI_Click();
    void LabNO_Click();
    // Judges the chosen answer, moves to the next question and records both scores.
    Esito CMDdomanda_Click();

    int numTabella() const { return numTabella_; }
    int numDomanda() const { return numDomanda_; }
    int totDomande() const { return totDomande_; }
    QString domanda(int k) const { return domande_.at(static_cast<size_t>(k)); }
    QString soluzione(int k) const { return soluzioni_.at(static_cast<size_t>(k)); }

    // Captions of the screen's labels.
    QString Labdomanda() const { return labdomanda_; }
    QString Labrisp() const { return labrisp_; }
    QString Labinfo() const { return labinfo_; }
    QString Label8() const { return label8_; }
    QString Label2() const { return label2_; }
    const Punteggio& lettura() const { return lettura_; }
    const Punteggio& interpretazione() const { return interpretazione_; }

    bool grigliaAbilitata() const { return grid_; }
    bool siNoAbilitati() const { return siNo_; }
    bool domandaAbilitata() const { return cmdDomanda_; }

private:
    void carica(int numTabella);
    void registra();

    ResultsArchive& archive_;
    const QString& nomeAlunno_;

    int numTabella_ = 1;
    int numDomanda_ = 1;
    int totDomande_ = 0;
    // Slots a table does not write keep what an earlier table put there.
    std::array<QString, SlotDomande> domande_;
    std::array<QString, SlotDomande> soluzioni_;

    QString labdomanda_;
    QString labrisp_;
    QString labinfo_;
    QString label8_ = QStringLiteral("1");
    QString label2_ = QStringLiteral("10");
    Punteggio lettura_;
    Punteggio interpretazione_;

    bool grid_ = true;
    bool siNo_ = true;
    bool cmdDomanda_ = true;
};

// Ticks of the feedback picture's timer since it last stopped.
class ScattiImmagine {
public:
    // One tick: true when the picture is to be hidden and the timer stopped.
    bool scatto() {
        if (++scatti_ <= 2)
            return false;
        scatti_ = 0;
        return true;
    }
    int scatti() const { return scatti_; }

private:
    int scatti_ = 0;
};

} // namespace statistica
