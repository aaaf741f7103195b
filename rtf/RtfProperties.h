// The character and paragraph properties a group carries, and the Qt formats they become.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextFormat>
#include <QTextOption>

namespace rtf {

constexpr double TwipsPerPixel = 15.0;

enum class Dest { Text, Skip, FontTable, ColorTable, FieldInstruction, Picture, ListLabel };

struct CharProps {
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool hidden = false;
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
    int halfPoints = 24;
    int font = 0;
    int fore = 0; // colour table index; 0 is the automatic colour
    int back = 0;
    int vertical = 0; // -1 subscript, 1 superscript
    QFont::Capitalization caps = QFont::MixedCase;
};

struct ParaProps {
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    int line = 0;
    bool lineMultiple = false;
    bool inTable = false;
    QList<QTextOption::Tab> tabs;
};

// What a group holds; a nested group starts as a copy of its parent's.
struct State {
    Dest dest = Dest::Text;
    CharProps chr;
    ParaProps para;
    int uc = 1;
    int field = -1;
    QString href;
    bool starred = false;     // "\*" seen: the next unknown word skips the group
    bool ownsPicture = false; // the group that opened a \pict ends it
    bool ownsLabel = false;   // the group that opened a list label ends it
    // In a \upr group: where its \ud part, read instead of the 8-bit part, goes.
    Dest unicodeTwin = Dest::Skip;
};

struct Font {
    QString name;
    int codePage = 0; // 0: the document's
    bool symbol = false;
};

// Pixels on a 96 dpi display at the given scale.
inline double pixels(int twips, double scale) {
    return twips / TwipsPerPixel * scale;
}

QTextBlockFormat blockFormat(const ParaProps& p, double scale);

} // namespace rtf
