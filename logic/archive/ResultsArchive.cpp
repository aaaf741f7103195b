/*
 * Derives the archive's fixed field list from the exercise groups, generates the table statements
 * and decides which of two recorded results of a group is newer. It also holds the reads shared by
 * the SQL stores: storedNames and storedRow run the queries and word a refusal through the store's
 * Refusal function, and rowAt turns the current query row into an ArchiveRow in field order.
 */
#include "archive/ResultsArchive.h"

#include "data/GruppiEsercizi.h"
#include "data/Testo.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// nome and indice come first, then four fields per group in GruppiEsercizi order: the prefix
// followed by the correct count's name, the wrong count's name, "%" and "data". This order is the
// table's column order.
QStringList makeFieldNames() {
    QStringList names{QStringLiteral("nome"), QStringLiteral("indice")};
    for (const GruppoEsercizi& g : GruppiEsercizi) {
        const QString prefix = testo(g.prefisso);
        names << prefix + testo(g.giusti) << prefix + testo(g.sbagli) << prefix + "%"
              << prefix + "data";
    }
    return names;
}

QString quoted(const QString& field) {
    return '"' + field + '"';
}

// Every date field ends in "data", which is also how rowAt recognises dates; all other fields
// except nome are integers.
QString sqlType(const QString& field) {
    if (field == "nome")
        return "TEXT";
    if (field.endsWith("data"))
        return "TEXT";
    return "INTEGER";
}

} // namespace

QVariant ArchiveRow::field(const QString& name) const {
    // An unknown name gives position -1, which QList::value turns into a null QVariant.
    return at(ResultsArchive::fieldPosition(name));
}

// Reads one row per name. A name whose row is no longer found is left out, and any failed read
// fails the whole list.
ResultsArchive::Read<QList<ArchiveRow>> ResultsArchive::rows() const {
    const Read<QStringList> found = names();
    if (!found.ok())
        return Read<QList<ArchiveRow>>::failed(found);
    QList<ArchiveRow> out;
    for (const QString& nome : found.value) {
        const Read<std::optional<ArchiveRow>> r = row(nome);
        if (!r.ok())
            return Read<QList<ArchiveRow>>::failed(r);
        if (r.value)
            out << *r.value;
    }
    return Read<QList<ArchiveRow>>::of(std::move(out));
}

QString ResultsArchive::createTimesTableSql(const QString& table) {
    return QStringLiteral("CREATE TABLE %1 (nome TEXT NOT NULL, campo TEXT NOT NULL, "
                          "quando BIGINT NOT NULL, PRIMARY KEY (nome, campo));")
        .arg(table);
}

ResultsArchive::Stamp ResultsArchive::Stamp::of(const ArchiveRow& row, const QString& dateField) {
    Stamp s;
    s.date = row.field(dateField).toDate();
    if (const auto t = row.times.constFind(dateField); t != row.times.cend())
        s.msecs = *t;
    return s;
}

bool ResultsArchive::replaces(const Stamp& incoming, const Stamp& stored) {
    // An empty stored group loses to anything, and an empty incoming one loses to a non-empty
    // stored one. For example, a stored result known only by its day counts as that day's midnight
    // UTC, so an incoming result with milliseconds three hours into that day replaces it.
    if (!stored.date.isValid() && !stored.msecs)
        return true;
    if (!incoming.date.isValid() && !incoming.msecs)
        return false;
    const auto instant = [](const Stamp& s) {
        return s.msecs ? *s.msecs : s.date.startOfDay(Qt::UTC).toMSecsSinceEpoch();
    };
    return instant(incoming) >= instant(stored);
}

const QStringList& ResultsArchive::fieldNames() {
    static const QStringList names = makeFieldNames();
    return names;
}

int ResultsArchive::fieldPosition(const QString& name) {
    return static_cast<int>(fieldNames().indexOf(name));
}

QString ResultsArchive::createTableSql(const QString& table, bool uniqueIndex) {
    QStringList columns;
    for (const QString& f : fieldNames())
        columns << quoted(f) + ' ' + sqlType(f);
    // The index is unique only when asked; otherwise the table accepts duplicate names.
    return QStringLiteral("CREATE TABLE %1 (%2); CREATE %3INDEX nome ON %1 (nome);")
        .arg(table, columns.join(", "), uniqueIndex ? "UNIQUE " : "");
}

ResultsArchive::Read<QStringList>
ResultsArchive::storedNames(const QSqlDatabase& db, const QString& order, Refusal refused) {
    QStringList out;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec("SELECT nome FROM tabzantoria ORDER BY " + order))
        return Read<QStringList>::failed(refused(q.lastError()));
    while (q.next())
        out << q.value(0).toString();
    // A step that fails half way ends the rows like the last one does.
    if (q.lastError().isValid())
        return Read<QStringList>::failed(refused(q.lastError()));
    return Read<QStringList>::of(std::move(out));
}

ResultsArchive::Read<std::optional<ArchiveRow>>
ResultsArchive::storedRow(const QSqlDatabase& db, const QString& nome, Refusal refused) {
    using Found = Read<std::optional<ArchiveRow>>;
    QSqlQuery q(db);
    if (!q.prepare("SELECT * FROM tabzantoria WHERE nome = ?"))
        return Found::failed(refused(q.lastError()));
    q.addBindValue(nome);
    if (!q.exec())
        return Found::failed(refused(q.lastError()));
    // A false from next is either no such pupil or a failed step, and lastError tells the two
    // apart.
    if (!q.next())
        return q.lastError().isValid() ? Found::failed(refused(q.lastError()))
                                       : Found::of(std::nullopt);
    return Found::of(rowAt(q));
}

// Relies on SELECT * returning the columns in fieldNames order and reads exactly FieldCount of
// them, leaving times empty. Date text that is not ISO gives an invalid QDate rather than a null
// one.
ArchiveRow ResultsArchive::rowAt(const QSqlQuery& q) {
    ArchiveRow r;
    r.values.reserve(FieldCount);
    for (int i = 0; i < FieldCount; ++i) {
        QVariant v = q.value(i);
        // Dates are stored as ISO text and handed out as dates.
        if (!v.isNull() && fieldNames().at(i).endsWith("data"))
            v = QDate::fromString(v.toString(), Qt::ISODate);
        r.values.append(v);
    }
    return r;
}
