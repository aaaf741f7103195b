/*
 * Checks RichTextView, a read-only named text box that loads RTF and scales it with its own font.
 * At 16 pixels the text is as designed; at 32 every size doubles, indents included, when only the
 * font is changed. A paragraph margin given in twips is added to every block, and to tables, and
 * is kept through reloading and rescaling. Whatever the RTF reader leaves out is told in an
 * Italian sentence, appended as the text's last paragraph.
 */
#include "app/RichTextView.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// A title in \fs36, an item indented 720 twips with a hanging first line, a one-cell table, and a
// last paragraph "fine".
const QByteArray Sample = "{\\rtf1\\ansi {\\fs36 Titolo}\\par\\li720\\fi-360 voce\\par\\pard "
                          "\\trowd\\cellx2000\\pard\\intbl cella\\cell\\row\\pard fine\\par}";

// QTextCursor::charFormat gives the format of the character before the cursor, so the cursor moves
// one past the word's start to read its first letter.
int pixelsOf(const QTextDocument* doc, const QString& word) {
    QTextCursor c = doc->find(word);
    c.setPosition(c.selectionStart() + 1);
    return c.charFormat().font().pixelSize();
}

} // namespace

class TestRichTextView : public QObject {
    Q_OBJECT

private slots:
    void readOnlyAndNamed() {
        RichTextView view("RichTextBox1");
        QCOMPARE(view.objectName(), QString("RichTextBox1"));
        QVERIFY(view.isReadOnly());
        QVERIFY(!view.openLinks());
    }

    // The text follows the widget's font, as the screens scale it to the window.
    void textScalesWithTheWidgetFont() {
        RichTextView view("v");
        QFont font = view.font();
        font.setPixelSize(16);
        view.setFont(font);
        view.loadRtf(Sample);
        // At 16 pixels the scale is one: \fs36 is 18 points, which is 24 pixels at 96 dpi, and
        // plain text keeps the widget's 16.
        QCOMPARE(pixelsOf(view.document(), "Titolo"), 24);
        QCOMPARE(pixelsOf(view.document(), "voce"), 16);
        const double indent = view.document()->find("voce").blockFormat().leftMargin();

        font.setPixelSize(32);
        view.setFont(font);
        QCOMPARE(pixelsOf(view.document(), "Titolo"), 48);
        QCOMPARE(pixelsOf(view.document(), "voce"), 32);
        // setFont alone rescales the text without reloading it: doubling the font doubles the
        // sizes and the item's left margin.
        QCOMPARE(view.document()->find("voce").blockFormat().leftMargin(), indent * 2);
        QCOMPARE(view.document()->defaultFont().pixelSize(), 32);
    }

    void marginAppliesToTheWholeText() {
        RichTextView view("v");
        QFont font = view.font();
        font.setPixelSize(16);
        view.setFont(font);
        view.loadRtf(Sample);
        view.setParagraphMarginTwips(150); // 10 pixels at this size
        const QTextDocument* doc = view.document();
        QCOMPARE(doc->find("Titolo").blockFormat().leftMargin(), 10.0);
        // The item's margin is its own 48 pixels (720 twips) plus the 10 added. In the table, the
        // 10 goes on the table itself and the cell's blocks keep 0, so the margin is not counted
        // twice.
        QCOMPARE(doc->find("voce").blockFormat().leftMargin(), 58.0);
        QCOMPARE(doc->find("fine").blockFormat().leftMargin(), 10.0);
        QTextTable* table = doc->find("cella").currentTable();
        QVERIFY(table);
        QCOMPARE(table->format().leftMargin(), 10.0);
        QCOMPARE(doc->find("cella").blockFormat().leftMargin(), 0.0);

        // Kept when the text is loaded again or rescaled.
        view.loadRtf(Sample);
        QCOMPARE(view.document()->find("fine").blockFormat().leftMargin(), 10.0);
        font.setPixelSize(32);
        view.setFont(font);
        // At 32 pixels the same 150 twips become 20.
        QCOMPARE(view.document()->find("fine").blockFormat().leftMargin(), 20.0);
    }

    // What the reader left out is said at the end of the text, in Italian.
    void notesWhatWasLeftOut_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("lastLine");

        // A 3000 × 3000 PNG, embedded as hex; one such picture fits in a text, but a second and a
        // third are left out, as the expected sentences say.
        QImage image(3000, 3000, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const QByteArray picture = "{\\pict\\pngblip " + png.toHex() + "}";

        QTest::newRow("whole text") << Sample << "fine";
        // Ten thousand paragraphs are more than the reader keeps, so the rest is dropped and said.
        QTest::newRow("too long")
            << "{\\rtf1 " + QByteArray("x\\par ").repeated(10000) + "}"
            << QString::fromUtf8("(Il resto del testo è stato tralasciato perché troppo lungo.)");
        QTest::newRow("a picture too large")
            << "{\\rtf1 a" + picture + picture + "b}"
            << QString::fromUtf8("(L'immagine 2 (3000 × 3000 pixel) del testo è stata tralasciata "
                                 "perché troppo grande.)");
        QTest::newRow("pictures too large")
            << "{\\rtf1 a" + picture + picture + picture + "b}"
            << QString::fromUtf8("(Le immagini 2 (3000 × 3000 pixel) e 3 (3000 × 3000 pixel) del "
                                 "testo sono state tralasciate perché troppo grandi.)");
        // 300 nested braces go past the depth the reader descends to.
        QTest::newRow("text nested too deep")
            << "{\\rtf1 a" + QByteArray(300, '{') + "x" + QByteArray(300, '}') + "b}"
            << QString::fromUtf8("(Una parte del testo è stata tralasciata perché racchiusa in "
                                 "troppe parentesi una dentro l'altra.)");
        QTest::newRow("an extra closing brace")
            << QByteArray("{\\rtf1 {a}} b}")
            << QString::fromUtf8("(Nel file c'è una parentesi graffa chiusa di troppo: il testo "
                                 "che la segue è mostrato lo stesso.)");
        QTest::newRow("text after the end")
            << QByteArray("{\\rtf1 a} b")
            << QString::fromUtf8("(Il testo scritto nel file dopo la sua fine è stato "
                                 "tralasciato.)");
    }

    void notesWhatWasLeftOut() {
        QFETCH(QByteArray, rtf);
        RichTextView view("v");
        QFont font = view.font();
        font.setPixelSize(16);
        view.setFont(font);
        // Only the last block is checked; with nothing left out it is the text's own last
        // paragraph.
        view.loadRtf(rtf);
        QTEST(view.document()->lastBlock().text(), "lastLine");
    }
};

QTEST_MAIN(TestRichTextView)
#include "tst_richtextview.moc"
