// The class this computer records for: which file of the archive is open, the teacher's list of
// classes and the dialogs that change it.
#pragma once

#include "archive/Classi.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
struct Session;

// The school year of the session's today.
QString annoDi(const Session& session);
classi::Elenco elencoClassi(const Session& session);
// The teacher's classes; empty where the program keeps none.
QStringList classiDefinite(const Session& session);
// The class to open at start-up: the one picked on this computer, else the first; empty
// without classes.
QString classeAllAvvio(const Session& session);
// The class server's schema of the class open; "public" without classes.
QString schemaDellaClasse(const Session& session);

// Opens the class's file (the file without classes for none) in place of the one open. On a
// refusal the user is told, the file open before is opened again and false is returned.
bool apriClasse(Session& session, const QString& classe);

// The pupils recorded before there were classes belong to one of them: once classes are
// defined, the teacher is asked which, and the file moves there whole (opened when it was the
// file open). The class it went to; empty when nothing moved.
QString nominaArchivioSenzaClassi(Session& session, QWidget* parent);

// The teacher's classes dialog and what follows it: the list saved; once, the archive kept
// before classes moved into the class she names; a class still in the list opened.
void gestisciClassi(Session& session, QWidget* parent);

std::optional<QStringList> chiediClassiConDialogo(QWidget* parent, const QStringList& classi,
                                                  const QString& anno);
QString chiediClasseArchivioConDialogo(QWidget* parent, const QStringList& classi, int alunni);
