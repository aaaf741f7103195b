// Hand-overs between screens that several screens share: a Torno to a lesson page, the Archivio
// buttons that open the results screen, and what one screen may ask of another on the way.
#pragma once

#include "app/ScreenId.h"

#include <QString>

class Navigator;
struct Session;

// What a hand-over asks of the lessons screen (a test may stand in for it).
class PaginaLezione {
public:
    virtual ~PaginaLezione() = default;
    // Shows the page of a lesson tag; NumLezione is left as it is.
    virtual void mostraPagina(const QString& tag) = 0;
};

// An exercise whose clock a hand-over starts again when the pupil comes back to it.
class OrologioRiavviabile {
public:
    virtual ~OrologioRiavviabile() = default;
    virtual void Timer1_Enable() = 0;
};

// Whether the tag names one of the nineteen lesson pages.
bool isLessonTag(const QString& tag);
// Shows the lessons screen at the page of that tag, leaving NumLezione as it is; false when the
// tag is no lesson page.
bool mostraLezione(Navigator& navigator, const QString& tag);
// Starts the clock of the screen again, when it has one.
void riavviaOrologio(Navigator& navigator, ScreenId id);
// Sets the return tag to the caller's name, makes the results screen reload its grids and shows
// it.
void apriRisultati(Navigator& navigator, Session& session, ScreenId from);
