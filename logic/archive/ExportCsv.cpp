/*
 * Streams the merged results table into a semicolon-separated spreadsheet file. write builds a
 * heading from the archive's field names plus a cell carrying the export mark. It then walks the
 * rows in rowid order, letting appendCell render each column by the type SQLite stored for that
 * value. Output collects in one buffer that is flushed to the descriptor whenever it passes 1 MiB.
 * The file is synced only after the last flush succeeds.
 */
#include "archive/ExportCsv.h"

#include "archive/CsvCell.h"
#include "archive/ExportFile.h"
#include "archive/ResultsArchive.h"
#include "archive/SqliteStatement.h"

#include <QLocale>

#include <unistd.h>

namespace {

// Appends one cell of the spreadsheet copy.
void appendCell(QByteArray& out, sqlite3_stmt* row, int column, bool dateField) {
    // Cells follow the value's storage type, not the declared column type: NULL leaves the cell
    // empty, integers and reals become numbers, and only text and blobs reach the date and text
    // handling below.
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
        CsvCell::appendNumber(out, sqlite3_column_int64(row, column));
        return;
    case SQLITE_FLOAT:
        // Shortest digits that read back to the same double, always with '.' as the decimal point,
        // whatever the user's locale.
        out +=
            QString::number(sqlite3_column_double(row, column), 'g', QLocale::FloatingPointShortest)
                .toUtf8();
        return;
    default:
        break;
    }
    const QByteArrayView text(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                              sqlite3_column_bytes(row, column));
    if (dateField && CsvCell::appendDate(out, text))
        return;
    CsvCell::appendText(out, text);
}

} // namespace

bool ExportCsv::write(sqlite3* db, int fd, const QString& mark,
                      const std::function<void(double done)>& progress) {
    const QStringList& fields = ResultsArchive::fieldNames();
    QList<bool> dates;
    QStringList columns;
    for (const QString& f : fields) {
        // Fields whose name ends in "data" get the date conversion; text that appendDate does not
        // accept is written as plain text instead.
        dates << f.endsWith("data");
        columns << '"' + f + '"';
    }
    SqliteStatement count(db, "SELECT count(*) FROM main.tabzantoria");
    if (!count.next())
        return false;
    const qint64 total = sqlite3_column_int64(count.get(), 0);
    QByteArray text("\xEF\xBB\xBF");
    text.reserve(2 << 20);
    text += fields.join(';').toUtf8() + ';';
    CsvCell::appendText(text, mark.toUtf8());
    text += "\r\n";
    bool ok = true;
    SqliteStatement all(
        db,
        QStringLiteral("SELECT %1 FROM main.tabzantoria ORDER BY rowid").arg(columns.join(", ")));
    qint64 rows = 0;
    while (ok && all.next()) {
        for (int c = 0; c < fields.size(); ++c) {
            if (c > 0)
                text += ';';
            appendCell(text, all.get(), c, dates.at(c));
        }
        text += "\r\n";
        // Flushing at 1 MiB inside a 2 MiB reservation keeps a single allocation for the whole
        // file; after a failed write the loop stops at its next check.
        if (text.size() > (1 << 20)) {
            ok = ExportFile::writeAll(fd, text);
            text.resize(0); // keeps the room for the next rows
        }
        // qMax keeps the divisor at least 1.
        if (++rows % 2000 == 0)
            progress(double(rows) / qMax<qint64>(total, 1));
    }
    // The last part, under 1 MiB, is written here, and fsync runs only when every earlier step
    // succeeded.
    return ok && !all.error() && ExportFile::writeAll(fd, text) && ::fsync(fd) == 0;
}
