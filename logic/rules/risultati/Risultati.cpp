/*
 * Lays out the results screen's four grids from the section and exercise-group tables and fills
 * them from the pupil's archive row, each grid row taking four consecutive fields turned to text
 * by testoCella. riempi keeps state across calls: whether a read failure was already reported, and
 * the name type that found the row, read by nomeDaStampare.
 */
#include "rules/risultati/Risultati.h"

#include "archive/ResultsArchive.h"
#include "data/GruppiEsercizi.h"
#include "data/Testo.h"

#include <QDate>

#include <utility>

namespace {
Risultati::Griglia griglia(std::size_t sezione) {
    const SezioneRisultati& s = SezioniRisultati[sezione];
    Risultati::Griglia g{{}, {}, {}, testo(s.dataMancante), testo(s.messaggio)};
    for (std::string_view intestazione : s.intestazioni)
        g.intestazioni << testo(intestazione);
    for (std::size_t i = 0; i < GruppiEsercizi.size(); ++i) {
        if (GruppiEsercizi[i].sezione != sezione)
            continue;
        g.etichette << testo(GruppiEsercizi[i].riga);
        // Field numbers count over all groups, not only this section's: group 2 maps to
        // PrimoCampoGruppi + 8 to + 11.
        const int p = PrimoCampoGruppi + 4 * int(i);
        g.campi.append({p, p + 1, p + 2, p + 3});
    }
    return g;
}
} // namespace

// The results screen lays out one grid per section.
static_assert(SezioniRisultati.size() == 4);

const std::array<Risultati::Griglia, 4>& Risultati::griglie() {
    // Built once on first call; riempi compares addresses with this array, so grids must come from
    // here.
    static const std::array<Griglia, 4> all{griglia(0), griglia(1), griglia(2), griglia(3)};
    return all;
}

QString Risultati::testoCella(const QVariant& value, int column) {
    // Column 4 is the date: a missing date shows blank, a missing count shows 0.
    const QString mancante = column == 4 ? QString() : QStringLiteral("0");
    if (!value.isValid() || value.isNull())
        return mancante;
    if (value.typeId() == QMetaType::QDate) {
        const QDate d = value.toDate();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : mancante;
    }
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

bool Risultati::segnaTempoDisteso(const Griglia& griglia, Riempimento& riempimento,
                                  const SegniTempo& segni) {
    bool segnato = false;
    for (int e = 0; e < EserciziATempo; ++e) {
        const QString segno = segnoBreve(segni[e]);
        const int campo =
            ResultsArchive::fieldPosition(gruppoEsercizio(EsercizioATempo(e)) + "giu");
        // Only a grid row whose first field is the exercise's "giu" field gets the mark, in the
        // date cell of row i + 1, since row 0 holds the headings.
        for (int i = 0; i < griglia.campi.size() && !segno.isEmpty(); ++i) {
            if (griglia.campi[i][0] != campo || i + 1 >= riempimento.celle.size())
                continue;
            QString& data = riempimento.celle[i + 1][4];
            data = (data + ' ' + segno).trimmed();
            segnato = true;
        }
    }
    return segnato;
}

QString Risultati::chiave(const QString& cognome, const QString& nome) {
    // Trimmed again so a blank first name leaves no trailing space: " rossi " and "" give "ROSSI".
    return (cognome.trimmed().toUpper() + ' ' + nome.trimmed().toUpper()).trimmed();
}

namespace {
QString formaConfrontabile(const QString& nome) {
    // Upper case and NFC, so composed and decomposed accents compare equal.
    return nome.toUpper().normalized(QString::NormalizationForm_C);
}
} // namespace

QString Risultati::nomeInArchivio(const QString& key) const {
    const QString cercato = formaConfrontabile(key);
    // When the names cannot be read, the row read that follows tells why.
    for (const QString& nome : archive_.names().value)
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

    // A pass over the grids starts with the first; std::exchange yields true only for the first
    // failure after this reset, so it is said once per pass.
    if (&griglia == &griglie().front())
        guastoDetto_ = false;
    const ResultsArchive::Read<std::optional<ArchiveRow>> read = archive_.row(key);
    if (!read.ok()) {
        r.lettura = read;
        r.daDire = !std::exchange(guastoDetto_, true);
        return r;
    }
    const std::optional<ArchiveRow>& row = read.value;
    if (!row) {
        for (int i = 1; i < r.celle.size(); ++i) {
            r.celle[i][1] = r.celle[i][2] = r.celle[i][3] = QStringLiteral("0");
            r.celle[i][4] = griglia.dataMancante;
        }
        return r;
    }
    r.trovato = true;
    // Set only when a row is found, so a later miss keeps the earlier value that nomeDaStampare
    // reads.
    tipoNome = tipo;
    for (int i = 0; i < griglia.campi.size(); ++i) {
        for (int c = 1; c <= 4; ++c)
            r.celle[i + 1][c] = testoCella(row->at(griglia.campi[i][c - 1]), c);
    }
    return r;
}

QString Risultati::nomeDaStampare(const QString& nomeAlunno) const {
    return tipoNome == QLatin1String("nomebis") ? nomeCercato : nomeAlunno;
}
