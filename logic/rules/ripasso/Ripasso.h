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

// A questionnaire's statement as the review asks it again.
struct AffermazioneDaRipassare {
    QString voce;
    QString testo;
    bool vero = false;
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

    // The statements of the questionnaires among the items, in their order; other items are
    // left out.
    static QList<AffermazioneDaRipassare> affermazioni(const QStringList& voci);

    // nome's items due now, at most quante.
    ResultsArchive::Read<QStringList> dovute(const QString& nome, int quante = 10) const;
    // Keeps the review's answers, all or nothing; the results stay as they are.
    ResultsArchive::Outcome registra(const QString& nome, const QList<Risposta>& risposte);

private:
    SqliteArchive& archivio_;
    Today& today_;
};
