// What a pupil's personal plan asks of the program (read-aloud, extra time in the timed drills,
// a readable font, larger text), kept by name in tables of their own beside tabzantoria, whose
// fields never change; and, for each timed drill, whether the stored result was obtained with
// extra time, so the results and the class can show it. They live in this computer's file.
#pragma once

#include "archive/ResultsArchive.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

class SqliteArchive;

// The time a timed drill gives each item.
enum class TempoDisteso { Normale = 0, UnoEMezzo = 1, Doppio = 2, SenzaLimite = 3 };

// The time per item in halves of the usual one; 0 for no limit.
constexpr int mezziDiTempo(TempoDisteso tempo) {
    switch (tempo) {
    case TempoDisteso::UnoEMezzo:
        return 3;
    case TempoDisteso::Doppio:
        return 4;
    case TempoDisteso::SenzaLimite:
        return 0;
    case TempoDisteso::Normale:
        break;
    }
    return 2;
}

// How the choice is named in the options and beside a result: "normale", "1,5×", "2×",
// "senza limite".
QString nomeTempo(TempoDisteso tempo);
// The mark beside a result obtained with extra time ("tempo disteso 2×"); empty for normal time.
QString segnoTempoDisteso(TempoDisteso tempo);
// The same mark where a cell has little room ("⏱ 2×", "⏱ ∞"); empty for normal time.
QString segnoBreve(TempoDisteso tempo);

// The two timed drills, by their group of fields in the archive ("classi", "sistema").
enum class EsercizioATempo { Classificazione = 0, Protagonisti = 1 };
inline constexpr int EserciziATempo = 2;
QString gruppoEsercizio(EsercizioATempo esercizio);

struct PreferenzeAlunno {
    bool ascolta = true;
    TempoDisteso tempo = TempoDisteso::Normale;
    bool altaLeggibilita = false;
    bool testoGrande = false;

    bool operator==(const PreferenzeAlunno&) const = default;
};

// The time each timed drill's stored result was obtained with, by EsercizioATempo.
using SegniTempo = std::array<TempoDisteso, EserciziATempo>;

class PreferenzeAlunni {
public:
    // The statements that make the two tables, for a new file and for the upgrade of an old one.
    static QStringList createTablesSql();

    explicit PreferenzeAlunni(const SqliteArchive& archivio);

    // nome's preferences; the defaults when none are stored or the file cannot be read.
    PreferenzeAlunno leggi(const QString& nome) const;
    ResultsArchive::Outcome scrivi(const QString& nome, const PreferenzeAlunno& preferenze);

    // The time nome's stored result of the drill was obtained with; Normale when none is marked.
    TempoDisteso tempoDelRisultato(const QString& nome, EsercizioATempo esercizio) const;
    bool conTempoDisteso(const QString& nome, EsercizioATempo esercizio) const {
        return tempoDelRisultato(nome, esercizio) != TempoDisteso::Normale;
    }
    // Both drills' marks of one pupil.
    SegniTempo segniDi(const QString& nome) const;
    // Every pupil with at least one mark, read at once for a whole class.
    QHash<QString, SegniTempo> segni() const;
    // Called with each recording of the drill's result: a normal time clears the mark.
    ResultsArchive::Outcome segnaRisultato(const QString& nome, EsercizioATempo esercizio,
                                           TempoDisteso tempo);

private:
    const SqliteArchive& archivio_;
};
