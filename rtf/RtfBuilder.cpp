/*
 * Turns a tokenizer's stream into QTextDocument content through a stack of group states: token()
 * routes each token to handlers that consult the current state's destination (text, skipped, font
 * table, colour table, picture, field instruction or list label) to decide where its characters
 * go. Text characters pass through textByte, unicode, putUnit and put to putText, which buffers
 * them under one character format and inserts the buffer when the format changes, a paragraph ends
 * or 4096 units pile up. Paragraph marks are lazy: a mark sets pendingPar_, and prepareContent
 * opens the block, or enters or leaves a table, only when content follows. Every block, character
 * and picture first draws on spend(); once a limit is crossed full_ stays set and build() stops
 * reading.
 */
#include "rtf/RtfBuilder.h"

#include "rtf/RtfCodePages.h"
#include "rtf/RtfLimits.h"
#include "rtf/RtfTokenizer.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <array>
#include <utility>

namespace rtf {

namespace {

// Characters that would break the document's structure if inserted as text.
char16_t sanitize(char16_t c) {
    // A tab is kept before the control-character test, which would otherwise drop it; a result of
    // 0 tells the callers to drop the character.
    if (c == '\t')
        return c;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return 0;
    // A paragraph separator inserted as text would split the block outside the paragraph
    // bookkeeping, so it becomes a line break inside the paragraph.
    if (c == QChar::ParagraphSeparator)
        return QChar::LineSeparator;
    // The object replacement character would stand for an embedded object, and noncharacters are
    // not text, so all of these show as U+FFFD.
    if ((c >= 0xFDD0 && c <= 0xFDEF) || c == QChar::ObjectReplacementCharacter || c == 0xFFFE ||
        c == 0xFFFF)
        return 0xFFFD;
    return c;
}

// Takes a link target from a field instruction, or an empty string when it is no hyperlink.
// `HYPERLINK \l "sec1"` gives "#sec1"; `HYPERLINK page.htm` gives "page.htm", the first word after
// the keyword; an unclosed quote takes the rest of the text.
QString hyperlinkTarget(const QString& instruction) {
    // Collapsing the blanks makes mid(9) land just past the keyword and lets a single space
    // separate the unquoted target from its switches.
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

// A scale outside (0, 100), NaN included since its comparisons are false, falls back to 1.0.
DocumentBuilder::DocumentBuilder(QTextDocument* document, double scale)
    : doc_(document)
    , cursor_(document)
    , scale_(scale > 0 && scale < 100 ? scale : 1.0) {}

// Without a root group nothing is built. The loop ends on the End token or as soon as the budget
// is used up.
void DocumentBuilder::build(Tokenizer& tokens) {
    // One edit block: the cursor then skips placing itself visually after every insertion.
    cursor_.beginEditBlock();
    if (tokens.findRoot()) {
        for (Token t = tokens.next(); t.kind != Token::End && !full_; t = tokens.next())
            token(t, tokens);
        finish();
    }
    cursor_.endEditBlock();
}

void DocumentBuilder::token(const Token& t, Tokenizer& tokens) {
    switch (t.kind) {
    case Token::GroupOpen:
        skipRemaining_ = 0;
        // A group past MaxDepth is skipped whole, and is counted as left out only when the skip
        // succeeded and the group was not inside skipped content anyway.
        if (stack_.size() < MaxDepth)
            openGroup();
        else if (tokens.skipGroup() && st().dest != Dest::Skip)
            ++deepGroupsLeftOut_; // too deep to be a real document
        break;
    case Token::GroupClose:
        skipRemaining_ = 0;
        if (!closeGroup())
            rootClosed(tokens);
        break;
    case Token::Word:
        if (!consumeFallback())
            controlWord(t.word, t.hasParam, t.param);
        break;
    // Binary data still consumes one fallback unit but is never dropped by it.
    case Token::Binary:
        consumeFallback();
        binary(t.data);
        break;
    case Token::HexByte:
        if (!consumeFallback() && t.param >= 0)
            textByte(static_cast<unsigned char>(t.param));
        break;
    case Token::Symbol:
        if (!consumeFallback())
            controlSymbol(t.symbol);
        break;
    case Token::Text:
        text(t.data);
        break;
    case Token::End:
        break;
    }
}

// Nothing after the root group counts, unless a closing brace of its own shows that the one
// just read was a brace too many: the text after it goes on at the root's level.
void DocumentBuilder::rootClosed(Tokenizer& tokens) {
    // An extra brace leaves the root open for more text: the character count at the first such
    // brace is remembered so keptAfterExtraBrace() can tell whether any text followed.
    switch (tokens.tail()) {
    case Tokenizer::Tail::ExtraBrace:
        if (charactersBeforeExtraBrace_ < 0)
            charactersBeforeExtraBrace_ = characters_;
        return;
    case Tokenizer::Tail::AfterTheEnd:
        textAfterEnd_ = true;
        break;
    case Tokenizer::Tail::Blank:
        break;
    }
    rootClosed_ = true;
    tokens.stop();
}

// finish() is only reached after build() found a root, so stack_ holds at least the root state.
void DocumentBuilder::finish() {
    // A truncated file: close what is open so its text is kept.
    while (stack_.size() > 1)
        closeGroup();
    // The last paragraph gets its formats unless a paragraph or cell mark already closed it; a
    // pending mark never opens an empty trailing block.
    flushText();
    if (!pendingPar_ && !cellPending_)
        endParagraph();
}

// A nested group copies its parent's state, but not the ownership of a picture or label, so only
// the group that opened one finishes it on close; a pending \* also stays with the group it was
// written in.
void DocumentBuilder::openGroup() {
    if (stack_.empty()) {
        stack_.emplace_back();
    } else {
        stack_.push_back(stack_.back());
        st().starred = false;
        st().ownsPicture = false;
        st().ownsLabel = false;
    }
}

// The picture and label are finished while the closing group's state is still in force, so its
// hidden flag and formats still apply to them.
bool DocumentBuilder::closeGroup() {
    const State& closing = st();
    if (closing.ownsPicture)
        finishPicture();
    if (closing.ownsLabel)
        finishListLabel();
    if (closing.dest == Dest::FontTable)
        commitFont();
    // The state underneath may differ in its character properties, so the format is recomputed
    // before the next character.
    charChanged();
    if (stack_.size() == 1)
        return false; // the root keeps its state for the last paragraph
    stack_.pop_back();
    return true;
}

bool DocumentBuilder::consumeFallback() {
    if (skipRemaining_ <= 0)
        return false;
    --skipRemaining_;
    return true;
}

// Binary data only counts inside a picture that is going to be shown.
void DocumentBuilder::binary(std::string_view bytes) {
    if (st().dest == Dest::Picture && pictActive_ && pict_.shown())
        pict_.data.append(bytes.data(), qsizetype(bytes.size()));
}

void DocumentBuilder::text(std::string_view run) {
    if (st().dest == Dest::Picture) {
        // Pictures are most of a file's bytes: their hex goes in one run.
        pict_.appendHex(run);
        return;
    }
    for (const char c : run) {
        // Raw line breaks carry no meaning in the text; only control words make paragraphs.
        if (c == '\r' || c == '\n' || consumeFallback())
            continue;
        // Text between \* and the next word cancels the star.
        st().starred = false;
        textByte(static_cast<unsigned char>(c));
        if (full_)
            return;
    }
}

void DocumentBuilder::controlWord(std::string_view word, bool hasParam, int param) {
    const Keyword* k = findKeyword(word);
    if (st().dest == Dest::Skip) {
        if (k && k->kw == Kw::UnicodeSkip)
            st().uc = std::clamp(hasParam ? param : 1, 0, 10);
        if (k && k->kw == Kw::UnicodeTwin && st().unicodeTwin != Dest::Skip) {
            // The Unicode twin of a \upr group's skipped 8-bit text: read in its place.
            st().dest = st().unicodeTwin;
            st().unicodeTwin = Dest::Skip;
        }
        return;
    }
    const bool starred = st().starred;
    st().starred = false;
    // An unknown word is ignored, but after \* it makes the whole group an ignorable destination.
    if (!k) {
        if (starred)
            st().dest = Dest::Skip;
        return;
    }
    // After \* only the field instruction and transparent words are read; any other starred
    // destination is skipped.
    if (starred && k->kw != Kw::FieldInstruction && k->kw != Kw::Transparent) {
        st().dest = Dest::Skip;
        return;
    }
    handleWord(*k, hasParam, param);
}

// \* returns early so its star survives until the next control word.
void DocumentBuilder::controlSymbol(char c) {
    if (st().dest == Dest::Skip)
        return;
    switch (c) {
    case '*':
        st().starred = true;
        return;
    case '\\':
    case '{':
    case '}':
        // Escaped braces and backslashes go through textByte so they also reach the font and
        // colour tables.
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
        // A backslash before a line break is a paragraph mark, but only in body text.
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

// The colour table and the picture act only on their own words; the other destinations fall
// through to the keyword's actions, one each for character properties, paragraph properties and
// the document.
void DocumentBuilder::handleWord(const Keyword& k, bool hasParam, int param) {
    const WordArg arg{hasParam, param, k.ch};
    // Inside the tables, the picture and the field instruction only a few words matter.
    switch (st().dest) {
    case Dest::ColorTable:
        colorTableWord(k.kw, arg);
        return;
    case Dest::Picture:
        pictureWord(k.kw, arg);
        return;
    case Dest::FontTable:
    case Dest::FieldInstruction:
        // A picture or a \* destination inside a font table or field instruction would otherwise
        // pour its words into the name or instruction.
        if (k.kw == Kw::SkipDest || k.kw == Kw::Picture) {
            st().dest = Dest::Skip;
            return;
        }
        // In the font table only words that fontTableWord passes on go further; in a field
        // instruction only the words that make characters do.
        if (st().dest == Dest::FontTable ? fontTableWord(k.kw, arg) : !makesCharacters(k.kw))
            return;
        break;
    default:
        break;
    }
    const Action& a = action(k.kw);
    if (a.chr) {
        a.chr(st().chr, arg);
        charChanged();
    }
    if (a.para)
        a.para(st().para, arg);
    if (a.doc)
        a.doc(*this, arg);
}

// False for the words that go on to make a font name's characters.
bool DocumentBuilder::fontTableWord(Kw kw, const WordArg& a) {
    // \f closes the previous entry first, so entries without a ';' are still kept.
    switch (kw) {
    case Kw::FontIndex:
        commitFont();
        fontIndex_ = a.param;
        return true;
    case Kw::FontCharset:
        // Charset 2 marks a symbol font, whose bytes are later mapped by symbolCharacter.
        fontEntry_.symbol = a.param == 2;
        fontEntry_.codePage = codePageOfCharset(a.param);
        return true;
    case Kw::FontCodePage:
        fontEntry_.codePage = a.param;
        return true;
    default:
        return kw != Kw::Unicode && kw != Kw::UnicodeSkip;
    }
}

// colorSet_ tells a defined entry from an empty one: a lone ';' gives an invalid colour, which
// charFormat never applies.
void DocumentBuilder::colorTableWord(Kw kw, const WordArg& a) {
    const int component = std::clamp(a.param, 0, 255);
    switch (kw) {
    case Kw::Red:
        red_ = component;
        break;
    case Kw::Green:
        green_ = component;
        break;
    case Kw::Blue:
        blue_ = component;
        break;
    default:
        return;
    }
    colorSet_ = true;
}

// png and jpeg are recorded only for a picture that is going to be shown; any other kind marks the
// format "-" and drops the data read so far.
void DocumentBuilder::pictureWord(Kw kw, const WordArg& a) {
    switch (kw) {
    case Kw::Png:
        if (pict_.shown())
            pict_.format = "png";
        break;
    case Kw::Jpeg:
        if (pict_.shown())
            pict_.format = "jpeg";
        break;
    case Kw::OtherPicture:
        pict_.format = "-";
        pict_.data.clear();
        break;
    case Kw::PictureWidthGoal:
        pict_.widthGoal = std::clamp(a.param, 0, MaxTwips);
        break;
    case Kw::PictureHeightGoal:
        pict_.heightGoal = std::clamp(a.param, 0, MaxTwips);
        break;
    case Kw::PictureScaleX:
        // The scale is clamped to 1–1000, so it is never zero.
        pict_.scaleX = std::clamp(a.param, 1, 1000);
        break;
    case Kw::PictureScaleY:
        pict_.scaleY = std::clamp(a.param, 1, 1000);
        break;
    case Kw::SkipDest:
        st().dest = Dest::Skip;
        break;
    default:
        break;
    }
}

// The words a field instruction's text is made of; a hyperlink's target may hold \u escapes.
bool DocumentBuilder::makesCharacters(Kw kw) {
    // \f passes through so the font in force, and with it the code page for the instruction's
    // bytes, follows the instruction's own font changes.
    return kw == Kw::Unicode || kw == Kw::UnicodeSkip || kw == Kw::Char || kw == Kw::FontIndex;
}

// The table is read afresh: the first ';' becomes colour 0, the automatic colour that charFormat
// never applies.
void DocumentBuilder::startColorTable() {
    colors_.clear();
    colorSet_ = false;
    red_ = green_ = blue_ = 0;
    st().dest = Dest::ColorTable;
}

// Past MaxFields the group gets no slot of its own and keeps the field index it inherited.
void DocumentBuilder::startField() {
    if (fieldInstructions_.size() < MaxFields) {
        fieldInstructions_.emplace_back();
        st().field = int(fieldInstructions_.size()) - 1;
    }
}

// A hyperlink's target goes onto the result group's state, so the link format holds until that
// group closes; the text buffered so far is inserted first under its old format.
void DocumentBuilder::fieldResult() {
    State& s = st();
    if (s.field >= 0) {
        const QString target = hyperlinkTarget(fieldInstructions_[s.field]);
        if (!target.isEmpty()) {
            flushText();
            s.href = target;
            charChanged();
        }
    }
    s.dest = Dest::Text;
}

void DocumentBuilder::rowDefaults() {
    cellx_.clear();
    rowBorders_ = false;
    // 108 twips is the gap used when a row definition sets none.
    rowGap_ = 108;
    rowLeft_ = 0;
}

void DocumentBuilder::textByte(unsigned char byte) {
    switch (st().dest) {
    case Dest::Skip:
    case Dest::Picture:
        return;
    case Dest::ColorTable:
        if (byte == ';')
            commitColor();
        return;
    // A font name takes each byte as a Latin-1 character, dropping control bytes and capped at
    // MaxFontName; ';' ends the entry.
    case Dest::FontTable:
        if (byte == ';')
            commitFont();
        else if (fontEntry_.name.size() < MaxFontName && byte >= 0x20)
            fontEntry_.name.append(QChar(byte));
        return;
    default:
        break;
    }
    const Font* font = currentFont();
    // A symbol font maps its bytes above the space to Unicode; other fonts decode through the code
    // page of the font in force.
    if (font && font->symbol && byte > 0x20)
        put(symbolCharacter(font->name, byte));
    else
        put(decodeByte(codePage(), byte));
}

void DocumentBuilder::unicode(int value) {
    skipRemaining_ = st().uc;
    char16_t unit = static_cast<char16_t>(value < 0 ? value + 65536 : value);
    if (unit >= 0xF020 && unit <= 0xF0FF &&
        (st().dest == Dest::Text || st().dest == Dest::ListLabel)) {
        // Word writes symbol-font glyphs in the private area, a bullet as U+F0B7.
        const Font* font = currentFont();
        // The low byte goes through the symbol mapping of the font in force, or of no font when it
        // is no symbol font: U+F0B7 becomes symbolCharacter(name, 0xB7).
        unit = symbolCharacter(font && font->symbol ? font->name : QString(), unit & 0xFF);
    }
    putUnit(unit);
}

void DocumentBuilder::putUnit(char16_t unit) {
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
        // The pair goes to the text directly, since put would treat a pending high half as lone;
        // in other destinations the pair is dropped.
        if (st().dest == Dest::Text) {
            putText(high);
            putText(unit);
        } else if (st().dest == Dest::FieldInstruction || st().dest == Dest::ListLabel) {
            put(high);
            put(unit);
        }
        return;
    }
    put(unit);
}

// A high surrogate left waiting when another character arrives becomes U+FFFD ahead of it; it is
// cleared first so that recursive call ends.
void DocumentBuilder::put(char16_t c) {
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
        // Instruction text is capped at MaxFieldInstruction; the rest of a longer one is dropped.
        QString& instruction = fieldInstructions_[s.field];
        if (instruction.size() < MaxFieldInstruction)
            instruction.append(QChar(c));
        break;
    }
    case Dest::FontTable:
        if (fontEntry_.name.size() < MaxFontName && c >= 0x20)
            fontEntry_.name.append(QChar(c));
        break;
    case Dest::ListLabel:
        c = sanitize(c);
        if (c && label_.size() < MaxListLabel)
            label_.append(QChar(c));
        break;
    default:
        break;
    }
}

// Hidden text takes no room. prepareContent may open a block or cell and use up the budget, so
// full_ is checked after it.
void DocumentBuilder::putText(char16_t c) {
    st().starred = false;
    if (st().chr.hidden)
        return;
    prepareContent();
    if (full_)
        return;
    // The format is settled first so a new run counts toward the paragraph's run limit before that
    // limit is checked.
    updateFormat();
    // The length counts both inserted and still-buffered text of the block.
    if (blockRuns_ >= MaxParagraphRuns || blockLength_ + buffer_.size() >= MaxParagraphLength ||
        (c == '\t' && blockTabs_ >= MaxParagraphTabs)) {
        // Layout slows down sharply on huge paragraphs; no real text has one.
        endParagraph();
        // The paragraph continues in a new block opened at once with the same properties.
        pendingPar_ = true;
        prepareContent();
    }
    // A tab may run to a stop past the line's end, taking a line of its own.
    const bool newLine = c == QChar::LineSeparator || c == '\t';
    // A character costs its share of a line's height; a line break or tab costs a whole line.
    const double height = newLine ? lineHeight() : characterHeight();
    if (!spend(height, 0, 1))
        return;
    blockTabs_ += c == '\t';
    buffer_.append(QChar(c));
    if (buffer_.size() >= 4096)
        flushText();
}

const Font* DocumentBuilder::currentFont() const {
    const auto it = fonts_.constFind(st().chr.font);
    return it == fonts_.constEnd() ? nullptr : &it.value();
}

int DocumentBuilder::codePage() const {
    const Font* font = currentFont();
    // A code page of 0 in the font means none of its own, so the document's code page applies.
    return font && font->codePage ? font->codePage : ansiCodePage_;
}

QTextCharFormat DocumentBuilder::charFormat() const {
    const State& s = st();
    const CharProps& c = s.chr;
    QTextCharFormat f;
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setFontStrikeOut(c.strike);
    if (c.underline != QTextCharFormat::NoUnderline)
        f.setUnderlineStyle(c.underline);
    // Half-points to pixels at 96 dpi, then scaled and rounded, never below 1: \fs24 is 12 pt, 16
    // px, and 24 px at scale 1.5.
    f.setProperty(QTextFormat::FontPixelSize, std::max(1, int(fontPixels() * scale_ + 0.5)));
    // Symbol fonts set no family: their characters were already mapped to Unicode.
    if (const Font* font = currentFont(); font && !font->symbol && !font->name.isEmpty())
        f.setFontFamilies(QStringList{font->name});
    // Colour index 0 and undefined entries leave the default colours.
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

// The format is recomputed only after something marked it changed; a different one starts a new
// run, and the buffer goes in under the old one.
void DocumentBuilder::updateFormat() {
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

void DocumentBuilder::flushText() {
    if (buffer_.isEmpty())
        return;
    // blockLength_ counts what went into the block, for the paragraph length limit.
    cursor_.insertText(buffer_, bufferFormat_);
    blockLength_ += buffer_.size();
    buffer_.clear();
}

void DocumentBuilder::newBlock() {
    flushText();
    // Over budget no block is inserted and pendingPar_ stays set; full_ stops the rest.
    if (!spend(blockHeight(), 1, 0))
        return;
    cursor_.insertBlock();
    blockStarted();
    pendingPar_ = false;
}

void DocumentBuilder::prepareContent() {
    // A paragraph outside the table closes the table before anything else; inside it, enterCell
    // deals with pending cells and paragraphs.
    const bool inTable = st().para.inTable;
    if (table_ && !inTable)
        leaveTable();
    if (inTable)
        enterCell();
    else if (pendingPar_)
        newBlock();
}

void DocumentBuilder::endParagraph() {
    flushText();
    updateFormat();
    // The paragraph's properties as they stand at its mark apply to the whole block; the block's
    // character format gives an empty paragraph its font's height.
    cursor_.setBlockFormat(blockFormat(st().para, scale_));
    cursor_.setBlockCharFormat(bufferFormat_);
}

void DocumentBuilder::paragraph() {
    if (st().dest != Dest::Text)
        return;
    prepareContent();
    if (full_)
        return;
    endParagraph();
    pendingPar_ = true;
}

// Only one picture at a time and only in body text; any other picture group is skipped whole.
void DocumentBuilder::startPicture() {
    if (pictActive_ || st().dest != Dest::Text) {
        st().dest = Dest::Skip;
        return;
    }
    pict_ = Picture();
    pictActive_ = true;
    st().dest = Dest::Picture;
    st().ownsPicture = true;
}

void DocumentBuilder::finishPicture() {
    // The picture is taken out and the builder reset before any return, so a later picture starts
    // clean.
    const Picture pict = std::move(pict_);
    pict_ = Picture();
    pictActive_ = false;
    if (st().chr.hidden || full_)
        return;
    // Only png and jpeg are numbered, so a left-out picture is reported by its place among those.
    if (pict.format == "png" || pict.format == "jpeg")
        ++picturesSeen_;
    const ShownPicture shown = decodePicture(pict, scale_, pictureBudget_);
    if (shown.result == ShownPicture::OverBudget)
        picturesLeftOut_.append({picturesSeen_, shown.natural});
    if (shown.result != ShownPicture::Shown)
        return;
    prepareContent();
    // The budget is in pixels at scale 1, so the scaled image height is divided back.
    if (full_ || !spend(shown.size.height() / scale_, 0, 1))
        return;
    // The counter makes each image's resource name unique within the document.
    const QUrl name(QStringLiteral("rtf-image:%1").arg(++images_));
    doc_->addResource(QTextDocument::ImageResource, name, shown.image);
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(shown.size.width());
    format.setHeight(shown.size.height());
    flushText();
    cursor_.insertImage(format);
    // An image counts as a run toward the paragraph's run limit.
    ++blockRuns_;
}

// The label's characters collect in label_ until its group closes.
void DocumentBuilder::startListLabel() {
    if (st().dest != Dest::Text)
        return;
    label_.clear();
    st().dest = Dest::ListLabel;
    st().ownsLabel = true;
}

// label_ is emptied in any case; an empty or blank-only label writes nothing.
void DocumentBuilder::finishListLabel() {
    const QString label = std::exchange(label_, QString());
    // A list without marks still writes the tab after its missing mark.
    if (std::all_of(label.cbegin(), label.cend(), [](QChar c) { return c.isSpace(); }))
        return;
    for (const QChar c : label)
        putText(c.unicode());
}

// Footnote marks are numbered from 1 in order of appearance, only in text or a list label.
void DocumentBuilder::footnoteMark() {
    if (st().dest != Dest::Text && st().dest != Dest::ListLabel)
        return;
    for (const QChar c : QString::number(++footnotes_))
        put(c.unicode());
}

void DocumentBuilder::commitFont() {
    // Past MaxFonts a new index is dropped, but an index already known may still be redefined; an
    // entry without \f is dropped.
    if (fontIndex_ >= 0 && (fonts_.size() < MaxFonts || fonts_.contains(fontIndex_))) {
        Font font = fontEntry_;
        font.name = font.name.trimmed();
        if (!font.symbol)
            font.symbol = isSymbolFontName(font.name);
        fonts_.insert(fontIndex_, font);
        // The current font may be the one just defined, so the format is recomputed.
        charChanged();
    }
    fontIndex_ = -1;
    fontEntry_ = Font();
}

void DocumentBuilder::commitColor() {
    // Each ';' appends an entry, so the index of a colour is its place in the table; past
    // MaxColors entries are dropped.
    if (colors_.size() < MaxColors)
        colors_.append(colorSet_ ? QColor(red_, green_, blue_) : QColor());
    colorSet_ = false;
    red_ = green_ = blue_ = 0;
    charChanged();
}

// All or nothing: if any limit would be crossed nothing is added and full_ stays set, so every
// later call fails too. blocks_ starts at 1 for the document's first block.
bool DocumentBuilder::spend(double height, int blocks, int characters) {
    if (full_ || height_ + height > MaxHeight || blocks_ + blocks > MaxBlocks ||
        characters_ + characters > MaxCharacters) {
        full_ = true;
        return false;
    }
    height_ += height;
    blocks_ += blocks;
    characters_ += characters;
    return true;
}

double DocumentBuilder::fontPixels() const {
    return st().chr.halfPoints / 2.0 * 96.0 / 72.0;
}

double DocumentBuilder::lineHeight() const {
    const ParaProps& p = st().para;
    // A 16 px font gives a 19.2 px line; \sl360\slmult1 multiplies it by 360/240 = 1.5, clamped to
    // 0.5–5.
    double height = fontPixels() * 1.2;
    if (p.lineMultiple && p.line > 0)
        height *= std::clamp(p.line / 240.0, 0.5, 5.0);
    else if (p.line != 0)
        height = std::max(height, pixels(std::abs(p.line), 1.0));
    return height;
}

double DocumentBuilder::blockHeight() const {
    const ParaProps& p = st().para;
    // Space before and after plus one line.
    return pixels(p.before, 1.0) + pixels(p.after, 1.0) + lineHeight();
}

// A character's share of its paragraph's height: its width over the line's.
double DocumentBuilder::characterHeight() const {
    const ParaProps& p = st().para;
    // Inside a table the width is the narrowest cell's estimate; indents are subtracted, but never
    // below one font size.
    const double line = table_ ? cellWidth_ : ReferenceWidth;
    const double width = std::max(fontPixels(), line - pixels(std::max(0, p.left), 1.0) -
                                                    pixels(std::max(0, p.right), 1.0));
    // A character is taken as 0.6 of the font size wide: a 16 px font on a 600 px line costs 16 ×
    // 0.6 × 19.2 / 600 ≈ 0.31 px, so a line of about 62 characters costs one line height.
    return fontPixels() * 0.6 * lineHeight() / width;
}

} // namespace rtf
