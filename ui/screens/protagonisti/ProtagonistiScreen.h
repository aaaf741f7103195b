// The protagonists exercise: match each statement to one of the eight protagonists of the
// market economy before the red time bar reaches its end.
#pragma once

#include "rules/protagonisti/EsercizioMercato.h"
#include "screens/Handover.h"
#include "screens/TimedDrill.h"

#include <array>

class CommandButton;
class Label;
class Navigator;
class Picture;
struct Session;

class ProtagonistiScreen : public TimedDrill, public OrologioRiavviabile {
    Q_OBJECT
public:
    ProtagonistiScreen(Session& session, Navigator& navigator);

    void load() override;
    const EsercizioMercato& esercizio() const { return esercizio_; }

public slots:
    // The main menu and the results screen's TORNA call this when they bring the screen back.
    void riavviaOrologio() override;
    void Label4_Click();
    void Label1_Click(int index);
    void Label1_MouseDown(int index);
    void Label1_MouseUp(int index);
    void ImageSTOP_Click() override;
    void ImageGO_Click() override;
    void Cmdarchivio_Click();
    void CmdMenu_Click();
    void Cmdtorno_Click();
    void Cmdesco_Click();

protected:
    void tick() override;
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
    Picture* image1_;
    std::array<Label*, EsercizioMercato::Protagonisti> label1_{};
};
