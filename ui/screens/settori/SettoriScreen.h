// Sector classification game: a trade is shown and the pupil clicks the sector it belongs
// to before the red time bar is full. The rules live in Classificazione; this screen shows
// them and forwards clicks, mouse moves and the clock.
#pragma once

#include "rules/settori/Classificazione.h"
#include "screens/TimedDrill.h"

#include <array>

class CommandButton;
class Label;
class Navigator;
class Picture;
class Shape;
struct Session;

class SettoriScreen : public TimedDrill {
    Q_OBJECT
public:
    SettoriScreen(Session& session, Navigator& navigator);

    Classificazione& gioco() { return gioco_; }

    void load() override;
    void shown() override;
    void pointerOverBackground() override;
    void pointerOverControl(QWidget* control) override;

public slots:
    void Label4_Click();
    void Image1_Click() { immagineClick(1); }
    void Image2_Click() { immagineClick(2); }
    void Image3_Click() { immagineClick(3); }
    void ImageSTOP_Click() override;
    void ImageGO_Click() override;
    void Cmdarchivio_Click();
    void Cmdmenu_Click();
    void Cmdtorno_Click();
    void Cmsesco_Click();

protected:
    void tick() override;
    void paintTwips(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void immagineClick(int settore);
    // Puts sector picture i (0 to 2) in its normal or highlighted version.
    void mostraSettore(int i, bool evidenziato);
    // Brings every control in line with the game after a handler ran.
    void aggiorna();

    Session& session_;
    Navigator& navigator_;
    Classificazione gioco_;

    Label* label4_;
    Label* labtesto_;
    std::array<Picture*, 3> settori_{};
    Picture* image4_;
    Picture* image5_;
    Label* labSB_;
    Label* labGIU_;
    Shape* shape1_;
};
