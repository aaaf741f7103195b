#include "archive/ResultsArchive.h"

#include "data/GruppiEsercizi.h"
#include "data/Testo.h"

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

QVariant StudentRow::field(const QString& name) const {
    return at(ResultsArchive::fieldPosition(name));
}

QList<StudentRow> ResultsArchive::rows() const {
    QList<StudentRow> out;
    for (const QString& nome : names())
        if (std::optional<StudentRow> r = row(nome))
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
