// The results archive: one SQLite file holding the table tabzantoria, one row per pupil, in
// which every exercise overwrites its own group of fields with its latest score and the date.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class Today;
class Dialogs;
class QSqlError;

// One row of tabzantoria, its 62 values in field order; an empty field is a null QVariant.
struct StudentRow {
    QList<QVariant> values;

    QVariant at(int position) const { return values.value(position); }
    QVariant field(const QString& name) const;
};

// A field and the value to store in it.
struct FieldValue {
    QString name;
    QVariant value;
};

class ResultsArchive {
public:
    static constexpr int FieldCount = 62;
    static constexpr int SchemaVersion = 1;

    // The fields in their fixed order; the order is part of the file format.
    static const QStringList& fieldNames();
    static int fieldPosition(const QString& name);
    // The SQL statement that creates the table (used for the export database too).
    static QString createTableSql(const QString& table, bool uniqueIndex);
    // Whether the open connection holds a tabzantoria with the 62 fields in order.
    static bool hasResultsTable(const QSqlDatabase& db);

    enum class OpenError { None, NotAnArchive, CannotCreate };

    // Failures to write are told through dialogs in Italian; the date comes from today.
    ResultsArchive(Today& today, Dialogs& dialogs);
    ~ResultsArchive();
    ResultsArchive(const ResultsArchive&) = delete;
    ResultsArchive& operator=(const ResultsArchive&) = delete;

    // Opens the file, creating it with its table when it does not exist. A file that exists
    // but is not a results archive is left untouched and NotAnArchive is returned.
    OpenError open(const QString& path);
    // The Italian message for an open failure, naming the file.
    static QString openErrorMessage(OpenError error, const QString& path);
    void close();
    bool isOpen() const;
    QString path() const { return path_; }
    QSqlDatabase database() const;

    // Makes sure a row named nome exists; a new row gets indice. Returns false on failure.
    bool createRow(const QString& nome, int indice);
    // Overwrites the given fields of nome's row and sets each date field to today, in one
    // transaction; adds the row when missing. An empty nome records nothing.
    bool record(const QString& nome, const QList<FieldValue>& values,
                const QStringList& dateFields);
    // Every nome in stored order.
    QStringList names() const;
    std::optional<StudentRow> row(const QString& nome) const;

    Today& today() const { return today_; }

private:
    void reportWriteFailure(const QSqlError& error);

    Today& today_;
    Dialogs& dialogs_;
    QString connection_;
    QString path_;
};
