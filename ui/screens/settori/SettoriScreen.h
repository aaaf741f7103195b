// Sector classification game: a trade is shown and the pupil clicks the sector it belongs
// to before the red time bar is full. The rules live in Classificazione; this screen shows
// them and forwards clicks, mouse moves and the clock.
#pragma once

#include "rules/settori/Classificazione.h"
#include "screens/TimedDrill.h"

#include <array>

class CommandButton;
class Revisione;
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
    void inizia();
    // 1 primary, 2 secondary, 3 tertiary.
    void scegliSettore(int settore);
    void pausa() override;
    void via() override;
    void apriArchivio();
    void tornaAlMenu();
    // Back where the pupil came from.
    void tornaIndietro();
    void esci();
    // "Rivedi gli errori" of this run; the clock stops while the pupil reads.
    void rivediErrori();

protected:
    void passaTempo() override;
    void paintTwips(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Puts sector picture i (0 to 2) in its normal or highlighted version.
    void mostraSettore(int i, bool evidenziato);
    // Brings every control in line with the game after a handler ran.
    void aggiorna();

    Session& session_;
    Navigator& navigator_;
    Classificazione gioco_;

    Label* avvio_;
    Label* mestiere_;
    std::array<Picture*, 3> settori_{};
    Picture* decorazione_;
    Picture* decorazioneMestiere_;
    Label* sbagliate_;
    Label* giuste_;
    CommandButton* rivedi_;
    Revisione* revisione_;
    Shape* corniceTempo_;
};
