/*
 * Keeps each pupil's accessibility options and, for each timed drill, the extended time of the
 * stored result, in two tables of the SQLite archive's database. It also words the extended-time
 * levels for display. Reads log a failure and fall back to the defaults or Normale, while writes
 * return the failure as an Outcome. Marks are keyed by the drill's group prefix text, which
 * gruppoEsercizio and esercizioDa translate in both directions. The static assertions below make
 * each timed drill's section match exactly one group.
 */
#include "archive/PreferenzeAlunno.h"

#include "archive/SqliteArchive.h"
#include "data/GruppiEsercizi.h"
#include "data/Testo.h"
#include "services/Log.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// A stored integer outside the enum's range becomes Normale instead of an invalid value: 3 gives
// SenzaLimite, while 7 or -1 give Normale, and a null value reads as 0, which is Normale.
TempoDisteso tempoDa(const QVariant& value) {
    const int n = value.toInt();
    return n >= 0 && n <= int(TempoDisteso::SenzaLimite) ? TempoDisteso(n) : TempoDisteso::Normale;
}

// The inverse of gruppoEsercizio over every timed drill; it returns -1 for text that names none,
// and segni skips such rows.
int esercizioDa(const QString& gruppo) {
    for (int i = 0; i < EserciziATempo; ++i)
        if (gruppoEsercizio(EsercizioATempo(i)) == gruppo)
            return i;
    return -1;
}

} // namespace

QString nomeTempo(TempoDisteso tempo) {
    switch (tempo) {
    case TempoDisteso::UnoEMezzo:
        return QStringLiteral("1,5×");
    case TempoDisteso::Doppio:
        return QStringLiteral("2×");
    case TempoDisteso::SenzaLimite:
        return QStringLiteral("senza limite");
    // Normale leaves the switch and takes the common return below, so every enumerator is listed
    // and no default is needed.
    case TempoDisteso::Normale:
        break;
    }
    return QStringLiteral("normale");
}

QString segnoTempoDisteso(TempoDisteso tempo) {
    if (tempo == TempoDisteso::Normale)
        return {};
    return QStringLiteral("tempo disteso ") + nomeTempo(tempo);
}

QString segnoBreve(TempoDisteso tempo) {
    switch (tempo) {
    case TempoDisteso::Normale:
        return {};
    case TempoDisteso::SenzaLimite:
        return QStringLiteral("⏱ ∞");
    default:
        return QStringLiteral("⏱ ") + nomeTempo(tempo);
    }
}

namespace {
// Each timed drill has the results' section after the statistics to itself: the classification,
// then the market's protagonists.
constexpr std::size_t PrimaSezioneATempo = 2;
// Ties the count of timed drills to the results' sections: with PrimaSezioneATempo 2 and two
// drills, SezioniRisultati must have exactly four entries.
static_assert(PrimaSezioneATempo + EserciziATempo == SezioniRisultati.size());
// Every section from PrimaSezioneATempo on must belong to exactly one group, so gruppoEsercizio
// below finds a single prefix for each drill.
static_assert([] {
    for (std::size_t s = PrimaSezioneATempo; s < SezioniRisultati.size(); ++s)
        if (std::count_if(GruppiEsercizi.begin(), GruppiEsercizi.end(),
                          [s](const GruppoEsercizi& g) { return g.sezione == s; }) != 1)
            return false;
    return true;
}());
} // namespace

QString gruppoEsercizio(EsercizioATempo esercizio) {
    // Classificazione (0) maps to section 2 and Protagonisti (1) to section 3.
    const std::size_t sezione = PrimaSezioneATempo + std::size_t(esercizio);
    for (const GruppoEsercizi& g : GruppiEsercizi)
        if (g.sezione == sezione)
            return testo(g.prefisso);
    return {};
}

QStringList PreferenzeAlunni::createTablesSql() {
    // IF NOT EXISTS lets the same statements run on a file that already has the tables. The (nome,
    // esercizio) key lets INSERT OR REPLACE overwrite a pupil's mark for a drill, and esercizio
    // holds the group prefix text, not the enum's number.
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS preferenze_alunni (nome TEXT PRIMARY KEY, "
                       "ascolta INTEGER NOT NULL, tempo INTEGER NOT NULL, "
                       "alta_leggibilita INTEGER NOT NULL, testo_grande INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS tempo_risultati (nome TEXT NOT NULL, "
                       "esercizio TEXT NOT NULL, tempo INTEGER NOT NULL, "
                       "PRIMARY KEY (nome, esercizio))"),
    };
}

PreferenzeAlunni::PreferenzeAlunni(const SqliteArchive& archivio)
    : archivio_(archivio) {}

PreferenzeAlunno PreferenzeAlunni::leggi(const QString& nome) const {
    PreferenzeAlunno p;
    QSqlQuery q(archivio_.database());
    q.prepare("SELECT ascolta, tempo, alta_leggibilita, testo_grande FROM preferenze_alunni "
              "WHERE nome = ?");
    q.addBindValue(nome);
    // A failed read is logged and yields the same defaults as a pupil with no stored row, so
    // callers cannot tell the two apart.
    if (!q.exec()) {
        qCWarning(logArchive) << "a pupil's options cannot be read:" << q.lastError().text();
        return p;
    }
    if (q.next()) {
        p.ascolta = q.value(0).toBool();
        p.tempo = tempoDa(q.value(1));
        p.altaLeggibilita = q.value(2).toBool();
        p.testoGrande = q.value(3).toBool();
    }
    return p;
}

ResultsArchive::Outcome PreferenzeAlunni::scrivi(const QString& nome,
                                                 const PreferenzeAlunno& preferenze) {
    // An empty name stores nothing and still reports success.
    if (nome.isEmpty())
        return {};
    QSqlQuery q(archivio_.database());
    q.prepare("INSERT OR REPLACE INTO preferenze_alunni "
              "(nome, ascolta, tempo, alta_leggibilita, testo_grande) VALUES (?, ?, ?, ?, ?)");
    q.addBindValue(nome);
    // Flags and the time level are stored as integers, and tempoDa reads the level back with a
    // range check.
    q.addBindValue(int(preferenze.ascolta));
    q.addBindValue(int(preferenze.tempo));
    q.addBindValue(int(preferenze.altaLeggibilita));
    q.addBindValue(int(preferenze.testoGrande));
    if (!q.exec())
        return SqliteArchive::failure(q.lastError());
    return {};
}

TempoDisteso PreferenzeAlunni::tempoDelRisultato(const QString& nome,
                                                 EsercizioATempo esercizio) const {
    QSqlQuery q(archivio_.database());
    q.prepare("SELECT tempo FROM tempo_risultati WHERE nome = ? AND esercizio = ?");
    q.addBindValue(nome);
    q.addBindValue(gruppoEsercizio(esercizio));
    if (!q.exec()) {
        qCWarning(logArchive) << "a time mark cannot be read:" << q.lastError().text();
        return TempoDisteso::Normale;
    }
    // No row means no mark, because segnaRisultato deletes the row for normal time.
    return q.next() ? tempoDa(q.value(0)) : TempoDisteso::Normale;
}

SegniTempo PreferenzeAlunni::segniDi(const QString& nome) const {
    return {tempoDelRisultato(nome, EsercizioATempo::Classificazione),
            tempoDelRisultato(nome, EsercizioATempo::Protagonisti)};
}

// Reads the whole table with one query, where segniDi needs two queries per pupil.
QHash<QString, SegniTempo> PreferenzeAlunni::segni() const {
    QHash<QString, SegniTempo> out;
    QSqlQuery q(archivio_.database());
    q.setForwardOnly(true);
    if (!q.exec("SELECT nome, esercizio, tempo FROM tempo_risultati")) {
        qCWarning(logArchive) << "the time marks cannot be read:" << q.lastError().text();
        return out;
    }
    while (q.next()) {
        const int esercizio = esercizioDa(q.value(1).toString());
        const TempoDisteso tempo = tempoDa(q.value(2));
        // Unknown group text and out-of-range or normal levels are skipped, so a pupil enters the
        // hash only with at least one extended mark.
        if (esercizio < 0 || tempo == TempoDisteso::Normale)
            continue;
        auto it = out.find(q.value(0).toString());
        if (it == out.end())
            it = out.insert(q.value(0).toString(),
                            SegniTempo{TempoDisteso::Normale, TempoDisteso::Normale});
        (*it)[esercizio] = tempo;
    }
    return out;
}

ResultsArchive::Outcome PreferenzeAlunni::segnaRisultato(const QString& nome,
                                                         EsercizioATempo esercizio,
                                                         TempoDisteso tempo) {
    if (nome.isEmpty())
        return {};
    QSqlQuery q(archivio_.database());
    // Normal time deletes the row instead of storing Normale, so the table holds only extended
    // marks. Deleting a row that is not there still succeeds.
    if (tempo == TempoDisteso::Normale) {
        q.prepare("DELETE FROM tempo_risultati WHERE nome = ? AND esercizio = ?");
        q.addBindValue(nome);
        q.addBindValue(gruppoEsercizio(esercizio));
    } else {
        q.prepare("INSERT OR REPLACE INTO tempo_risultati (nome, esercizio, tempo) "
                  "VALUES (?, ?, ?)");
        q.addBindValue(nome);
        q.addBindValue(gruppoEsercizio(esercizio));
        q.addBindValue(int(tempo));
    }
    if (!q.exec())
        return SqliteArchive::failure(q.lastError());
    return {};
}
