/*
 * Prepares a PostgreSQL database as a class server. It reads a set-up script bundled as a Qt
 * resource, fills its placeholders from the schema and from the archive's own field list and table
 * definition, splits it into statements and runs them one by one in a single transaction on a
 * temporary connection. The result comes back as a flag and an Italian message, with recognised
 * server error codes turned into reasons. The command-line entry point parses the arguments,
 * chooses the connection string and turns the outcome into an exit status.
 */
#include "archive/PreparaServer.h"

#include "archive/PostgresArchive.h"
#include "archive/ResultsArchive.h"
#include "archive/ServerConnection.h"
#include "services/Log.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QUuid>

namespace {

// Builds an SQL string literal: each single quote is doubled, then the whole is wrapped in single
// quotes, so l'anno becomes 'l''anno'.
QString costante(QString testo) {
    return '\'' + testo.replace('\'', QLatin1String("''")) + '\'';
}

// A value of a libpq connection string, quoted its way.
QString valoreConnessione(QString valore) {
    // Backslashes are doubled before quotes are escaped; the reverse order would double the
    // backslash just put in front of each quote. For example, a\b'c becomes 'a\\b\'c'.
    valore.replace('\\', QLatin1String("\\\\")).replace('\'', QLatin1String("\\'"));
    return '\'' + valore + '\'';
}

// Picks the reason from the native error code rather than the text. An empty code or any code of
// class 08 gets the unreachable message, and an unrecognised code is quoted in the message.
QString causa(const QSqlError& errore) {
    const QString codice = errore.nativeErrorCode();
    if (codice == QLatin1String("ZA002"))
        return QStringLiteral("la tabella tabzantoria che c'è ha campi diversi da quelli del "
                              "programma: non viene toccata");
    if (codice == QLatin1String("ZA003"))
        return QStringLiteral("l'archivio sul server viene da una versione più recente del "
                              "programma");
    if (codice == QLatin1String("ZA004"))
        return QStringLiteral("nella tabella tabzantoria lo stesso nome compare più volte: "
                              "l'insegnante tenga una sola riga per nome e riprovi");
    if (codice == QLatin1String("42501") || codice == QLatin1String("42939"))
        return QStringLiteral("l'utente non può creare ruoli, schemi o funzioni: il server va "
                              "preparato dall'amministratore (su - postgres)");
    if (codice.startsWith(QLatin1String("08")) || codice.isEmpty())
        return PostgresArchive::unreachable();
    return QStringLiteral("il server ha rifiutato la preparazione (codice %1)").arg(codice);
}

} // namespace

// Scans one character at a time in four states: inside a comment, inside a dollar-quoted body,
// inside a single-quoted string, or in plain text where a semicolon closes the statement. For
// example, "SELECT 'a;b'; -- x;\nDO $f$ BEGIN; END $f$;" gives "SELECT 'a;b'" and "DO $f$ BEGIN;
// END $f$".
QStringList istruzioniSql(const QString& testo) {
    QStringList istruzioni;
    QString corrente;
    QString dollaro; // the tag of the dollar quote open, with its $ signs
    bool apice = false, commento = false;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (commento) {
            // The newline that ends a comment is not skipped: it falls through and is appended,
            // which keeps the statement's lines apart.
            commento = c != '\n';
            if (commento)
                continue;
        } else if (!dollaro.isEmpty()) {
            // Only the exact opening tag closes the body, so $a$ inside a $f$ body is plain text.
            if (c == '$' && QStringView(testo).mid(i).startsWith(dollaro)) {
                corrente += dollaro;
                // Moves to the tag's last $, and the loop's increment then steps past it.
                i += dollaro.size() - 1;
                dollaro.clear();
                continue;
            }
        } else if (apice) {
            // A doubled quote inside a string closes it and at once reopens it, so it needs no
            // case of its own.
            apice = c != '\'';
        } else if (c == '\'') {
            apice = true;
        } else if (c == '-' && testo.mid(i, 2) == QLatin1String("--")) {
            commento = true;
            continue;
        } else if (c == '$') {
            // The candidate tag runs from this $ to the next one. A tag that is not $$, or $ with
            // letters and underscores, such as a positional parameter $1, leaves the $ as an
            // ordinary character.
            const qsizetype fine = testo.indexOf('$', i + 1);
            const QString tag = fine < 0 ? QString() : testo.mid(i, fine - i + 1);
            static const QRegularExpression valido(QStringLiteral("^\\$[A-Za-z_]*\\$$"));
            if (valido.match(tag).hasMatch()) {
                dollaro = tag;
                corrente += tag;
                i = fine;
                continue;
            }
        } else if (c == ';') {
            // The semicolon itself is never kept, and empty statements such as ";;" produce
            // nothing.
            if (!corrente.trimmed().isEmpty())
                istruzioni << corrente.trimmed();
            corrente.clear();
            continue;
        }
        corrente += c;
    }
    if (!corrente.trimmed().isEmpty())
        istruzioni << corrente.trimmed();
    return istruzioni;
}

QString sqlPreparazione(const ServerSchema& schema) {
    QFile file(QStringLiteral(":/server/prepara-server.sql"));
    // An empty result tells preparaServer that the resource is missing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList campi;
    for (const QString& campo : ResultsArchive::fieldNames())
        campi << costante(campo);
    // The columns as the program itself makes the table, so the two never differ.
    const QString tabella = ResultsArchive::createTableSql(QStringLiteral("x"), true);
    const qsizetype inizio = tabella.indexOf('(') + 1;
    const QString definizioni = tabella.mid(inizio, tabella.indexOf(QLatin1String(");")) - inizio);
    // Each placeholder is replaced at every occurrence. @CAMPI@ becomes a PostgreSQL text array of
    // the quoted field names, in the archive's field order.
    return QString::fromUtf8(file.readAll())
        .replace(QLatin1String("@SCHEMA_TESTO@"), schema.literal())
        .replace(QLatin1String("@SCHEMA@"), schema.identifier())
        .replace(QLatin1String("@COLONNE@"), definizioni)
        .replace(QLatin1String("@CAMPI@"), "ARRAY[" + campi.join(", ") + "]::text[]")
        .replace(QLatin1String("@VERSIONE@"), QString::number(PostgresArchive::SchemaVersion));
}

PreparazioneServer preparaServer(const QString& connessione, const ServerSchema& schema) {
    if (!parseConnectionString(connessione).ok)
        return {false, QStringLiteral("la stringa di connessione non è valida")};
    const QString sql = sqlPreparazione(schema);
    if (sql.isEmpty())
        return {false, QStringLiteral("manca il file della preparazione nel programma")};
    // A unique connection name keeps this temporary connection from clashing with any other
    // connection the program has open.
    const QString nome = QStringLiteral("prepara-") + QUuid::createUuid().toString();
    PreparazioneServer esito;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        db.setConnectOptions(PostgresArchive::withDeadlines(connessione));
        if (!db.open()) {
            qCWarning(logServer) << "the server cannot be prepared:" << db.lastError().text();
            esito.messaggio = PostgresArchive::refusalCause(db.lastError().text());
        } else {
            QSqlQuery q(db);
            // One statement at a time, so that each one's refusal is seen; all in one
            // transaction.
            bool fatto = db.transaction();
            for (const QString& istruzione : istruzioniSql(sql)) {
                // Stops at the first refused statement, so q.lastError below is that statement's
                // error.
                fatto = fatto && q.exec(istruzione);
                if (!fatto)
                    break;
            }
            if (fatto)
                fatto = db.commit();
            else
                db.rollback();
            if (fatto) {
                esito = {true, QStringLiteral("Il server della classe (%1) è pronto nello schema "
                                              "%2: i computer del laboratorio entrano con un "
                                              "utente del gruppo zantoria_laboratorio, "
                                              "l'insegnante con uno del gruppo "
                                              "zantoria_insegnanti.")
                                   .arg(describeConnection(connessione), schema.name())};
            } else {
                // When no statement failed, the failure came from starting or committing the
                // transaction, and the connection holds that error.
                const QSqlError errore = q.lastError().isValid() ? q.lastError() : db.lastError();
                qCWarning(logServer) << "the server refused the set-up:" << errore.text();
                esito.messaggio = causa(errore);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return esito;
}

int preparaServerDaRigaDiComando(const QStringList& argomenti, const QString& configurata,
                                 QTextStream& uscita) {
    // Arguments may come in any order. --prepara-server itself is skipped, the first argument not
    // starting with -- is the connection string, and --classe or --anno take the next argument as
    // their value.
    const QString uso = QStringLiteral(
        "Uso: zantoria --prepara-server ['dbname=zantoria'] [--classe 2A --anno 2026-27]");
    QString connessione, classe, anno;
    bool haClasse = false, haAnno = false;
    for (qsizetype i = 0; i < argomenti.size(); ++i) {
        const QString& a = argomenti.at(i);
        if (a == QLatin1String("--prepara-server"))
            continue;
        if ((a == QLatin1String("--classe") || a == QLatin1String("--anno")) &&
            i + 1 < argomenti.size()) {
            (a == QLatin1String("--classe") ? classe : anno) = argomenti.at(++i);
            (a == QLatin1String("--classe") ? haClasse : haAnno) = true;
        } else if (!a.startsWith(QLatin1String("--")) && connessione.isEmpty()) {
            connessione = a;
        } else {
            uscita << uso << Qt::endl;
            return 2;
        }
    }
    if (haClasse != haAnno) {
        uscita << "La classe e l'anno scolastico vanno dati insieme.\n" << uso << Qt::endl;
        return 2;
    }
    ServerSchema schema;
    if (haClasse) {
        // An empty schema name means the class and year held no letters or digits.
        const QString nome = ServerSchema::forClass(classe, anno);
        if (nome.isEmpty()) {
            uscita << "La classe e l'anno scolastico devono contenere lettere o cifre.\n"
                   << uso << Qt::endl;
            return 2;
        }
        schema = ServerSchema(nome);
    }
    // With no string given, the configured one is rebuilt without its user key, and each remaining
    // value is requoted with valoreConnessione.
    if (connessione.isEmpty()) {
        // The configured string names the lab's user; the set-up needs the administrator.
        QStringList senzaUtente;
        const ConnectionKeywords parole = parseConnectionString(configurata);
        for (const auto& [chiave, valore] : parole.items)
            if (chiave != QLatin1String("user"))
                senzaUtente << chiave + '=' + valoreConnessione(valore);
        connessione = senzaUtente.join(' ');
        // The check comes after the rebuild, so an empty or unparsable configured string still
        // ends with the usage and status 2.
        if (configurata.isEmpty() || !parole.ok) {
            uscita << "Manca la stringa di connessione al database della classe.\n"
                   << uso << Qt::endl;
            return 2;
        }
    }
    const PreparazioneServer esito = preparaServer(connessione, schema);
    if (esito.riuscita) {
        uscita << esito.messaggio << Qt::endl;
        return 0;
    }
    uscita << QStringLiteral("Il server della classe (%1) non è stato preparato: %2.")
                  .arg(describeConnection(connessione), esito.messaggio)
           << Qt::endl;
    return 1;
}
