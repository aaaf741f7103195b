#include "archive/ResultsArchive.h"

namespace {

QStringList makeFieldNames() {
    QStringList names{QStringLiteral("nome"), QStringLiteral("indice")};
    const char* questionnaires[] = {"lavoro", "popattocc", "indicatori", "agri1",   "agri2",
                                    "ind1",   "ind2",      "servizi",    "bilance", "sommerso"};
    for (const char* p : questionnaires) {
        const QString prefix = QString::fromLatin1(p);
        names << prefix + "con" << prefix + "comp" << prefix + "%" << prefix + "data";
    }
    names << "totgiusti"
          << "totsbagli"
          << "tot%"
          << "totdata";
    // Right, wrong, percent and date of the statistics groups, the game and the exercise.
    const char* exercises[] = {"geodaticon", "geodaticomp", "classi", "sistema"};
    for (const char* p : exercises) {
        const QString prefix = QString::fromLatin1(p);
        names << prefix + "giu" << prefix + "sb" << prefix + "%" << prefix + "data";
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
