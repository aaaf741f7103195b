// A pupil's progress: the attempts of each exercise over time, and a level for each topic read
// from the latest answers to its items, so that a topic learnt and then missed again falls back.
#pragma once

#include "archive/Risposte.h"

#include <QList>
#include <QString>
#include <QStringList>

class SqliteArchive;

enum class Livello { NonIniziato, Iniziato, Quasi, Sicuro, Padroneggiato };

// "iniziato", "quasi", "sicuro", "padroneggiato"; "non iniziato" for a topic never answered.
QString nomeLivello(Livello livello);

// A group of items that a level is given for.
struct Argomento {
    QString nome;
    QStringList voci;
};

// One completed attempt in a series.
struct Punto {
    qint64 quando = 0; // ms since the epoch, UTC
    int giusti = 0;
    int su = 0;
    int percento() const;
    bool operator==(const Punto&) const = default;
};

// The attempts of one exercise, oldest first.
struct SerieTentativi {
    QString esercizio; // as the answers tables name it ("lavoro", "statistiche")
    QString nome;      // as the pupil reads it
    QList<Punto> punti;
};

struct LivelloArgomento {
    QString argomento;
    Livello livello = Livello::NonIniziato;
    int giuste = 0;      // items whose latest answer is right
    int consolidate = 0; // items whose latest two answers are right
    int voci = 0;        // items of the topic

    bool operator==(const LivelloArgomento&) const = default;
};

class Progressi {
public:
    // Every topic: each questionnaire, each statistical table, each sector of the
    // classification game, each protagonist of the market exercise.
    static const QList<Argomento>& argomenti();

    // The attempts grouped by exercise, each series oldest first; exercises in the order of the
    // results screen, any other after them in the order first met.
    static QList<SerieTentativi> serie(const QList<TentativoRegistrato>& tentativi);

    // The level of a topic of `voci` items, `giuste` of them right in their latest answer and
    // `consolidate` right in their latest two.
    static Livello livello(int voci, int giuste, int consolidate, bool risposto);
    // The level of each topic with at least one answer, from a pupil's answers in any order
    // (taken by their instant; on the same instant, in the order given), topics in the order of
    // argomenti().
    static QList<LivelloArgomento> livelli(const QList<Risposta>& storia);

    struct Quadro {
        QList<SerieTentativi> serie;
        QList<LivelloArgomento> livelli;
    };

    explicit Progressi(const SqliteArchive& archivio);
    // nome's progress as this computer's file keeps it.
    ResultsArchive::Read<Quadro> leggi(const QString& nome) const;

private:
    const SqliteArchive& archivio_;
};
