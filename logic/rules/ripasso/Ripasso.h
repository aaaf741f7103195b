// "Ripasso": the pupil's own missed items brought back 1, 3 and 7 days after the miss (then
// every week) until answered right twice. Its answers are kept with the others, never in the
// result's fields.
#pragma once

#include "archive/Risposte.h"

#include <QList>
#include <QString>
#include <QStringList>

class SqliteArchive;
class Today;

// An item as the review asks it again: its text and the answers to choose from, each with the
// code an answer to it is kept by.
struct DomandaDaRipassare {
    QString voce;
    QString testo;
    QStringList scelte; // "VERO", "FALSO"; the sectors; the protagonists
    QStringList codici; // "V", "F"; "1" to "3"; "1" to "8"
    int giusta = 0;     // the right one among scelte
};

class Ripasso {
public:
    static constexpr const char* Esercizio = "ripasso";
    static constexpr int GiusteDopoErrore = 2;

    // The items due at `adesso` (ms since the epoch, UTC) in a pupil's answers given oldest
    // first: each missed item whose next day of review has come since it was last answered, the
    // oldest miss first.
    static QStringList dovute(const QList<Risposta>& storia, qint64 adesso);

    Ripasso(SqliteArchive& archivio, Today& today);

    // The items that can be asked without their screen, in their order: the questionnaires'
    // statements and the items of the two drills; a statistics question needs its table and is
    // left out.
    static QList<DomandaDaRipassare> domande(const QStringList& voci);

    // nome's items due now, at most quante.
    ResultsArchive::Read<QStringList> dovute(const QString& nome, int quante = 10) const;
    // Keeps the review's answers, all or nothing; the results stay as they are.
    ResultsArchive::Outcome registra(const QString& nome, const QList<Risposta>& risposte);

private:
    SqliteArchive& archivio_;
    Today& today_;
};
