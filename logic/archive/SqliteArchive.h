// The local store of the results archive: one SQLite file. Opening it checks what the file is
// (its schema version, its table, the unique index on nome) before anything is written, so a
// file the program cannot use is left as it was.
#pragma once

#include "archive/ArchiveLocation.h"
#include "archive/ResultsArchive.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <functional>

class Today;

class SqliteArchive final : public ResultsArchive {
public:
    // The layout this program writes; older files are brought up to it, newer ones refused.
    static constexpr int SchemaVersion = 4;

    // The statements that bring a file from version `from` to `from + 1`.
    struct Upgrade {
        int from;
        QStringList statements;
    };
    static const QList<Upgrade>& upgrades();
    // Runs the steps from version `from` up to `to`, then the repairs, and stamps version `to`:
    // all in one transaction, nothing when one fails.
    static bool upgrade(QSqlDatabase& db, int from, int to, const QList<Upgrade>& steps,
                        const QStringList& repairs = {});

    // Whether the open connection holds a tabzantoria with the 62 fields in order.
    static bool hasResultsTable(const QSqlDatabase& db);

    enum class [[nodiscard]] OpenError{
        None,
        NotAnArchive,   // a foreign or damaged file
        CannotCreate,   // no file, and none can be made
        Newer,          // written by a newer version of the program
        DuplicateNames, // no unique index on nome, and names repeat
        Locked,         // another program holds it
        FolderReadOnly, // the file could be written, its folder cannot
        CannotWrite,    // the file needed bringing up to date and refused the write
    };

    // What the store asks of the file system, replaced in tests.
    struct Disk {
        std::function<bool(const QString&)> canWriteFolder = ::canWriteFolder;
        std::function<bool(const QString&)> isNetworkFolder = ::isNetworkFolder;
    };

    explicit SqliteArchive(Today& today);
    SqliteArchive(Today& today, Disk disk);
    ~SqliteArchive() override;
    SqliteArchive(const SqliteArchive&) = delete;
    SqliteArchive& operator=(const SqliteArchive&) = delete;

    // Opens the file, creating it with its table when it does not exist.
    OpenError open(const QString& path);
    void close();
    bool isOpen() const;
    QString path() const { return path_; }
    QSqlDatabase database() const;
    // How long a statement waits for another program's lock before giving up.
    void setBusyTimeout(int milliseconds) { busyTimeout_ = milliseconds; }

    Outcome createRow(const QString& nome, int indice) override;
    Outcome record(const QString& nome, const QList<FieldValue>& values,
                   const QStringList& dateFields) override;
    Outcome recordAttempt(const QString& nome, const QList<FieldValue>& values,
                          const QStringList& dateFields, const Tentativo& tentativo) override;
    // Every table of the file that keeps a nome loses that pupil's rows: results, times,
    // answers, preferences and the lists of rows waiting for the server.
    Outcome erase(const QString& nome) override;
    Read<QStringList> names() const override;
    Read<std::optional<ArchiveRow>> row(const QString& nome) const override;
    Read<QList<ArchiveRow>> rows() const override;
    QString location() const override { return path_; }

    // A refused statement as the archive's failure, for the tables kept beside tabzantoria.
    static Outcome failure(const QSqlError& error);
    // A refused read: the file may be held by another program or damaged.
    static Outcome readFailure(const QSqlError& error);

private:
    struct Inspection;
    Inspection inspect(const QString& path);
    // Lets the engine undo what a killed program left half written.
    void rollBackUnfinishedWrite(const QString& path);
    // Makes a new archive under a temporary name and gives it the real one once complete.
    OpenError create(const QString& path, bool network);
    // Adds to each row the instants its groups were recorded at; the error of a failed read.
    QSqlError addTimes(QList<ArchiveRow>& rows, const QString& nome = QString()) const;

    Today& today_;
    Disk disk_;
    int busyTimeout_ = 5000;
    QString connection_;
    QString path_;
};
