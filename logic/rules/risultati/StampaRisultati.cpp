/*
 * Builds the printout of one pupil's results as rows of texts placed at character columns, then
 * flattens those rows to plain text. righe walks the result sections in order and, inside each
 * section, the exercise groups assigned to it. For each group it writes one data line from four
 * consecutive fields of the row, and valore formats each field. testo then pads every row with
 * blanks so each text begins at its column.
 */
#include "rules/risultati/StampaRisultati.h"

#include "archive/ResultsArchive.h"
#include "data/GruppiEsercizi.h"
#include "data/Testo.h"

#include <QDate>

namespace {
constexpr int ColonnaEtichetta = 7;
// The header and every data line place their four texts at these same columns, so each value
// stands under its heading.
constexpr std::array<int, 4> ColonneValori{35, 45, 55, 65};

RigaStampa intestazione(const QString& prima) {
    return {{ColonnaEtichetta, prima},
            {ColonneValori[0], QStringLiteral(" Giusti")},
            {ColonneValori[1], QStringLiteral("Sbagli")},
            {ColonneValori[2], QStringLiteral("%")},
            {ColonneValori[3], QStringLiteral("Quando")}};
}

// A data line of a group's four fields, from the position of its first one.
RigaStampa dati(const QString& etichetta, const ArchiveRow& row, int posizione) {
    RigaStampa riga{{1, etichetta}};
    for (int i = 0; i < 4; ++i)
        riga.append({ColonneValori[i], StampaRisultati::valore(row.at(posizione + i), i == 3)});
    return riga;
}
} // namespace

QString StampaRisultati::valore(const QVariant& value, bool data) {
    if (!value.isValid() || value.isNull())
        return data ? QString() : QStringLiteral("0");
    if (data) {
        const QDate d = value.toDate();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString();
    }
    // A double is written with up to 15 significant digits, so 3.0 prints as "3" and 2.5 as "2.5";
    // other types use their own string form.
    const QString numero = value.typeId() == QMetaType::Double
                               ? QString::number(value.toDouble(), 'g', 15)
                               : value.toString();
    // The number is wrapped in one blank on each side, so 7 becomes " 7 ".
    return ' ' + numero + ' ';
}

QList<RigaStampa> StampaRisultati::righe(const ArchiveRow& row, const SegniTempo& segni) {
    QList<RigaStampa> out;
    auto vuota = [&out] { out.append(RigaStampa{}); };

    vuota();
    out.append(RigaStampa{{ColonnaEtichetta, row.field(QStringLiteral("nome")).toString()}});
    for (std::size_t s = 0; s < SezioniRisultati.size(); ++s) {
        if (s > 0)
            vuota();
        out.append(RigaStampa{{1, ::testo(SezioniRisultati[s].titoloStampa)}});
        vuota();
        out.append(intestazione(::testo(SezioniRisultati[s].intestazioneStampa)));
        vuota();
        for (std::size_t i = 0; i < GruppiEsercizi.size(); ++i) {
            if (GruppiEsercizi[i].sezione != s)
                continue;
            out.append(
                dati(::testo(GruppiEsercizi[i].rigaStampa), row, PrimoCampoGruppi + 4 * int(i)));
            // This blank line is the slot that the extra time note below may overwrite. A drill
            // belongs to the group whose prefix text equals the drill's group.
            vuota();
            for (int e = 0; e < EserciziATempo; ++e) {
                const QString segno = segnoTempoDisteso(segni[e]);
                if (!segno.isEmpty() &&
                    gruppoEsercizio(EsercizioATempo(e)) == ::testo(GruppiEsercizi[i].prefisso))
                    out.last() = {{ColonnaEtichetta, "(risultato ottenuto con " + segno + ")"}};
            }
        }
    }
    return out;
}

QString StampaRisultati::testo(const QList<RigaStampa>& righe) {
    QStringList lines;
    for (const RigaStampa& riga : righe) {
        QString line;
        for (const TestoStampa& t : riga) {
            // A line shorter than the text's column is padded to column - 1 characters, so the
            // text starts exactly at that column: "ab" with column 7 is padded to 6 characters
            // first. A text that would overlap the line is instead put after a single blank.
            if (line.size() < t.colonna - 1)
                line = line.leftJustified(t.colonna - 1);
            else if (!line.isEmpty())
                line += ' ';
            line += t.testo;
        }
        lines << line;
    }
    // Every line ends with a newline, the last one included.
    return lines.join('\n') + '\n';
}
