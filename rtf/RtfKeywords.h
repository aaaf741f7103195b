// The control words the reader knows, each with what it stands for.
#pragma once

#include <string_view>

namespace rtf {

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
    ListLabel,
    UnicodePair, // a group with an 8-bit text and its Unicode twin
    UnicodeTwin,
    // special characters
    Par,
    Line,
    Tab,
    Cell,
    Row,
    NestCell,
    NestRow,
    Char, // a fixed character
    FootnoteMark,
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
    Count
};

struct Keyword {
    Kw kw;
    char16_t ch = 0; // Kw::Char: the character it stands for
};

// The keyword a control word names, or nullptr for one the reader does not know.
const Keyword* findKeyword(std::string_view word);

} // namespace rtf
