// The class server's store of the results archive: the same table tabzantoria on a PostgreSQL
// server, shared by the lab's computers. Opening it checks the table (or creates it) before
// anything is written, so a database the program cannot use is left as it was.
#pragma once

#include "archive/ResultsArchive.h"

#include <QSqlDatabase>

#include <functional>

class Today;
class QSqlError;

class PostgresArchive final : public ResultsArchive {
public:
    // The layout this program writes, kept in the table zantoria_schema beside tabzantoria.
    static constexpr int SchemaVersion = 1;

    enum class [[nodiscard]] OpenError{
        None,
        CannotConnect,  // no server, a malformed string, a refused login
        CannotCreate,   // no table, and no right to create it
        OtherTable,     // a tabzantoria with other fields
        Newer,          // written by a newer version of the program
        DuplicateNames, // no unique index on nome, and names repeat
    };
    struct [[nodiscard]] Opened {
        OpenError error = OpenError::None;
        QString detail; // the server's own words
    };

    explicit PostgresArchive(Today& today);
    ~PostgresArchive() override;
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
    Read<QStringList> names() const override;
    Read<std::optional<ArchiveRow>> row(const QString& nome) const override;
    Read<QList<ArchiveRow>> rows() const override;
    QString location() const override;
    // Hands every row to take, in the order of names(), without holding the class in memory;
    // a failure when the server stopped answering (take returning false stops early, and is no
    // failure).
    Outcome eachRow(const std::function<bool(const ArchiveRow&)>& take) const;

    // Brings a row kept on a computer into the server's: each group of fields (its scores and
    // date) is taken when the server's group is empty or not newer, so an older result never
    // overwrites a newer one; an index already there is kept.
    Outcome merge(const ArchiveRow& row);
    // Whether the connection still reaches the server.
    bool answers() const;

private:
    Opened prepareTable(QSqlDatabase& db);
    static Outcome failure(const QSqlError& error);

    Today& today_;
    QString connection_;
    QString options_;
};
