// The whole class read from the server in one statement, rows and instants together, with the
// values in the server's binary form: numbers arrive as numbers and the rows need no parsing of
// text. It talks to the libpq connection under Qt's driver, which would turn every value into
// text and back.
#pragma once

#include "archive/ResultsArchive.h"

#include <QSqlError>

#include <functional>

class QSqlDatabase;

namespace ServerRows {

// Hands every row of table, with its instants from times, to take, in the order of the names
// (byte order); take returning false stops early. An invalid error when all went well.
QSqlError each(const QSqlDatabase& db, const QString& table, const QString& times,
               const std::function<bool(ArchiveRow&&)>& take);

// Every name of table, in the same order.
QSqlError names(const QSqlDatabase& db, const QString& table, QStringList& out);

} // namespace ServerRows
