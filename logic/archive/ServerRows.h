// The whole class read from the server in one statement, rows and instants together, with the
// values in the server's binary form: numbers arrive as numbers and the rows need no parsing of
// text. It talks to the libpq connection under Qt's driver, which would turn every value into
// text and back.
#pragma once

#include "archive/ResultsArchive.h"

#include <QSqlError>
#include <QVarLengthArray>

#include <array>
#include <functional>
#include <string_view>
#include <utility>

class QSqlDatabase;

namespace ServerRows {

// A field as the server sent it: a whole number, or text in UTF-8 (the name, the dates, and the
// numbers of a column made by hand in a type of its own).
struct Field {
    enum Kind { Null, Number, Text };
    Kind kind = Null;
    qint64 number = 0;
    std::string_view text;
};
// A row as the server sent it, valid during the call it is handed to: its fields in order and
// its instants (the date field, milliseconds since the epoch).
struct Row {
    std::array<Field, ResultsArchive::FieldCount> fields;
    QVarLengthArray<std::pair<std::string_view, qint64>, 16> instants;
};

// Hands every row of table, with its instants from times, to take as the server sent it, in the
// order of the names (byte order); take returning false stops early. An invalid error when all
// went well.
QSqlError read(const QSqlDatabase& db, const QString& table, const QString& times,
               const std::function<bool(const Row&)>& take);

// The same rows as the archive hands them out: numbers, dates and text.
QSqlError each(const QSqlDatabase& db, const QString& table, const QString& times,
               const std::function<bool(ArchiveRow&&)>& take);

// Every name of table, in the same order.
QSqlError names(const QSqlDatabase& db, const QString& table, QStringList& out);

} // namespace ServerRows
