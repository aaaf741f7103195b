/*
 * Stores and reads back each answer a pupil gives and each completed attempt, in two SQLite
 * tables, and builds a compact in-memory index of a class's answers. Writes go through a QSqlQuery
 * the caller supplies, so they run on its connection. scrivi upserts the attempt row and finds its
 * id, then scriviRisposte inserts each answer under that id; scriviSenzaTentativo inserts answers
 * under a null attempt. Reads open a forward-only query on the archive's database and turn rows
 * into Risposta values through rispostaAt, whose column positions must match ColonneRisposta.
 * RisposteClasse numbers pupil names, items and answer texts through one hash per list, and tries
 * the last text found before the hash.
 */
#include "archive/Risposte.h"

#include "archive/SqliteArchive.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// An empty std::optional becomes a null QVariant, so the column stores SQL NULL rather than zero:
// a millisecondi of nullopt binds NULL, one of 1200 binds 1200.
QVariant orNull(const auto& value) {
    return value ? QVariant(*value) : QVariant();
}

// NULL millisecondi or fattore_tempo stay empty optionals instead of becoming 0, so a value
// written by scriviRisposte reads back unchanged; quando is read unconditionally because its
// column is NOT NULL.
Risposta rispostaAt(const QSqlQuery& q) {
    Risposta r;
    r.voce = q.value(0).toString();
    r.risposta = q.value(1).toString();
    r.giusta = q.value(2).toBool();
    if (!q.value(3).isNull())
        r.millisecondi = q.value(3).toInt();
    if (!q.value(4).isNull())
        r.fattoreTempo = q.value(4).toDouble();
    r.quando = q.value(5).toLongLong();
    return r;
}

// The INSERT and both SELECTs use this list, so rispostaAt's indexes 0 to 5 and the INSERT's last
// six placeholders depend on this order.
constexpr const char* ColonneRisposta =
    "voce, risposta, giusta, millisecondi, fattore_tempo, quando";

} // namespace

// chiave is UNIQUE so that scrivi's ON CONFLICT finds a drill run's one attempt row; SQLite lets
// many rows hold NULL under UNIQUE, so attempts without a key each get a row of their own.
QStringList ArchivioRisposte::createTablesSql() {
    return {
        QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, nome TEXT NOT NULL, "
                       "esercizio TEXT NOT NULL, giusti INTEGER NOT NULL, su INTEGER NOT NULL, "
                       "quando INTEGER NOT NULL, chiave TEXT UNIQUE)")
            .arg(TabellaTentativi),
        QStringLiteral("CREATE INDEX tentativi_nome ON %1 (nome, esercizio)").arg(TabellaTentativi),
        // tentativo is null for answers given outside an attempt, such as a review's.
        QStringLiteral("CREATE TABLE %1 (nome TEXT NOT NULL, esercizio TEXT NOT NULL, "
                       "tentativo INTEGER, voce TEXT NOT NULL, risposta TEXT, "
                       "giusta INTEGER NOT NULL, millisecondi INTEGER, fattore_tempo REAL, "
                       "quando INTEGER NOT NULL)")
            .arg(TabellaRisposte),
        QStringLiteral("CREATE INDEX risposte_nome ON %1 (nome, voce)").arg(TabellaRisposte),
        QStringLiteral("CREATE INDEX risposte_tentativo ON %1 (tentativo)").arg(TabellaRisposte),
    };
}

namespace {
// An empty list returns true without preparing anything, so an attempt with no answers writes only
// its attempt row. The statement is prepared once and run once per answer, binding all nine values
// again each time; the first failing exec returns false, and the rows already inserted are left to
// the caller's transaction.
bool scriviRisposte(QSqlQuery& q, const QString& nome, const QString& esercizio,
                    const QVariant& tentativo, const QList<Risposta>& risposte, qint64 adesso) {
    if (risposte.isEmpty())
        return true;
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (nome, esercizio, tentativo, %2) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(ArchivioRisposte::TabellaRisposte, ColonneRisposta)))
        return false;
    for (const Risposta& r : risposte) {
        q.addBindValue(nome);
        q.addBindValue(esercizio);
        q.addBindValue(tentativo);
        q.addBindValue(r.voce);
        q.addBindValue(r.risposta);
        q.addBindValue(r.giusta ? 1 : 0);
        q.addBindValue(orNull(r.millisecondi));
        q.addBindValue(orNull(r.fattoreTempo));
        // An answer without an instant of its own is stamped with the recording's instant.
        q.addBindValue(r.quando.value_or(adesso));
        if (!q.exec())
            return false;
    }
    return true;
}
} // namespace

// An empty exercise returns true having written nothing. Otherwise the attempt is inserted or,
// when its chiave is already stored, that row's score and instant are replaced, so every recording
// of one drill run keeps refreshing the same row before its answers are added.
bool ArchivioRisposte::scrivi(QSqlQuery& q, const QString& nome, const Tentativo& tentativo,
                              qint64 adesso) {
    if (tentativo.esercizio.isEmpty())
        return true;
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (nome, esercizio, giusti, su, quando, chiave) "
                                  "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (chiave) DO UPDATE SET "
                                  "giusti = excluded.giusti, su = excluded.su, "
                                  "quando = excluded.quando")
                       .arg(TabellaTentativi)))
        return false;
    q.addBindValue(nome);
    q.addBindValue(tentativo.esercizio);
    q.addBindValue(tentativo.giusti);
    q.addBindValue(tentativo.su);
    q.addBindValue(adesso);
    // An empty key binds NULL, so an unkeyed attempt never meets the conflict clause and always
    // inserts a fresh row.
    q.addBindValue(tentativo.chiave.isEmpty() ? QVariant() : QVariant(tentativo.chiave));
    if (!q.exec())
        return false;
    // For an unkeyed attempt a row was surely inserted, so this is its id.
    QVariant id = q.lastInsertId();
    if (!tentativo.chiave.isEmpty()) {
        // An update leaves no inserted row to name the attempt by.
        if (!q.prepare(QStringLiteral("SELECT id FROM %1 WHERE chiave = ?").arg(TabellaTentativi)))
            return false;
        q.addBindValue(tentativo.chiave);
        if (!q.exec() || !q.next())
            return false;
        id = q.value(0);
        // Releases the SELECT's result before scriviRisposte prepares the same query object again.
        q.finish();
    }
    return scriviRisposte(q, nome, tentativo.esercizio, id, tentativo.risposte, adesso);
}

bool ArchivioRisposte::scriviSenzaTentativo(QSqlQuery& q, const QString& nome,
                                            const Tentativo& risposte, qint64 adesso) {
    // The attempt is bound NULL, so these answers show in risposteDi but never in risposte(id);
    // the Tentativo's score fields are not read.
    return scriviRisposte(q, nome, risposte.esercizio, QVariant(), risposte.risposte, adesso);
}

ArchivioRisposte::ArchivioRisposte(const SqliteArchive& archivio)
    : archivio_(archivio) {}

// Ordering by id puts a drill run at its first recording, because an update keeps the row's id. A
// failure to run the statement or to step through its rows returns a failed Read with the
// converted error, never a partial list.
ResultsArchive::Read<QList<TentativoRegistrato>>
ArchivioRisposte::tentativi(const QString& nome, const QString& esercizio) const {
    using R = ResultsArchive::Read<QList<TentativoRegistrato>>;
    QSqlQuery q(archivio_.database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, esercizio, giusti, su, quando FROM %1 "
                             "WHERE nome = ? AND esercizio = ? ORDER BY id")
                  .arg(TabellaTentativi));
    q.addBindValue(nome);
    q.addBindValue(esercizio);
    if (!q.exec())
        return R::failed(SqliteArchive::readFailure(q.lastError()));
    QList<TentativoRegistrato> out;
    while (q.next())
        out << TentativoRegistrato{q.value(0).toLongLong(), q.value(1).toString(),
                                   q.value(2).toInt(), q.value(3).toInt(), q.value(4).toLongLong()};
    // next() returns false both at the end and on an error; this check keeps a cut-short read from
    // passing as complete.
    if (q.lastError().isValid())
        return R::failed(SqliteArchive::readFailure(q.lastError()));
    return R::of(std::move(out));
}

namespace {
// Both answer reads share this step: the caller prepares and binds, and this runs the query and
// applies the same end-of-rows check as tentativi.
ResultsArchive::Read<QList<Risposta>> leggiRisposte(QSqlQuery& q) {
    using R = ResultsArchive::Read<QList<Risposta>>;
    if (!q.exec())
        return R::failed(SqliteArchive::readFailure(q.lastError()));
    QList<Risposta> out;
    while (q.next())
        out << rispostaAt(q);
    if (q.lastError().isValid())
        return R::failed(SqliteArchive::readFailure(q.lastError()));
    return R::of(std::move(out));
}
} // namespace

ResultsArchive::Read<QList<Risposta>> ArchivioRisposte::risposte(qint64 tentativo) const {
    QSqlQuery q(archivio_.database());
    q.setForwardOnly(true);
    // rowid follows the insertion order of scriviRisposte, so the answers come back in the order
    // they were given.
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE tentativo = ? ORDER BY rowid")
                  .arg(ColonneRisposta, TabellaRisposte));
    q.addBindValue(tentativo);
    return leggiRisposte(q);
}

ResultsArchive::Read<QList<Risposta>> ArchivioRisposte::risposteDi(const QString& nome) const {
    QSqlQuery q(archivio_.database());
    q.setForwardOnly(true);
    // Answers with and without an attempt both match the name.
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE nome = ? ORDER BY rowid")
                  .arg(ColonneRisposta, TabellaRisposte));
    q.addBindValue(nome);
    return leggiRisposte(q);
}

// Returns testo's position in elenco, appending it when new. The lookup key wraps testo's bytes
// without copying; only a text not seen before is copied, because the hash must own its keys.
// Indexing "a", "b", "a" returns 0, 1, 0 and leaves elenco as ["a", "b"].
int RisposteClasse::indice(QStringList& elenco, Indici& indici, QByteArrayView testo) {
    if (indici.ultimoIndice >= 0 && QByteArrayView(indici.ultimo) == testo)
        return indici.ultimoIndice;
    const QByteArray chiave = QByteArray::fromRawData(testo.data(), testo.size());
    auto found = indici.per.constFind(chiave);
    if (found == indici.per.cend()) {
        const QByteArray copia(testo.data(), testo.size());
        found = indici.per.insert(copia, int(elenco.size()));
        elenco << QString::fromUtf8(copia);
    }
    // The cache shares the stored key's bytes through Qt's implicit sharing instead of keeping a
    // copy of its own.
    indici.ultimo = found.key();
    indici.ultimoIndice = *found;
    return *found;
}

void RisposteClasse::aggiungiUtf8(QByteArrayView nome, QByteArrayView voce, QByteArrayView risposta,
                                  bool giusta, qint64 quando) {
    // Each text is numbered in its own list, so one answer costs three ints, a flag and an
    // instant.
    risposte << Voce{indice(alunni, indiciAlunni_, nome), indice(voci, indiciVoci_, voce),
                     indice(scelte, indiciScelte_, risposta), giusta, quando};
}

void RisposteClasse::aggiungi(const QString& nome, const QString& voce, const QString& risposta,
                              bool giusta, qint64 quando) {
    // Converting to UTF-8 routes both entry points through the same tables, so a text numbers the
    // same whichever way it arrives.
    aggiungiUtf8(nome.toUtf8(), voce.toUtf8(), risposta.toUtf8(), giusta, quando);
}
