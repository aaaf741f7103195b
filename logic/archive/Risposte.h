// Every answer a pupil gives, kept beside tabzantoria (whose fields keep only the latest score of
// each exercise): one row per answered item, and one row per completed attempt with its score.
// Both are written in the same transaction as the result they make; the class server does not
// carry them yet, so they live in this computer's file.
#pragma once

#include "archive/ResultsArchive.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class SqliteArchive;
class QSqlQuery;

// One answered item.
struct Risposta {
    QString voce;     // the item's stable id ("q.Azantoria.7")
    QString risposta; // what the pupil chose ("V", a sector's number, a country's name)
    bool giusta = false;
    std::optional<int> millisecondi;    // time taken, where the exercise times it
    std::optional<double> fattoreTempo; // 1, 1.5 or 2 in a timed drill; none without a limit
    std::optional<qint64> quando;       // ms since the epoch, UTC; the recording's instant if none

    bool operator==(const Risposta&) const = default;
};

// Every pupil's answers of a class as the item analysis reads them: names, items and answer
// texts are kept once each and referred to by number, so a million answers stay small.
struct RisposteClasse {
    struct Voce {
        int alunno = 0; // into alunni
        int voce = 0;   // into voci
        int scelta = 0; // into scelte
        bool giusta = false;
        qint64 quando = 0;
    };
    QStringList alunni;
    QStringList voci;
    QStringList scelte;
    QList<Voce> risposte;

    void aggiungi(const QString& nome, const QString& voce, const QString& risposta, bool giusta,
                  qint64 quando);
    // The same from UTF-8 as the file holds it: a text already seen costs no copy.
    void aggiungiUtf8(QByteArrayView nome, QByteArrayView voce, QByteArrayView risposta,
                      bool giusta, qint64 quando);

private:
    struct Indici {
        QHash<QByteArray, int> per;
        // A pupil's answers come together: the last one found is tried first.
        QByteArray ultimo;
        int ultimoIndice = -1;
    };
    static int indice(QStringList& elenco, Indici& indici, QByteArrayView testo);
    Indici indiciAlunni_, indiciVoci_, indiciScelte_;
};

// A completed attempt of an exercise: its score and the answers that made it. An attempt with no
// exercise records nothing beside the result.
struct Tentativo {
    QString esercizio; // a questionnaire's group ("lavoro"), "statistiche", "classi", "sistema"
    int giusti = 0;
    int su = 0;
    QList<Risposta> risposte;
    // A drill records after every answer: each recording of one run carries the run's key, and
    // its attempt is that run's, its score brought up to date.
    QString chiave;
};

// An attempt as stored.
struct TentativoRegistrato {
    qint64 id = 0;
    QString esercizio;
    int giusti = 0;
    int su = 0;
    qint64 quando = 0;
};

class ArchivioRisposte {
public:
    static constexpr const char* TabellaRisposte = "risposte";
    static constexpr const char* TabellaTentativi = "tentativi";
    // The statements that make the tables, for a new file and for the upgrade of an old one.
    static QStringList createTablesSql();
    // Writes the attempt and its answers on q's connection, inside the caller's transaction;
    // `adesso` stamps whatever has no instant of its own.
    static bool scrivi(QSqlQuery& q, const QString& nome, const Tentativo& tentativo,
                       qint64 adesso);
    // Writes the answers alone, under the attempt's exercise, as answers of no attempt: a
    // review's, which leave every score as it was.
    static bool scriviSenzaTentativo(QSqlQuery& q, const QString& nome, const Tentativo& risposte,
                                     qint64 adesso);

    explicit ArchivioRisposte(const SqliteArchive& archivio);

    // nome's attempts of the exercise, oldest first.
    ResultsArchive::Read<QList<TentativoRegistrato>> tentativi(const QString& nome,
                                                               const QString& esercizio) const;
    // The answers of one attempt, in the order given.
    ResultsArchive::Read<QList<Risposta>> risposte(qint64 tentativo) const;
    // Every answer of nome, oldest first, review answers included.
    ResultsArchive::Read<QList<Risposta>> risposteDi(const QString& nome) const;

private:
    const SqliteArchive& archivio_;
};
