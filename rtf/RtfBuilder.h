// Builds a document from an RTF file's tokens: a stack of group states, the font and colour
// tables, fields, tables and pictures. It stops once the document holds as much as a lesson
// text may, keeping what came before.
#pragma once

#include "rtf/RtfKeywords.h"
#include "rtf/RtfPicture.h"
#include "rtf/RtfProperties.h"
#include "rtf/RtfReader.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <string_view>
#include <vector>

class QTextDocument;
class QTextTable;

namespace rtf {

class Tokenizer;
struct Token;

class DocumentBuilder {
public:
    DocumentBuilder(QTextDocument* document, double scale);

    void build(Tokenizer& tokens);
    // The input ended with its root group's closing brace, not cut short.
    bool rootClosed() const { return rootClosed_; }
    // The document holds what a lesson text may; the rest of the input was left out.
    bool full() const { return full_; }
    const QList<RtfReader::LeftOutPicture>& picturesLeftOut() const { return picturesLeftOut_; }
    int deepGroupsLeftOut() const { return deepGroupsLeftOut_; }
    // A closing brace too many closed the root group early, and text after it was kept.
    bool keptAfterExtraBrace() const {
        return charactersBeforeExtraBrace_ >= 0 && characters_ > charactersBeforeExtraBrace_;
    }
    // Text after the root group's end, left out.
    bool textAfterEnd() const { return textAfterEnd_; }

private:
    struct WordArg {
        bool hasParam = false;
        int param = 0;
        char16_t ch = 0;
        bool on() const { return !hasParam || param != 0; }
    };
    // What a keyword does outside the font, colour and picture tables: it changes the
    // character properties, the paragraph properties, or the document being built.
    struct Action {
        void (*chr)(CharProps&, const WordArg&) = nullptr;
        void (*para)(ParaProps&, const WordArg&) = nullptr;
        void (*doc)(DocumentBuilder&, const WordArg&) = nullptr;
    };
    static const Action& action(Kw kw);

    void token(const Token& t, Tokenizer& tokens);
    void rootClosed(Tokenizer& tokens);
    void finish();
    State& st() { return stack_.back(); }
    const State& st() const { return stack_.back(); }
    double px(int twips) const { return pixels(twips, scale_); }

    void openGroup();
    bool closeGroup();
    bool consumeFallback();
    void binary(std::string_view bytes);
    void text(std::string_view run);
    void controlWord(std::string_view word, bool hasParam, int param);
    void controlSymbol(char c);
    void handleWord(const Keyword& k, bool hasParam, int param);
    bool fontTableWord(Kw kw, const WordArg& a);
    void colorTableWord(Kw kw, const WordArg& a);
    void pictureWord(Kw kw, const WordArg& a);
    static bool makesCharacters(Kw kw);

    void textByte(unsigned char byte);
    void unicode(int value);
    void putUnit(char16_t unit);
    void put(char16_t c);
    void putText(char16_t c);

    void charChanged() { formatDirty_ = true; }
    QTextCharFormat charFormat() const;
    void updateFormat();
    void flushText();
    void blockStarted() { blockLength_ = blockRuns_ = blockTabs_ = 0; }
    void newBlock();
    void prepareContent();
    void endParagraph();
    void paragraph();

    void createTable();
    void enterCell();
    bool nextCell();
    void leaveTable();
    void estimateCellWidth(double narrowestShare);
    void cell();
    void row();

    void startPicture();
    void finishPicture();
    void startListLabel();
    void finishListLabel();
    void footnoteMark();

    void commitFont();
    void commitColor();
    void startField();
    void fieldResult();
    void startColorTable();
    void rowDefaults();
    int codePage() const;
    const Font* currentFont() const;

    // The budget of a lesson text, in pixels at scale 1.
    bool spend(double height, int blocks, int characters);
    double fontPixels() const;
    double lineHeight() const;
    double blockHeight() const;
    double characterHeight() const;

    QTextDocument* doc_;
    QTextCursor cursor_;
    double scale_;

    std::vector<State> stack_;
    int skipRemaining_ = 0;
    char16_t pendingHigh_ = 0;
    bool rootClosed_ = false;

    // Document-wide settings.
    int ansiCodePage_ = 1252;
    int defaultFont_ = 0;
    int paperWidth_ = 11906;
    int marginLeft_ = 1134;
    int marginRight_ = 1134;
    QHash<int, Font> fonts_;
    QList<QColor> colors_;

    // Font and colour table entries being read.
    int fontIndex_ = -1;
    Font fontEntry_;
    bool colorSet_ = false;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;

    std::vector<QString> fieldInstructions_;
    QTextOption::TabType nextTabType_ = QTextOption::LeftTab;

    // Text waiting to be inserted with one format.
    QString buffer_;
    QTextCharFormat bufferFormat_;
    bool formatDirty_ = true;
    bool pendingPar_ = false;
    qsizetype blockLength_ = 0;
    int blockRuns_ = 0;
    int blockTabs_ = 0;

    // The table being built and the row definition in force.
    QTextTable* table_ = nullptr;
    int row_ = 0;
    int col_ = 0;
    int cellRow_ = 0; // the cell the cursor is in
    int cellCol_ = 0;
    bool cellPending_ = false;
    std::vector<int> cellx_;
    bool rowBorders_ = false;
    int rowGap_ = 108;
    int rowLeft_ = 0;
    double tableWidth_ = 0; // pixels at scale 1, for the height estimate
    double cellWidth_ = 0;

    Picture pict_;
    bool pictActive_ = false;
    int images_ = 0;
    int picturesSeen_ = 0;

    // A list label waits for its group's end: one of blanks only is no label.
    QString label_;
    int footnotes_ = 0;

    // What the document holds so far.
    double height_ = 0;
    int blocks_ = 1;
    qint64 characters_ = 0;
    PictureBudget pictureBudget_;
    QList<RtfReader::LeftOutPicture> picturesLeftOut_;
    int deepGroupsLeftOut_ = 0;
    qint64 charactersBeforeExtraBrace_ = -1;
    bool textAfterEnd_ = false;
    bool full_ = false;
};

} // namespace rtf
