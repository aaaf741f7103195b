// The protagonists exercise: a statement drawn at random, a time bar that grows every 150 ms,
// the pupil's click scored against the statement's protagonist, and the running totals written
// to the archive once the pupil has a right answer. The screen only shows this state.
#pragma once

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
    // The time bar: where it starts and how far it may grow, its line, and its step per tick.
    static constexpr qint16 Inizio = 1550;
    static constexpr qint16 Fine = 7460;
    static constexpr qint16 Passo = 40;
    static constexpr double Riga = 4300;
    static constexpr int Intervallo = 150; // ms
    // What the statement box shows before the first draw: statement 14, as an example.
    static constexpr int Esempio = 14;

    // nomeAlunno is read at each recording: the pupil registered in the session. Each statement
    // gets the time the pupil's preferences give, and each recording marks the time it was given.
    EsercizioMercato(Random& random, ResultsArchive& archive, PreferenzeAlunni& preferenze,
                     const QString& nomeAlunno);

    // Handlers.
    void prepara();
    void Label4_Click(); // the start prompt
    void Label1_Click(int index);
    void Label1_MouseDown(int index);
    void Label1_MouseUp(int index);
    void ImageSTOP_Click();
    void ImageGO_Click();
    void Timer1_Timer();
    // Put the exercise on a fresh statement, clock stopped, before leaving by a button.
    void Naviga();
    // The main menu and the results screen start the clock when they hand over.
    void riavviaOrologio() { orologio_.avvia(); }

    void Preparatutto();
    void Correzione();
    void Registra();

    // The statement table as filled by Preparatutto (slots 0 to 100; 48 to 50 empty).
    const std::array<QString, Slot>& testi() const { return testi_; }
    const std::array<qint16, Slot>& risposte() const { return risposte_; }

    int numero() const { return numero_; }
    int precedente() const { return precedente_; }
    int scelta() const { return scelta_; }
    int giuste() const { return giuste_; }
    int sbagliate() const { return sbagliate_; }
    qint16 posTempo() const { return orologio_.posizione(); }
    TempoDisteso tempo() const { return orologio_.tempo(); }
    QString attesa() const { return attesa_; }
    bool avviato() const { return attesa_ != QLatin1String("qwerty"); }

    QString testo() const { return testo_; }
    QString labGiu() const { return QString::number(giuste_); }
    QString labSB() const { return QString::number(sbagliate_); }
    bool timerEnabled() const { return orologio_.attivo(); }
    bool goVisible() const { return orologio_.goVisibile(); }
    bool stopVisible() const { return orologio_.stopVisibile(); }
    bool label4Visible() const { return label4Visible_; }
    // The protagonists answer whenever the exercise has started.
    bool protagonistsEnabled() const { return avviato(); }
    bool protagonistOpaque(int index) const { return opaque_.at(index); }
    // The drawn time bar's moving end, 0 while nothing is drawn.
    double barra() const { return orologio_.barra(); }

private:
    void disegna();

    Random& random_;
    ResultsArchive& archive_;
    PreferenzeAlunni& preferenze_;
    const QString& nomeAlunno_;

    std::array<QString, Slot> testi_{};
    std::array<qint16, Slot> risposte_{};
    int numero_ = 0;
    int precedente_ = 0;
    int scelta_ = 0;
    int giuste_ = 0;
    int sbagliate_ = 0;
    OrologioEsercizio orologio_{Inizio, Fine, Passo};
    QString attesa_ = QStringLiteral("qwerty");
    QString testo_;
    bool label4Visible_ = true;
    std::array<bool, Protagonisti> opaque_{};
};
