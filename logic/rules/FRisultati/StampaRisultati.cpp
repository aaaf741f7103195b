/*
 * Lays out one pupil's results printout as lines of texts anchored at character columns, and turns
 * those lines into plain text. righe walks the row's result fields in a fixed order, four per data
 * line (right, wrong, percentage, date), and formats each with valore. testo then pads each line
 * with blanks so that every text begins at its column. Headings and data lines share the column
 * constants, so labels and figures line up.
 */
#include "rules/FRisultati/StampaRisultati.h"

#include "archive/ResultsArchive.h"

#include <QDate>

namespace {
// Columns are 1-based, since testo pads to column - 1 blanks. Headings start their first text
// here, while data labels start at column 1.
constexpr int ColonnaEtichetta = 7;
constexpr std::array<int, 4> ColonneValori{35, 45, 55, 65};

RigaStampa intestazione(const QString& prima) {
    return {{ColonnaEtichetta, prima},
            {ColonneValori[0], QStringLiteral(" Giusti")},
            {ColonneValori[1], QStringLiteral("Sbagli")},
            {ColonneValori[2], QStringLiteral("%")},
            {ColonneValori[3], QStringLiteral("Quando")}};
}

// A data line of four fields starting at a position of the row's field order.
RigaStampa dati(const QString& etichetta, const StudentRow& row, int posizione) {
    // With posizione 2 the line reads fields 2, 3, 4 and 5, and only the last of them is formatted
    // as a date.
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
    // A double is written with up to 15 significant digits, so 66.5 prints as 66.5 and 50.0 as 50,
    // without trailing zeros.
    const QString numero = value.typeId() == QMetaType::Double
                               ? QString::number(value.toDouble(), 'g', 15)
                               : value.toString();
    return ' ' + numero + ' ';
}

QList<RigaStampa> StampaRisultati::righe(const StudentRow& row) {
    static const char* const questionari[] = {"Zantoria e lavoro",
                                              "Popolazione attiva e non attiva",
                                              "Indicatori del benessere",
                                              "Agricoltura - 1",
                                              "Agricoltura - 2",
                                              "Industria",
                                              "Industria italiana",
                                              "I servizi",
                                              "Bilancia comm. e dei pagam.",
                                              "L'zantoria sommersa",
                                              "TOTALI ultima esercitazione"};
    QList<RigaStampa> out;
    auto vuota = [&out](int n = 1) {
        for (int i = 0; i < n; ++i)
            out.append(RigaStampa{});
    };
    auto titolo = [&out](const char* t) { out.append(RigaStampa{{1, QString::fromUtf8(t)}}); };

    // The result fields follow one another from position 2, four per data line.
    int posizione = 2;
    // The blank lines, titles, headings and data lines below add up to 51, the Righe of the
    // header, so adding or removing a line changes that count.
    vuota();
    out.append(RigaStampa{{ColonnaEtichetta, row.field(QStringLiteral("nome")).toString()}});
    titolo("QUESTIONARI");
    vuota();
    out.append(intestazione(QStringLiteral("Argomenti")));
    vuota();
    // Each questionnaire takes the next four fields, so the eleven of them use positions 2 to 45,
    // the tasks below start at 46 and the last data line reads 58 to 61.
    for (const char* etichetta : questionari) {
        out.append(dati(QString::fromUtf8(etichetta), row, posizione));
        posizione += 4;
        vuota();
    }
    vuota();
    titolo("LETTURA E INTERPRETAZIONE DELLE TABELLE STATISTICHE");
    vuota();
    out.append(intestazione(QStringLiteral("Compiti")));
    vuota();
    out.append(dati(QStringLiteral("Lettura dei dati"), row, posizione));
    posizione += 4;
    vuota();
    out.append(dati(QStringLiteral("Interpretazione dei dati"), row, posizione));
    posizione += 4;
    vuota(2);
    titolo("CLASSIFICAZIONE DELLE ATTIVITÀ NEI TRE SETTORI DELL'ZANTORIA");
    vuota();
    out.append(intestazione(QStringLiteral("Compito")));
    vuota();
    out.append(dati(QStringLiteral("Classificazione"), row, posizione));
    posizione += 4;
    vuota(2);
    titolo("I PROTAGONISTI DELL'ZANTORIA DI MERCATO");
    vuota();
    out.append(intestazione(QStringLiteral("Compito")));
    vuota();
    out.append(dati(QStringLiteral("Individuazione dei ruoli"), row, posizione));
    vuota();
    return out;
}

QString StampaRisultati::testo(const QList<RigaStampa>& righe) {
    QStringList lines;
    for (const RigaStampa& riga : righe) {
        QString line;
        for (const TestoStampa& t : riga) {
            // A text whose column the line has already passed is set one blank after the previous
            // text, so texts never run together. A line's first text at column 1 gets no blank,
            // while a heading's label at column 7 gets six blanks.
            if (line.size() < t.colonna - 1)
                line = line.leftJustified(t.colonna - 1);
            else if (!line.isEmpty())
                line += ' ';
            line += t.testo;
        }
        lines << line;
    }
    return lines.join('\n') + '\n';
}
