/*
 * Defines the four result grids of a student and fills their cells from one archive row. Each
 * Griglia pairs row labels with four field positions: two counts, a percentage and a date.
 * questionari computes its positions, while the other grids look theirs up by name through
 * perNome. riempi writes the display text and stores the name type that nomeDaStampare later
 * reads.
 */
#include "rules/FRisultati/Risultati.h"

#include "archive/ResultsArchive.h"

#include <QDate>

namespace {
// For example, "classi", "giu", "sb" gives the positions of classigiu, classisb, classi% and
// classidata.
std::array<int, 4> perNome(const char* prefisso, const char* giusti, const char* sbagli) {
    const QString p = QString::fromLatin1(prefisso);
    return {ResultsArchive::fieldPosition(p + giusti), ResultsArchive::fieldPosition(p + sbagli),
            ResultsArchive::fieldPosition(p + "%"), ResultsArchive::fieldPosition(p + "data")};
}

Risultati::Griglia questionari() {
    Risultati::Griglia g{"Grid1",
                         {3000, 1100, 1100, 700, 1800},
                         {"argomento", "Conoscenze", "Comprensione", "%", "Quando"},
                         {"Zantoria e lavoro", "Popolazione attiva e non attiva",
                          "Indicatori del benessere", "Agricoltura - 1", "Agricoltura - 2",
                          "Industria", "Industria italiana", "I servizi",
                          "Bilancia commerciale e dei pagam.", "L'zantoria sommersa",
                          "TOTALI relativi all'ultima esercitazione"},
                         {},
                         "",
                         "Nome non trovato in 'QUESTIONARI'"};
    // The questionnaire groups lie one after the other from position 2, four fields each.
    for (int i = 0; i < g.etichette.size(); ++i) {
        // Label i reads positions 2+4i to 5+4i, so the last label (i = 10) reads 42 to 45.
        const int p = 2 + 4 * i;
        g.campi.append({p, p + 1, p + 2, p + 3});
    }
    return g;
}
} // namespace

const std::array<Risultati::Griglia, 4>& Risultati::griglie() {
    static const QStringList intestazioni{"Argomento", "Giusti", "Errori", "%", "Quando"};
    // Built once on the first call and shared by every call. The sixth value is the date text
    // shown for a student who is not found.
    static const std::array<Griglia, 4> all{
        questionari(),
        Griglia{"Grid3",
                {3000, 700, 700, 700, 1700},
                intestazioni,
                {"Lettura dei DATI", "Interpretazione dei DATI"},
                {perNome("geodaticon", "giu", "sb"), perNome("geodaticomp", "giu", "sb")},
                "",
                "Nome non trovato in 'Dati statistici'"},
        Griglia{"Grid2",
                {3000, 700, 700, 700, 1700},
                intestazioni,
                {QString::fromUtf8("Classificazione delle attività")},
                {perNome("classi", "giu", "sb")},
                "0",
                "Nome non trovato in 'Classificazione'"},
        Griglia{"Grid4",
                {3000, 700, 700, 700, 1700},
                intestazioni,
                {"Individuazione del ruolo dei protagonisti"},
                {perNome("sistema", "giu", "sb")},
                "0",
                "Nome non trovato in 'Zantoria di mercato'"},
    };
    return all;
}

QString Risultati::testoCella(const QVariant& value, int column) {
    // Column 4 is the date, so a missing date shows blank; a missing count or percentage shows 0.
    // An invalid date falls back the same way.
    const QString mancante = column == 4 ? QString() : QStringLiteral("0");
    if (!value.isValid() || value.isNull())
        return mancante;
    if (value.typeId() == QMetaType::QDate) {
        const QDate d = value.toDate();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : mancante;
    }
    // Fifteen significant digits print 75.0 as 75 and 0.1 as 0.1.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

QString Risultati::chiave(const QString& cognome, const QString& nome) {
    // The outer trim drops the joining space when a part is empty, so "ab" with an empty nome
    // gives "AB".
    return (cognome.trimmed().toUpper() + ' ' + nome.trimmed().toUpper()).trimmed();
}

namespace {
QString formaConfrontabile(const QString& nome) {
    // Composing to NFC makes an accent stored as a separate mark equal the single accented letter.
    return nome.toUpper().normalized(QString::NormalizationForm_C);
}
} // namespace

// Returns the first archived name that matches, or the key unchanged when none does.
QString Risultati::nomeInArchivio(const QString& key) const {
    const QString cercato = formaConfrontabile(key);
    for (const QString& nome : archive_.names())
        if (formaConfrontabile(nome) == cercato)
            return nome;
    return key;
}

Risultati::Risultati(ResultsArchive& archive)
    : archive_(archive) {}

Risultati::Riempimento Risultati::riempi(const Griglia& griglia, const QString& key,
                                         const QString& tipo) {
    Riempimento r;
    r.celle.append(griglia.intestazioni);
    for (const QString& etichetta : griglia.etichette)
        r.celle.append({etichetta, QString(), QString(), QString(), QString()});

    const std::optional<StudentRow> row = archive_.row(key);
    // When the student is missing, every label row shows 0 and the grid's missing-date text, and
    // TipoNome keeps its previous value.
    if (!row) {
        for (int i = 1; i < r.celle.size(); ++i) {
            r.celle[i][1] = r.celle[i][2] = r.celle[i][3] = QStringLiteral("0");
            r.celle[i][4] = griglia.dataMancante;
        }
        return r;
    }
    r.trovato = true;
    TipoNome = tipo;
    for (int i = 0; i < griglia.campi.size(); ++i) {
        // Column c shows field campi[i][c-1].
        for (int c = 1; c <= 4; ++c)
            r.celle[i + 1][c] = testoCella(row->at(griglia.campi[i][c - 1]), c);
    }
    return r;
}

QString Risultati::nomeDaStampare(const QString& nomeAlunno) const {
    // With the type "nomebis", NomeCercato is printed in place of the given name.
    return TipoNome == QLatin1String("nomebis") ? NomeCercato : nomeAlunno;
}
