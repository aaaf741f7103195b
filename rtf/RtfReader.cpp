#include "rtf/RtfReader.h"

#include "rtf/RtfCodePages.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Limits against hostile input; real documents stay far below all of them.
constexpr int MaxDepth = 256;
constexpr int MaxWordLength = 32;
constexpr int MaxParameter = 1 << 30;
constexpr int MaxTwips = 31680; // 22 inches, the largest page RTF writers allow
constexpr int MaxColumns = 64;
constexpr int MaxRowsPerTable = 250;
constexpr int MaxFonts = 4096;
constexpr int MaxColors = 4096;
constexpr int MaxFontName = 256;
constexpr int MaxFieldInstruction = 4096;
constexpr int MaxTabStops = 64;
constexpr int MaxParagraphRuns = 1000;
constexpr qsizetype MaxParagraphLength = 20000;
constexpr qint64 MaxImagePixels = 16LL * 1024 * 1024;
constexpr int MaxImageSide = 4000;
constexpr double TwipsPerPixel = 15.0;

enum class Dest { Text, Skip, FontTable, ColorTable, FieldInstruction, Picture };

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

struct State {
    Dest dest = Dest::Text;
    CharProps chr;
    ParaProps para;
    int uc = 1;
    int field = -1;
    QString href;
    bool starred = false;     // "\*" seen: the next unknown word skips the group
    bool ownsPicture = false; // the group that opened a \pict ends it
};

struct Font {
    QString name;
    int codePage = 0; // 0: the document's
    bool symbol = false;
};

enum class Kw {
    // destinations
    FontTable,
    ColorTable,
    SkipDest,
    FieldInstruction,
    FieldResult,
    Field,
    Transparent,
    Picture,
    // special characters
    Par,
    Line,
    Tab,
    Cell,
    Row,
    NestCell,
    NestRow,
    Char, // a fixed character
    Unicode,
    UnicodeSkip,
    Bin,
    // character properties
    Plain,
    Bold,
    Italic,
    Strike,
    Hidden,
    Underline,
    UnderlineDotted,
    UnderlineDashed,
    UnderlineWave,
    UnderlineNone,
    FontSize,
    FontIndex,
    Fore,
    Back,
    Super,
    Sub,
    NoSuperSub,
    Up,
    Down,
    Caps,
    SmallCaps,
    // paragraph properties
    Pard,
    AlignLeft,
    AlignRight,
    AlignCenter,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineMultiple,
    InTable,
    TabStop,
    TabRight,
    TabCenter,
    TabDecimal,
    // table rows
    RowDefaults,
    CellRight,
    RowGap,
    RowLeft,
    Border,
    // document
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCodePage,
    DefaultFont,
    PaperWidth,
    MarginLeft,
    MarginRight,
    // font and colour tables
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
    // pictures
    Png,
    Jpeg,
    OtherPicture,
    PictureWidthGoal,
    PictureHeightGoal,
    PictureScaleX,
    PictureScaleY,
};

struct Word {
    Kw kw;
    char16_t ch = 0;
};

const std::unordered_map<std::string_view, Word>& words() {
    static const std::unordered_map<std::string_view, Word> table = [] {
        std::unordered_map<std::string_view, Word> t;
        t.emplace("fonttbl", Word{Kw::FontTable});
        t.emplace("colortbl", Word{Kw::ColorTable});
        for (const char* w : {"stylesheet",
                              "info",
                              "header",
                              "headerl",
                              "headerr",
                              "headerf",
                              "footer",
                              "footerl",
                              "footerr",
                              "footerf",
                              "footnote",
                              "themedata",
                              "colorschememapping",
                              "nonshppict",
                              "datastore",
                              "latentstyles",
                              "listtable",
                              "listoverridetable",
                              "rsidtbl",
                              "generator",
                              "pn",
                              "pntxta",
                              "pntxtb",
                              "xe",
                              "tc",
                              "txe",
                              "filetbl",
                              "revtbl",
                              "pgdsctbl",
                              "objdata",
                              "annotation",
                              "atnid",
                              "atnauthor",
                              "bkmkstart",
                              "bkmkend",
                              "template",
                              "userprops",
                              "docvar",
                              "comment",
                              "do",
                              "shpinst",
                              "shprslt",
                              "ftnsep",
                              "ftnsepc",
                              "ftncn",
                              "aftnsep",
                              "aftnsepc",
                              "aftncn",
                              "private",
                              "mmathPr",
                              "xmlnstbl",
                              "listpicture",
                              "fldtype",
                              "blipuid",
                              "picprop",
                              "pgptbl",
                              "protusertbl",
                              "wgrffmtfilter",
                              "ud",
                              "upr"})
            t.emplace(w, Word{Kw::SkipDest});
        t.emplace("fldinst", Word{Kw::FieldInstruction});
        t.emplace("fldrslt", Word{Kw::FieldResult});
        t.emplace("field", Word{Kw::Field});
        t.emplace("shppict", Word{Kw::Transparent});
        t.emplace("pict", Word{Kw::Picture});

        t.emplace("par", Word{Kw::Par});
        t.emplace("sect", Word{Kw::Par});
        t.emplace("page", Word{Kw::Par});
        t.emplace("line", Word{Kw::Line});
        t.emplace("tab", Word{Kw::Tab});
        t.emplace("cell", Word{Kw::Cell});
        t.emplace("row", Word{Kw::Row});
        t.emplace("nestcell", Word{Kw::NestCell});
        t.emplace("nestrow", Word{Kw::NestRow});
        t.emplace("emdash", Word{Kw::Char, 0x2014});
        t.emplace("endash", Word{Kw::Char, 0x2013});
        t.emplace("bullet", Word{Kw::Char, 0x2022});
        t.emplace("lquote", Word{Kw::Char, 0x2018});
        t.emplace("rquote", Word{Kw::Char, 0x2019});
        t.emplace("ldblquote", Word{Kw::Char, 0x201C});
        t.emplace("rdblquote", Word{Kw::Char, 0x201D});
        t.emplace("emspace", Word{Kw::Char, 0x2003});
        t.emplace("enspace", Word{Kw::Char, 0x2002});
        t.emplace("qmspace", Word{Kw::Char, 0x2005});
        t.emplace("zwj", Word{Kw::Char, 0x200D});
        t.emplace("zwnj", Word{Kw::Char, 0x200C});
        t.emplace("u", Word{Kw::Unicode});
        t.emplace("uc", Word{Kw::UnicodeSkip});
        t.emplace("bin", Word{Kw::Bin});

        t.emplace("plain", Word{Kw::Plain});
        t.emplace("b", Word{Kw::Bold});
        t.emplace("i", Word{Kw::Italic});
        t.emplace("strike", Word{Kw::Strike});
        t.emplace("striked", Word{Kw::Strike});
        t.emplace("v", Word{Kw::Hidden});
        for (const char* w : {"ul", "uldb", "ulw", "ulth"})
            t.emplace(w, Word{Kw::Underline});
        for (const char* w : {"uld", "ulthd"})
            t.emplace(w, Word{Kw::UnderlineDotted});
        for (const char* w : {"uldash", "uldashd", "uldashdd", "ulldash", "ulthdash"})
            t.emplace(w, Word{Kw::UnderlineDashed});
        for (const char* w : {"ulwave", "ulhwave", "ululdbwave"})
            t.emplace(w, Word{Kw::UnderlineWave});
        t.emplace("ulnone", Word{Kw::UnderlineNone});
        t.emplace("fs", Word{Kw::FontSize});
        t.emplace("f", Word{Kw::FontIndex});
        t.emplace("cf", Word{Kw::Fore});
        t.emplace("cb", Word{Kw::Back});
        t.emplace("highlight", Word{Kw::Back});
        t.emplace("chcbpat", Word{Kw::Back});
        t.emplace("super", Word{Kw::Super});
        t.emplace("sub", Word{Kw::Sub});
        t.emplace("nosupersub", Word{Kw::NoSuperSub});
        t.emplace("up", Word{Kw::Up});
        t.emplace("dn", Word{Kw::Down});
        t.emplace("caps", Word{Kw::Caps});
        t.emplace("scaps", Word{Kw::SmallCaps});

        t.emplace("pard", Word{Kw::Pard});
        t.emplace("ql", Word{Kw::AlignLeft});
        t.emplace("qr", Word{Kw::AlignRight});
        t.emplace("qc", Word{Kw::AlignCenter});
        t.emplace("qj", Word{Kw::AlignJustify});
        t.emplace("qd", Word{Kw::AlignJustify});
        t.emplace("li", Word{Kw::LeftIndent});
        t.emplace("lin", Word{Kw::LeftIndent});
        t.emplace("ri", Word{Kw::RightIndent});
        t.emplace("rin", Word{Kw::RightIndent});
        t.emplace("fi", Word{Kw::FirstIndent});
        t.emplace("sb", Word{Kw::SpaceBefore});
        t.emplace("sa", Word{Kw::SpaceAfter});
        t.emplace("sl", Word{Kw::LineSpacing});
        t.emplace("slmult", Word{Kw::LineMultiple});
        t.emplace("intbl", Word{Kw::InTable});
        t.emplace("tx", Word{Kw::TabStop});
        t.emplace("tqr", Word{Kw::TabRight});
        t.emplace("tqc", Word{Kw::TabCenter});
        t.emplace("tqdec", Word{Kw::TabDecimal});

        t.emplace("trowd", Word{Kw::RowDefaults});
        t.emplace("cellx", Word{Kw::CellRight});
        t.emplace("trgaph", Word{Kw::RowGap});
        t.emplace("trleft", Word{Kw::RowLeft});
        for (const char* w : {"clbrdrt", "clbrdrb", "clbrdrl", "clbrdrr", "trbrdrt", "trbrdrb",
                              "trbrdrl", "trbrdrr", "trbrdrh", "trbrdrv"})
            t.emplace(w, Word{Kw::Border});

        t.emplace("ansi", Word{Kw::Ansi});
        t.emplace("mac", Word{Kw::Mac});
        t.emplace("pc", Word{Kw::Pc});
        t.emplace("pca", Word{Kw::Pca});
        t.emplace("ansicpg", Word{Kw::AnsiCodePage});
        t.emplace("deff", Word{Kw::DefaultFont});
        t.emplace("paperw", Word{Kw::PaperWidth});
        t.emplace("margl", Word{Kw::MarginLeft});
        t.emplace("margr", Word{Kw::MarginRight});

        t.emplace("fcharset", Word{Kw::FontCharset});
        t.emplace("cpg", Word{Kw::FontCodePage});
        t.emplace("red", Word{Kw::Red});
        t.emplace("green", Word{Kw::Green});
        t.emplace("blue", Word{Kw::Blue});

        t.emplace("pngblip", Word{Kw::Png});
        t.emplace("jpegblip", Word{Kw::Jpeg});
        for (const char* w :
             {"wmetafile", "emfblip", "macpict", "pmmetafile", "dibitmap", "wbitmap"})
            t.emplace(w, Word{Kw::OtherPicture});
        t.emplace("picwgoal", Word{Kw::PictureWidthGoal});
        t.emplace("pichgoal", Word{Kw::PictureHeightGoal});
        t.emplace("picscalex", Word{Kw::PictureScaleX});
        t.emplace("picscaley", Word{Kw::PictureScaleY});
        return t;
    }();
    return table;
}

int codePageOfCharset(int charset) {
    switch (charset) {
    case 77:
        return 10000;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 238:
        return 1250;
    default:
        return 0;
    }
}

// Symbol and Wingdings glyphs that lists and simple documents use, as Unicode.
char16_t symbolCharacter(const QString& font, unsigned char byte) {
    const bool wingdings = font.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive);
    if (wingdings) {
        switch (byte) {
        case 0x6C:
            return 0x25CF;
        case 0x6E:
            return 0x25A0;
        case 0x71:
            return 0x2751;
        case 0x76:
            return 0x2756;
        case 0xA7:
            return 0x25AA;
        case 0xA8:
            return 0x25FB;
        case 0xD8:
            return 0x27A2;
        case 0xE0:
            return 0x2192;
        case 0xFC:
            return 0x2713;
        default:
            return 0x2022;
        }
    }
    switch (byte) {
    case 0xB7:
        return 0x2022;
    case 0xAC:
        return 0x2190;
    case 0xAD:
        return 0x2191;
    case 0xAE:
        return 0x2192;
    case 0xAF:
        return 0x2193;
    case 0xB0:
        return 0x00B0;
    case 0xB1:
        return 0x00B1;
    case 0xB4:
        return 0x00D7;
    case 0xB8:
        return 0x00F7;
    case 0xA3:
        return 0x2264;
    case 0xB3:
        return 0x2265;
    case 0xB9:
        return 0x2260;
    case 0xBB:
        return 0x2248;
    case 0xA5:
        return 0x221E;
    case 0xD6:
        return 0x221A;
    case 0x2D:
        return 0x2212;
    default:
        return byte < 0x20 ? 0 : byte;
    }
}

bool isSymbolFontName(const QString& name) {
    return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0 ||
           name.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive) ||
           name.compare(QLatin1String("Webdings"), Qt::CaseInsensitive) == 0;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Characters that would break the document's structure if inserted as text.
char16_t sanitize(char16_t c) {
    if (c == '\t')
        return c;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return 0;
    if (c == QChar::ParagraphSeparator)
        return QChar::LineSeparator;
    if ((c >= 0xFDD0 && c <= 0xFDEF) || c == QChar::ObjectReplacementCharacter || c == 0xFFFE ||
        c == 0xFFFF)
        return 0xFFFD;
    return c;
}

class Parser {
public:
    Parser(const QByteArray& rtf, QTextDocument* document, double scale)
        : p_(rtf.constData())
        , end_(rtf.constData() + rtf.size())
        , doc_(document)
        , cursor_(document)
        , scale_(scale > 0 && scale < 100 ? scale : 1.0) {}

    void run();

private:
    void parse();
    State& st() { return stack_.back(); }
    const State& st() const { return stack_.back(); }
    double px(int twips) const { return twips / TwipsPerPixel * scale_; }

    void openGroup();
    bool closeGroup();
    void skipOverflowGroup();
    void controlWord(std::string_view word, bool hasParam, int param);
    void controlSymbol(char c);
    void handleWord(const Word& w, bool hasParam, int param);
    void startDestination(Dest dest);
    void binary(int length);
    bool consumeFallback();

    void textByte(unsigned char byte);
    void unicode(int value);
    void putUnit(char16_t unit);
    void put(char16_t c);
    void putText(char16_t c);

    void charChanged() { formatDirty_ = true; }
    QTextCharFormat charFormat() const;
    QTextBlockFormat blockFormat() const;
    void updateFormat();
    void flushText();
    void blockStarted() { blockLength_ = blockRuns_ = 0; }
    void prepareContent();
    void endParagraph();
    void paragraph();

    void createTable();
    void enterCell();
    void leaveTable();
    void cell();
    void row();

    void startPicture();
    void pictureHex(const char* from, const char* to);
    void finishPicture();

    void commitFont();
    void commitColor();
    QString hyperlinkTarget(const QString& instruction) const;
    int codePage() const;
    const Font* currentFont() const;

    const char* p_;
    const char* end_;
    QTextDocument* doc_;
    QTextCursor cursor_;
    double scale_;

    std::vector<State> stack_;
    int skipRemaining_ = 0;
    char16_t pendingHigh_ = 0;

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

    struct Picture {
        bool active = false;
        QByteArray format; // "png", "jpeg", "" unknown, "-" not shown
        QByteArray data;
        int nibble = -1;
        int widthGoal = 0;
        int heightGoal = 0;
        int scaleX = 100;
        int scaleY = 100;
    } pict_;
    int images_ = 0;
};

void Parser::run() {
    // One edit block: the cursor then skips placing itself visually after every insertion.
    cursor_.beginEditBlock();
    parse();
    cursor_.endEditBlock();
}

void Parser::parse() {
    // The root group's state; text before it is not part of the document.
    while (p_ < end_ && *p_ != '{')
        ++p_;
    if (p_ == end_)
        return;
    while (p_ < end_) {
        const char c = *p_++;
        switch (c) {
        case '{':
            skipRemaining_ = 0;
            if (stack_.size() >= MaxDepth)
                skipOverflowGroup();
            else
                openGroup();
            break;
        case '}':
            skipRemaining_ = 0;
            if (!closeGroup())
                p_ = end_; // the root group is closed: nothing after it counts
            break;
        case '\\': {
            if (p_ == end_)
                break;
            if (isLetter(*p_)) {
                const char* start = p_;
                while (p_ < end_ && isLetter(*p_))
                    ++p_;
                std::string_view word(start, std::min<size_t>(p_ - start, MaxWordLength));
                bool negative = false;
                if (p_ + 1 < end_ && *p_ == '-' && isDigit(p_[1])) {
                    negative = true;
                    ++p_;
                }
                bool hasParam = false;
                qint64 value = 0;
                while (p_ < end_ && isDigit(*p_)) {
                    hasParam = true;
                    value = std::min<qint64>(value * 10 + (*p_ - '0'), MaxParameter);
                    ++p_;
                }
                if (p_ < end_ && *p_ == ' ')
                    ++p_;
                const int param = int(negative ? -value : value);
                if (word == "bin") {
                    // Raw bytes follow; they are data whatever state the reader is in.
                    consumeFallback();
                    binary(hasParam ? param : 0);
                } else if (!consumeFallback()) {
                    controlWord(word, hasParam, param);
                }
            } else {
                const char symbol = *p_++;
                if (symbol == '\'') {
                    int value = -1;
                    if (end_ - p_ >= 2 && hexValue(p_[0]) >= 0 && hexValue(p_[1]) >= 0) {
                        value = hexValue(p_[0]) * 16 + hexValue(p_[1]);
                        p_ += 2;
                    }
                    if (!consumeFallback() && value >= 0)
                        textByte(static_cast<unsigned char>(value));
                } else if (!consumeFallback()) {
                    controlSymbol(symbol);
                }
            }
            break;
        }
        case '\r':
        case '\n':
            break;
        default:
            if (st().dest == Dest::Picture) {
                // Stream the hex run in one go; pictures are most of a file's bytes.
                const char* start = p_ - 1;
                while (p_ < end_ && *p_ != '\\' && *p_ != '{' && *p_ != '}')
                    ++p_;
                pictureHex(start, p_);
            } else if (!consumeFallback()) {
                st().starred = false;
                textByte(static_cast<unsigned char>(c));
            }
            break;
        }
    }
    // A truncated file: close what is open so its text is kept.
    while (stack_.size() > 1)
        closeGroup();
    flushText();
    if (!pendingPar_ && !cellPending_)
        endParagraph();
}

void Parser::openGroup() {
    if (stack_.empty()) {
        stack_.emplace_back();
    } else {
        stack_.push_back(stack_.back());
        st().starred = false;
        st().ownsPicture = false;
    }
}

bool Parser::closeGroup() {
    const State& closing = st();
    if (closing.ownsPicture)
        finishPicture();
    if (closing.dest == Dest::FontTable)
        commitFont();
    charChanged();
    if (stack_.size() == 1)
        return false; // the root keeps its state for the last paragraph
    stack_.pop_back();
    return true;
}

void Parser::skipOverflowGroup() {
    // Too deep to be a real document: drop the group whole, honouring \bin and escapes.
    int depth = 1;
    while (p_ < end_ && depth > 0) {
        const char c = *p_++;
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        } else if (c == '\\' && p_ < end_) {
            if (std::string_view(p_, std::min<size_t>(end_ - p_, 3)) == "bin") {
                p_ += 3;
                qint64 n = 0;
                while (p_ < end_ && isDigit(*p_))
                    n = std::min<qint64>(n * 10 + (*p_++ - '0'), MaxParameter);
                if (p_ < end_ && *p_ == ' ')
                    ++p_;
                p_ += std::min<qint64>(n, end_ - p_);
            } else {
                ++p_;
            }
        }
    }
}

bool Parser::consumeFallback() {
    if (skipRemaining_ <= 0)
        return false;
    --skipRemaining_;
    return true;
}

void Parser::binary(int length) {
    const qint64 n = std::clamp<qint64>(length, 0, end_ - p_);
    if (st().dest == Dest::Picture && pict_.active && pict_.format != "-")
        pict_.data.append(p_, n);
    p_ += n;
}

void Parser::controlWord(std::string_view word, bool hasParam, int param) {
    const auto& table = words();
    const auto it = table.find(word);
    if (st().dest == Dest::Skip) {
        if (it != table.end() && it->second.kw == Kw::UnicodeSkip)
            st().uc = std::clamp(hasParam ? param : 1, 0, 10);
        return;
    }
    const bool starred = st().starred;
    st().starred = false;
    if (it == table.end()) {
        if (starred)
            st().dest = Dest::Skip;
        return;
    }
    const Word& w = it->second;
    if (starred && w.kw != Kw::FieldInstruction && w.kw != Kw::Transparent) {
        st().dest = Dest::Skip;
        return;
    }
    handleWord(w, hasParam, param);
}

void Parser::controlSymbol(char c) {
    if (st().dest == Dest::Skip)
        return;
    switch (c) {
    case '*':
        st().starred = true;
        return;
    case '\\':
    case '{':
    case '}':
        textByte(static_cast<unsigned char>(c));
        break;
    case '~':
        put(0x00A0);
        break;
    case '-':
        put(0x00AD);
        break;
    case '_':
        put(0x2011);
        break;
    case '\r':
    case '\n':
        if (st().dest == Dest::Text)
            paragraph();
        break;
    case '\t':
        put('\t');
        break;
    default:
        break;
    }
    st().starred = false;
}

void Parser::startDestination(Dest dest) {
    st().dest = dest;
}

void Parser::handleWord(const Word& w, bool hasParam, int param) {
    State& s = st();
    const bool on = !hasParam || param != 0;
    const int twips = std::clamp(param, -MaxTwips, MaxTwips);
    CharProps& chr = s.chr;
    ParaProps& para = s.para;

    // Inside the tables and the field instruction only a few words matter.
    if (s.dest == Dest::FontTable) {
        switch (w.kw) {
        case Kw::FontIndex:
            commitFont();
            fontIndex_ = param;
            return;
        case Kw::FontCharset:
            fontEntry_.symbol = param == 2;
            fontEntry_.codePage = codePageOfCharset(param);
            return;
        case Kw::FontCodePage:
            fontEntry_.codePage = param;
            return;
        case Kw::Unicode:
        case Kw::UnicodeSkip:
            break;
        default:
            if (w.kw == Kw::SkipDest || w.kw == Kw::Picture)
                s.dest = Dest::Skip;
            return;
        }
    } else if (s.dest == Dest::ColorTable) {
        const int component = std::clamp(param, 0, 255);
        switch (w.kw) {
        case Kw::Red:
            red_ = component;
            colorSet_ = true;
            return;
        case Kw::Green:
            green_ = component;
            colorSet_ = true;
            return;
        case Kw::Blue:
            blue_ = component;
            colorSet_ = true;
            return;
        default:
            return;
        }
    } else if (s.dest == Dest::Picture) {
        switch (w.kw) {
        case Kw::Png:
            if (pict_.format != "-")
                pict_.format = "png";
            return;
        case Kw::Jpeg:
            if (pict_.format != "-")
                pict_.format = "jpeg";
            return;
        case Kw::OtherPicture:
            pict_.format = "-";
            pict_.data.clear();
            return;
        case Kw::PictureWidthGoal:
            pict_.widthGoal = std::clamp(param, 0, MaxTwips);
            return;
        case Kw::PictureHeightGoal:
            pict_.heightGoal = std::clamp(param, 0, MaxTwips);
            return;
        case Kw::PictureScaleX:
            pict_.scaleX = std::clamp(param, 1, 1000);
            return;
        case Kw::PictureScaleY:
            pict_.scaleY = std::clamp(param, 1, 1000);
            return;
        case Kw::SkipDest:
            s.dest = Dest::Skip;
            return;
        default:
            return;
        }
    } else if (s.dest == Dest::FieldInstruction) {
        switch (w.kw) {
        case Kw::Unicode:
        case Kw::UnicodeSkip:
        case Kw::Char:
        case Kw::FontIndex:
            break;
        case Kw::SkipDest:
        case Kw::Picture:
            s.dest = Dest::Skip;
            return;
        default:
            return;
        }
    }

    switch (w.kw) {
    case Kw::FontTable:
        commitFont();
        startDestination(Dest::FontTable);
        break;
    case Kw::ColorTable:
        colors_.clear();
        colorSet_ = false;
        red_ = green_ = blue_ = 0;
        startDestination(Dest::ColorTable);
        break;
    case Kw::SkipDest:
        startDestination(Dest::Skip);
        break;
    case Kw::Field:
        if (fieldInstructions_.size() < 100000) {
            fieldInstructions_.emplace_back();
            s.field = int(fieldInstructions_.size()) - 1;
        }
        break;
    case Kw::FieldInstruction:
        if (s.field < 0)
            startDestination(Dest::Skip);
        else if (s.dest == Dest::Text)
            startDestination(Dest::FieldInstruction);
        break;
    case Kw::FieldResult:
        if (s.field >= 0) {
            const QString target = hyperlinkTarget(fieldInstructions_[s.field]);
            if (!target.isEmpty()) {
                flushText();
                s.href = target;
                charChanged();
            }
        }
        startDestination(Dest::Text);
        break;
    case Kw::Transparent:
        break;
    case Kw::Picture:
        startPicture();
        break;

    case Kw::Par:
        paragraph();
        break;
    case Kw::Line:
        put(QChar::LineSeparator);
        break;
    case Kw::Tab:
        put('\t');
        break;
    case Kw::Cell:
        cell();
        break;
    case Kw::Row:
        row();
        break;
    case Kw::NestCell:
        put('\t');
        break;
    case Kw::NestRow:
        put(QChar::LineSeparator);
        break;
    case Kw::Char:
        put(w.ch);
        break;
    case Kw::Unicode:
        unicode(param);
        break;
    case Kw::UnicodeSkip:
        s.uc = std::clamp(hasParam ? param : 1, 0, 10);
        break;
    case Kw::Bin:
        break;

    case Kw::Plain:
        chr = CharProps();
        chr.font = defaultFont_;
        charChanged();
        break;
    case Kw::Bold:
        chr.bold = on;
        charChanged();
        break;
    case Kw::Italic:
        chr.italic = on;
        charChanged();
        break;
    case Kw::Strike:
        chr.strike = on;
        charChanged();
        break;
    case Kw::Hidden:
        chr.hidden = on;
        charChanged();
        break;
    case Kw::Underline:
        chr.underline = on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline;
        charChanged();
        break;
    case Kw::UnderlineDotted:
        chr.underline = on ? QTextCharFormat::DotLine : QTextCharFormat::NoUnderline;
        charChanged();
        break;
    case Kw::UnderlineDashed:
        chr.underline = on ? QTextCharFormat::DashUnderline : QTextCharFormat::NoUnderline;
        charChanged();
        break;
    case Kw::UnderlineWave:
        chr.underline = on ? QTextCharFormat::WaveUnderline : QTextCharFormat::NoUnderline;
        charChanged();
        break;
    case Kw::UnderlineNone:
        chr.underline = QTextCharFormat::NoUnderline;
        charChanged();
        break;
    case Kw::FontSize:
        chr.halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24;
        charChanged();
        break;
    case Kw::FontIndex:
        chr.font = param;
        charChanged();
        break;
    case Kw::Fore:
        chr.fore = param;
        charChanged();
        break;
    case Kw::Back:
        chr.back = param;
        charChanged();
        break;
    case Kw::Super:
        chr.vertical = 1;
        charChanged();
        break;
    case Kw::Sub:
        chr.vertical = -1;
        charChanged();
        break;
    case Kw::NoSuperSub:
        chr.vertical = 0;
        charChanged();
        break;
    case Kw::Up:
        chr.vertical = param > 0 ? 1 : 0;
        charChanged();
        break;
    case Kw::Down:
        chr.vertical = param > 0 ? -1 : 0;
        charChanged();
        break;
    case Kw::Caps:
        chr.caps = on ? QFont::AllUppercase : QFont::MixedCase;
        charChanged();
        break;
    case Kw::SmallCaps:
        chr.caps = on ? QFont::SmallCaps : QFont::MixedCase;
        charChanged();
        break;

    case Kw::Pard:
        para = ParaProps();
        break;
    case Kw::AlignLeft:
        para.align = Qt::AlignLeft;
        break;
    case Kw::AlignRight:
        para.align = Qt::AlignRight;
        break;
    case Kw::AlignCenter:
        para.align = Qt::AlignHCenter;
        break;
    case Kw::AlignJustify:
        para.align = Qt::AlignJustify;
        break;
    case Kw::LeftIndent:
        para.left = twips;
        break;
    case Kw::RightIndent:
        para.right = twips;
        break;
    case Kw::FirstIndent:
        para.first = twips;
        break;
    case Kw::SpaceBefore:
        para.before = std::max(0, twips);
        break;
    case Kw::SpaceAfter:
        para.after = std::max(0, twips);
        break;
    case Kw::LineSpacing:
        para.line = twips;
        break;
    case Kw::LineMultiple:
        para.lineMultiple = on;
        break;
    case Kw::InTable:
        para.inTable = on;
        break;
    case Kw::TabStop:
        if (para.tabs.size() < MaxTabStops)
            para.tabs.append(QTextOption::Tab(
                px(std::max(0, twips)), nextTabType_,
                nextTabType_ == QTextOption::DelimiterTab ? QLatin1Char(',') : QChar()));
        nextTabType_ = QTextOption::LeftTab;
        break;
    case Kw::TabRight:
        nextTabType_ = QTextOption::RightTab;
        break;
    case Kw::TabCenter:
        nextTabType_ = QTextOption::CenterTab;
        break;
    case Kw::TabDecimal:
        nextTabType_ = QTextOption::DelimiterTab;
        break;

    case Kw::RowDefaults:
        cellx_.clear();
        rowBorders_ = false;
        rowGap_ = 108;
        rowLeft_ = 0;
        break;
    case Kw::CellRight:
        if (cellx_.size() < MaxColumns)
            cellx_.push_back(std::clamp(param, 0, MaxTwips));
        break;
    case Kw::RowGap:
        rowGap_ = std::clamp(param, 0, 1440);
        break;
    case Kw::RowLeft:
        rowLeft_ = std::clamp(param, -MaxTwips, MaxTwips);
        break;
    case Kw::Border:
        rowBorders_ = true;
        break;

    case Kw::Ansi:
        ansiCodePage_ = 1252;
        break;
    case Kw::Mac:
        ansiCodePage_ = 10000;
        break;
    case Kw::Pc:
        ansiCodePage_ = 437;
        break;
    case Kw::Pca:
        ansiCodePage_ = 850;
        break;
    case Kw::AnsiCodePage:
        ansiCodePage_ = param;
        break;
    case Kw::DefaultFont:
        defaultFont_ = param;
        chr.font = param;
        charChanged();
        break;
    case Kw::PaperWidth:
        paperWidth_ = std::clamp(param, 1440, MaxTwips);
        break;
    case Kw::MarginLeft:
        marginLeft_ = std::clamp(param, 0, MaxTwips);
        break;
    case Kw::MarginRight:
        marginRight_ = std::clamp(param, 0, MaxTwips);
        break;

    default:
        break;
    }
}

void Parser::textByte(unsigned char byte) {
    State& s = st();
    switch (s.dest) {
    case Dest::Skip:
    case Dest::Picture:
        return;
    case Dest::ColorTable:
        if (byte == ';') {
            commitColor();
        }
        return;
    case Dest::FontTable:
        if (byte == ';') {
            commitFont();
        } else if (fontEntry_.name.size() < MaxFontName && byte >= 0x20) {
            fontEntry_.name.append(QChar(byte));
        }
        return;
    default:
        break;
    }
    const Font* font = currentFont();
    if (font && font->symbol && byte > 0x20) {
        put(symbolCharacter(font->name, byte));
        return;
    }
    if (byte < 0x80) {
        put(byte);
        return;
    }
    const int cp = codePage();
    for (const auto& page : rtfcodepages::table) {
        if (page.number == cp) {
            put(page.upper[byte - 0x80]);
            return;
        }
    }
    // Unknown code pages: Windows-1252 is what most writers mean.
    for (const auto& page : rtfcodepages::table) {
        if (page.number == 1252) {
            put(page.upper[byte - 0x80]);
            return;
        }
    }
}

void Parser::unicode(int value) {
    skipRemaining_ = st().uc;
    char16_t unit = static_cast<char16_t>(value < 0 ? value + 65536 : value);
    if (unit >= 0xF020 && unit <= 0xF0FF && st().dest == Dest::Text) {
        // Word writes symbol-font glyphs in the private area, a bullet as U+F0B7.
        const Font* font = currentFont();
        unit = symbolCharacter(font && font->symbol ? font->name : QString(), unit & 0xFF);
    }
    putUnit(unit);
}

void Parser::putUnit(char16_t unit) {
    if (QChar::isHighSurrogate(unit)) {
        if (pendingHigh_)
            put(0xFFFD);
        pendingHigh_ = unit;
        return;
    }
    if (QChar::isLowSurrogate(unit)) {
        if (!pendingHigh_) {
            put(0xFFFD);
            return;
        }
        const char16_t high = pendingHigh_;
        pendingHigh_ = 0;
        if (st().dest == Dest::Text) {
            putText(high);
            putText(unit);
        } else if (st().dest == Dest::FieldInstruction) {
            put(high);
            put(unit);
        }
        return;
    }
    put(unit);
}

void Parser::put(char16_t c) {
    if (pendingHigh_) {
        pendingHigh_ = 0;
        put(0xFFFD);
    }
    State& s = st();
    switch (s.dest) {
    case Dest::Text:
        c = sanitize(c);
        if (c)
            putText(c);
        break;
    case Dest::FieldInstruction: {
        QString& instruction = fieldInstructions_[s.field];
        if (instruction.size() < MaxFieldInstruction)
            instruction.append(QChar(c));
        break;
    }
    case Dest::FontTable:
        if (fontEntry_.name.size() < MaxFontName && c >= 0x20)
            fontEntry_.name.append(QChar(c));
        break;
    default:
        break;
    }
}

void Parser::putText(char16_t c) {
    st().starred = false;
    if (st().chr.hidden)
        return;
    prepareContent();
    updateFormat();
    if (blockRuns_ >= MaxParagraphRuns || blockLength_ + buffer_.size() >= MaxParagraphLength) {
        // Layout slows down sharply on huge paragraphs; no real text has one.
        endParagraph();
        pendingPar_ = true;
        prepareContent();
    }
    buffer_.append(QChar(c));
    if (buffer_.size() >= 4096)
        flushText();
}

const Font* Parser::currentFont() const {
    const auto it = fonts_.constFind(st().chr.font);
    return it == fonts_.constEnd() ? nullptr : &it.value();
}

int Parser::codePage() const {
    const Font* font = currentFont();
    return font && font->codePage ? font->codePage : ansiCodePage_;
}

QTextCharFormat Parser::charFormat() const {
    const State& s = st();
    const CharProps& c = s.chr;
    QTextCharFormat f;
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setFontStrikeOut(c.strike);
    if (c.underline != QTextCharFormat::NoUnderline)
        f.setUnderlineStyle(c.underline);
    f.setProperty(QTextFormat::FontPixelSize,
                  std::max(1, int(c.halfPoints / 2.0 * 96.0 / 72.0 * scale_ + 0.5)));
    if (const Font* font = currentFont(); font && !font->symbol && !font->name.isEmpty())
        f.setFontFamilies(QStringList{font->name});
    if (c.fore > 0 && c.fore < colors_.size() && colors_[c.fore].isValid())
        f.setForeground(colors_[c.fore]);
    if (c.back > 0 && c.back < colors_.size() && colors_[c.back].isValid())
        f.setBackground(colors_[c.back]);
    if (c.vertical > 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (c.vertical < 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (c.caps != QFont::MixedCase)
        f.setFontCapitalization(c.caps);
    if (!s.href.isEmpty()) {
        f.setAnchor(true);
        f.setAnchorHref(s.href);
    }
    return f;
}

QTextBlockFormat Parser::blockFormat() const {
    const ParaProps& p = st().para;
    QTextBlockFormat f;
    f.setAlignment(p.align);
    f.setLeftMargin(px(std::max(0, p.left)));
    f.setRightMargin(px(std::max(0, p.right)));
    // A hanging first line may not start left of the page.
    f.setTextIndent(px(std::max(p.first, -std::max(0, p.left))));
    f.setTopMargin(px(p.before));
    f.setBottomMargin(px(p.after));
    if (p.line != 0) {
        if (p.lineMultiple && p.line > 0)
            f.setLineHeight(std::clamp(p.line * 100.0 / 240.0, 50.0, 500.0),
                            QTextBlockFormat::ProportionalHeight);
        else if (p.line > 0)
            f.setLineHeight(px(p.line), QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(px(-p.line), QTextBlockFormat::FixedHeight);
    }
    // Qt measures tab stops from the start of the first line, RTF from the page margin; a
    // hanging first line also stops at the left indent, as lists expect.
    const int lineStart = std::max(0, p.left) + std::max(p.first, -std::max(0, p.left));
    QList<QTextOption::Tab> tabs;
    for (QTextOption::Tab tab : p.tabs) {
        tab.position -= px(lineStart);
        if (tab.position > 0)
            tabs.append(tab);
    }
    if (lineStart < p.left) {
        const double hanging = px(p.left - lineStart);
        if (std::none_of(tabs.cbegin(), tabs.cend(),
                         [hanging](const QTextOption::Tab& t) { return t.position < hanging; }))
            tabs.append(QTextOption::Tab(hanging, QTextOption::LeftTab));
    }
    if (!tabs.isEmpty()) {
        std::sort(tabs.begin(), tabs.end(),
                  [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
                      return a.position < b.position;
                  });
        f.setTabPositions(tabs);
    }
    return f;
}

void Parser::updateFormat() {
    if (!formatDirty_)
        return;
    formatDirty_ = false;
    const QTextCharFormat f = charFormat();
    if (f != bufferFormat_) {
        flushText();
        bufferFormat_ = f;
        ++blockRuns_;
    }
}

void Parser::flushText() {
    if (buffer_.isEmpty())
        return;
    cursor_.insertText(buffer_, bufferFormat_);
    blockLength_ += buffer_.size();
    buffer_.clear();
}

void Parser::prepareContent() {
    const bool inTable = st().para.inTable;
    if (table_ && !inTable)
        leaveTable();
    if (inTable) {
        enterCell();
    } else if (pendingPar_) {
        flushText();
        cursor_.insertBlock();
        blockStarted();
        pendingPar_ = false;
    }
}

void Parser::endParagraph() {
    flushText();
    updateFormat();
    cursor_.setBlockFormat(blockFormat());
    cursor_.setBlockCharFormat(bufferFormat_);
}

void Parser::paragraph() {
    if (st().dest != Dest::Text)
        return;
    prepareContent();
    endParagraph();
    pendingPar_ = true;
}

void Parser::createTable() {
    flushText();
    const int columns = std::max<int>(1, int(cellx_.size()));
    QTextTableFormat format;
    format.setCellSpacing(0);
    format.setCellPadding(std::max(1.0, px(rowGap_)));
    format.setBorderCollapse(true);
    format.setBorder(rowBorders_ ? 1 : 0);
    format.setBorderBrush(QColor(Qt::black));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setAlignment(Qt::AlignLeft);
    // Column widths in proportion, the table as wide as its share of the page's text width.
    if (!cellx_.empty()) {
        QList<QTextLength> widths;
        int previous = rowLeft_;
        int total = 0;
        for (int x : cellx_) {
            const int w = std::max(1, x - previous);
            previous = std::max(previous, x);
            widths.append(QTextLength(QTextLength::FixedLength, w));
            total += w;
        }
        for (QTextLength& w : widths)
            w = QTextLength(QTextLength::PercentageLength, w.rawValue() * 100.0 / total);
        format.setColumnWidthConstraints(widths);
        const int textWidth = std::max(1440, paperWidth_ - marginLeft_ - marginRight_);
        format.setWidth(QTextLength(QTextLength::PercentageLength,
                                    std::clamp(total * 100.0 / textWidth, 10.0, 100.0)));
    }
    pendingPar_ = false;
    table_ = cursor_.insertTable(1, columns, format);
    cellRow_ = cellCol_ = 0;
    blockStarted();
    row_ = 0;
    col_ = 0;
    cellPending_ = false;
}

void Parser::enterCell() {
    if (!table_) {
        createTable();
        return;
    }
    if (cellPending_) {
        flushText();
        if (row_ >= MaxRowsPerTable) {
            leaveTable();
            createTable();
            return;
        }
        if (row_ >= table_->rows()) {
            row_ = table_->rows();
            table_->appendRows(1);
        }
        const int wanted = std::max<int>(col_ + 1, int(cellx_.size()));
        if (wanted > table_->columns() && table_->columns() < MaxColumns) {
            table_->appendColumns(std::min(wanted, MaxColumns) - table_->columns());
            QTextTableFormat format = table_->format();
            format.clearColumnWidthConstraints();
            table_->setFormat(format);
        }
        col_ = std::min(col_, table_->columns() - 1);
        cellPending_ = false;
        if (row_ != cellRow_ || col_ != cellCol_) {
            cursor_ = table_->cellAt(row_, col_).lastCursorPosition();
            cellRow_ = row_;
            cellCol_ = col_;
            blockStarted();
            pendingPar_ = false;
            return;
        }
        // Cells past the last column go on in the last cell, a paragraph each.
        pendingPar_ = true;
    }
    if (pendingPar_) {
        flushText();
        cursor_.insertBlock();
        blockStarted();
        pendingPar_ = false;
    }
}

void Parser::leaveTable() {
    flushText();
    cursor_.setPosition(table_->lastPosition() + 1);
    blockStarted();
    table_ = nullptr;
    cellPending_ = false;
    pendingPar_ = false;
}

void Parser::cell() {
    if (st().dest != Dest::Text)
        return;
    if (!st().para.inTable) {
        put('\t');
        return;
    }
    if (pendingPar_ && table_ && !cellPending_) {
        // The cell's last paragraph mark is the cell mark itself.
        pendingPar_ = false;
    } else {
        prepareContent();
        endParagraph();
    }
    ++col_;
    cellPending_ = true;
}

void Parser::row() {
    if (st().dest != Dest::Text || !table_)
        return;
    flushText();
    ++row_;
    col_ = 0;
    cellPending_ = true;
    pendingPar_ = false;
}

void Parser::startPicture() {
    if (pict_.active || st().dest != Dest::Text) {
        st().dest = Dest::Skip;
        return;
    }
    pict_ = Picture();
    pict_.active = true;
    st().dest = Dest::Picture;
    st().ownsPicture = true;
}

void Parser::pictureHex(const char* from, const char* to) {
    if (pict_.format == "-")
        return;
    for (const char* q = from; q < to; ++q) {
        const int v = hexValue(*q);
        if (v < 0)
            continue;
        if (pict_.nibble < 0) {
            pict_.nibble = v;
        } else {
            pict_.data.append(char(pict_.nibble * 16 + v));
            pict_.nibble = -1;
        }
    }
}

void Parser::finishPicture() {
    Picture pict = std::move(pict_);
    pict_ = Picture();
    if (pict.format != "png" && pict.format != "jpeg")
        return;
    QBuffer buffer(&pict.data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, pict.format);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > MaxImagePixels)
        return;
    const QImage image = reader.read();
    if (image.isNull())
        return;
    double width = pict.widthGoal > 0 ? px(pict.widthGoal) : image.width() * scale_;
    double height = pict.heightGoal > 0 ? px(pict.heightGoal) : image.height() * scale_;
    if (pict.widthGoal > 0 && pict.heightGoal <= 0)
        height = width * image.height() / image.width();
    if (pict.heightGoal > 0 && pict.widthGoal <= 0)
        width = height * image.width() / image.height();
    width = std::clamp(width * pict.scaleX / 100.0, 1.0, double(MaxImageSide));
    height = std::clamp(height * pict.scaleY / 100.0, 1.0, double(MaxImageSide));

    const QUrl name(QStringLiteral("rtf-image:%1").arg(++images_));
    doc_->addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(width);
    format.setHeight(height);
    if (st().chr.hidden)
        return;
    prepareContent();
    flushText();
    cursor_.insertImage(format);
    ++blockRuns_;
}

void Parser::commitFont() {
    if (fontIndex_ >= 0 && (fonts_.size() < MaxFonts || fonts_.contains(fontIndex_))) {
        Font font = fontEntry_;
        font.name = font.name.trimmed();
        if (!font.symbol)
            font.symbol = isSymbolFontName(font.name);
        fonts_.insert(fontIndex_, font);
        charChanged();
    }
    fontIndex_ = -1;
    fontEntry_ = Font();
}

void Parser::commitColor() {
    if (colors_.size() < MaxColors)
        colors_.append(colorSet_ ? QColor(red_, green_, blue_) : QColor());
    colorSet_ = false;
    red_ = green_ = blue_ = 0;
    charChanged();
}

QString Parser::hyperlinkTarget(const QString& instruction) const {
    const QString text = instruction.simplified();
    if (!text.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return QString();
    const bool local = text.contains(QLatin1String("\\l"));
    const qsizetype open = text.indexOf(QLatin1Char('"'));
    QString target;
    if (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), open + 1);
        target = text.mid(open + 1, close < 0 ? -1 : close - open - 1);
    } else {
        target = text.mid(9).trimmed().section(QLatin1Char(' '), 0, 0);
    }
    if (target.isEmpty())
        return QString();
    return local ? QLatin1Char('#') + target : target;
}

} // namespace

void RtfReader::read(const QByteArray& rtf, QTextDocument* document) {
    read(rtf, document, 1.0);
}

void RtfReader::read(const QByteArray& rtf, QTextDocument* document, double scale) {
    if (!document)
        return;
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(720 / TwipsPerPixel * (scale > 0 && scale < 100 ? scale : 1.0));
    document->setDefaultTextOption(option);

    const QByteArray head = rtf.left(64).trimmed();
    const bool isRtf = head.startsWith("{\\rtf") || head.startsWith("\xEF\xBB\xBF{\\rtf");
    if (isRtf) {
        Parser(rtf, document, scale).run();
    } else {
        // Not RTF at all: show it as the plain text it probably is.
        auto decoder = QStringDecoder(QStringDecoder::Utf8);
        QString text = decoder.decode(rtf);
        if (decoder.hasError())
            text = QString::fromLatin1(rtf);
        document->setPlainText(text);
    }
    document->setUndoRedoEnabled(undo);
}
