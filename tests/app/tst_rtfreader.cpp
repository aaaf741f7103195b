/*
 * Tests RtfReader::read, which replaces a QTextDocument's content with the given RTF at an
 * optional scale. At scale 1 the default text is 16 pixels and sizes are converted at 96 dpi. read
 * returns an Outcome telling what it left out: pictures past the pixel budget, text nested too
 * deep, text kept after an extra closing brace, text after the root group, and whether the text
 * was cut. The helpers read the result back block by block, give a word's format, make PNGs and
 * list the images with their sizes; leftOut turns an Outcome into the short phrase the tests
 * compare. The cases run from syntax and code pages through character, paragraph, table and
 * picture formats to damaged, oversized and fuzzed input, which must read and lay out.
 */
#include "rtf/RtfReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>

namespace {

// Wraps a body in the root group with \ansi, so each case writes only its body.
QByteArray rtf(const QByteArray& body) {
    return "{\\rtf1\\ansi " + body + "}";
}

// The text as read, block by block, without the replacements toPlainText makes.
QString text(const QTextDocument& doc) {
    // Table cells are blocks too, so each cell comes out on a line of its own, in document order.
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        blocks << b.text();
    return blocks.join(QLatin1Char('\n'));
}

// Returns an empty format when the word is missing, so callers also check doc.find. Otherwise it
// reads one character into the word, because charFormat is the format of the character before the
// cursor.
QTextCharFormat formatAt(const QTextDocument& doc, const QString& word) {
    const QTextCursor found = doc.find(word);
    if (found.isNull())
        return QTextCharFormat();
    // A QTextCursor needs a non-const document, though the cursor here is only read.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

// Encodes a solid blue image as PNG; the format sets the pixel depth, which the budget cases rely
// on.
QByteArray pngBytes(int width, int height, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Image {
    QString name;
    double width = 0;
    double height = 0;
};

// Walks every fragment of every block and keeps those with an image format, in document order.
// Each keeps the size it is shown at and the resource name its pixels are stored under.
QList<Image> images(const QTextDocument& doc) {
    QList<Image> found;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QTextImageFormat img = f.toImageFormat();
                found.append({img.name(), img.width(), img.height()});
            }
        }
    return found;
}

// What the outcome says beside the text, in a few words.
QString leftOut(const RtfReader::Outcome& outcome) {
    // Items come in a fixed order: pictures, deep groups, the extra brace, text after the end, and
    // a cut. The expected strings can then match exactly, and an Outcome with nothing to tell
    // gives an empty string.
    QStringList said;
    for (const RtfReader::LeftOutPicture& p : outcome.picturesLeftOut)
        said << QStringLiteral("picture %1 %2x%3")
                    .arg(p.number)
                    .arg(p.size.width())
                    .arg(p.size.height());
    if (outcome.deepGroupsLeftOut)
        said << QStringLiteral("%1 deep").arg(outcome.deepGroupsLeftOut);
    if (outcome.keptAfterExtraBrace)
        said << QStringLiteral("extra brace");
    if (outcome.textAfterEnd)
        said << QStringLiteral("after the end");
    if (!outcome.complete)
        said << QStringLiteral("cut");
    return said.join(QStringLiteral(", "));
}

// An unreadable file gives empty bytes, which the reader turns into an empty document.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

} // namespace

class TestRtfReader : public QObject {
    Q_OBJECT

private slots:
    void plainText_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");

        // A paragraph mark ends a paragraph rather than starting one, so the trailing \par adds no
        // empty block.
        QTest::newRow("paragraphs, the last mark makes no empty line")
            << rtf("one\\par two\\par ") << "one\ntwo";
        QTest::newRow("empty paragraph kept") << rtf("a\\par\\par b") << "a\n\nb";
        // Of the two spaces after \b, the first ends the control word and the second is text,
        // hence the leading space.
        QTest::newRow("one space after a word is its delimiter") << rtf("\\b  x\\b0 y") << " xy";
        QTest::newRow("other delimiters are text") << rtf("\\b0;x") << ";x";
        // Raw line breaks in the file are not text; only an escaped one, as below, makes a
        // paragraph.
        QTest::newRow("CR and LF are ignored") << rtf("a\r\nb\nc") << "abc";
        QTest::newRow("backslash before a newline is a paragraph")
            << rtf("a\\\nb\\\r\nc") << "a\nb\nc";
        // \~ gives a non-breaking space U+00A0, \- a soft hyphen U+00AD and \_ a non-breaking
        // hyphen U+2011.
        QTest::newRow("escapes") << rtf("\\{x\\} \\\\ a\\~b\\-c\\_d")
                                 << QString("{x} \\ a") + QChar(0xA0) + "b" + QChar(0xAD) + "c" +
                                        QChar(0x2011) + "d";
        // \line becomes U+2028, a line break within the same block.
        QTest::newRow("line and tab")
            << rtf("a\\line b\\tab c") << QString("a") + QChar(0x2028) + "b\tc";
        QTest::newRow("named punctuation")
            << rtf("\\lquote a\\rquote \\ldblquote b\\rdblquote \\emdash \\endash \\bullet ")
            << QString::fromUtf8("‘a’“b”—–•");
        // Without \ansicpg, bytes are read as code page 1252, whose 0x80–0x9F range holds the euro
        // sign and typographic quotes and dashes.
        QTest::newRow("code page 1252 by default, its 0x80-0x9F range")
            << QByteArray("{\\rtf1 perch\\'e9 \\'80 \\'93x\\'94 \\'96}")
            << QString::fromUtf8("perché € “x” –");
        QTest::newRow("code page 1250")
            << rtf("\\ansicpg1250 \\'9a\\'e8\\'b9") << QString::fromUtf8("ščą");
        QTest::newRow("code page 1251")
            << rtf("\\ansicpg1251 \\'cc\\'e8\\'f0") << QString::fromUtf8("Мир");
        // f1's \fcharset238 is used for its byte instead of the document's code page; f0 has no
        // charset and keeps the code page, and both give š for this byte.
        QTest::newRow("a font's charset overrides the code page")
            << rtf("{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset238 Arial CE;}}\\f1\\'9a\\f0\\'9a")
            << QString::fromUtf8("šš");
        QTest::newRow("unprintable bytes are dropped") << rtf("a\\'01\\'81b") << "ab";
        QTest::newRow("unicode skips one fallback by default")
            << rtf("\\u8364?x") << QString::fromUtf8("€x");
        QTest::newRow("unicode with uc2") << rtf("\\uc2\\u8364??x") << QString::fromUtf8("€x");
        QTest::newRow("unicode with uc0") << rtf("\\uc0\\u8364 x") << QString::fromUtf8("€x");
        // A hex escape or a whole control word counts as one fallback character, however many
        // bytes it spans.
        QTest::newRow("a hex escape is one fallback character")
            << rtf("\\u232\\'e8x") << QString::fromUtf8("èx");
        QTest::newRow("a control word is one fallback character")
            << rtf("\\u232\\bullet x") << QString::fromUtf8("èx");
        QTest::newRow("uc is scoped to its group")
            << rtf("{\\uc2\\u8364??}\\u8364?x") << QString::fromUtf8("€€x");
        QTest::newRow("a closing brace ends the skip")
            << rtf("{\\uc3\\u8364?}x") << QString::fromUtf8("€x");
        // A negative N stands for N + 65536: -3913 gives U+F0B7, shown as the bullet, and -1 gives
        // U+FFFF, shown as U+FFFD.
        QTest::newRow("negative unicode") << rtf("\\u-3913?\\u-1?") << QString::fromUtf8("•\uFFFD");
        // -10179 and -8694 give 0xD83D and 0xDE0A, a high and a low surrogate joined into one
        // character; a high surrogate without its pair becomes U+FFFD.
        QTest::newRow("surrogate pair")
            << rtf("\\u-10179?\\u-8694?") << QString::fromUtf8("\xF0\x9F\x98\x8A");
        QTest::newRow("lone surrogate") << rtf("\\u-10179?x") << QString::fromUtf8("\uFFFDx");
        // In the Symbol font (\fcharset2) byte 0xB7 is the bullet; in f0 the same byte is code
        // page 1252's middle dot.
        QTest::newRow("symbol font bullet")
            << rtf("{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}{\\f1\\'b7}\\f0\\'b7")
            << QString::fromUtf8("•·");
        // U+2029 is inserted as U+2028, and U+FFFC and U+FDD0 as U+FFFD, so the document gets none
        // of these characters from the input.
        QTest::newRow("structure characters are not inserted as text")
            << rtf("a\\u8233?b\\u65532?\\u64976?c")
            << QString("a") + QChar(0x2028) + "b" + QChar(0xFFFD) + QChar(0xFFFD) + "c";
        // Unknown control words are dropped with their numeric parameter and delimiter, leaving
        // the text around them.
        QTest::newRow("unknown words are ignored") << rtf("\\foo12 a\\bar b") << "ab";
        QTest::newRow("a long unknown word is ignored")
            << rtf("\\" + QByteArray(60, 'x') + " a") << "a";
        // A group opened with \* and an unknown word is skipped with everything nested in it;
        // without the star only the word is dropped and the text shows.
        QTest::newRow("unknown starred group is skipped whole")
            << rtf("{\\*\\unknown secret {\\b more}}shown") << "shown";
        QTest::newRow("unknown plain group shows its text") << rtf("{\\unknown shown}") << "shown";
        QTest::newRow("tables and metadata are not text")
            << rtf("{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
                   "{\\stylesheet{\\s1 Heading;}}{\\info{\\title T}{\\author A}}body")
            << "body";
        // Headers, footers and footnotes are left out, starred or not, as are theme data and the
        // metafile picture in \nonshppict.
        QTest::newRow("headers, footers, footnotes and theme are skipped")
            << rtf("{\\header h}{\\footerr f}a{\\footnote n}{\\*\\footnote m}"
                   "{\\*\\themedata 504b}{\\nonshppict{\\pict\\wmetafile8 0100}}b")
            << "ab";
        // \v hides text until \v0 or the end of its group.
        QTest::newRow("hidden text") << rtf("a{\\v hidden}b\\v c\\v0 d") << "abd";
        // A field shows only its \fldrslt; the \fldinst instruction, starred or not, never becomes
        // text.
        QTest::newRow("field shows its result, never its instruction")
            << rtf("{\\field{\\*\\fldinst {HYPERLINK \"http://x\"}}{\\fldrslt {link}}} "
                   "{\\field{\\fldinst PAGE}{\\fldrslt 3}}")
            << "link 3";
        // Each \chftn mark outside a note is numbered in order, 1 then 2, while the note bodies,
        // with their own marks, are skipped.
        QTest::newRow("footnote marks numbered, their notes skipped")
            << rtf("uno{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} nota}, due{\\super\\chftn}"
                   "{\\*\\footnote{\\super\\chftn} altra}.")
            << "uno1, due2.";
        QTest::newRow("a Unicode pair shows its Unicode text once")
            << rtf("a {\\upr{\\'e8 caff\\'e8}{\\*\\ud{\\u232 e caff\\u232 e}}} b")
            << QString::fromUtf8("a è caffè b");
        // A list label that is only a tab is dropped; a label with a number keeps its number and
        // tab.
        QTest::newRow("a tab-only list label is no label")
            << rtf("{\\listtext\\tab}a\\par{\\pntext\\pard\\plain \\tab }b\\par"
                   "{\\listtext\\f0 1.\\tab}c")
            << "a\nb\n1.\tc";
        QTest::newRow("list labels as they stand")
            << rtf("{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                   "{\\listtext\\f1 \\'b7\\tab}a\\par{\\pntext 2.\\tab}b"
                   "{\\*\\pn\\pnlvlbody{\\pntxta .}}")
            << QString::fromUtf8("•\ta\n2.\tb");
        // The four bytes after \bin4 and the three after \bin3 are data, braces included, so they
        // neither show as text nor open or close a group.
        QTest::newRow("bin data is never text")
            << rtf("a\\bin4 {}\\}b{\\*\\x \\bin3 }}}}c") << "abc";
        // Nothing after the root group's closing brace is read.
        QTest::newRow("nothing after the root group") << QByteArray("{\\rtf1 a}b{c}") << "a";
        // An extra closing brace inside the text does not end it; what follows is still read.
        QTest::newRow("text after an extra closing brace")
            << QByteArray("{\\rtf1 {\\b a}} b\\par c}") << "a b\nc";
        // Input that does not start as RTF is shown as UTF-8 plain text.
        QTest::newRow("not RTF is shown as plain text")
            << QByteArray("plain text, perch\xC3\xA9") << QString::fromUtf8("plain text, perché");
        QTest::newRow("empty input") << QByteArray() << QString();
    }

    void plainText() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QTextDocument doc;
        RtfReader::read(input, &doc);
        QCOMPARE(text(doc), expected);
    }

    // read clears the document first, so the old text must not remain beside the new.
    void readReplacesTheContent() {
        QTextDocument doc;
        doc.setPlainText("old");
        RtfReader::read(rtf("new"), &doc);
        QCOMPARE(text(doc), QString("new"));
    }

    void characterFormats_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("color"); // empty: the automatic colour

        // Colour table: entry 0 empty (the automatic colour), 1 red, 2 blue.
        const QByteArray colors = "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
        QTest::newRow("bold run") << rtf("a \\b bold\\b0  c") << "bold" << true << false << false
                                  << 16 << "";
        QTest::newRow("after bold is off")
            << rtf("a \\b bold\\b0  c") << "c" << false << false << false << 16 << "";
        QTest::newRow("group ends bold")
            << rtf("{\\b x}yy") << "yy" << false << false << false << 16 << "";
        // \fs36 is 18 points, 24 pixels; closing the inner group returns to italic alone at the
        // default 16.
        QTest::newRow("nested groups")
            << rtf("{\\i{\\b\\fs36 both}only}") << "both" << true << true << false << 24 << "";
        QTest::newRow("outer group restored")
            << rtf("{\\i{\\b\\fs36 both}only}") << "only" << false << true << false << 16 << "";
        // \plain resets every character property to its default, size included.
        QTest::newRow("plain resets")
            << rtf("\\b\\i\\ul\\fs40 x\\plain yy") << "yy" << false << false << false << 16 << "";
        QTest::newRow("underline until ulnone")
            << rtf("\\ul u1\\ulnone u2") << "u1" << false << false << true << 16 << "";
        QTest::newRow("ulnone") << rtf("\\ul u1\\ulnone u2") << "u2" << false << false << false
                                << 16 << "";
        QTest::newRow("underline colour is not underline")
            << rtf("\\ulc1 x") << "x" << false << false << false << 16 << "";
        // \fs20 is 10 points, 13.33 pixels, rounded to 13.
        QTest::newRow("font size in half points")
            << rtf("\\fs20 small") << "small" << false << false << false << 13 << "";
        QTest::newRow("colour from the table") << rtf(colors + "\\cf1 red\\cf2 blue") << "red"
                                               << false << false << false << 16 << "#ff0000";
        QTest::newRow("second colour") << rtf(colors + "\\cf1 red\\cf2 blue") << "blue" << false
                                       << false << false << 16 << "#0000ff";
        // \cf0 and an index past the table both set no foreground, which the test reads as the
        // automatic colour.
        QTest::newRow("entry 0 is automatic")
            << rtf(colors + "\\cf1 red\\cf0 auto") << "auto" << false << false << false << 16 << "";
        QTest::newRow("index past the table is automatic")
            << rtf(colors + "\\cf9 none") << "none" << false << false << false << 16 << "";
    }

    void characterFormats() {
        QFETCH(QByteArray, input);
        QFETCH(QString, word);
        QTextDocument doc;
        RtfReader::read(input, &doc);
        const QTextCharFormat f = formatAt(doc, word);
        // Checked after formatAt because a missing word would give a blank format; the message
        // prints the text read, to show why.
        QVERIFY2(!doc.find(word).isNull(), qPrintable(text(doc)));
        QTEST(f.fontWeight() >= QFont::Bold, "bold");
        QTEST(f.fontItalic(), "italic");
        QTEST(f.fontUnderline(), "underline");
        QTEST(f.font().pixelSize(), "pixels");
        // A colour is only compared when the format sets a foreground; an unset one stands for the
        // automatic colour.
        QTEST(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name()
                                                          : QString(),
              "color");
    }

    // At scale 2 the default 16 pixels become 32 and \fs36's 24 become 48. The family comes from
    // the font table, with \deff0 choosing f0 for the text before any \f.
    void fontFamilyAndSizeScale() {
        QTextDocument doc;
        RtfReader::read(rtf("{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
                            "\\deff0 serif \\f1\\fs36 sans"),
                        &doc, 2.0);
        QCOMPARE(formatAt(doc, "serif").fontFamilies().toStringList(),
                 QStringList{"Times New Roman"});
        QCOMPARE(formatAt(doc, "serif").font().pixelSize(), 32);
        QCOMPARE(formatAt(doc, "sans").fontFamilies().toStringList(), QStringList{"Arial"});
        QCOMPARE(formatAt(doc, "sans").font().pixelSize(), 48);
    }

    void paragraphFormats_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("indent");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");

        const int left = Qt::AlignLeft;
        QTest::newRow("centred") << rtf("\\qc a") << 0 << int(Qt::AlignHCenter) << 0.0 << 0.0 << 0.0
                                 << 0.0 << 0.0;
        QTest::newRow("right") << rtf("\\qr a") << 0 << int(Qt::AlignRight) << 0.0 << 0.0 << 0.0
                               << 0.0 << 0.0;
        QTest::newRow("justified")
            << rtf("\\qj a") << 0 << int(Qt::AlignJustify) << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // Paragraph properties carry over \par until \pard resets them, so block 1 is still
        // centred and block 2 is left-aligned.
        QTest::newRow("properties carry over a paragraph mark")
            << rtf("\\qc a\\par b\\par\\pard c") << 1 << int(Qt::AlignHCenter) << 0.0 << 0.0 << 0.0
            << 0.0 << 0.0;
        QTest::newRow("pard resets them")
            << rtf("\\qc a\\par b\\par\\pard c") << 2 << left << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // The properties in force at the \par mark apply to the paragraph it ends, even when set
        // after that paragraph's text.
        QTest::newRow("the properties at the mark apply")
            << rtf("a\\qr\\par b") << 0 << int(Qt::AlignRight) << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // Twips to pixels at 96 dpi divide by 15: 720 gives 48, 300 gives 20 and -360 gives -24.
        QTest::newRow("indents in pixels at 96 dpi")
            << rtf("\\li720\\ri300\\fi-360 a") << 0 << left << 48.0 << 20.0 << -24.0 << 0.0 << 0.0;
        // A first line may not hang left of the page: with no left indent, the -720 first-line
        // indent becomes 0.
        QTest::newRow("a hanging line stays on the page")
            << rtf("\\li0\\fi-720 a") << 0 << left << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("spacing") << rtf("\\sb240\\sa120 a") << 0 << left << 0.0 << 0.0 << 0.0
                                 << 16.0 << 8.0;
        QTest::newRow("group restores paragraph properties")
            << rtf("{\\qc\\li720 a\\par}b") << 1 << left << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // Each value is clamped to 31680 twips, 2112 pixels, either way; the first line then hangs
        // back exactly to the page edge, since 2112 - 2112 = 0.
        QTest::newRow("huge numbers are clamped") << rtf("\\li99999999999\\fi-99999999999 a") << 0
                                                  << left << 2112.0 << 0.0 << -2112.0 << 0.0 << 0.0;
    }

    void paragraphFormats() {
        QFETCH(QByteArray, input);
        QFETCH(int, block);
        QTextDocument doc;
        RtfReader::read(input, &doc);
        const QTextBlockFormat f = doc.findBlockByNumber(block).blockFormat();
        // The mask keeps the horizontal part of the alignment, the only part these cases set.
        QTEST(int(f.alignment() & Qt::AlignHorizontal_Mask), "alignment");
        QTEST(f.leftMargin(), "left");
        QTEST(f.rightMargin(), "right");
        QTEST(f.textIndent(), "indent");
        QTEST(f.topMargin(), "before");
        QTEST(f.bottomMargin(), "after");
    }

    void tables_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("rows"); // cells joined by '|'
        QTest::addColumn<QString>("after");

        QTest::newRow("two by two")
            << rtf("before\\par\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row"
                   "\\trowd\\cellx2000\\cellx4000\\pard\\intbl c\\cell d\\cell\\row\\pard after")
            << QStringList{"a|b", "c|d"} << "after";
        // The row definition repeated before \row, inside a group, must not start a second row.
        QTest::newRow("row definition repeated after the cells")
            << rtf("\\trowd\\cellx1000\\cellx2000\\pard\\intbl {x\\cell}{y\\cell}"
                   "\\pard\\intbl{\\trowd\\cellx1000\\cellx2000\\row}\\pard z")
            << QStringList{"x|y"} << "z";
        // Three cells are defined: an empty one, one holding two paragraphs, and an empty last
        // one.
        QTest::newRow("empty cells and a paragraph inside a cell")
            << rtf("\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl \\cell p\\par q\\cell\\cell"
                   "\\row\\pard end")
            << QStringList{"|p\nq|"} << "end";
        // A row with more \cell marks than \cellx definitions gets a column for each mark.
        QTest::newRow("more cells than defined")
            << rtf("\\trowd\\cellx1000\\intbl a\\cell b\\cell c\\cell\\row\\pard e")
            << QStringList{"a|b|c"} << "e";
        QTest::newRow("cell formatting kept")
            << rtf("\\trowd\\cellx1000\\pard\\intbl\\qc{\\b x}\\cell\\row\\pard y")
            << QStringList{"x"} << "y";
    }

    void tables() {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, rows);
        QFETCH(QString, after);
        QTextDocument doc;
        RtfReader::read(input, &doc);
        // Finds the first table among the root frame's child frames.
        QTextTable* table = nullptr;
        for (QTextFrame* frame : doc.rootFrame()->childFrames())
            if ((table = qobject_cast<QTextTable*>(frame)))
                break;
        QVERIFY(table);
        QStringList got;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                QTextCursor cursor = table->cellAt(r, c).firstCursorPosition();
                // Selecting from a cell's first position to its last gives its text, with
                // paragraphs joined by U+2029; these are turned into newlines to compare.
                cursor.setPosition(table->cellAt(r, c).lastCursorPosition().position(),
                                   QTextCursor::KeepAnchor);
                cells << cursor.selectedText().replace(QChar::ParagraphSeparator, '\n');
            }
            got << cells.join('|');
        }
        QCOMPARE(got, rows);
        // After the table, a paragraph outside it must hold the text after the last \pard.
        QCOMPARE(doc.lastBlock().text(), after);
        QVERIFY(!QTextCursor(doc.lastBlock()).currentTable());
    }

    void cellFormatting() {
        QTextDocument doc;
        RtfReader::read(rtf("\\trowd\\cellx1000\\pard\\intbl\\qc{\\b x}\\cell\\row\\pard y"), &doc);
        const QTextCursor x = doc.find("x");
        QVERIFY(x.currentTable());
        QCOMPARE(x.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(formatAt(doc, "x").fontWeight() >= QFont::Bold);
    }

    void pictures_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");

        const QByteArray png = pngBytes(40, 20);
        const QByteArray hex = png.toHex();
        QByteArray wrapped; // as writers break it, 128 digits a line
        for (int i = 0; i < hex.size(); i += 128)
            wrapped += hex.mid(i, 128) + "\r\n";
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QImage(30, 30, QImage::Format_RGB32).save(&buffer, "JPEG");
        }

        // Goal sizes in twips decide the size shown: 900 × 450 twips are 60 × 30 pixels, whatever
        // the image's own 40 × 20.
        QTest::newRow("hex png with its goal size in twips")
            << rtf("a{\\pict\\pngblip\\picw40\\pich20\\picwgoal900\\pichgoal450\n" + wrapped + "}b")
            << 1 << 60.0 << 30.0;
        // \bin takes the raw PNG bytes, as many as its number, after one delimiting space.
        QTest::newRow("binary png") << rtf("{\\pict\\pngblip\\picwgoal600\\pichgoal300\\bin" +
                                           QByteArray::number(png.size()) + " " + png + "}")
                                    << 1 << 40.0 << 20.0;
        // With no goal size the image's own 40 × 20 is used, then scaled by \picscalex 50% and
        // \picscaley 200% to 20 × 40.
        QTest::newRow("natural size and scaling")
            << rtf("{\\pict\\pngblip\\picscalex50\\picscaley200 " + hex + "}") << 1 << 20.0 << 40.0;
        QTest::newRow("jpeg") << rtf("{\\pict\\jpegblip " + jpeg.toHex() + "}") << 1 << 30.0
                              << 30.0;
        // Of Word's pair, only the \shppict copy is shown; the \nonshppict metafile is skipped,
        // and the picture's properties and blip id are not read as pixels.
        QTest::newRow("Word's pair: shown copy and metafile fallback")
            << rtf("{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn a}{\\sv 1}}}\\pngblip"
                   "{\\*\\blipuid 0011}" +
                   hex + "}}{\\nonshppict{\\pict\\wmetafile8 0100090000}}")
            << 1 << 40.0 << 20.0;
        // Metafiles give no picture, even when the digits inside them are valid PNG data.
        QTest::newRow("metafiles are not shown")
            << rtf("{\\pict\\wmetafile8 " + hex + "}") << 0 << 0.0 << 0.0;
        // Digits that do not decode leave no image at all.
        QTest::newRow("damaged data") << rtf("{\\pict\\pngblip 89504e47zz00}") << 0 << 0.0 << 0.0;
    }

    void pictures() {
        QFETCH(QByteArray, input);
        QFETCH(int, count);
        QTextDocument doc;
        RtfReader::read(input, &doc);
        const QList<Image> found = images(doc);
        QCOMPARE(found.size(), count);
        if (count == 0)
            return;
        QTEST(found.first().width, "width");
        QTEST(found.first().height, "height");
        // The pixels are stored as a document image resource, under the name the image format
        // points to.
        const QVariant resource = doc.resource(QTextDocument::ImageResource, found.first().name);
        QVERIFY(!resource.value<QImage>().isNull());
    }

    void hyperlinks() {
        QTextDocument doc;
        RtfReader::read(rtf("see {\\field{\\*\\fldinst {\\rtlch HYPERLINK }{\"https://ex\\u97"
                            "?mple.org/\" }}{\\fldrslt {\\ul site}}} end"),
                        &doc);
        QCOMPARE(text(doc), QString("see site end"));
        QCOMPARE(formatAt(doc, "site").anchorHref(), QString("https://example.org/"));
        QVERIFY(formatAt(doc, "site").isAnchor());
        QVERIFY(!formatAt(doc, "end").isAnchor());
    }

    // Damaged input must not crash or hang, and keeps the text before the damage.
    void malformed_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("prefix");

        // Each case keeps the text before the damage; what follows it may differ.
        QTest::newRow("truncated in a word")
            << QByteArray("{\\rtf1 kept\\par more\\pa") << "kept\nmore";
        QTest::newRow("truncated in a group") << QByteArray("{\\rtf1 kept{\\b bold") << "keptbold";
        QTest::newRow("truncated escape") << QByteArray("{\\rtf1 kept\\'") << "kept";
        QTest::newRow("truncated unicode") << QByteArray("{\\rtf1 kept\\u") << "kept";
        QTest::newRow("bad hex escape") << QByteArray("{\\rtf1 kept\\'zzx}") << "keptzzx";
        QTest::newRow("unbalanced closing braces") << QByteArray("{\\rtf1 kept}}}}}") << "kept";
        QTest::newRow("unbalanced opening braces") << QByteArray("{\\rtf1 kept{{{{{") << "kept";
        // A \bin count past the end of the input takes what is left and stops.
        QTest::newRow("bin longer than the file")
            << QByteArray("{\\rtf1 kept\\bin999999999 abc") << "kept";
        // A negative \bin count reads no binary data, so the x after it stays text.
        QTest::newRow("negative bin") << QByteArray("{\\rtf1 kept\\bin-5 x}") << "keptx";
        // Numbers far past the int range must not wrap around into sizes, colours, fonts or code
        // points.
        QTest::newRow("huge numbers")
            << QByteArray("{\\rtf1 kept\\fs99999999999999999999\\cf99999999999\\f-99999999999"
                          "\\u99999999999 \\uc99999999\\sl-9999999999 x}")
            << "kept";
        // 200000 nested groups, far deeper than the depth the reader goes into.
        QTest::newRow("deep nesting") << QByteArray("{\\rtf1 kept" + QByteArray(200000, '{') + "x" +
                                                    QByteArray(200000, '}') + "after}")
                                      << "kept";
        QTest::newRow("truncated picture")
            << QByteArray("{\\rtf1 kept{\\pict\\pngblip 89504e") << "kept";
        QTest::newRow("picture in a picture")
            << QByteArray("{\\rtf1 kept{\\pict\\pngblip{\\pict\\pngblip 00}00}x}") << "keptx";
        QTest::newRow("star at the end") << QByteArray("{\\rtf1 kept\\*") << "kept";
        QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 kept\\") << "kept";
        QTest::newRow("cells outside a row")
            << QByteArray("{\\rtf1 kept\\cell\\row\\cell x}") << "kept";
        // 300 cells in one row, then 3000 rows, all after \intbl but with no \trowd.
        QTest::newRow("many rows and cells")
            << QByteArray("{\\rtf1 kept\\par\\intbl" + QByteArray("a\\cell ").repeated(300) +
                          QByteArray("b\\cell\\row ").repeated(3000) + "}")
            << "kept";
        // 5000 hyperlink fields, each showing y after the kept text.
        QTest::newRow("many fields") << QByteArray("{\\rtf1 kept" +
                                                   QByteArray("{\\field{\\*\\fldinst HYPERLINK "
                                                              "\"x\"}{\\fldrslt y}}")
                                                       .repeated(5000) +
                                                   "}")
                                     << "kepty";
        QTest::newRow("huge font and colour tables")
            << QByteArray("{\\rtf1{\\fonttbl" + QByteArray("{\\f1 Arial;}").repeated(20000) +
                          "}{\\colortbl" + QByteArray(";").repeated(20000) + "}kept}")
            << "kept";
        // The explicit length 13 keeps the NUL byte in the array; the NUL is dropped from the
        // text.
        QTest::newRow("NUL bytes") << QByteArray("{\\rtf1 ke\0pt}", 13) << "kept";
    }

    void malformed() {
        QFETCH(QByteArray, input);
        QFETCH(QString, prefix);
        QTextDocument doc;
        RtfReader::read(input, &doc);
        // Laying out at a fixed width tests the layout as well as the reader; a positive height
        // shows that the layout finished.
        doc.setTextWidth(400);
        QVERIFY(doc.size().height() > 0);
        QVERIFY2(text(doc).startsWith(prefix), qPrintable(text(doc).left(80)));
    }

    // Whatever the reader leaves out, or reads against the file's own structure, it tells.
    void whatWasLeftOutIsTold_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("told");

        // 300 nested levels with text at the bottom, past the depth the reader goes into.
        const QByteArray deep = QByteArray(300, '{') + "x" + QByteArray(300, '}');
        QTest::newRow("whole text") << rtf("a\\par b") << "a\nb"
                                    << "";
        // Each deep run that holds text counts once, so two runs give "2 deep".
        QTest::newRow("text nested past the depth cap") << rtf("a" + deep + "b" + deep) << "ab"
                                                        << "2 deep";
        // Deep braces with no text between them lose nothing, so nothing is told.
        QTest::newRow("nothing but braces nested past the cap")
            << rtf("a" + QByteArray(300, '{') + QByteArray(300, '}') + "b") << "ab"
            << "";
        // Deep text inside a group that is skipped anyway is not told as lost.
        QTest::newRow("deep text in a skipped group")
            << rtf("a{\\*\\comment " + deep + "}b") << "ab"
            << "";
        QTest::newRow("text after an extra closing brace")
            << QByteArray("{\\rtf1 {\\b a}} b}") << "a b"
            << "extra brace";
        // Extra closing braces with nothing between them, and only blanks, line ends or NULs after
        // the root group, lose nothing and are not told.
        QTest::newRow("extra closing braces with nothing between")
            << QByteArray("{\\rtf1 a}}}\r\n") << "a"
            << "";
        QTest::newRow("text after the end") << QByteArray("{\\rtf1 a}b{c}") << "a"
                                            << "after the end";
        QTest::newRow("blanks after the end") << QByteArray("{\\rtf1 a}\r\n \0\0", 13) << "a"
                                              << "";

        const QByteArray rgba8 = pngBytes(3000, 3000, QImage::Format_RGBA8888).toHex();
        const QByteArray rgba16 = pngBytes(3000, 3000, QImage::Format_RGBA64).toHex();
        const QByteArray small = "\\picwgoal1500\\pichgoal1500 ";
        // Both pictures are shown at 100 × 100 pixels (1500 twips). The 8-bit one is kept, as the
        // replacement character between a and b shows; the 16-bit one, counted at twice the 8-bit
        // cost, is left out as picture 2.
        QTest::newRow("16-bit RGBA costs twice the 8-bit one")
            << rtf("a{\\pict\\pngblip" + small + rgba8 + "}b{\\pict\\pngblip" + small + rgba16 +
                   "}c")
            << "a" + QString(QChar::ObjectReplacementCharacter) + "bc"
            << "picture 2 3000x3000";
        // A single 4100 × 4100 picture is left out even with nothing else in the document.
        QTest::newRow("a picture larger than one may be")
            << rtf("a{\\pict\\pngblip" + small + pngBytes(4100, 4100).toHex() + "}b") << "ab"
            << "picture 1 4100x4100";
    }

    void whatWasLeftOutIsTold() {
        QFETCH(QByteArray, input);
        QTextDocument doc;
        const RtfReader::Outcome outcome = RtfReader::read(input, &doc);
        QTEST(text(doc), "shown");
        QTEST(leftOut(outcome), "told");
        QFETCH(QString, told);
        // whole() holds exactly when there is nothing to tell.
        QCOMPARE(outcome.whole(), told.isEmpty());
    }

    // A 50000-letter paragraph, followed by 3001 short formatted runs, is split into several
    // blocks, keeping every character in order.
    void hugeParagraphIsSplitKeepingItsText() {
        QTextDocument doc;
        RtfReader::read(
            rtf(QByteArray(50000, 'a') + "{\\b b}" + QByteArray("{\\i c}").repeated(3000)), &doc);
        QVERIFY(doc.blockCount() > 1);
        const QString all = text(doc).remove('\n');
        QCOMPARE(all, QString(50000, 'a') + "b" + QString(3000, 'c'));
    }

    // Texts too large to lay out are cut: what fits is kept, and the outcome says so.
    void oversizedTextsAreCut_data() {
        QTest::addColumn<QByteArray>("input");

        // Each case would lay out far too tall or too long at scale 4; the text must start with
        // its x and be cut before its end.
        QTest::newRow("huge font, many lines")
            << rtf("\\fs3276 x" + QByteArray("\\line x").repeated(3500));
        QTest::newRow("huge spacing, many paragraphs")
            << rtf("\\sb31680\\sa31680 " + QByteArray("x\\par ").repeated(4000));
        QTest::newRow("5 MB of paragraphs")
            << rtf("x" + QByteArray("\\par").repeated(5 * 1024 * 1024 / 4));
        // Two million characters in one paragraph.
        QTest::newRow("2 MB of text") << rtf(QByteArray(2 * 1024 * 1024, 'x'));
        // A 31680-twip left indent leaves little width for 200000 letters.
        QTest::newRow("a column narrower than a letter")
            << rtf("\\li31680 " + QByteArray(200000, 'x'));
        QTest::newRow("tabs to a stop past the line's end")
            << rtf("\\tx31680 x" + QByteArray("\\tab x").repeated(200000));
        QTest::newRow("a table column narrower than a letter")
            << rtf("x\\par\\trowd\\cellx15\\cellx9000\\pard\\intbl " + QByteArray(400000, 'x') +
                   "\\cell\\cell\\row");
        QTest::newRow("many table rows")
            << rtf("x\\par" + QByteArray("\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell "
                                         "b\\cell\\row ")
                                  .repeated(20000));
        // Over 9 MB of input, even when the bulk is a skipped comment, makes the reader stop
        // before the y that follows.
        QTest::newRow("a file larger than a lesson text may be")
            << rtf("x{\\*\\comment " + QByteArray(9 * 1024 * 1024, 'a') + "}y");
    }

    void oversizedTextsAreCut() {
        QFETCH(QByteArray, input);
        QTextDocument doc;
        // Read at scale 4, as for a 4K screen.
        const RtfReader::Outcome outcome = RtfReader::read(input, &doc, 4.0);
        // Besides the cut, the limits are 5000 blocks and 500000 characters; the y, which only the
        // last case has, must not be reached.
        QVERIFY(!outcome.complete);
        QVERIFY(text(doc).startsWith('x'));
        QVERIFY(!text(doc).contains('y'));
        QVERIFY2(doc.blockCount() <= 5000, qPrintable(QString::number(doc.blockCount())));
        QVERIFY(doc.characterCount() <= 500000);
        // Laid out as the lesson box shows it at 4K: far below the height Qt's layout stalls at.
        doc.setTextWidth(1500);
        QVERIFY2(doc.size().height() < 2e6, qPrintable(QString::number(doc.size().height())));
    }

    // A picture keeps the pixels it is shown at, however large its file: a large one shown small
    // is decoded small. Decoding still reads through every pixel of the file, so a document
    // holds no more than four of the largest.
    void picturesAreDecodedAtTheSizeShown() {
        const QByteArray hex = pngBytes(4096, 4096).toHex();
        // 2835 twips, about 5 cm, are 189 pixels, or 378 at scale 2, the size each kept picture is
        // decoded to.
        const QByteArray picture = "{\\pict\\pngblip\\picwgoal2835\\pichgoal2835 " + hex + "}";
        QTextDocument doc;
        const RtfReader::Outcome outcome = RtfReader::read(rtf(picture.repeated(10)), &doc, 2.0);
        QVERIFY(outcome.complete);
        // Ten pictures, four kept and six left out, and the text itself is still complete.
        QCOMPARE(outcome.picturesLeftOut.size(), 6);
        const QList<Image> found = images(doc);
        QCOMPARE(found.size(), 4);
        for (const Image& image : found) {
            QCOMPARE(image.width, 378.0); // 5 cm at scale 2
            const QVariant resource = doc.resource(QTextDocument::ImageResource, image.name);
            QCOMPARE(resource.value<QImage>().size(), QSize(378, 378));
        }
    }

    void picturesPastTheBudgetAreLeftOut() {
        // Shown at their natural size, two of these decode to more pixels than a text may hold.
        const QByteArray picture = "{\\pict\\pngblip " + pngBytes(3000, 3000).toHex() + "}";
        // At its natural 3000 × 3000 the first picture fits and leaves its replacement character
        // between a and b; the second is told as picture 2 and leaves nothing.
        QTextDocument doc;
        const RtfReader::Outcome outcome =
            RtfReader::read(rtf("a" + picture + "b" + picture + "c"), &doc);
        QCOMPARE(leftOut(outcome), "picture 2 3000x3000");
        QVERIFY(outcome.complete);
        QCOMPARE(images(doc).size(), 1);
        QCOMPARE(text(doc), "a" + QString(QChar::ObjectReplacementCharacter) + "bc");
    }

    void samples_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("lines"); // expected text lines, in order
        QTest::addColumn<QString>("boldWord");
        QTest::addColumn<int>("tables");
        QTest::addColumn<int>("pictures");

        // Files from three word processors. Each expects its lines in order, with table cells one
        // per line, plus a bold word and counts of tables and pictures.
        QTest::newRow("LibreOffice Writer")
            << "libreoffice-writer.rtf"
            << QStringList{QString::fromUtf8("Il lavoro e l’economia"),
                           QString::fromUtf8("Chi lavora produce beni e servizi. Perché il "
                                             "lavoro è importante? Perché ci dà un reddito."),
                           "La popolazione attiva comprende:",
                           QString::fromUtf8("•\tgli occupati;"),
                           QString::fromUtf8("•\ti disoccupati che cercano lavoro."),
                           "Settore",
                           "Esempio",
                           "Primario",
                           "Agricoltura",
                           "",
                           "Attenzione: studenti e pensionati non fanno parte della popolazione "
                           "attiva. Vedi il sito ISTAT."}
            << "servizi" << 1 << 0;
        // The Word sample's picture shows as the object replacement character at the start of its
        // last line.
        QTest::newRow("Word")
            << "word.rtf"
            << QStringList{"Il mercato",
                           QString::fromUtf8("Nel mercato si incontrano chi vende e chi compra. "
                                             "Il prezzo di un bene costa 5 € – oppure di più."),
                           QString::fromUtf8("•\tla domanda"),
                           QString::fromUtf8("•\tl’offerta"),
                           "Prezzo",
                           QString::fromUtf8("Quantità"),
                           "alto",
                           "bassa",
                           QString(QChar::ObjectReplacementCharacter) + " Fonte: sito ISTAT"}
            << "mercato si" << 1 << 1;
        QTest::newRow("WordPad")
            << "wordpad.rtf"
            << QStringList{"La moneta",
                           QString::fromUtf8("La moneta serve per comprare e vendere. Un caffè "
                                             "costa 1 €."),
                           QString::fromUtf8("•\tle monete"),
                           QString::fromUtf8("•\tle banconote"),
                           "Firma del docente",
                           QString::fromUtf8("Il “baratto”\u00A0— lo scambio di merci – viene "
                                             "prima della moneta.")}
            << "La moneta" << 0 << 0;
    }

    void samples() {
        QFETCH(QString, file);
        QFETCH(QStringList, lines);
        QFETCH(QString, boldWord);
        QTextDocument doc;
        // The samples are read from the test data folder set at build time.
        RtfReader::read(readFile(QStringLiteral(ZANTORIA_TEST_DATA "/rtf/") + file), &doc);
        QCOMPARE(text(doc).split('\n'), lines);
        QVERIFY(formatAt(doc, boldWord).fontWeight() >= QFont::Bold);

        int tables = 0;
        for (QTextFrame* frame : doc.rootFrame()->childFrames())
            tables += qobject_cast<QTextTable*>(frame) != nullptr;
        QTEST(tables, "tables");
        QTEST(int(images(doc).size()), "pictures");

        // Lists keep their hanging indent.
        const QTextBlockFormat item = doc.find(QString::fromUtf8("•")).blockFormat();
        // A list item has a 720-twip left indent and a -360 first line, and its first tab stop at
        // 24 pixels, so the label's tab ends where the text starts.
        QCOMPARE(item.leftMargin(), 48.0);
        QCOMPARE(item.textIndent(), -24.0);
        QCOMPARE(item.tabPositions().value(0).position, 24.0); // the label's tab reaches the text
    }

    void sampleDetails() {
        QTextDocument word;
        RtfReader::read(readFile(QStringLiteral(ZANTORIA_TEST_DATA "/rtf/word.rtf")), &word);
        QCOMPARE(word.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        // Word's link keeps its address and its text colour (5, 99, 193).
        QCOMPARE(formatAt(word, "sito").anchorHref(), QString("https://www.istat.it/"));
        QCOMPARE(formatAt(word, "sito").foreground().color(), QColor(5, 99, 193));
        const QList<Image> pictures = images(word);
        QCOMPARE(pictures.first().width, 40.0);
        QCOMPARE(pictures.first().height, 20.0);

        QTextDocument wordpad;
        RtfReader::read(readFile(QStringLiteral(ZANTORIA_TEST_DATA "/rtf/wordpad.rtf")), &wordpad);
        // WordPad's colour, italic and underline come through on single words.
        QCOMPARE(formatAt(wordpad, "vendere").foreground().color(), QColor(255, 0, 0));
        QVERIFY(formatAt(wordpad, "comprare").fontItalic());
        QVERIFY(formatAt(wordpad, "Firma").fontUnderline());
        QCOMPARE(formatAt(wordpad, "Firma").font().pixelSize(), 15); // \fs22
    }

    // The fuzzer's corpus, minimised to the fewest short inputs that reach what it reached, and
    // every input that once broke the reader: each reads and lays out.
    void fuzzerCorpus_data() {
        QTest::addColumn<QString>("path");
        // Each file in the folder is a row; an empty folder fails at once instead of passing with
        // no rows.
        const QDir dir(QStringLiteral(ZANTORIA_TEST_DATA "/rtf-fuzz"));
        const QStringList names = dir.entryList(QDir::Files);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }

    void fuzzerCorpus() {
        QFETCH(QString, path);
        const QByteArray input = readFile(path);
        QTextDocument doc;
        // Read at scale 1.5 and laid out at 600 pixels; a positive width shows that the layout
        // finished.
        RtfReader::read(input, &doc, 1.5);
        doc.setTextWidth(600);
        QVERIFY(doc.size().width() > 0);
    }
};

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
