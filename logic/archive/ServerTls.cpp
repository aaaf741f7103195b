/*
 * Decides from a libpq connection string whether the server is this computer and whether its
 * certificate is checked, and words the Italian messages for the user. hostsOf reads the hosts and
 * sslmode from either the URI form or the keyword form; in the keyword form it falls back on
 * libpq's environment variables. isLocalServer and verifiesServer both build on it, and
 * unverifiedServerWarning combines the two. tlsRefusal matches phrases of libpq's English error
 * text to a cause, and tlsRefusalNotice wraps that cause in the message shown to the user.
 */
#include "archive/ServerTls.h"

#include "archive/ServerConnection.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

// An empty host is libpq's default connection, which is this computer, so it counts as local.
bool isLocalHost(const QString& host) {
    const QString h = host.trimmed();
    // libpq reads a host that starts with a slash (or @, an abstract socket) as a socket folder.
    return h.isEmpty() || h.startsWith('/') || h.startsWith('@') ||
           h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           h == QLatin1String("127.0.0.1") || h == QLatin1String("::1") ||
           h == QLatin1String("[::1]");
}

// The hosts of a string in either form: keyword = value, or postgresql://user@host:port/db.
QStringList hostsOf(const QString& connection, QString& sslmode) {
    const QString text = connection.trimmed();
    static const QLatin1String schemes[] = {QLatin1String("postgresql://"),
                                            QLatin1String("postgres://")};
    for (const QLatin1String scheme : schemes) {
        if (!text.startsWith(scheme, Qt::CaseInsensitive))
            continue;
        QString rest = text.mid(scheme.size());
        const qsizetype query = rest.indexOf('?');
        const QString params = query < 0 ? QString() : rest.mid(query + 1);
        rest = rest.left(query < 0 ? rest.size() : query);
        rest = rest.left(rest.indexOf('/') < 0 ? rest.size() : rest.indexOf('/'));
        // Without a user, lastIndexOf gives -1, so mid(0) keeps the whole text.
        rest = rest.mid(rest.lastIndexOf('@') + 1);
        QStringList hosts;
        for (QString h : rest.split(',')) {
            // A port follows the last colon outside brackets.
            if (h.startsWith('['))
                h = h.left(h.indexOf(']') + 1);
            else if (h.count(':') == 1)
                h = h.left(h.indexOf(':'));
            // A socket folder comes percent-encoded: %2Fvar%2Frun%2Fpostgresql.
            hosts << QUrl::fromPercentEncoding(h.toUtf8());
        }
        QStringList address;
        // Query parameters override the authority: host replaces the hosts read above, hostaddr
        // wins over both when it is given, and sslmode is handed back to the caller.
        for (const QString& p : params.split('&')) {
            const QString value = QUrl::fromPercentEncoding(p.section('=', 1).toUtf8());
            if (p.startsWith(QLatin1String("host=")))
                hosts = value.split(',');
            else if (p.startsWith(QLatin1String("hostaddr=")))
                address = value.split(',');
            else if (p.startsWith(QLatin1String("sslmode=")))
                sslmode = value;
        }
        return address.isEmpty() ? hosts : address;
    }
    // Not a URI: the keyword = value form.
    const ConnectionKeywords k = parseConnectionString(text);
    sslmode = k.value(QStringLiteral("sslmode"));
    // hostaddr names the address actually reached when it is given; libpq falls back on the
    // environment for either.
    auto valueOr = [&k](const char* keyword, const char* variable) {
        const QString v = k.value(QLatin1String(keyword));
        return v.isEmpty() ? qEnvironmentVariable(variable) : v;
    };
    const QString address = valueOr("hostaddr", "PGHOSTADDR");
    // With no host anywhere, the empty string splits into one empty entry, which isLocalHost takes
    // as local.
    return (address.isEmpty() ? valueOr("host", "PGHOST") : address).split(',');
}

} // namespace

bool isLocalServer(const QString& connection) {
    QString sslmode;
    const QStringList hosts = hostsOf(connection, sslmode);
    return std::all_of(hosts.begin(), hosts.end(), isLocalHost);
}

bool verifiesServer(const QString& connection) {
    QString sslmode;
    // Called only for the sslmode it fills in; the hosts are not needed here.
    hostsOf(connection, sslmode);
    // Without sslmode libpq also reads PGSSLMODE.
    if (sslmode.isEmpty())
        sslmode = qEnvironmentVariable("PGSSLMODE");
    // require and prefer encrypt the connection but do not check who the server is, so they do not
    // count.
    return sslmode == QLatin1String("verify-full") || sslmode == QLatin1String("verify-ca");
}

QString unverifiedServerWarning(const QString& connection) {
    // A server on this computer needs no certificate warning, whatever its sslmode.
    if (isLocalServer(connection) || verifiesServer(connection))
        return {};
    return QStringLiteral(
               "Attenzione: il collegamento al server della classe (%1) non è protetto da un "
               "certificato verificato. Sulla rete della scuola qualcuno potrebbe leggere o "
               "cambiare i risultati degli alunni, o fingersi il server. Chiedi a chi gestisce "
               "il server di attivare TLS e aggiungi alla stringa di connessione "
               "\"sslmode=verify-full sslrootcert=\" con il file del certificato dell'autorità "
               "(vedi il README).")
        .arg(describeConnection(connection));
}

// The phrases are tried in this order and the first match decides; any unmatched text gives an
// empty cause.
QString tlsRefusal(const QString& libpqError) {
    auto has = [&libpqError](const char* words) {
        return libpqError.contains(QLatin1String(words), Qt::CaseInsensitive);
    };
    if (has("does not match host name"))
        return QStringLiteral("il certificato del server è intestato a un altro nome: nella "
                              "stringa di connessione il nome del server (host) deve essere "
                              "quello scritto nel certificato");
    if (has("certificate verify failed") || has("unable to get local issuer") ||
        has("self signed certificate") || has("self-signed certificate"))
        return QStringLiteral("il certificato del server non è firmato dall'autorità indicata "
                              "(sslrootcert): il collegamento è stato rifiutato perché il server "
                              "potrebbe non essere quello della scuola");
    if (has("root certificate file") || has("could not read root certificate"))
        return QStringLiteral("manca o non si può leggere il file del certificato dell'autorità "
                              "indicato in sslrootcert");
    if (has("server does not support SSL") || has("SSL was required"))
        return QStringLiteral("il server non usa TLS, ma la stringa di connessione lo richiede: "
                              "va attivato ssl = on nel file postgresql.conf del server");
    if (has("certificate has expired"))
        return QStringLiteral("il certificato del server è scaduto");
    return {};
}

QString tlsRefusalNotice(const QString& libpqError, const QString& server) {
    const QString cause = tlsRefusal(libpqError);
    // An empty cause means a failure that is not about the certificate, so the notice stays empty
    // and callers can tell the two apart.
    if (cause.isEmpty())
        return {};
    return QStringLiteral("Il server della classe (%1) non si può usare: %2.\nAvvisa "
                          "l'insegnante. I risultati vengono conservati su questo computer e "
                          "saranno inviati al server quando il collegamento sarà sicuro.")
        .arg(server, cause);
}
