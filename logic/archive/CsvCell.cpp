/*
 * Appends single spreadsheet cells to a byte buffer. Dates are rewritten from yyyy-MM-dd to
 * dd/MM/yyyy, numbers go through std::to_chars, and text is guarded against being read as a
 * formula and quoted when it holds the separator, a quote or a line end.
 */
#include "archive/CsvCell.h"

#include <QString>

#include <charconv>
#include <cstring>

bool CsvCell::appendDate(QByteArray& out, QByteArrayView iso) {
    const char* text = iso.data();
    // The fast path handles exactly ten bytes with dashes at positions 4 and 7. It checks the
    // digits, validates the date and reorders the bytes, so 2026-09-15 becomes 15/09/2026.
    if (iso.size() == 10 && text[4] == '-' && text[7] == '-') {
        bool ok = true;
        const auto part = [&](int from, int length) {
            int value = 0;
            for (int i = from; i < from + length; ++i) {
                ok = ok && text[i] >= '0' && text[i] <= '9';
                value = value * 10 + (text[i] - '0');
            }
            return value;
        };
        const int y = part(0, 4), m = part(5, 2), d = part(8, 2);
        // Impossible days such as 2026-02-30 are refused here even when every character is a
        // digit.
        if (!ok || !QDate(y, m, d).isValid())
            return false;
        const char italian[10] = {text[8], text[9], '/',     text[5], text[6],
                                  '/',     text[0], text[1], text[2], text[3]};
        out.append(italian, 10);
        return true;
    }
    // Any other shape is left to Qt's ISO date parser, and on success the QDate overload formats
    // it.
    const QDate date = QDate::fromString(QString::fromUtf8(iso), Qt::ISODate);
    if (date.isValid())
        appendDate(out, date);
    return date.isValid();
}

void CsvCell::appendDate(QByteArray& out, QDate date) {
    if (date.isValid())
        out += date.toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
}

void CsvCell::appendNumber(QByteArray& out, qint64 value) {
    // 24 bytes hold the longest qint64, the twenty characters of its minimum with the minus sign.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

void CsvCell::appendText(QByteArray& out, QByteArrayView view) {
    // The view[0] != 0 test stops strchr from matching its own terminator when the text starts
    // with a NUL byte.
    const bool formula = !view.isEmpty() && view[0] != 0 && std::strchr("=+-@\t\r", view[0]);
    if (!view.contains(';') && !view.contains('"') && !view.contains('\n') &&
        !view.contains('\r')) {
        if (formula)
            out += '\'';
        out += view;
        return;
    }
    // The apostrophe goes inside the quotes and is added before quotes are doubled, so a"b is
    // written as "a""b".
    QByteArray cell = formula ? QByteArray("'") : QByteArray();
    cell += view;
    out += '"' + cell.replace('"', "\"\"") + '"';
}
