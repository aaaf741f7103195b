/*
 * Checks a teacher's role on the class server by opening a PostgreSQL connection of its own, built
 * from the lab's «keyword = value» string with her role as the user, then drops that connection.
 * It also holds a signed-in role and password in memory to rebuild the lab's string for later work
 * done as her. verificaRuoloServer refuses a malformed string, an empty role and the lab's own
 * role before any network traffic. On a prepared database it asks for membership of
 * zantoria_insegnanti, and it turns libpq's error text into a refusal or a "cannot check" outcome.
 * RuoloInsegnanteServer keeps its pair under one mutex: ricorda sets it, dimentica clears it, and
 * connessione reads it.
 */
#include "archive/AccessoServer.h"

#include "archive/ServerConnection.h"
#include "archive/ServerSchema.h"
#include "archive/ServerTls.h"
#include "services/Log.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

using Esito = AccessoInsegnante::Esito;

// The backslash is escaped before the quote, so the backslash added for a quote is not doubled
// again: it's becomes 'it\'s' and a\b becomes 'a\\b'. Every value is quoted, so spaces or '='
// inside a value cannot split it into another keyword.
QString quoted(QString value) {
    value.replace('\\', QLatin1String("\\\\")).replace('\'', QLatin1String("\\'"));
    return '\'' + value + '\'';
}

// libpq's words when no server answered, as against one that refused the role.
bool nonRisponde(const QString& errore) {
    // The pattern is built once, since it is static. It is matched anywhere in the error text and
    // ignores case.
    static const QRegularExpression parole(
        QStringLiteral("could not connect|connection refused|timeout expired|could not translate|"
                       "no such file|server closed the connection|network is unreachable"),
        QRegularExpression::CaseInsensitiveOption);
    return parole.match(errore).hasMatch();
}

} // namespace

// The checks run from cheapest to dearest, so a malformed string, an empty name or the lab's role
// never reaches the network. A string starting with "postgres" (a URI) is refused even when it
// parses, since the options below are rebuilt as keyword pairs. When the connection opens and the
// query refuses nothing, the default-constructed Esito is returned.
Esito verificaRuoloServer(const QString& connessione, const QString& ruolo, const QString& password,
                          const ServerSchema& schema) {
    const ConnectionKeywords keywords = parseConnectionString(connessione);
    if (!keywords.ok || connessione.trimmed().startsWith(QLatin1String("postgres")))
        return {Esito::Tipo::NonVerificabile,
                QStringLiteral("La stringa di connessione al server della classe non è nella "
                               "forma «parola = valore»: non posso verificare l'insegnante.")};
    const QString nome = ruolo.trimmed();
    if (nome.isEmpty())
        return {Esito::Tipo::Rifiutata,
                QStringLiteral("Scrivi il nome del tuo utente sul server della classe.")};
    // This matches libpq's own default user: the string's user, else PGUSER, else USER. The
    // comparison with the trimmed name is exact and case-sensitive.
    QString laboratorio = keywords.value(QStringLiteral("user"));
    if (laboratorio.isEmpty())
        laboratorio = qEnvironmentVariable("PGUSER", qEnvironmentVariable("USER"));
    if (nome == laboratorio)
        return {Esito::Tipo::Rifiutata,
                QStringLiteral("«%1» è l'utente dei computer del laboratorio: serve l'utente "
                               "dell'insegnante.")
                    .arg(nome)};

    // The last of a repeated keyword wins: the deadline goes after the string's own, so a
    // connect_timeout=0 there cannot leave the window waiting without end.
    QStringList opzioni;
    for (const auto& [chiave, valore] : keywords.items)
        if (chiave != QLatin1String("user") && chiave != QLatin1String("connect_timeout"))
            opzioni << chiave + '=' + quoted(valore);
    // For example, "host=srv user=lab connect_timeout=0" becomes "host='srv' connect_timeout=5
    // user='anna'".
    opzioni << QStringLiteral("connect_timeout=5") << QStringLiteral("user=") + quoted(nome);

    // A fresh name on each call keeps one check from replacing or reusing another named connection
    // in QSqlDatabase's registry.
    const QString connection = QStringLiteral("insegnante-") + QUuid::createUuid().toString();
    Esito esito;
    {
        // db lives in an inner block, so its handle is gone before removeDatabase below.
        // removeDatabase expects no copy of the connection to remain.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        db.setConnectOptions(opzioni.join(' '));
        db.setPassword(password);
        const bool aperto = db.open();
        if (aperto) {
            // A database prepared for the lab says who the teachers are; a role outside them
            // (another lab computer's, one made for something else) is not a teacher's. Roles
            // belong to the whole server, so it is the database that tells.
            QSqlQuery q(db);
            // If the function does not exist, the database was not prepared for the lab, and the
            // OR passes any role. Only a result row whose value is false refuses.
            const QString prepared =
                schema.object(QStringLiteral("zantoria_scrivi(text[],boolean[],bigint[])"));
            if (q.exec(QStringLiteral("SELECT to_regprocedure('%1') IS NULL OR "
                                      "pg_catalog.pg_has_role('zantoria_insegnanti', 'MEMBER')")
                           .arg(prepared)) &&
                q.next() && !q.value(0).toBool())
                esito = {Esito::Tipo::Rifiutata,
                         QStringLiteral("«%1» non è un utente degli insegnanti sul server della "
                                        "classe (gruppo zantoria_insegnanti).")
                             .arg(nome)};
        }
        if (!aperto) {
            // The server's own words, in English, go to the log, not to the teacher's box.
            const QString errore = db.lastError().text();
            qCWarning(logServer) << "teacher's sign-in refused:" << errore;
            // An error text that says no server answered gives "cannot check". Any other failure
            // to open is taken as a wrong role or password.
            esito = nonRisponde(errore)
                        ? Esito{Esito::Tipo::NonVerificabile,
                                QStringLiteral("Il server della classe non risponde (%1): non "
                                               "posso verificare la password.")
                                    .arg(describeConnection(connessione))}
                        : Esito{Esito::Tipo::Rifiutata,
                                QStringLiteral("Il server della classe non accetta questo utente "
                                               "con questa password.")};
            // A server refused for its certificate never saw the password.
            if (const QString certificato = tlsRefusal(errore); !certificato.isEmpty())
                esito = {Esito::Tipo::NonVerificabile,
                         QStringLiteral("Il server della classe (%1) non si può usare: %2. Non "
                                        "posso verificare la password.")
                             .arg(describeConnection(connessione), certificato)};
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return esito;
}

// One mutex guards both fields, so connessione never pairs one call's role with another call's
// password.
void RuoloInsegnanteServer::ricorda(const QString& ruolo, const QString& password) {
    const std::lock_guard lock(mutex_);
    ruolo_ = ruolo;
    password_ = password;
}

void RuoloInsegnanteServer::dimentica() {
    const std::lock_guard lock(mutex_);
    ruolo_.clear();
    password_.clear();
}

// serve_ is asked before the lock is taken. An unset serve_ counts as "needed". An empty result
// means no teacher's string is available.
QString RuoloInsegnanteServer::connessione(const QString& laboratorio) const {
    if (serve_ && !serve_())
        return {};
    const std::lock_guard lock(mutex_);
    const ConnectionKeywords keywords = parseConnectionString(laboratorio);
    if (ruolo_.isEmpty() || !keywords.ok)
        return {};
    QStringList opzioni;
    for (const auto& [chiave, valore] : keywords.items)
        if (chiave != QLatin1String("user") && chiave != QLatin1String("password"))
            opzioni << chiave + '=' + quoted(valore);
    // The string's own user and password were dropped above, so her role and password are the only
    // ones in the result. For example, "host=srv user=lab password=x" becomes "host='srv'
    // user='anna' password='…'".
    opzioni << QStringLiteral("user=") + quoted(ruolo_)
            << QStringLiteral("password=") + quoted(password_);
    return opzioni.join(' ');
}
