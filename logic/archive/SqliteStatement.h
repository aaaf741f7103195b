// One statement of the SQLite engine itself, for the export: it opens a disk's file with flags
// and limits the Qt driver does not offer.
#pragma once

#include <QString>
#include <QVariant>

#include <sqlite3.h>
#include <string_view>

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement() { sqlite3_finalize(stmt_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool prepared() const { return stmt_ != nullptr; }
    SqliteStatement& bind(int i, sqlite3_int64 value);
    SqliteStatement& bind(int i, const QString& value);
    // UTF-8 text that outlives the statement's next run.
    SqliteStatement& bindUtf8(int i, std::string_view text);
    SqliteStatement& bindNull(int i);
    // A value read from an archive, bound as the local archive holds it: dates as ISO text.
    SqliteStatement& bindStored(int i, const QVariant& value);
    // True while a row is there; error() tells a failure from the end.
    bool next();
    bool run();
    bool error() const { return rc_ != SQLITE_ROW && rc_ != SQLITE_DONE; }
    // Ready to run again with new values.
    void reset() { sqlite3_reset(stmt_); }
    sqlite3_stmt* get() const { return stmt_; }
    QString text(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};
