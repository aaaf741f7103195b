// The class server's store of the results archive: the same table tabzantoria on a PostgreSQL
// server, shared by the lab's computers. Opening it checks the table (or creates it) before
// anything is written, so a database the program cannot use is left as it was. The tables are
// always those of the schema given (public unless a class has its own), whatever the role's
// search_path would find first. On a server prepared for the lab (zantoria --prepara-server)
// the lab's role may not touch the tables: it registers, records and reads one pupil through
// the server's functions, which keep the same rules; reading the whole class and erasing need
// the teacher's role.
#pragma once

#include "archive/ResultsArchive.h"
#include "archive/ServerRows.h"
#include "archive/ServerSchema.h"

#include <QSqlDatabase>

#include <atomic>
#include <functional>
#include <mutex>

class Today;
class QSqlError;

class PostgresArchive final : public ResultsArchive {
public:
    // The layout this program writes, kept in the table zantoria_schema beside tabzantoria.
    static constexpr int SchemaVersion = 1;
    // What the server may spend on one statement, and how long a connection may take.
    static constexpr int StatementTimeoutMs = 8000;
    static constexpr int DefaultConnectTimeoutS = 5;

    enum class [[nodiscard]] OpenError{
        None,
        CannotConnect,  // no server, a malformed string, a refused login
        CannotCreate,   // no table, and no right to create it
        OtherTable,     // a tabzantoria with other fields
        Newer,          // written by a newer version of the program
        DuplicateNames, // no unique index on nome, and names repeat
        Guarded,        // triggers, rules or row policies would change what is written
        NoRight,        // the table is there, but a right to read or write it is missing
    };
    struct [[nodiscard]] Opened {
        OpenError error = OpenError::None;
        QString detail; // the server's own words, for the log
        QString reason; // the cause in Italian, for the user; empty when none is known
    };

    // How a row sent to the server fared.
    enum class Sent {
        Done,
        Unreachable, // the server did not answer: the row waits
        Refused,     // the server refuses this row's values: it is set aside
        Blocked,     // the server refuses every row (rights, a trigger, a changed table)
    };
    struct SendOutcome {
        Sent sent = Sent::Done;
        QString reason; // Italian
    };

    explicit PostgresArchive(Today& today, ServerSchema schema = ServerSchema());
    ~PostgresArchive() override;
    // Another class's tables from now on: the connection is closed, and opened on them next.
    void setSchema(ServerSchema schema);
    const ServerSchema& schema() const { return schema_; }
    PostgresArchive(const PostgresArchive&) = delete;
    PostgresArchive& operator=(const PostgresArchive&) = delete;

    // Connects with a libpq connection string, creating the table when the database has none.
    Opened open(const QString& connection);
    void close();
    bool isOpen() const;
    QSqlDatabase database() const;

    Outcome createRow(const QString& nome, int indice) override;
    Outcome record(const QString& nome, const QList<FieldValue>& values,
                   const QStringList& dateFields) override;
    Outcome erase(const QString& nome) override;
    Read<QStringList> names() const override;
    Read<std::optional<ArchiveRow>> row(const QString& nome) const override;
    Read<QList<ArchiveRow>> rows() const override;
    QString location() const override;
    // Hands every row with its instants to take as the server sent it, in the order of
    // names(), from one statement; a failure when the server stopped answering (take returning
    // false stops early, and is no failure).
    Outcome eachRow(const std::function<bool(const ServerRows::Row&)>& take) const;

    // Brings a row kept on a computer into the server's: each group of fields (its scores and
    // date) is taken when it is newer by time than the server's, so an older result never
    // overwrites a newer one; an index already there is kept. What was written is read back
    // before it is committed.
    SendOutcome send(const ArchiveRow& row);
    // Whether the connection still reaches the server.
    bool answers() const;
    // Cuts short a statement waiting on a server that stopped answering; callable from any
    // thread. The connection is lost and must be opened again.
    void abortStatement();

    // The connection string as the program uses it: the string's own keywords, then the
    // deadlines and keepalives that keep a silent server from holding it.
    static QString withDeadlines(const QString& connection);
    // Why a row cannot be sent as it is (an empty name, a NUL, a score that is no integer);
    // empty when it can.
    static QString rowProblem(const ArchiveRow& row);
    // The reason given for a server that cannot be reached.
    static QString unreachable();
    // The Italian cause of a refused connection, from libpq's words.
    static QString refusalCause(const QString& serverWords);
    // Whether the server's functions record and read for this connection.
    bool throughFunctions() const { return functions_; }

private:
    Opened prepareTable(QSqlDatabase& db);
    // The table made, checked or repaired by the role itself, on a server not prepared for the
    // lab.
    Opened prepareOwnTable(QSqlQuery& q);
    Opened checkGuards(QSqlQuery& q);
    // send(), writing of each group taken only the fields marked in only (all when empty).
    SendOutcome write(const ArchiveRow& row, const QList<bool>& only);
    SendOutcome writeThroughFunction(const ArchiveRow& row, const QList<bool>& only);
    static Outcome failure(const QSqlError& error);
    static SendOutcome sendFailure(const QSqlError& error);
    // The stored row and its times, locked when lock; nullopt when missing. guards counts the
    // triggers, rules and policies on the tables (not counted when locking).
    bool readStored(QSqlQuery& q, const QString& nome, std::optional<ArchiveRow>& out, int& guards,
                    bool lock = false) const;
    void rememberSocket();

    Today& today_;
    ServerSchema schema_;
    // The server offers the lab's functions and the role may call them.
    bool functions_ = false;
    QString connection_;
    QString options_;
    std::mutex socketMutex_;
    int socket_ = -1;
};
