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
class Revisione;
struct Session;

class ProtagonistiScreen : public TimedDrill, public OrologioRiavviabile {
    Q_OBJECT
public:
    ProtagonistiScreen(Session& session, Navigator& navigator);

    void load() override;
    // The start prompt while it waits: what the pupil does first.
    QWidget* firstControl() const override;
    const EsercizioMercato& esercizio() const { return esercizio_; }

public slots:
    // The main menu and the results screen's TORNA call this when they bring the screen back.
    void riavviaOrologio() override;
    void inizia();
    // index: the protagonist, 0 to 7.
    void scegliProtagonista(int index);
    void premiProtagonista(int index);
    void rilasciaProtagonista(int index);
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
    void keyPressEvent(QKeyEvent* event) override;
    void paintTwips(QPainter& painter) override;

private:
    // Shows the exercise's state on the controls.
    void mostra();

    Session& session_;
    Navigator& navigator_;
    EsercizioMercato esercizio_;
    Label* affermazione_;
    Label* avvio_;
    Label* sbagliate_;
    Label* giuste_;
    Picture* decorazione_;
    CommandButton* rivedi_;
    Revisione* revisione_;
    std::array<Label*, EsercizioMercato::Protagonisti> protagonisti_{};
};
