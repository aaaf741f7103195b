// Hand-overs between screens that several screens share: a Torno to a lesson page, the Archivio
// buttons that open the results screen, and what one screen may ask of another on the way.
#pragma once

#include "app/Provenienza.h"
#include "app/ScreenId.h"

#include <QString>

class Navigator;
struct PassaggioDiLezione;
struct Session;

// What a hand-over asks of the lessons screen (a test may stand in for it).
class VistaLezioni {
public:
    virtual ~VistaLezioni() = default;
    // Shows lesson page numero, 1 to 19; paginaLezione is left as it is.
    virtual void mostraPagina(int numero) = 0;
    // Highlights a passage of the page on show and brings it into view.
    virtual void segnaPassaggio(const QString& passaggio) { (void)passaggio; }
};

// What a review's hand-over asks of the market schema.
class VistaSchema {
public:
    virtual ~VistaSchema() = default;
    // Shows a protagonist's text (its panel, 0 to 7) with the passage highlighted.
    virtual void mostraTesto(int protagonista, const QString& passaggio) = 0;
};

// An exercise whose clock a hand-over starts again when the pupil comes back to it.
class OrologioRiavviabile {
public:
    virtual ~OrologioRiavviabile() = default;
    virtual void riavviaOrologio() = 0;
};

// Shows the lessons screen at page numero, leaving paginaLezione as it is, with the passage
// highlighted when one is given; false when there is no such page.
bool mostraLezione(Navigator& navigator, int numero, const QString& passaggio = QString());
// Shows where a review's passage stands: its lesson page, or its protagonist's text on the market
// schema, highlighted; false for a table's note, which has no page to open.
bool mostraPassaggio(Navigator& navigator, const PassaggioDiLezione& passaggio);
// Shows the screen or the lesson page the pupil goes back to.
void torna(Navigator& navigator, const Provenienza& verso);
// Starts the clock of the screen again, when it has one.
void riavviaOrologio(Navigator& navigator, ScreenId id);
// Records that the pupil came from the caller, makes the results screen reload its grids and shows
// it.
void apriRisultati(Navigator& navigator, Session& session, ScreenId from);
