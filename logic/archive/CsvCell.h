// The cells of the spreadsheet copies the teacher opens (the export's and the class table's):
// `;` between cells, dates as the teacher reads them, and text a spreadsheet would take for a
// formula kept as text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>

namespace CsvCell {
// A stored date, yyyy-MM-dd, as dd/MM/yyyy; false, and nothing appended, when it is no date.
bool appendDate(QByteArray& out, QByteArrayView iso);
void appendDate(QByteArray& out, QDate date);
void appendNumber(QByteArray& out, qint64 value);
// Text starting like a formula gets a leading apostrophe; a cell holding a separator, a quote
// or a line end is quoted.
void appendText(QByteArray& out, QByteArrayView text);
} // namespace CsvCell
