// The protagonists exercise: match each statement to one of the eight protagonists of the
// market economy before the red time bar reaches its end.
#pragma once

#include "app/Screen.h"
#include "rules/Fmercato2/EsercizioMercato.h"

#include <array>

class CommandButton;
class Label;
class Navigator;
class Picture;
class QTimer;
struct Session;

class Fmercato2 : public Screen {
    Q_OBJECT
public:
    Fmercato2(Session& session, Navigator& navigator);

    void Form_Load() override;
    const EsercizioMercato& esercizio() const { return esercizio_; }

public slots:
    // The main menu and the results screen's TORNA call this when they bring the screen back.
    void Timer1_Enable();
    void Label4_Click();
    void Label1_Click(int index);
    void Label1_MouseDown(int index);
    void Label1_MouseUp(int index);
    void ImageSTOP_Click();
    void ImageGO_Click();
    void Timer1_Timer();
    void Cmdarchivio_Click();
    void CmdMenu_Click();
    void Cmdtorno_Click();
    void Cmdesco_Click();

protected:
    void paintTwips(QPainter& painter) override;

private:
    // Shows the exercise's state on the controls.
    void mostra();

    Session& session_;
    Navigator& navigator_;
    EsercizioMercato esercizio_;
    Label* labTesto_;
    Label* label4_;
    Label* labSB_;
    Label* labgiu_;
    Picture* imageGO_;
    Picture* imageSTOP_;
    Picture* image1_;
    std::array<Label*, EsercizioMercato::Protagonisti> label1_{};
    QTimer* timer1_;
};
