/*
 * Keeps the class's results in a PostgreSQL schema through Qt's QPSQL driver. open adds a uniquely
 * named connection and pins the session's settings. prepareTable then checks, under an advisory
 * lock, whether the server offers the lab's functions or the program must make and check its own
 * tables, and refuses a newer layout or any trigger, rule or row policy. Writes go either through
 * the server's write function or through one transaction that inserts and locks the pupil's row,
 * merges group by group by stamp, writes, reads back and compares before committing.
 * abortStatement shuts the remembered socket to cut a blocked statement short.
 */
#include "archive/PostgresArchive.h"

#include "archive/ClassListener.h"
#include "archive/ServerConnection.h"
#include "services/Log.h"
#include "services/Services.h"

#include <QDate>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <dlfcn.h>
#include <limits>
#include <sys/socket.h>

namespace {

// Adds double quotes without escaping anything; the callers here pass only names taken from
// fieldNames().
QString quoted(const QString& field) {
    return '"' + field + '"';
}

// A string constant; the session pins standard_conforming_strings.
QString literalText(QString text) {
    // Doubling each single quote is the only escaping, so O'Neil becomes 'O''Neil'.
    return '\'' + text.replace('\'', QLatin1String("''")) + '\'';
}

// Serialises the check and creation of the table between computers starting at once.
constexpr const char* CreationLock = "SELECT pg_advisory_xact_lock(7310455)";

// Triggers, rules and row policies could rewrite or drop what the program writes while it
// believes it stored. The tables are addressed by schema, so a schema named like the role, found
// first by the default search_path, can never stand in for the class's.
QString guardsList(const ServerSchema& s) {
    // to_regclass yields NULL for a missing table, so a schema without its times table still lists
    // the guards of the results table.
    const QString tables = QStringLiteral("(to_regclass(%1), to_regclass(%2))")
                               .arg(literalText(s.table()), literalText(s.times()));
    // Names every guard by kind and name, sorted and joined by commas, or yields NULL when there
    // is none, which toString turns into an empty string. Rules are matched by schema and the two
    // fixed table names, the other guards by the tables' oids.
    return QStringLiteral(
               "SELECT string_agg(what, ', ' ORDER BY what) FROM ("
               " SELECT 'il trigger ' || tgname AS what FROM pg_catalog.pg_trigger WHERE tgrelid "
               "IN %1 AND NOT tgisinternal"
               " UNION ALL SELECT 'la regola ' || rulename FROM pg_catalog.pg_rules WHERE "
               "schemaname = %2 AND tablename IN ('tabzantoria', 'tempizantoria')"
               " UNION ALL SELECT 'la politica di riga ' || polname FROM pg_catalog.pg_policy "
               "WHERE polrelid IN %1"
               " UNION ALL SELECT 'la sicurezza per riga di ' || relname FROM pg_catalog.pg_class "
               "WHERE oid IN %1 AND relrowsecurity) AS g")
        .arg(tables, s.literal());
}

QString guardsCount(const ServerSchema& s) {
    // The ::regclass casts, unlike to_regclass, raise an error when a table is missing, so the
    // read that carries this count fails instead of counting zero.
    const QString tables = QStringLiteral("(%1::regclass, %2::regclass)")
                               .arg(literalText(s.table()), literalText(s.times()));
    // Counts the guards instead of naming them and reads pg_rewrite directly; write takes any
    // nonzero sum as a sign that its row was changed.
    return QStringLiteral("(SELECT count(*) FROM pg_catalog.pg_trigger WHERE tgrelid IN %1 AND NOT "
                          "tgisinternal) + (SELECT count(*) FROM pg_catalog.pg_rewrite WHERE "
                          "ev_class IN %1) + (SELECT count(*) FROM pg_catalog.pg_class WHERE oid "
                          "IN %1 AND relrowsecurity)")
        .arg(tables);
}

// The functions a server prepared for the lab offers, with their arguments.
QString routine(const ServerSchema& s, const char* name) {
    return s.object(QString::fromLatin1(name));
}
// Full signatures with argument types, so to_regprocedure and has_function_privilege resolve
// exactly one overload.
constexpr const char* Register = "zantoria_registra(text,integer)";
constexpr const char* Write = "zantoria_scrivi(text[],boolean[],bigint[])";
constexpr const char* ReadRow = "zantoria_riga(text)";
constexpr const char* ReadTimes = "zantoria_tempi(text)";
// What the function that writes raises when it read back other values than it wrote.
constexpr const char* WrittenDiffers = "ZA001";

// has_function_privilege gives NULL for the NULL that to_regprocedure returns on a missing
// function, and coalesce turns that into false, so a server without the function reads as not
// callable instead of failing the query.
QString callable(const QString& name) {
    return QStringLiteral("coalesce(has_function_privilege(to_regprocedure(%1), 'EXECUTE'), "
                          "false)")
        .arg(literalText(name));
}

// A value as an SQL literal. The session pins standard_conforming_strings, so a quote doubled is
// the only escape; a NUL never gets here (rowProblem refuses it).
QString literal(const QVariant& v) {
    // A null variant and an invalid one both become SQL NULL.
    if (v.isNull() || !v.isValid())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    // Integers of every width go out unquoted, as their digits.
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(v.toLongLong());
    case QMetaType::QDate:
        // A valid date goes as quoted YYYY-MM-DD text; an invalid one goes as NULL instead of as
        // text the server would reject.
        return v.toDate().isValid() ? '\'' + v.toDate().toString(Qt::ISODate) + '\''
                                    : QStringLiteral("NULL");
    default: {
        // Everything else, strings and doubles included, goes as quoted text with its quotes
        // doubled.
        QString s = v.toString();
        s.replace('\'', "''");
        return '\'' + s + '\'';
    }
    }
}

// From position 2 the fields come in groups of four, and the last of each group is its date. So
// positions 5, 9, 13 and so on are dates: 5 gives (5 - 2) % 4 = 3. Positions 0 and 1 never are.
bool isDateField(int position) {
    return position >= 2 && (position - 2) % 4 == 3;
}

// What a field holds, in one form for both sides of a comparison.
QVariant normal(const QVariant& v, int position) {
    // Compares by meaning, not by type. A date read as QDate and one kept as text both become the
    // ISO string, and every field after the name becomes a qint64, so 7 and "7" compare equal.
    if (v.isNull() || !v.isValid())
        return {};
    if (position == 0)
        return v.toString();
    if (isDateField(position))
        return v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
    return v.toLongLong();
}

// The Italian cause of a refused connection, from libpq's English.
QString connectionCause(const QString& text) {
    // Matches are case-insensitive substrings of libpq's text and are tried in order, so the first
    // that fits wins. For instance a text holding both "role" and "does not exist" but not
    // "database" reaches the role message. Anything unmatched is reported as an unreachable
    // server.
    auto has = [&text](const char* words) { return text.contains(words, Qt::CaseInsensitive); };
    if (has("no password supplied"))
        return QStringLiteral("manca la password dell'utente: va scritta nel file .pgpass di chi "
                              "usa questo computer");
    if (has("password authentication failed") || has("authentication failed"))
        return QStringLiteral("il server non accetta la password dell'utente");
    if (has("no pg_hba.conf entry"))
        return QStringLiteral("il server non accetta collegamenti da questo computer o da questo "
                              "utente");
    if (has("database") && has("does not exist"))
        return QStringLiteral("il database indicato non esiste sul server");
    if (has("role") && has("does not exist"))
        return QStringLiteral("l'utente indicato non esiste sul server");
    if (has("permission denied"))
        return QStringLiteral("l'utente non ha il permesso di collegarsi");
    if (has("invalid connection option") || has("missing \"=\"") || has("unterminated"))
        return QStringLiteral("la stringa di connessione non è valida");
    if (has("too many connections") || has("starting up") || has("shutting down"))
        return QStringLiteral("il server è occupato o si sta riavviando");
    return PostgresArchive::unreachable();
}

// The socket of a libpq connection, found through libpq already loaded by the driver.
int socketOf(const QSqlDatabase& db) {
    // Only a handle typed PGconn* is accepted. Any other type, no driver, a null connection or a
    // failed PQsocket lookup gives -1.
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0)
        return -1;
    void* conn = *static_cast<void* const*>(handle.constData());
    // The lookup runs once per process, on the first call, and its result is kept even when it is
    // null.
    static const auto pqSocket = [] {
        void* lib = ::dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
        return lib ? reinterpret_cast<int (*)(const void*)>(::dlsym(lib, "PQsocket")) : nullptr;
    }();
    return conn && pqSocket ? pqSocket(conn) : -1;
}

ResultsArchive::Outcome outcomeOf(const PostgresArchive::SendOutcome& sent) {
    // Refused and Blocked both end as Failure::Other with the send's reason; only Unreachable
    // keeps a failure of its own.
    switch (sent.sent) {
    case PostgresArchive::Sent::Done:
        return {};
    case PostgresArchive::Sent::Unreachable:
        return {ResultsArchive::Failure::Unreachable, sent.reason};
    case PostgresArchive::Sent::Refused:
    case PostgresArchive::Sent::Blocked:
        break;
    }
    return {ResultsArchive::Failure::Other, sent.reason};
}

} // namespace

QString PostgresArchive::unreachable() {
    return QStringLiteral("il server non è raggiungibile");
}

QString PostgresArchive::refusalCause(const QString& serverWords) {
    return connectionCause(serverWords);
}

// Each instance takes its own connection name from a fresh UUID, so several archives can hold
// QSqlDatabase connections side by side without clashing.
PostgresArchive::PostgresArchive(Today& today, ServerSchema schema)
    : today_(today)
    , schema_(std::move(schema))
    , connection_("server-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

PostgresArchive::~PostgresArchive() {
    close();
}

QString PostgresArchive::withDeadlines(const QString& connection) {
    const ConnectionKeywords k = parseConnectionString(connection);
    bool known = false;
    // For example connect_timeout=1 becomes 2, 30 becomes 10 and 5 stays 5. A missing,
    // non-numeric, zero or negative value falls back to DefaultConnectTimeoutS.
    const int asked = k.value("connect_timeout").trimmed().toInt(&known);
    // 0 would wait for ever, and libpq takes a second as two; more than ten is never worth it.
    const int seconds =
        known && asked >= 1 ? std::min(std::max(asked, 2), 10) : DefaultConnectTimeoutS;
    // The last of repeated keywords wins, so these come after the string's own.
    return connection + QStringLiteral(" connect_timeout=%1 keepalives=1 keepalives_idle=5 "
                                       "keepalives_interval=2 keepalives_count=3 "
                                       "tcp_user_timeout=15000")
                            .arg(seconds);
}

PostgresArchive::Opened PostgresArchive::open(const QString& connection) {
    // Any earlier connection is dropped first, so a repeated open starts from nothing.
    close();
    options_ = connection;
    Opened opened;
    {
        // The connection is registered before the string is checked, so every failing path below
        // must reach removeDatabase. db lives in the inner block so that no copy of it remains
        // when removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", connection_);
        db.setConnectOptions(withDeadlines(connection));
        // A malformed string is refused without any connection attempt.
        if (!parseConnectionString(connection).ok) {
            opened = {OpenError::CannotConnect, QStringLiteral("malformed connection string"),
                      QStringLiteral("la stringa di connessione non è valida")};
        } else if (!db.open()) {
            opened = {OpenError::CannotConnect, db.lastError().text(),
                      connectionCause(db.lastError().text())};
        } else {
            // lock_timeout is half the statement timeout and the idle-in-transaction limit is
            // twice it. search_path puts the class's schema first, then pg_temp. The first SET
            // that fails ends the loop with its error.
            QSqlQuery q(db);
            // The session's own settings, whatever the role's defaults say.
            for (const QString& s :
                 {QStringLiteral("SET search_path = %1, pg_temp").arg(schema_.identifier()),
                  QStringLiteral("SET standard_conforming_strings = on"),
                  QStringLiteral("SET statement_timeout = %1").arg(StatementTimeoutMs),
                  QStringLiteral("SET lock_timeout = %1").arg(StatementTimeoutMs / 2),
                  QStringLiteral("SET idle_in_transaction_session_timeout = %1")
                      .arg(StatementTimeoutMs * 2)})
                if (!q.exec(s)) {
                    opened = {OpenError::CannotConnect, q.lastError().text(),
                              connectionCause(q.lastError().text())};
                    break;
                }
            // The tables are prepared only after every setting took.
            if (opened.error == OpenError::None)
                opened = prepareTable(db);
        }
        if (opened.error == OpenError::None) {
            // The socket is remembered only after a full success, for abortStatement to use.
            rememberSocket();
            return opened;
        }
        qCWarning(logServer) << "the class server" << describeConnection(connection)
                             << "cannot be used:" << int(opened.error) << opened.detail;
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    return opened;
}

// The descriptor is looked up outside the lock and stored under it, since abortStatement reads
// socket_ under the same mutex.
void PostgresArchive::rememberSocket() {
    const int fd = socketOf(database());
    const std::lock_guard lock(socketMutex_);
    socket_ = fd;
}

void PostgresArchive::abortStatement() {
    // socket_ is -1 before a successful open and after close, so nothing is shut then.
    const std::lock_guard lock(socketMutex_);
    // The blocked read returns at once with the connection lost; the descriptor stays the
    // driver's to close.
    if (socket_ >= 0)
        ::shutdown(socket_, SHUT_RDWR);
}

// A failed query counts as CannotConnect with no reason of its own. An empty list means no guards
// and gives the default Opened, whose error is None.
PostgresArchive::Opened PostgresArchive::checkGuards(QSqlQuery& q) {
    if (!q.exec(guardsList(schema_)) || !q.next())
        return {OpenError::CannotConnect, q.lastError().text(), {}};
    const QString guards = q.value(0).toString();
    if (guards.isEmpty())
        return {};
    return {OpenError::Guarded, guards,
            QStringLiteral("sulla tabella dei risultati ci sono %1, che potrebbero cambiare o "
                           "cancellare i risultati registrati")
                .arg(guards)};
}

PostgresArchive::Opened PostgresArchive::prepareTable(QSqlDatabase& db) {
    QSqlQuery q(db);
    // Every refusal rolls the transaction back. An error with state 42501 and no reason given gets
    // the message about missing permissions.
    auto refused = [&db](OpenError error, const QSqlError& why = {}, QString reason = {}) {
        db.rollback();
        if (reason.isEmpty() && why.nativeErrorCode() == "42501")
            reason = QStringLiteral("l'utente non ha i permessi necessari sul database");
        return Opened{error, why.isValid() ? why.text() : QString(), reason};
    };
    // The advisory lock is held until the transaction ends, so the commit or any rollback below
    // releases it; a second computer waits here until the first has finished checking and
    // creating.
    if (!db.transaction() || !q.exec(CreationLock))
        return refused(OpenError::CannotConnect, q.lastError());

    // A server prepared for the lab: its functions record and read one pupil, and the tables
    // are the prepared ones; a role outside the lab's group may call none of them.
    if (!q.exec(QStringLiteral("SELECT to_regprocedure(%1) IS NOT NULL, %2 AND %3 AND %4 AND %5")
                    .arg(literalText(routine(schema_, Write)), callable(routine(schema_, Write)),
                         callable(routine(schema_, Register)), callable(routine(schema_, ReadRow)),
                         callable(routine(schema_, ReadTimes)))) ||
        !q.next())
        return refused(OpenError::CannotConnect, q.lastError());
    // value(0) says the write function exists, and value(1) that all four functions may be
    // executed. functions_ then decides every later read and write path.
    functions_ = q.value(1).toBool();
    // Functions that exist but cannot be called mean a role outside the lab's groups, which is
    // refused. No functions at all means the program works on its own tables.
    if (q.value(0).toBool() && !functions_)
        return refused(OpenError::NoRight, {},
                       QStringLiteral("l'utente non può usare le funzioni del server della classe "
                                      "(non è nel gruppo zantoria_laboratorio né in "
                                      "zantoria_insegnanti)"));

    if (!functions_) {
        const Opened made = prepareOwnTable(q);
        if (made.error != OpenError::None) {
            // prepareOwnTable never rolls back on its own, so the rollback is done here.
            db.rollback();
            return made;
        }
    }

    // A table made by hand, without the version table, is taken as the first layout; so is one
    // whose version the role may not read.
    if (!q.exec(QStringLiteral("SELECT to_regclass(%1) IS NOT NULL AND has_table_privilege(%1, "
                               "'SELECT')")
                    .arg(literalText(schema_.versions()))) ||
        !q.next())
        return refused(OpenError::CannotConnect, q.lastError());
    // Without a readable version table the check is skipped. A stored version above SchemaVersion
    // is refused as Newer.
    if (q.value(0).toBool()) {
        if (!q.exec("SELECT max(versione) FROM " + schema_.versions()) || !q.next())
            return refused(OpenError::CannotConnect, q.lastError());
        if (q.value(0).toInt() > SchemaVersion)
            return refused(OpenError::Newer);
    }
    // Guards are checked last, in the same transaction, whichever path made or found the tables.
    if (const Opened guarded = checkGuards(q); guarded.error != OpenError::None) {
        db.rollback();
        return guarded;
    }
    if (!db.commit())
        return refused(OpenError::CannotConnect, db.lastError());
    return {};
}

PostgresArchive::Opened PostgresArchive::prepareOwnTable(QSqlQuery& q) {
    auto refused = [](OpenError error, const QSqlError& why = {}, QString reason = {}) {
        if (reason.isEmpty() && why.nativeErrorCode() == "42501")
            reason = QStringLiteral("l'utente non ha i permessi necessari sul database");
        return Opened{error, why.isValid() ? why.text() : QString(), reason};
    };
    // The column names come back in table order and are compared as a whole with fieldNames(). An
    // empty list means there is no table yet; any other difference is refused as OtherTable.
    if (!q.exec(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE "
                               "table_schema = %1 AND table_name = 'tabzantoria' ORDER BY "
                               "ordinal_position")
                    .arg(schema_.literal())))
        return refused(OpenError::CannotConnect, q.lastError());
    QStringList fields;
    while (q.next())
        fields << q.value(0).toString();

    const QString noCreate = QStringLiteral("l'utente non ha il permesso di creare tabelle nello "
                                            "schema %1")
                                 .arg(schema_.name());
    if (fields.isEmpty()) {
        // createTableSql's script is split on ';' and run one statement at a time, skipping blank
        // pieces. The version table is then emptied and given SchemaVersion as its only row.
        QStringList statements =
            createTableSql(schema_.table(), true).split(';', Qt::SkipEmptyParts);
        statements << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (versione INTEGER NOT NULL)")
                          .arg(schema_.versions())
                   << "DELETE FROM " + schema_.versions()
                   << QStringLiteral("INSERT INTO %1 VALUES (%2)")
                          .arg(schema_.versions())
                          .arg(SchemaVersion);
        for (const QString& st : statements)
            if (!st.trimmed().isEmpty() && !q.exec(st))
                return refused(OpenError::CannotCreate, q.lastError(), noCreate);
    } else if (fields != fieldNames()) {
        return refused(OpenError::OtherTable);
    }
    // The times table is made whenever it is missing, even beside an existing results table. A
    // failure there, with a results table already in place, asks for one run as the database's
    // owner.
    if (!q.exec(
            QStringLiteral("SELECT to_regclass(%1) IS NULL").arg(literalText(schema_.times()))) ||
        !q.next())
        return refused(OpenError::CannotConnect, q.lastError());
    if (q.value(0).toBool() && !q.exec(createTimesTableSql(schema_.times())))
        return refused(
            OpenError::CannotCreate, q.lastError(),
            fields.isEmpty()
                ? noCreate
                : QStringLiteral("manca la tabella tempizantoria, che conserva l'istante "
                                 "dei risultati, e l'utente non può crearla: "
                                 "l'insegnante avvii il programma una volta come "
                                 "proprietario del database"));

    // Yields one row per table, naming the privileges the role lacks there; an empty string means
    // none is missing. For example, a role without INSERT and UPDATE on the times table gets
    // "aggiungere righe (INSERT), modificare righe (UPDATE)" beside that table's name.
    if (!q.exec(QStringLiteral(
                    "SELECT concat_ws(', ', CASE WHEN NOT has_table_privilege(t, 'SELECT') THEN "
                    "'leggere (SELECT)' END, CASE WHEN NOT has_table_privilege(t, 'INSERT') THEN "
                    "'aggiungere righe (INSERT)' END, CASE WHEN NOT has_table_privilege(t, "
                    "'UPDATE') THEN 'modificare righe (UPDATE)' END), shown FROM (VALUES (%1, %2), "
                    "(%3, %4)) AS v(t, shown)")
                    .arg(literalText(schema_.table()),
                         literalText(schema_.name() + QStringLiteral(".tabzantoria")),
                         literalText(schema_.times()),
                         literalText(schema_.name() + QStringLiteral(".tempizantoria")))))
        return refused(OpenError::CannotConnect, q.lastError());
    QStringList missing;
    while (q.next())
        if (!q.value(0).toString().isEmpty())
            missing << QStringLiteral("%1 nella tabella %2")
                           .arg(q.value(0).toString(), q.value(1).toString());
    // The tables' messages are joined with ", né di " into one Italian sentence.
    if (!missing.isEmpty())
        return refused(OpenError::NoRight, {},
                       QStringLiteral("l'utente non ha il permesso di %1")
                           .arg(missing.join(QStringLiteral(", né di "))));

    // Without a unique index on nome the upsert cannot find the pupil's row.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM pg_index i JOIN pg_attribute a ON a.attrelid "
                               "= i.indrelid AND a.attnum = i.indkey[0] WHERE i.indrelid = "
                               "to_regclass(%1) AND i.indisunique AND i.indnatts = 1 AND "
                               "i.indpred IS NULL AND a.attname = 'nome'")
                    .arg(literalText(schema_.table()))) ||
        !q.next())
        return refused(OpenError::CannotConnect, q.lastError());
    // A matching index must be unique, on nome alone and not partial. Without one, names already
    // duplicated are refused before creating the index, which would fail on them. For example,
    // rows named A, A and B give 3 - 2 = 1.
    if (q.value(0).toInt() == 0) {
        if (!q.exec("SELECT count(nome) - count(DISTINCT nome) FROM " + schema_.table()) ||
            !q.next())
            return refused(OpenError::CannotConnect, q.lastError());
        if (q.value(0).toInt() > 0)
            return refused(OpenError::DuplicateNames);
        if (!q.exec("CREATE UNIQUE INDEX tabzantoria_nome ON " + schema_.table() + " (nome)"))
            return refused(OpenError::CannotCreate, q.lastError());
    }
    return {};
}

// socket_ is cleared first, under the lock, so abortStatement cannot shut a descriptor the driver
// is about to close. As in open, the inner block drops the handle before removeDatabase.
void PostgresArchive::close() {
    {
        const std::lock_guard lock(socketMutex_);
        socket_ = -1;
    }
    if (!QSqlDatabase::contains(connection_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

// Passing false keeps database() from trying to open the connection as a side effect of the check.
bool PostgresArchive::isOpen() const {
    return QSqlDatabase::contains(connection_) &&
           QSqlDatabase::database(connection_, false).isOpen();
}

QSqlDatabase PostgresArchive::database() const {
    return QSqlDatabase::database(connection_, false);
}

QString PostgresArchive::location() const {
    return describeConnection(options_);
}

// Maps a server error to the archive's failure by its SQLSTATE. An empty state, as when no answer
// came back, counts as unreachable along with the connection-class states.
ResultsArchive::Outcome PostgresArchive::failure(const QSqlError& error) {
    const QString state = error.nativeErrorCode();
    qCWarning(logServer) << "statement refused:" << state << error.text();
    if (state == "53100")
        return {Failure::DiskFull, {}};
    if (state == "25006")
        return {Failure::ReadOnly, {}};
    // Deadlock, serialisation and lock time-outs pass; trying again may succeed.
    if (state == "40P01" || state == "40001" || state == "55P03")
        return {Failure::Locked, {}};
    // A server shutting down or restarting, a statement cut short: the connection is gone.
    if (state.startsWith("08") || state.startsWith("57") ||
        error.type() == QSqlError::ConnectionError || state.isEmpty())
        return {Failure::Unreachable, error.text()};
    return {Failure::Other, error.text()};
}

// Sorts an error into Refused, which concerns this row alone, Blocked, which would stop any row,
// or Unreachable. Lock conflicts are reported as unreachable too, since a later send may succeed.
PostgresArchive::SendOutcome PostgresArchive::sendFailure(const QSqlError& error) {
    const Outcome o = failure(error);
    const QString state = error.nativeErrorCode();
    switch (o.failure) {
    case Failure::Unreachable:
    case Failure::Locked:
        return {Sent::Unreachable, unreachable()};
    case Failure::DiskFull:
        return {Sent::Blocked, QStringLiteral("il disco del server è pieno")};
    case Failure::ReadOnly:
        return {Sent::Blocked, QStringLiteral("il server accetta solo letture")};
    default:
        break;
    }
    // This test must come before the test for states starting with 42 below, which would otherwise
    // report it as a changed table.
    if (state == "42501")
        return {Sent::Blocked, QStringLiteral("l'utente non ha il permesso di scrivere nella "
                                              "tabella dei risultati")};
    // Data exceptions and broken constraints belong to this row alone.
    if (state.startsWith("22"))
        return {Sent::Refused, QStringLiteral("il server rifiuta un valore della riga (%1)")
                                   .arg(state == "22003"   ? QStringLiteral("numero troppo grande")
                                        : state == "22P02" ? QStringLiteral("valore non numerico")
                                                           : QStringLiteral("valore non valido"))};
    if (state.startsWith("23"))
        return {Sent::Refused,
                QStringLiteral("la riga non rispetta un vincolo della tabella sul server")};
    if (state.startsWith("42"))
        return {Sent::Blocked, QStringLiteral("la tabella dei risultati sul server è cambiata")};
    return {Sent::Blocked, QStringLiteral("il server rifiuta la scrittura")};
}

// Checks a row before any statement is built. The name must be non-empty and free of control
// characters. Each date field that is set must be a valid date or ISO text, and every other field
// that is set must be a whole number that fits 32 bits. The first problem is returned as an
// Italian sentence; an empty string lets the row go.
QString PostgresArchive::rowProblem(const ArchiveRow& row) {
    const QStringList& fields = fieldNames();
    const QString nome = row.at(0).toString();
    if (nome.isEmpty())
        return QStringLiteral("il nome è vuoto");
    // Characters below 0x20 and DEL are refused. A NUL gets its own message because literal()
    // relies on never receiving one.
    for (const QChar c : nome)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return c.unicode() == 0 ? QStringLiteral("il nome contiene un carattere nullo")
                                    : QStringLiteral("il nome contiene un carattere di controllo");
    for (int i = 1; i < FieldCount; ++i) {
        const QVariant v = row.at(i);
        if (v.isNull() || !v.isValid())
            continue;
        if (isDateField(i)) {
            if (v.typeId() == QMetaType::QDate
                    ? !v.toDate().isValid()
                    : !QDate::fromString(v.toString(), Qt::ISODate).isValid())
                return QStringLiteral("il campo %1 non contiene una data").arg(fields.at(i));
            continue;
        }
        bool number = false;
        const qlonglong n = v.toLongLong(&number);
        // A double counts only when it has no fraction: 3.0 passes, while 3.5 fails because its
        // converted integer differs from it.
        const bool whole = number && (v.typeId() != QMetaType::Double || v.toDouble() == n);
        if (!whole)
            return QStringLiteral("il campo %1 contiene \"%2\" invece di un numero intero")
                .arg(fields.at(i), v.toString().left(20));
        // For example, 3000000000 is a whole number but exceeds qint32's maximum of 2147483647, so
        // the field is refused.
        if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
            return QStringLiteral("il campo %1 vale %2, un numero troppo grande")
                .arg(fields.at(i))
                .arg(n);
    }
    return {};
}

// Fills out with one pupil's row and its instants, and guards with the guard count. A missing
// pupil leaves out empty and still returns true. With lock set, the row is taken FOR UPDATE and
// the count is the constant 0.
bool PostgresArchive::readStored(QSqlQuery& q, const QString& nome, std::optional<ArchiveRow>& out,
                                 int& guards, bool lock) const {
    // A lab's role reads one pupil only through the server's functions.
    const QString times = functions_ ? routine(schema_, "zantoria_tempi") + "(t.nome)"
                                     : schema_.times() + " WHERE nome = t.nome";
    // With the lab's functions, the row comes from zantoria_riga and the instants from
    // zantoria_tempi; otherwise they come straight from the tables.
    const QString rows = functions_ ? routine(schema_, "zantoria_riga") + '(' + literal(nome) + ')'
                                    : schema_.table();
    // The result's columns are the FieldCount fields of t.*, then the instants as campo=quando
    // pairs joined by ';' at FieldCount, then the guard count at FieldCount + 1.
    if (!q.exec(QStringLiteral("SELECT t.*, (SELECT string_agg(campo || '=' || quando, ';') FROM "
                               "%1), %2 FROM %3 t WHERE t.nome = %4%5")
                    .arg(times, lock ? "0" : guardsCount(schema_), rows, literal(nome),
                         lock ? " FOR UPDATE OF t" : "")))
        return false;
    out.reset();
    guards = 0;
    // No row is not an error: the call returns true unless the query itself recorded one.
    if (!q.next())
        return !q.lastError().isValid();
    ArchiveRow r = rowAt(q);
    for (const QString& pair : q.value(FieldCount).toString().split(';', Qt::SkipEmptyParts)) {
        // Splitting at the last '=' keeps the field name whole; for example "x=42" gives x with
        // the instant 42.
        const qsizetype eq = pair.lastIndexOf('=');
        r.times.insert(pair.left(eq), pair.mid(eq + 1).toLongLong());
    }
    guards = q.value(FieldCount + 1).toInt();
    out = std::move(r);
    return true;
}

// An empty only list means no field is left out.
PostgresArchive::SendOutcome PostgresArchive::send(const ArchiveRow& row) {
    return write(row, {});
}

PostgresArchive::SendOutcome PostgresArchive::write(const ArchiveRow& row,
                                                    const QList<bool>& only) {
    // The check comes before anything touches the server, so a refused row never opens a
    // transaction.
    if (const QString problem = rowProblem(row); !problem.isEmpty())
        return {Sent::Refused, problem};
    QSqlDatabase db = database();
    if (!db.isOpen())
        return {Sent::Unreachable, unreachable()};
    // On a lab's server, the function does the merge and the read-back itself.
    if (functions_)
        return writeThroughFunction(row, only);
    QSqlQuery q(db);
    auto failed = [&db](const QSqlError& why) {
        db.rollback();
        return sendFailure(why);
    };
    // Rolled back whole; the triggers, rules or policies that did it are named when there are.
    auto changed = [&db, &q, this](const QString& otherwise) {
        db.rollback();
        const Opened guarded = checkGuards(q);
        return SendOutcome{Sent::Blocked,
                           guarded.error == OpenError::Guarded ? guarded.reason : otherwise};
    };
    const QString nome = row.at(0).toString();
    if (!db.transaction())
        return failed(db.lastError());
    // Adds the row when missing and locks it, so that two computers merge one after the other.
    if (!q.exec(QStringLiteral("INSERT INTO %1 (nome, indice) VALUES (%2, %3) ON CONFLICT (nome) "
                               "DO NOTHING")
                    .arg(schema_.table(), literal(nome), literal(row.at(1)))))
        return failed(q.lastError());
    std::optional<ArchiveRow> stored;
    int guards = 0;
    // This read locks the row. If the row is gone right after its insert, the rollback names any
    // guards on the tables.
    if (!readStored(q, nome, stored, guards, true))
        return failed(q.lastError());
    if (!stored)
        return changed(QStringLiteral("la riga scritta sul server è sparita"));

    ArchiveRow merged = *stored;
    QStringList assignments;
    QStringList timed, untimed;
    // An index already there is kept; a missing one is taken.
    if (merged.at(1).isNull() && !row.at(1).isNull() && (only.isEmpty() || only.at(1))) {
        merged.values[1] = row.at(1);
        assignments << "indice = " + literal(row.at(1));
    }
    // Walks the groups of four from position 2; with a FieldCount of 10, for instance, the groups
    // are 2 to 5 and 6 to 9. A group with neither date nor instant is left alone, and any other is
    // taken only when its stamp replaces the stored one.
    for (int first = 2; first + 3 < FieldCount; first += 4) {
        const QString dateField = fieldNames().at(first + 3);
        const Stamp incoming = Stamp::of(row, dateField);
        if (!incoming.date.isValid() && !incoming.msecs)
            continue;
        if (!replaces(incoming, Stamp::of(*stored, dateField)))
            continue;
        for (int i = first; i < first + 4; ++i) {
            // With an only list, the fields not given keep their stored values even in a newer
            // group, yet the group's instant below is still written.
            if (!only.isEmpty() && !only.at(i))
                continue;
            merged.values[i] = row.at(i);
            assignments << quoted(fieldNames().at(i)) + " = " + literal(row.at(i));
        }
        // An incoming date without an instant deletes the stored instant, so an instant never
        // stays beside a date it did not come with.
        if (incoming.msecs) {
            merged.times.insert(dateField, *incoming.msecs);
            timed << QStringLiteral("(%1, %2, %3)")
                         .arg(literal(nome), literal(dateField))
                         .arg(*incoming.msecs);
        } else {
            merged.times.remove(dateField);
            untimed << literal(dateField);
        }
    }
    // One statement for the row and its times: each trip to the server costs the pupil's wait.
    QStringList parts;
    if (!assignments.isEmpty())
        parts << QStringLiteral("u AS (UPDATE %1 SET %2 WHERE nome = %3 RETURNING 1)")
                     .arg(schema_.table(), assignments.join(", "), literal(nome));
    if (!untimed.isEmpty())
        parts << QStringLiteral("d AS (DELETE FROM %1 WHERE nome = %2 AND campo IN (%3) RETURNING "
                                "1)")
                     .arg(schema_.times(), literal(nome), untimed.join(", "));
    // Without timed rows the statement ends in SELECT 1, so the WITH parts still run.
    const QString last = timed.isEmpty()
                             ? QStringLiteral("SELECT 1")
                             : QStringLiteral("INSERT INTO %1 (nome, campo, quando) VALUES %2 ON "
                                              "CONFLICT (nome, campo) DO UPDATE SET quando = "
                                              "EXCLUDED.quando")
                                   .arg(schema_.times(), timed.join(", "));
    // With nothing to change at all, no statement is sent. With timed rows but no other part, the
    // bare INSERT runs alone.
    if ((!parts.isEmpty() || !timed.isEmpty()) &&
        !q.exec((parts.isEmpty() ? QString() : "WITH " + parts.join(", ") + ' ') + last))
        return failed(q.lastError());

    // Read back before the commit: what the server keeps must be what was written.
    std::optional<ArchiveRow> written;
    // This read is not locked, so it also brings back the guard count, which must be zero.
    if (!readStored(q, nome, written, guards))
        return failed(q.lastError());
    // Each field, compared through normal(), and the instants must equal what the merge expected.
    // Any difference rolls back and names the guards, if there are any.
    bool same = guards == 0 && written.has_value() && written->times == merged.times;
    for (int i = 0; same && i < FieldCount; ++i)
        same = normal(written->at(i), i) == normal(merged.at(i), i);
    if (!same)
        return changed(QStringLiteral("il server ha registrato valori diversi da quelli inviati"));
    // The statement runs inside the transaction, so it takes effect only if the commit succeeds.
    if (!q.exec(ClassListener::tellStatement()))
        return failed(q.lastError());
    if (!db.commit())
        return failed(db.lastError());
    return {};
}

// Registers a pupil by name and index without changing an existing row. On a lab's server this
// goes through zantoria_registra; otherwise it is an insert that does nothing when the name is
// already there. It has no transaction, no read-back and no statement for the listeners.
ResultsArchive::Outcome PostgresArchive::createRow(const QString& nome, int indice) {
    QSqlQuery q(database());
    const QString sql =
        functions_ ? QStringLiteral("SELECT %1(%2, %3)")
                         .arg(routine(schema_, "zantoria_registra"), literal(nome))
                         .arg(indice)
                   : QStringLiteral("INSERT INTO %1 (nome, indice) VALUES (%2, %3) ON CONFLICT "
                                    "(nome) DO NOTHING")
                         .arg(schema_.table(), literal(nome))
                         .arg(indice);
    if (!q.exec(sql))
        return failure(q.lastError());
    return {};
}

PostgresArchive::SendOutcome PostgresArchive::writeThroughFunction(const ArchiveRow& row,
                                                                   const QList<bool>& only) {
    // Every value goes as text; the function casts each to its column's type.
    QStringList values, written, instants;
    // Builds three lists in position order: the values as quoted text, with NULL where unset; the
    // only flags, sent as NULL when every field is written; and one instant per group, with NULL
    // where the row has none.
    for (int i = 0; i < FieldCount; ++i) {
        const QVariant v = row.at(i);
        if (v.isNull() || !v.isValid())
            values << QStringLiteral("NULL");
        else if (i == 0 || isDateField(i))
            values << literalText(v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                                                                 : v.toString());
        else
            values << literalText(QString::number(v.toLongLong()));
        if (!only.isEmpty())
            written << (only.at(i) ? QStringLiteral("true") : QStringLiteral("false"));
    }
    for (int first = 2; first + 3 < FieldCount; first += 4) {
        const auto t = row.times.constFind(fieldNames().at(first + 3));
        instants << (t != row.times.cend() ? QString::number(*t) : QStringLiteral("NULL"));
    }
    QSqlQuery q(database());
    // The listeners are told in the same statement: a notice goes out only with its commit.
    if (q.exec(QStringLiteral("SELECT %1(ARRAY[%2]::text[], %3, ARRAY[%4]::bigint[]), (%5)")
                   .arg(routine(schema_, "zantoria_scrivi"), values.join(", "),
                        only.isEmpty() ? QStringLiteral("NULL")
                                       : "ARRAY[" + written.join(", ") + "]::boolean[]",
                        instants.join(", "), ClassListener::tellStatement())))
        return {};
    // Only the function's own read-back error counts as a changed row; every other error goes
    // through sendFailure.
    if (q.lastError().nativeErrorCode() != QLatin1String(WrittenDiffers))
        return sendFailure(q.lastError());
    // The guards, when there are any, name what changed the row; otherwise the generic message is
    // given.
    const Opened guarded = checkGuards(q);
    return {Sent::Blocked,
            guarded.error == OpenError::Guarded
                ? guarded.reason
                : QStringLiteral("il server ha registrato valori diversi da quelli inviati")};
}

// Deletes the pupil's instants and then the row itself, in one transaction with the listeners'
// statement. Any failure rolls all of it back.
ResultsArchive::Outcome PostgresArchive::erase(const QString& nome) {
    QSqlDatabase db = database();
    if (!db.transaction())
        return failure(db.lastError());
    QSqlQuery q(db);
    for (const QString& table : {schema_.times(), schema_.table()}) {
        if (!q.exec(QStringLiteral("DELETE FROM %1 WHERE nome = %2").arg(table, literal(nome)))) {
            // A lab role set up before erasing existed may read and write, but not delete.
            const Outcome refused = q.lastError().nativeErrorCode() == QLatin1String("42501")
                                        ? Outcome{Failure::ReadOnly, q.lastError().text()}
                                        : failure(q.lastError());
            db.rollback();
            return refused;
        }
    }
    if (!q.exec(ClassListener::tellStatement())) {
        const Outcome refused = failure(q.lastError());
        db.rollback();
        return refused;
    }
    if (!db.commit())
        return failure(db.lastError());
    return {};
}

// Builds a sparse row from the named fields and the given date fields, each date set to today with
// the current instant. The only list marks just those fields. An empty name writes nothing and
// reports success.
ResultsArchive::Outcome PostgresArchive::record(const QString& nome,
                                                const QList<FieldValue>& values,
                                                const QStringList& dateFields) {
    if (nome.isEmpty())
        return {};
    // Only the fields given, and their groups' dates, are written; the rest keep what the
    // server holds.
    ArchiveRow r;
    r.values = QList<QVariant>(FieldCount);
    r.values[0] = nome;
    QList<bool> only(FieldCount, false);
    for (const FieldValue& v : values) {
        // Positions at or below zero are refused, and that covers position 0, the name, so the
        // name cannot be rewritten through record.
        const int at = fieldPosition(v.name);
        if (at <= 0)
            return {Failure::Other, QStringLiteral("campo sconosciuto: %1").arg(v.name)};
        r.values[at] = v.value;
        only[at] = true;
    }
    // One instant is read once and shared by every date field of the call, so the groups written
    // together carry equal stamps.
    const qint64 now = today_.now().toMSecsSinceEpoch();
    for (const QString& f : dateFields) {
        const int at = fieldPosition(f);
        if (at <= 0)
            return {Failure::Other, QStringLiteral("campo sconosciuto: %1").arg(f)};
        r.values[at] = today_.date();
        r.times.insert(f, now);
        only[at] = true;
    }
    return outcomeOf(write(r, only));
}

ResultsArchive::Read<QStringList> PostgresArchive::names() const {
    // A server keeps no order of arrival; the class is listed by name.
    QStringList out;
    if (const QSqlError e = ServerRows::names(database(), schema_.table(), out); e.isValid())
        return Read<QStringList>::failed(failure(e));
    return Read<QStringList>::of(std::move(out));
}

ResultsArchive::Outcome
PostgresArchive::eachRow(const std::function<bool(const ServerRows::Row&)>& take) const {
    if (const QSqlError e = ServerRows::read(database(), schema_.table(), schema_.times(), take);
        e.isValid())
        return failure(e);
    return {};
}

// The callback always returns true, so every row is collected.
ResultsArchive::Read<QList<ArchiveRow>> PostgresArchive::rows() const {
    QList<ArchiveRow> out;
    const QSqlError e =
        ServerRows::each(database(), schema_.table(), schema_.times(), [&out](ArchiveRow&& r) {
            out << std::move(r);
            return true;
        });
    if (e.isValid())
        return Read<QList<ArchiveRow>>::failed(failure(e));
    return Read<QList<ArchiveRow>>::of(std::move(out));
}

// The read is not locked, so the guard count is fetched and then ignored.
ResultsArchive::Read<std::optional<ArchiveRow>> PostgresArchive::row(const QString& nome) const {
    using Found = Read<std::optional<ArchiveRow>>;
    QSqlQuery q(database());
    std::optional<ArchiveRow> found;
    int guards = 0;
    if (!readStored(q, nome, found, guards))
        return Found::failed(failure(q.lastError()));
    return Found::of(std::move(found));
}

// Sends a trivial query and waits for its answer, since isOpen reports only the connection's local
// state.
bool PostgresArchive::answers() const {
    if (!isOpen())
        return false;
    QSqlQuery q(database());
    if (q.exec("SELECT 1") && q.next())
        return true;
    qCWarning(logServer) << "the class server stopped answering:" << q.lastError().text();
    return false;
}
