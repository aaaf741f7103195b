// The school's data duties, for the teacher: what this computer keeps of the pupils, and the
// close of a school year.
#pragma once

#include <QString>

class QWidget;
struct Session;

// Copies every class of the year into a folder the teacher picks, then clears the year from this
// computer; asks her first and tells how it went. Whether the year was closed.
bool chiudiAnnoScolastico(Session& session, QWidget* parent, const QString& anno);

// The summary of what is kept, with the close of a year beside it; whether a year was closed.
bool mostraDatiConservati(Session& session, QWidget* parent);
