#include "archive/ServerConnection.h"

QString ConnectionKeywords::value(const QString& keyword) const {
    QString found;
    // libpq takes the last of repeated keywords.
    for (const auto& [k, v] : items)
        if (k == keyword)
            found = v;
    return found;
}

ConnectionKeywords parseConnectionString(const QString& text) {
    ConnectionKeywords out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipSpace = [&] {
        while (i < n && text.at(i).isSpace())
            ++i;
    };
    for (;;) {
        skipSpace();
        if (i >= n)
            return out;
        QString keyword;
        while (i < n && text.at(i) != '=' && !text.at(i).isSpace())
            keyword += text.at(i++);
        skipSpace();
        if (keyword.isEmpty() || i >= n || text.at(i) != '=') {
            out.ok = false;
            return out;
        }
        ++i;
        skipSpace();
        QString value;
        if (i < n && text.at(i) == '\'') {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = text.at(i++);
                if (c == '\\' && i < n) {
                    value += text.at(i++);
                } else if (c == '\'') {
                    closed = true;
                    break;
                } else {
                    value += c;
                }
            }
            if (!closed) {
                out.ok = false;
                return out;
            }
        } else {
            while (i < n && !text.at(i).isSpace()) {
                if (text.at(i) == '\\' && i + 1 < n)
                    ++i;
                value += text.at(i++);
            }
        }
        out.items.append({keyword, value});
    }
}

QString describeConnection(const QString& text) {
    const ConnectionKeywords k = parseConnectionString(text);
    const QString host = k.value("host").isEmpty() ? QStringLiteral("localhost") : k.value("host");
    const QString db = k.value("dbname").isEmpty() ? k.value("user") : k.value("dbname");
    return db.isEmpty() ? host : QStringLiteral("%1 su %2").arg(db, host);
}
