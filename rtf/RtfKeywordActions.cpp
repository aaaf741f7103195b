// What each keyword does to the group's properties or to the document, as one table.
#include "rtf/RtfBuilder.h"
#include "rtf/RtfLimits.h"

#include <array>

namespace rtf {

// Returns the Action for a keyword from a table built on the first call and reused afterwards. An
// Action has three slots: chr changes the group's CharProps, para changes its ParaProps, and doc
// acts on the whole builder. Each keyword fills at most one slot here. Keywords with no entry,
// such as Transparent, UnicodeTwin, Bin, the font and colour table words and the picture words,
// keep a default-constructed Action.
const DocumentBuilder::Action& DocumentBuilder::action(Kw kw) {
    using B = DocumentBuilder;
    using A = const WordArg&;
    // A function-local static, so the lambda runs once and the language makes that first
    // initialization thread-safe.
    static const std::array<Action, size_t(Kw::Count)> table = [] {
        std::array<Action, size_t(Kw::Count)> t{};
        // Each helper turns a captureless lambda into a plain function pointer and stores it in
        // one slot of the keyword's entry.
        const auto chr = [&t](Kw k, void (*f)(CharProps&, A)) { t[size_t(k)].chr = f; };
        const auto para = [&t](Kw k, void (*f)(ParaProps&, A)) { t[size_t(k)].para = f; };
        const auto doc = [&t](Kw k, void (*f)(B&, A)) { t[size_t(k)].doc = f; };

        // destinations
        doc(Kw::FontTable, [](B& b, A) {
            b.commitFont();
            b.st().dest = Dest::FontTable;
        });
        doc(Kw::ColorTable, [](B& b, A) { b.startColorTable(); });
        doc(Kw::SkipDest, [](B& b, A) { b.st().dest = Dest::Skip; });
        doc(Kw::Field, [](B& b, A) { b.startField(); });
        // Outside a field (field < 0) the instruction text is skipped. Inside one, only a Text
        // destination switches, so an instruction inside a skipped or other destination keeps that
        // destination.
        doc(Kw::FieldInstruction, [](B& b, A) {
            if (b.st().field < 0)
                b.st().dest = Dest::Skip;
            else if (b.st().dest == Dest::Text)
                b.st().dest = Dest::FieldInstruction;
        });
        doc(Kw::FieldResult, [](B& b, A) { b.fieldResult(); });
        doc(Kw::Picture, [](B& b, A) { b.startPicture(); });
        doc(Kw::ListLabel, [](B& b, A) { b.startListLabel(); });
        // Keeps the destination it replaces in unicodeTwin, then skips the group's 8-bit text.
        doc(Kw::UnicodePair, [](B& b, A) {
            b.st().unicodeTwin = b.st().dest;
            b.st().dest = Dest::Skip;
        });

        // special characters
        doc(Kw::Par, [](B& b, A) { b.paragraph(); });
        doc(Kw::Line, [](B& b, A) { b.put(QChar::LineSeparator); });
        doc(Kw::Tab, [](B& b, A) { b.put('\t'); });
        doc(Kw::Cell, [](B& b, A) { b.cell(); });
        doc(Kw::Row, [](B& b, A) { b.row(); });
        // Nested cells and rows are flattened into the outer cell's text as a tab and a line
        // separator.
        doc(Kw::NestCell, [](B& b, A) { b.put('\t'); });
        doc(Kw::NestRow, [](B& b, A) { b.put(QChar::LineSeparator); });
        doc(Kw::Char, [](B& b, A a) { b.put(a.ch); });
        doc(Kw::FootnoteMark, [](B& b, A) { b.footnoteMark(); });
        doc(Kw::Unicode, [](B& b, A a) { b.unicode(a.param); });
        doc(Kw::UnicodeSkip,
            [](B& b, A a) { b.st().uc = std::clamp(a.hasParam ? a.param : 1, 0, 10); });

        // character properties
        doc(Kw::Plain, [](B& b, A) {
            // Resets every character property, but the font goes back to the \deff font rather
            // than the CharProps default.
            b.st().chr = CharProps();
            b.st().chr.font = b.defaultFont_;
            b.charChanged();
        });
        chr(Kw::Bold, [](CharProps& c, A a) { c.bold = a.on(); });
        chr(Kw::Italic, [](CharProps& c, A a) { c.italic = a.on(); });
        chr(Kw::Strike, [](CharProps& c, A a) { c.strike = a.on(); });
        chr(Kw::Hidden, [](CharProps& c, A a) { c.hidden = a.on(); });
        chr(Kw::Underline, [](CharProps& c, A a) {
            c.underline = a.on() ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline;
        });
        chr(Kw::UnderlineDotted, [](CharProps& c, A a) {
            c.underline = a.on() ? QTextCharFormat::DotLine : QTextCharFormat::NoUnderline;
        });
        chr(Kw::UnderlineDashed, [](CharProps& c, A a) {
            c.underline = a.on() ? QTextCharFormat::DashUnderline : QTextCharFormat::NoUnderline;
        });
        chr(Kw::UnderlineWave, [](CharProps& c, A a) {
            c.underline = a.on() ? QTextCharFormat::WaveUnderline : QTextCharFormat::NoUnderline;
        });
        chr(Kw::UnderlineNone, [](CharProps& c, A) { c.underline = QTextCharFormat::NoUnderline; });
        chr(Kw::FontSize, [](CharProps& c, A a) {
            // A bare \fs gives 24 half-points (12 pt). With a parameter it is clamped to
            // 2..MaxHalfPoints, so \fs1000 gives 400.
            c.halfPoints = a.hasParam ? std::clamp(a.param, 2, MaxHalfPoints) : 24;
        });
        chr(Kw::FontIndex, [](CharProps& c, A a) { c.font = a.param; });
        chr(Kw::Fore, [](CharProps& c, A a) { c.fore = a.param; });
        chr(Kw::Back, [](CharProps& c, A a) { c.back = a.param; });
        chr(Kw::Super, [](CharProps& c, A) { c.vertical = 1; });
        chr(Kw::Sub, [](CharProps& c, A) { c.vertical = -1; });
        chr(Kw::NoSuperSub, [](CharProps& c, A) { c.vertical = 0; });
        chr(Kw::Up, [](CharProps& c, A a) { c.vertical = a.param > 0 ? 1 : 0; });
        chr(Kw::Down, [](CharProps& c, A a) { c.vertical = a.param > 0 ? -1 : 0; });
        // Caps and small caps share one field, so \caps0 also clears an earlier \scaps.
        chr(Kw::Caps,
            [](CharProps& c, A a) { c.caps = a.on() ? QFont::AllUppercase : QFont::MixedCase; });
        chr(Kw::SmallCaps,
            [](CharProps& c, A a) { c.caps = a.on() ? QFont::SmallCaps : QFont::MixedCase; });

        // paragraph properties
        para(Kw::Pard, [](ParaProps& p, A) { p = ParaProps(); });
        para(Kw::AlignLeft, [](ParaProps& p, A) { p.align = Qt::AlignLeft; });
        para(Kw::AlignRight, [](ParaProps& p, A) { p.align = Qt::AlignRight; });
        para(Kw::AlignCenter, [](ParaProps& p, A) { p.align = Qt::AlignHCenter; });
        para(Kw::AlignJustify, [](ParaProps& p, A) { p.align = Qt::AlignJustify; });
        // Indents may be negative and are clamped to ±MaxTwips. Spacing before and after is
        // clamped to 0..MaxSpacing.
        para(Kw::LeftIndent, [](ParaProps& p, A a) { p.left = clampTwips(a.param); });
        para(Kw::RightIndent, [](ParaProps& p, A a) { p.right = clampTwips(a.param); });
        para(Kw::FirstIndent, [](ParaProps& p, A a) { p.first = clampTwips(a.param); });
        para(Kw::SpaceBefore,
             [](ParaProps& p, A a) { p.before = std::clamp(a.param, 0, MaxSpacing); });
        para(Kw::SpaceAfter,
             [](ParaProps& p, A a) { p.after = std::clamp(a.param, 0, MaxSpacing); });
        // The sign is kept: blockFormat treats a negative value as an exact line height and a
        // positive one as a minimum or a multiple.
        para(Kw::LineSpacing,
             [](ParaProps& p, A a) { p.line = std::clamp(a.param, -MaxSpacing, MaxSpacing); });
        para(Kw::LineMultiple, [](ParaProps& p, A a) { p.lineMultiple = a.on(); });
        para(Kw::InTable, [](ParaProps& p, A a) { p.inTable = a.on(); });
        // The tab type comes from a preceding \tqr, \tqc or \tqdec, and is reset to left
        // afterwards so it applies to one stop only. It is reset even when the stop is dropped for
        // exceeding MaxTabStops. A decimal stop aligns on a comma. The position is clamped to
        // 0..MaxTwips before b.px converts it.
        doc(Kw::TabStop, [](B& b, A a) {
            QList<QTextOption::Tab>& tabs = b.st().para.tabs;
            const QTextOption::TabType type = b.nextTabType_;
            if (tabs.size() < MaxTabStops)
                tabs.append(QTextOption::Tab(b.px(std::max(0, clampTwips(a.param))), type,
                                             type == QTextOption::DelimiterTab ? QLatin1Char(',')
                                                                               : QChar()));
            b.nextTabType_ = QTextOption::LeftTab;
        });
        doc(Kw::TabRight, [](B& b, A) { b.nextTabType_ = QTextOption::RightTab; });
        doc(Kw::TabCenter, [](B& b, A) { b.nextTabType_ = QTextOption::CenterTab; });
        doc(Kw::TabDecimal, [](B& b, A) { b.nextTabType_ = QTextOption::DelimiterTab; });

        // table rows
        doc(Kw::RowDefaults, [](B& b, A) { b.rowDefaults(); });
        // Each \cellx adds one cell's right edge, clamped to 0..MaxTwips. Edges past MaxColumns
        // are ignored.
        doc(Kw::CellRight, [](B& b, A a) {
            if (b.cellx_.size() < MaxColumns)
                b.cellx_.push_back(std::clamp(a.param, 0, MaxTwips));
        });
        doc(Kw::RowGap, [](B& b, A a) { b.rowGap_ = std::clamp(a.param, 0, 1440); });
        doc(Kw::RowLeft, [](B& b, A a) { b.rowLeft_ = clampTwips(a.param); });
        doc(Kw::Border, [](B& b, A) { b.rowBorders_ = true; });

        // document
        doc(Kw::Ansi, [](B& b, A) { b.ansiCodePage_ = 1252; });
        doc(Kw::Mac, [](B& b, A) { b.ansiCodePage_ = 10000; });
        doc(Kw::Pc, [](B& b, A) { b.ansiCodePage_ = 437; });
        doc(Kw::Pca, [](B& b, A) { b.ansiCodePage_ = 850; });
        doc(Kw::AnsiCodePage, [](B& b, A a) { b.ansiCodePage_ = a.param; });
        // Sets the document default font and also the current group's font, so text already in
        // this group uses it.
        doc(Kw::DefaultFont, [](B& b, A a) {
            b.defaultFont_ = a.param;
            b.st().chr.font = a.param;
            b.charChanged();
        });
        // The paper width is at least 1440 twips (one inch).
        doc(Kw::PaperWidth, [](B& b, A a) { b.paperWidth_ = std::clamp(a.param, 1440, MaxTwips); });
        doc(Kw::MarginLeft, [](B& b, A a) { b.marginLeft_ = std::clamp(a.param, 0, MaxTwips); });
        doc(Kw::MarginRight, [](B& b, A a) { b.marginRight_ = std::clamp(a.param, 0, MaxTwips); });
        return t;
    }();
    // kw must be below Kw::Count; the array is indexed without a check.
    return table[size_t(kw)];
}

} // namespace rtf
