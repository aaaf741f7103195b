// Statistics exercise: eight tables in a grid with their charts, questions answered by clicking
// a cell or "sì"/"no", a calculator, and the running scores recorded after every answer.
#pragma once

#include "app/Screen.h"
#include "rules/statistiche/Calcolatrice.h"
#include "rules/statistiche/Esercizio.h"
#include "rules/statistiche/Grafici.h"

#include <array>

class ChartView;
class CommandButton;
class Label;
class Navigator;
class Picture;
class QTimer;
class Revisione;
class TextGrid;
struct Session;
struct Spot;

class StatisticheScreen : public Screen {
    Q_OBJECT
public:
    StatisticheScreen(Session& session, Navigator& navigator);

    void load() override;

public slots:
    // The exercise chooser, index 0 to 7.
    void scegliEsercizio(int indice);
    void scegliCella();
    void rispondiSi();
    void rispondiNo();
    // Judges the answer and shows the next question.
    void avanti();
    void altroGrafico();
    // A tick of the feedback picture's clock.
    void scattoImmagine();
    void apriArchivio();
    void tornaAlMenu();
    void esci();
    // "Rivedi gli errori" of the table on show.
    void rivediErrori();
    // The calculator's keys; an operation by its index, "/", "+", "X", "-", "=".
    void premiCifra(int cifra);
    void premiOperazione(int indice);
    void premiVirgola();
    void premiPercento();
    void cancellaTutto();
    void cancellaNumero();

protected:
    // The calculator's keys from the keyboard, the numeric keypad's included.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The loader of the exercise on show: grid, captions and chart.
    void caricaTabella();
    void mostraGrafico();
    void aggiorna();
    void mostraImmagine(const QString& file);
    // The parts of the screen, each made where its place in the layout table says.
    QWidget* mettiSceltaEsercizio();
    void mettiContatore();
    QWidget* mettiCalcolatrice();
    void mettiPunteggi();
    CommandButton* pulsante(const Spot& spot, const QString& testo, QColor back);
    Label* etichetta(const Spot& spot, const QString& testo, QColor fore, QColor back = {});

    Session& session_;
    Navigator& navigator_;
    statistica::Esercizio esercizio_;
    statistica::Grafici grafici_;
    statistica::Calcolatrice calcolatrice_;
    statistica::ScattiImmagine scatti_;

    ChartView* grafico_;
    TextGrid* griglia_;
    Picture* esito_;
    QTimer* esitoTimer_;
    Picture* decoro_;
    CommandButton* domandaSeguente_;
    CommandButton* altriGrafici_;
    CommandButton* rivedi_;
    Revisione* revisione_;
    std::array<Label*, 8> esercizi_{};
    Label* numeroDomanda_;
    Label* totaleDomande_;
    Label* domanda_;
    Label* risposta_;
    Label* istruzioni_;
    Label* rispostaSi_;
    Label* rispostaNo_;
    Label* display_;
    std::array<CommandButton*, 5> operazioni_{};
    Label* sbagliateLettura_;
    Label* giusteLettura_;
    Label* sbagliateInterpretazione_;
    Label* giusteInterpretazione_;
};
