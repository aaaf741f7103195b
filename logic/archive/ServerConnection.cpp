/*
 * Parses libpq keyword = value connection strings and decides which class-server connection this
 * computer uses. parseConnectionString turns the text into ordered keyword and value pairs, which
 * value, describeConnection and containsPassword then read. resolveServerSetting takes the
 * environment value when it has any non-space text; otherwise the first existing INI file from
 * serverSettingFiles decides. A file that cannot be read, or that holds a password, gives no
 * connection and an Italian message for the user.
 */
#include "archive/ServerConnection.h"

#include "services/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

// Every pair is scanned and a later match overwrites an earlier one, so the last repeat wins; an
// absent keyword gives an empty string.
QString ConnectionKeywords::value(const QString& keyword) const {
    QString found;
    // libpq takes the last of repeated keywords.
    for (const auto& [k, v] : items)
        if (k == keyword)
            found = v;
    return found;
}

// Walks the text once with the index i. "host=a dbname='my db'" gives (host, a) and (dbname, my
// db); empty or blank text gives ok with no pairs. On a malformed string ok turns false and the
// pairs read so far are kept.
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
        // Spaces are allowed around '=', so "host = a" parses like "host=a".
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
                // Inside quotes a backslash takes the next character literally, so \' puts a quote
                // in the value without closing it.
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
                // A backslash at the very end has nothing to escape and is kept as it is.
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
    // A missing host reads as localhost and a missing dbname falls back to user: "user=ada" gives
    // "ada su localhost", and with neither the host alone is shown.
    const QString host = k.value("host").isEmpty() ? QStringLiteral("localhost") : k.value("host");
    const QString db = k.value("dbname").isEmpty() ? k.value("user") : k.value("dbname");
    return db.isEmpty() ? host : QStringLiteral("%1 su %2").arg(db, host);
}

namespace {

bool containsPassword(const QString& connection) {
    const ConnectionKeywords k = parseConnectionString(connection);
    for (const auto& item : k.items)
        if (item.first == QLatin1String("password"))
            return true;
    // The URI form carries it as user:password@host.
    static const QRegularExpression uriPassword(QStringLiteral("^postgres(ql)?://[^/@]*:[^/@]*@"));
    return uriPassword.match(connection).hasMatch();
}

} // namespace

ServerSetting resolveServerSetting(const QString& environment, const QStringList& files) {
    // The trimmed environment value wins over every file and is not checked for a password.
    if (!environment.trimmed().isEmpty())
        return {environment.trimmed(), QStringLiteral("ZANTORIA_ARCHIVIO"), {}};
    for (const QString& file : files) {
        // Only existing files count; the first one decides even without a server entry, which
        // gives an empty connection.
        if (!QFileInfo::exists(file))
            continue;
        const QSettings settings(file, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError) {
            qCWarning(logServer) << "the settings file" << file << "cannot be read";
            return {{},
                    file,
                    QStringLiteral("Il file di configurazione \"%1\" non si può leggere: i "
                                   "risultati vengono registrati solo su questo computer.")
                        .arg(QDir::toNativeSeparators(file))};
        }
        // INI reads a value with commas (several hosts) as a list.
        const QString connection =
            settings.value("archivio/server").toStringList().join(',').trimmed();
        if (containsPassword(connection)) {
            qCWarning(logServer) << "the settings file" << file
                                 << "holds a password: the class server is not used";
            return {{},
                    file,
                    QStringLiteral("Il file di configurazione \"%1\" contiene una password: le "
                                   "password non vanno scritte nel file, ma nel file .pgpass "
                                   "dell'utente. Il server della classe non viene usato e i "
                                   "risultati vengono registrati solo su questo computer.")
                        .arg(QDir::toNativeSeparators(file))};
        }
        return {connection, file, {}};
    }
    // With no environment value and no existing file every field is empty: the local archive
    // alone.
    return {};
}

QStringList serverSettingFiles(const QString& dataFolder) {
    return {QDir(dataFolder).filePath("zantoria.conf"),
            QStringLiteral("/etc/zantoria/zantoria.conf")};
}
