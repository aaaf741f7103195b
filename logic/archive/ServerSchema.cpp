/*
 * Turns a class and a school year into a schema name, and quotes a schema name as an SQL
 * identifier or as a string constant.
 */
#include "archive/ServerSchema.h"

namespace {

// Lower-case letters and digits, every other run of characters one underscore.
QString part(const QString& text) {
    QString out;
    // Decomposed, an accented letter becomes a base letter plus a mark, and marks are skipped
    // without an underscore, so è gives e.
    for (const QChar c : text.normalized(QString::NormalizationForm_KD).toLower()) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
        else if (!c.isMark() && !out.isEmpty() && !out.endsWith('_'))
            out += '_';
    }
    while (out.endsWith('_'))
        out.chop(1);
    return out;
}

} // namespace

QString ServerSchema::forClass(const QString& classe, const QString& anno) {
    const QString c = part(classe);
    const QString a = part(anno);
    if (c.isEmpty() || a.isEmpty())
        return {};
    // PostgreSQL keeps 63 bytes of a name.
    return QStringLiteral("zantoria_%1_%2").arg(a, c).left(63);
}

QString ServerSchema::identifier() const {
    QString n = name_;
    return '"' + n.replace('"', QLatin1String("\"\"")) + '"';
}

QString ServerSchema::literal() const {
    QString n = name_;
    return '\'' + n.replace('\'', QLatin1String("''")) + '\'';
}
