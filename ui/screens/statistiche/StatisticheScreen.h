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
class TextGrid;
struct Session;

class StatisticheScreen : public Screen {
    Q_OBJECT
public:
    StatisticheScreen(Session& session, Navigator& navigator);

    void load() override;

    const statistica::Esercizio& esercizio() const { return esercizio_; }
    const statistica::Grafici& grafici() const { return grafici_; }
    const statistica::Calcolatrice& calcolatrice() const { return calcolatrice_; }

public slots:
    void Label1_Click(int index);
    void Grid1_Click();
    void LabSI_Click();
    void LabNO_Click();
    void CMDdomanda_Click();
    void cmdgrafo_Click();
    void Timer1_Timer();
    void Cmdarchivio_Click();
    void CmdMenu_Click();
    void Cmdesco_Click();
    void Number_Click(int index);
    void Operator_Click(int index);
    void Decimal_Click();
    void Percent_Click();
    void Cancel_Click();
    void CancelEntry_Click();

protected:
    // The calculator's keys from the keyboard, the numeric keypad's included.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The loader of the exercise on show: grid, captions and chart.
    void caricaTabella();
    void mostraGrafico();
    void aggiorna();
    void mostraImmagine(const QString& file);

    Session& session_;
    Navigator& navigator_;
    statistica::Esercizio esercizio_;
    statistica::Grafici grafici_;
    statistica::Calcolatrice calcolatrice_;
    statistica::ScattiImmagine scatti_;

    ChartView* graph1_;
    TextGrid* grid1_;
    CommandButton* cmdDomanda_;
    CommandButton* cmdgrafo_;
    std::array<Label*, 8> label1_{};
    Picture* image1_;
    Picture* image2_ = nullptr;
    Label* label8_;
    Label* label2_;
    Label* labdomanda_;
    Label* labrisp_;
    Label* labinfo_;
    Label* labSI_;
    Label* labNO_;
    Label* labtotLE_;
    Label* labrisLE_;
    Label* labtotINT_;
    Label* labrisINT_;
    Label* readout_;
    std::array<CommandButton*, 5> operator_{};
    QTimer* timer1_;
};
