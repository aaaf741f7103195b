/*
 * Maps each control word's spelling to a Keyword, through a hash map built once on the first
 * lookup. Several spellings can share one Kw: \par, \sect and \page all become Par, and four
 * underline styles become Underline. Destinations the reader does not render all map to SkipDest.
 * Char keywords carry their code point in ch. findKeyword returns a pointer into the static map,
 * valid for the rest of the program, or nullptr for an unknown word. Matching is exact and
 * case-sensitive.
 */
#include "rtf/RtfKeywords.h"

#include <unordered_map>

namespace rtf {

const Keyword* findKeyword(std::string_view word) {
    // The keys are views of string literals, whose static storage keeps them valid for as long as
    // the map lives.
    static const std::unordered_map<std::string_view, Keyword> table = [] {
        std::unordered_map<std::string_view, Keyword> t;
        t.emplace("fonttbl", Keyword{Kw::FontTable});
        t.emplace("colortbl", Keyword{Kw::ColorTable});
        // Every word in this list maps to SkipDest, whose action sets the group's destination to
        // Skip, so headers, footers, footnotes, stylesheets and metadata groups add no text.
        // emplace ignores a repeated word, so its first entry wins.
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
                              "wgrffmtfilter"})
            t.emplace(w, Keyword{Kw::SkipDest});
        t.emplace("fldinst", Keyword{Kw::FieldInstruction});
        t.emplace("fldrslt", Keyword{Kw::FieldResult});
        t.emplace("field", Keyword{Kw::Field});
        // shppict has no entry in the action table, while its alternative nonshppict is in the
        // skip list above.
        t.emplace("shppict", Keyword{Kw::Transparent});
        t.emplace("pict", Keyword{Kw::Picture});
        // List labels written in either the newer or the older list syntax go to the same
        // ListLabel handling.
        t.emplace("listtext", Keyword{Kw::ListLabel});
        t.emplace("pntext", Keyword{Kw::ListLabel});
        t.emplace("upr", Keyword{Kw::UnicodePair});
        // The partner of upr, whose action stores the replaced destination in unicodeTwin.
        t.emplace("ud", Keyword{Kw::UnicodeTwin});

        t.emplace("par", Keyword{Kw::Par});
        // Section and page breaks become ordinary paragraph breaks.
        t.emplace("sect", Keyword{Kw::Par});
        t.emplace("page", Keyword{Kw::Par});
        t.emplace("line", Keyword{Kw::Line});
        t.emplace("tab", Keyword{Kw::Tab});
        t.emplace("cell", Keyword{Kw::Cell});
        t.emplace("row", Keyword{Kw::Row});
        t.emplace("nestcell", Keyword{Kw::NestCell});
        t.emplace("nestrow", Keyword{Kw::NestRow});
        // Each Char entry carries its character in ch; for example \emdash gives U+2014, which the
        // Char action puts into the text.
        t.emplace("emdash", Keyword{Kw::Char, 0x2014});
        t.emplace("endash", Keyword{Kw::Char, 0x2013});
        t.emplace("bullet", Keyword{Kw::Char, 0x2022});
        t.emplace("lquote", Keyword{Kw::Char, 0x2018});
        t.emplace("rquote", Keyword{Kw::Char, 0x2019});
        t.emplace("ldblquote", Keyword{Kw::Char, 0x201C});
        t.emplace("rdblquote", Keyword{Kw::Char, 0x201D});
        t.emplace("emspace", Keyword{Kw::Char, 0x2003});
        t.emplace("enspace", Keyword{Kw::Char, 0x2002});
        t.emplace("qmspace", Keyword{Kw::Char, 0x2005});
        t.emplace("zwj", Keyword{Kw::Char, 0x200D});
        t.emplace("zwnj", Keyword{Kw::Char, 0x200C});
        t.emplace("chftn", Keyword{Kw::FootnoteMark});
        t.emplace("u", Keyword{Kw::Unicode});
        t.emplace("uc", Keyword{Kw::UnicodeSkip});
        t.emplace("bin", Keyword{Kw::Bin});

        t.emplace("plain", Keyword{Kw::Plain});
        t.emplace("b", Keyword{Kw::Bold});
        t.emplace("i", Keyword{Kw::Italic});
        t.emplace("strike", Keyword{Kw::Strike});
        // A double strike is shown as a single one.
        t.emplace("striked", Keyword{Kw::Strike});
        t.emplace("v", Keyword{Kw::Hidden});
        // Double, word and thick underlines are shown as a single underline.
        for (const char* w : {"ul", "uldb", "ulw", "ulth"})
            t.emplace(w, Keyword{Kw::Underline});
        for (const char* w : {"uld", "ulthd"})
            t.emplace(w, Keyword{Kw::UnderlineDotted});
        for (const char* w : {"uldash", "uldashd", "uldashdd", "ulldash", "ulthdash"})
            t.emplace(w, Keyword{Kw::UnderlineDashed});
        for (const char* w : {"ulwave", "ulhwave", "ululdbwave"})
            t.emplace(w, Keyword{Kw::UnderlineWave});
        t.emplace("ulnone", Keyword{Kw::UnderlineNone});
        t.emplace("fs", Keyword{Kw::FontSize});
        t.emplace("f", Keyword{Kw::FontIndex});
        t.emplace("cf", Keyword{Kw::Fore});
        t.emplace("cb", Keyword{Kw::Back});
        // \highlight and \chcbpat share Back with \cb, so the last of them in a group sets the
        // background colour index.
        t.emplace("highlight", Keyword{Kw::Back});
        t.emplace("chcbpat", Keyword{Kw::Back});
        t.emplace("super", Keyword{Kw::Super});
        t.emplace("sub", Keyword{Kw::Sub});
        t.emplace("nosupersub", Keyword{Kw::NoSuperSub});
        t.emplace("up", Keyword{Kw::Up});
        t.emplace("dn", Keyword{Kw::Down});
        t.emplace("caps", Keyword{Kw::Caps});
        t.emplace("scaps", Keyword{Kw::SmallCaps});

        t.emplace("pard", Keyword{Kw::Pard});
        t.emplace("ql", Keyword{Kw::AlignLeft});
        t.emplace("qr", Keyword{Kw::AlignRight});
        t.emplace("qc", Keyword{Kw::AlignCenter});
        t.emplace("qj", Keyword{Kw::AlignJustify});
        // Distributed alignment is shown as justified.
        t.emplace("qd", Keyword{Kw::AlignJustify});
        t.emplace("li", Keyword{Kw::LeftIndent});
        // The \lin and \rin forms set the same indents as \li and \ri.
        t.emplace("lin", Keyword{Kw::LeftIndent});
        t.emplace("ri", Keyword{Kw::RightIndent});
        t.emplace("rin", Keyword{Kw::RightIndent});
        t.emplace("fi", Keyword{Kw::FirstIndent});
        t.emplace("sb", Keyword{Kw::SpaceBefore});
        t.emplace("sa", Keyword{Kw::SpaceAfter});
        t.emplace("sl", Keyword{Kw::LineSpacing});
        t.emplace("slmult", Keyword{Kw::LineMultiple});
        t.emplace("intbl", Keyword{Kw::InTable});
        t.emplace("tx", Keyword{Kw::TabStop});
        t.emplace("tqr", Keyword{Kw::TabRight});
        t.emplace("tqc", Keyword{Kw::TabCenter});
        t.emplace("tqdec", Keyword{Kw::TabDecimal});

        t.emplace("trowd", Keyword{Kw::RowDefaults});
        t.emplace("cellx", Keyword{Kw::CellRight});
        t.emplace("trgaph", Keyword{Kw::RowGap});
        t.emplace("trleft", Keyword{Kw::RowLeft});
        // Every cell and row border word only sets one flag for the row, whatever its side.
        for (const char* w : {"clbrdrt", "clbrdrb", "clbrdrl", "clbrdrr", "trbrdrt", "trbrdrb",
                              "trbrdrl", "trbrdrr", "trbrdrh", "trbrdrv"})
            t.emplace(w, Keyword{Kw::Border});

        t.emplace("ansi", Keyword{Kw::Ansi});
        t.emplace("mac", Keyword{Kw::Mac});
        t.emplace("pc", Keyword{Kw::Pc});
        t.emplace("pca", Keyword{Kw::Pca});
        t.emplace("ansicpg", Keyword{Kw::AnsiCodePage});
        t.emplace("deff", Keyword{Kw::DefaultFont});
        t.emplace("paperw", Keyword{Kw::PaperWidth});
        t.emplace("margl", Keyword{Kw::MarginLeft});
        t.emplace("margr", Keyword{Kw::MarginRight});

        // The font and colour table words, and the picture words below, have no entry in
        // DocumentBuilder::action's table.
        t.emplace("fcharset", Keyword{Kw::FontCharset});
        t.emplace("cpg", Keyword{Kw::FontCodePage});
        t.emplace("red", Keyword{Kw::Red});
        t.emplace("green", Keyword{Kw::Green});
        t.emplace("blue", Keyword{Kw::Blue});

        t.emplace("pngblip", Keyword{Kw::Png});
        t.emplace("jpegblip", Keyword{Kw::Jpeg});
        for (const char* w :
             {"wmetafile", "emfblip", "macpict", "pmmetafile", "dibitmap", "wbitmap"})
            t.emplace(w, Keyword{Kw::OtherPicture});
        t.emplace("picwgoal", Keyword{Kw::PictureWidthGoal});
        t.emplace("pichgoal", Keyword{Kw::PictureHeightGoal});
        t.emplace("picscalex", Keyword{Kw::PictureScaleX});
        t.emplace("picscaley", Keyword{Kw::PictureScaleY});
        return t;
    }();
    // Returns the address of the mapped Keyword, which stays valid because the map is never
    // changed after it is built.
    const auto it = table.find(word);
    return it == table.end() ? nullptr : &it->second;
}

} // namespace rtf
