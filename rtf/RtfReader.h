// The program's own RTF reader: turns what common word processors write into a QTextDocument.
// It keeps paragraphs, character and paragraph formatting, lists as written, simple tables and
// PNG/JPEG pictures, skips what it does not know, and holds out against damaged input. It keeps
// no more than a lesson text may hold and says what it left out.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

class QTextDocument;

class RtfReader {
public:
    struct LeftOutPicture {
        int number = 0; // its place among the text's pictures, from 1
        QSize size;     // its own pixels
    };
    struct Outcome {
        bool complete = true; // false: the text was too long and its end was left out
        // Pictures too large to decode, alone or with those before them.
        QList<LeftOutPicture> picturesLeftOut;
        int deepGroupsLeftOut = 0;        // groups nested too deep to read, that held text
        bool keptAfterExtraBrace = false; // text after a closing brace too many, kept
        bool textAfterEnd = false;        // text after the root group's end, left out
        bool whole() const {
            return complete && picturesLeftOut.isEmpty() && deepGroupsLeftOut == 0 &&
                   !keptAfterExtraBrace && !textAfterEnd;
        }
    };

    // Replaces the document's content with the RTF's. Sizes, indents and pictures are laid out
    // for a 96 dpi display; scale multiplies all of them (1 keeps 12 pt text at 16 pixels).
    static Outcome read(const QByteArray& rtf, QTextDocument* document);
    static Outcome read(const QByteArray& rtf, QTextDocument* document, double scale);
};
