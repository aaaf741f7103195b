// The question flow and scoring of the statistics exercise: the table on show, its questions,
// the answer chosen, the judging and the two running scores, recorded after every answer.
#pragma once

#include "archive/Risposte.h"

#include <QList>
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

    // RispostaMancante: the next question was asked for before an answer was chosen.
    enum class [[nodiscard]] Esito{NessunaRisposta, RispostaMancante, Giusta, Sbagliata};

    Esercizio(ResultsArchive& archive, const QString& nomeAlunno);

    // The screen's load: table 1 with the grid enabled.
    void prepara();
    // The exercise chooser, index 0 to 7: the table is loaded and its questions start again.
    void scegliEsercizio(int indice);
    // The answer is a clicked cell, or "sì" or "no"; each ignored while its control is disabled.
    void scegliCella(const QString& testoCella);
    void rispondiSi();
    void rispondiNo();
    // Judges the chosen answer, moves to the next question and records both scores.
    Esito avanti();

    int numTabella() const { return numTabella_; }
    int numDomanda() const { return numDomanda_; }
    int totDomande() const { return totDomande_; }
    QString domanda(int k) const { return domande_.at(static_cast<size_t>(k)); }
    QString soluzione(int k) const { return soluzioni_.at(static_cast<size_t>(k)); }

    // What the screen shows: the question, the answer chosen, how to answer, "question n of m".
    QString domandaInCorso() const { return domandaInCorso_; }
    QString risposta() const { return risposta_; }
    QString istruzioni() const { return istruzioni_; }
    QString testoNumeroDomanda() const { return testoNumeroDomanda_; }
    QString testoTotaleDomande() const { return testoTotaleDomande_; }
    const Punteggio& lettura() const { return lettura_; }
    const Punteggio& interpretazione() const { return interpretazione_; }

    bool grigliaAbilitata() const { return grigliaAbilitata_; }
    bool siNoAbilitati() const { return siNoAbilitati_; }
    bool domandaAbilitata() const { return domandaAbilitata_; }
    // The answers to the table on show, oldest first: what "Rivedi gli errori" looks back on.
    const QList<Risposta>& risposteDelGiro() const { return giro_; }

private:
    void carica(int numTabella);
    // Records both scores with the answer just judged.
    void registra(const Risposta& risposta);

    ResultsArchive& archive_;
    const QString& nomeAlunno_;

    int numTabella_ = 1;
    int numDomanda_ = 1;
    // The attempt at the table on show, from its loading: its key and score.
    QString chiave_;
    int giusteTabella_ = 0;
    int risposteTabella_ = 0;
    QList<Risposta> giro_;
    int totDomande_ = 0;
    // Slots a table does not write keep what an earlier table put there.
    std::array<QString, SlotDomande> domande_;
    std::array<QString, SlotDomande> soluzioni_;

    QString domandaInCorso_;
    QString risposta_;
    QString istruzioni_;
    QString testoNumeroDomanda_ = QStringLiteral("1");
    QString testoTotaleDomande_ = QStringLiteral("10");
    Punteggio lettura_;
    Punteggio interpretazione_;

    bool grigliaAbilitata_ = true;
    bool siNoAbilitati_ = true;
    bool domandaAbilitata_ = true;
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
