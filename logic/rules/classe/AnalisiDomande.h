// Which questions the class gets wrong: for every item the pupils answered, how many answered
// it, the share right (its facility), how well it tells the stronger pupils from the weaker
// (its discrimination) and the wrong answer most given. Each pupil counts once per item, with
// the latest answer given in an attempt, so a pupil who tried a questionnaire five times does
// not weigh five times.
//
// Discrimination is the share right in the upper group minus the share right in the lower
// group, each group the 27 % of the item's respondents with the highest (lowest) total: the
// share of right answers over the analysed items the pupil answered, so a pupil who did fewer
// exercises is not ranked low for it. A group has round(27 % of n) places, at least one; pupils
// tied with the last place share the places left equally, so the order in which tied pupils
// were read never changes the figure. An item answered by one pupil has no discrimination.
#pragma once

#include "archive/Risposte.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The exercises whose items are analysed, as the filter offers them.
namespace domande {

enum class Tipo { Conoscenza, Comprensione, Lettura, Interpretazione, Classificazione, Ruolo };
QString nomeTipo(Tipo tipo);

// The exercises in the data's order: the ten questionnaires, then the statistics, the
// classification and the protagonists.
QStringList esercizi();
// An item as the teacher reads it.
struct Voce {
    int esercizio = -1; // into esercizi(); -1 for an item this program does not know
    Tipo tipo = Tipo::Conoscenza;
    QString testo;
    QString rispostaGiusta;
    // Whether the pupil chose among answers, so that the wrong ones are worth counting.
    bool scelta = false;
};
Voce voce(const QString& id);
// An answer as the pupil gave it, in words ("settore secondario", "Stato", "VERO").
QString rispostaLeggibile(const QString& id, const QString& risposta);
// A discrimination index as the teacher reads it, "0,35"; empty when there is none.
QString testoDiscriminazione(std::optional<double> d);

} // namespace domande

struct AnalisiVoce {
    QString id;
    domande::Voce voce;
    int risposte = 0; // pupils who answered it
    int giuste = 0;
    double facilita = 0;                   // 0 to 1
    std::optional<double> discriminazione; // -1 to 1; none with fewer than two respondents
    QString erroreFrequente; // the wrong answer most given, in words; empty without a choice
    int volteErrore = 0;
    // Negative discrimination: the weaker pupils get it right more often than the stronger.
    bool daRivedere() const { return discriminazione && *discriminazione < -1e-9; }
};

// The share right of the knowledge and of the comprehension statements analysed.
struct TipiAffermazioni {
    int risposteConoscenza = 0, giusteConoscenza = 0;
    int risposteComprensione = 0, giusteComprensione = 0;
};

class AnalisiDomande {
public:
    // Only the items of esercizio (an index into domande::esercizi()), or all with -1; only the
    // answers of the pupils named in soloAlunni when given. The answers are read again by
    // sbagliate(): they must outlive the analysis.
    explicit AnalisiDomande(const RisposteClasse& risposte, int esercizio = -1,
                            const std::optional<QSet<QString>>& soloAlunni = std::nullopt);

    // Hardest first: by facility, then the data's order.
    const QList<AnalisiVoce>& voci() const { return voci_; }
    // The pupils whose latest answer to the item of that row is wrong, by name.
    QStringList sbagliate(int riga) const;
    TipiAffermazioni tipi() const { return tipi_; }
    // The items for the class's spreadsheet, after the rows already there: an empty row, a
    // heading, then the items hardest first; nothing without answers.
    QByteArray csv() const;

private:
    const RisposteClasse* risposte_ = nullptr;
    QList<AnalisiVoce> voci_;
    // The column of each item of voci_ in latest_, and per pupil and column the latest answer
    // (an index into risposte), -1 where none.
    QList<int> colonne_;
    int numeroColonne_ = 0;
    QList<int> ultime_;
    TipiAffermazioni tipi_;
};
