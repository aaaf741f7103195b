// The program's own RTF reader: turns what common word processors write into a QTextDocument.
// It keeps paragraphs, character and paragraph formatting, lists as written, simple tables and
// PNG/JPEG pictures, skips what it does not know, and holds out against damaged input.
#pragma once

#include <QByteArray>

class QTextDocument;

class RtfReader {
public:
    // Replaces the document's content with the RTF's. Sizes, indents and pictures are laid out
    // for a 96 dpi display; scale multiplies all of them (1 keeps 12 pt text at 16 pixels).
    static void read(const QByteArray& rtf, QTextDocument* document);
    static void read(const QByteArray& rtf, QTextDocument* document, double scale);
};
