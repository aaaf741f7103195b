// Hand-overs between screens that several screens share: a Torno to a lesson page, and the
// Archivio buttons that open the results screen.
#pragma once

#include <QString>

class Navigator;
struct Session;

// Whether the tag names one of the nineteen lesson pages.
bool isLessonTag(const QString& tag);
// Shows the lessons screen at the page of that tag, leaving NumLezione as it is; false when the
// tag is no lesson page or the lessons screen does not exist.
bool mostraLezione(Navigator& navigator, const QString& tag);
// Sets the return tag to the caller's name, makes the results screen reload its grids and shows
// it; false (and nothing changes) when the results screen does not exist.
bool apriRisultati(Navigator& navigator, Session& session, const QString& fromTag);
