#include "archive/ResultsArchive.h"

#include "data/GruppiEsercizi.h"
#include "data/Testo.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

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

QString sqlType(const QString& field) {
    if (field == "nome")
        return "TEXT";
    if (field.endsWith("data"))
        return "TEXT";
    return "INTEGER";
}

} // namespace

QVariant ArchiveRow::field(const QString& name) const {
    return at(ResultsArchive::fieldPosition(name));
}

QList<ArchiveRow> ResultsArchive::rows() const {
    QList<ArchiveRow> out;
    for (const QString& nome : names())
        if (std::optional<ArchiveRow> r = row(nome))
            out << *r;
    return out;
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
    return QStringLiteral("CREATE TABLE %1 (%2); CREATE %3INDEX nome ON %1 (nome);")
        .arg(table, columns.join(", "), uniqueIndex ? "UNIQUE " : "");
}

QStringList ResultsArchive::storedNames(const QSqlDatabase& db, const QString& order) {
    QStringList out;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.exec("SELECT nome FROM tabzantoria ORDER BY " + order))
        while (q.next())
            out << q.value(0).toString();
    return out;
}

std::optional<ArchiveRow> ResultsArchive::storedRow(const QSqlDatabase& db, const QString& nome) {
    QSqlQuery q(db);
    q.prepare("SELECT * FROM tabzantoria WHERE nome = ?");
    q.addBindValue(nome);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return rowAt(q);
}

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
