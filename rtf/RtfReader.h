// The program's own RTF reader: turns what common word processors write into a QTextDocument.
// It keeps paragraphs, character and paragraph formatting, lists as written, simple tables and
// PNG/JPEG pictures, skips what it does not know, and holds out against damaged input. It keeps
// no more than a lesson text may hold and says what it left out.
#pragma once

#include <QByteArray>

class QTextDocument;

class RtfReader {
public:
    struct Outcome {
        bool complete = true;    // false: the text was too long and its end was left out
        int picturesLeftOut = 0; // pictures past the document's budget of pixels
    };

    // Replaces the document's content with the RTF's. Sizes, indents and pictures are laid out
    // for a 96 dpi display; scale multiplies all of them (1 keeps 12 pt text at 16 pixels).
    static Outcome read(const QByteArray& rtf, QTextDocument* document);
    static Outcome read(const QByteArray& rtf, QTextDocument* document, double scale);
};
