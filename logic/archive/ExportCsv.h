// The spreadsheet copy of an export: the merged table, one line per row, as the teacher's
// spreadsheet reads it (UTF-8 with its mark, `;` between cells, dates dd/MM/yyyy).
#pragma once

#include <QString>

#include <sqlite3.h>

#include <functional>

namespace ExportCsv {
// Writes the rows of main.tabzantoria to the open file fd and syncs it; the heading ends with a
// cell naming the export (a column of its own, beyond the 62 fields). progress gets the share of
// rows written, 0 to 1.
bool write(sqlite3* db, int fd, const QString& mark,
           const std::function<void(double done)>& progress);
} // namespace ExportCsv
