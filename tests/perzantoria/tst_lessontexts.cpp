#include "rtf/RtfReader.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Every lesson and protagonist text of the data folder, read by the program's RTF reader: the
// words its source holds, accents included, a length that fits its page, and running text that
// pupils of 11 to 14 can read (Gulpease index of at least 70 with a list read as one sentence,
// no sentence or list item over 25 words).
class TestLessonTexts : public QObject {
    Q_OBJECT

    static QString readUtf8(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll());
    }

    // Words are runs of letters and digits; an apostrophe separates them.
    static QStringList words(const QString& text) {
        static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
        QStringList found;
        for (auto it = word.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        return found;
    }

    // The source's text without its markup (headings, list marks, table rules, bold marks).
    static QString sourceText(const QString& source) {
        QString s = source;
        s.remove(QRegularExpression(QStringLiteral("^\\|[-|: ]+\\|$"),
                                    QRegularExpression::MultilineOption));
        s.remove('*');
        return s;
    }

    // The prose a pupil reads: paragraphs and list items, one per line. Headings (set larger
    // than the body, whose size carries most of the text) and table cells are not read as
    // sentences, so they are left out.
    static QString runningText(const QTextDocument& document) {
        auto pixels = [](const QTextFragment& f) {
            return f.charFormat().property(QTextFormat::FontPixelSize).toInt();
        };
        QHash<int, int> charsBySize;
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
            if (!QTextCursor(b).currentTable())
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    charsBySize[pixels(it.fragment())] += it.fragment().length();
        int body = 0;
        for (auto it = charsBySize.cbegin(); it != charsBySize.cend(); ++it)
            if (it.value() > charsBySize.value(body))
                body = it.key();
        QStringList lines;
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
            if (QTextCursor(b).currentTable())
                continue;
            bool heading = false;
            for (auto it = b.begin(); !it.atEnd(); ++it)
                heading |= pixels(it.fragment()) > body;
            if (!heading)
                lines << b.text();
        }
        return lines.join('\n');
    }

    struct Readability {
        int words = 0;
        int letters = 0;
        int sentences = 0;
        int longest = 0; // words of the longest sentence
        double gulpease() const { return 89.0 + (300.0 * sentences - 10.0 * letters) / words; }
    };

    // A sentence ends at . ! ? before a blank or the end of the line, or at the end of a line
    // that has words but no such ending (a heading, a table cell). A line ending in ; or : (a
    // list item, or the line that opens the list) runs on into the next: a reader reads the
    // whole list as one sentence. The longest sentence is still measured item by item.
    static Readability readability(const QString& text) {
        static const QRegularExpression ending(QStringLiteral("[.!?]+(?=\\s|$|[\"')\\]\u00bb])"));
        static const QRegularExpression endsLine(QStringLiteral("[.!?][\"')\\]\u00bb]*\\s*$"));
        static const QRegularExpression runsOn(QStringLiteral("[;:]\\s*$"));
        Readability r;
        bool runningOn = false;
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\n\u2029]")))) {
            const int n = int(words(line).size());
            if (n == 0)
                continue;
            r.words += n;
            for (const QChar c : line)
                r.letters += c.isLetter() ? 1 : 0;
            int from = 0;
            for (auto it = ending.globalMatch(line); it.hasNext();) {
                const auto m = it.next();
                ++r.sentences;
                r.longest = std::max(r.longest,
                                     int(words(line.mid(from, m.capturedStart() - from)).size()));
                from = m.capturedEnd();
            }
            const int rest = int(words(line.mid(from)).size());
            r.longest = std::max(r.longest, rest);
            runningOn = runsOn.match(line).hasMatch();
            if (!runningOn && !endsLine.match(line).hasMatch())
                ++r.sentences;
        }
        if (runningOn)
            ++r.sentences;
        return r;
    }

private slots:
    void texts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minWords");
        QTest::addColumn<int>("maxWords");
        const char* lessons[] = {
            "a-zantoria",      "a-settori",       "attivitàprimario", "attivitàindustriali",
            "attivitàservizi", "a-distribuzione", "a-produttività",   "a-benessere",
            "a-indicatori",    "agricoltura1",    "agricoltura2",     "agricoltura3",
            "agricoltura4",    "a-industria1",    "a-industria2",     "a-industria3",
            "a-servizi1",      "a-bilance",       "a-sommersa"};
        for (const char* name : lessons)
            QTest::newRow(name) << QString::fromUtf8(name) << 250 << 600;
        const char* protagonists[] = {"a-imprenditore", "a-materiali",  "a-dipendenti",
                                      "a-merce",        "a-mercato",    "a-finanza",
                                      "a-stato",        "a-consumatori"};
        for (const char* name : protagonists)
            QTest::newRow(name) << QString::fromUtf8(name) << 150 << 350;
    }

    void texts() {
        QFETCH(QString, name);
        QFETCH(int, minWords);
        QFETCH(int, maxWords);
        QFile file(QStringLiteral(ZANTORIA_SOURCE_DIR "/perzantoria/") + name + ".rtf");
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray rtf = file.readAll();
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));

        // Every lesson text fits whole, at the largest scale the screens use too.
        QTextDocument large;
        const RtfReader::Outcome outcome = RtfReader::read(rtf, &large, 4.0);
        QVERIFY(outcome.whole());

        QTextDocument document;
        RtfReader::read(rtf, &document);
        const QString plain = document.toPlainText();

        // No control word, group brace or unmapped byte shows.
        QVERIFY2(!plain.contains('\\') && !plain.contains('{') && !plain.contains('}'),
                 qPrintable(plain.left(200)));
        QVERIFY(!plain.contains(QChar::ReplacementCharacter));

        // The same words as the text was written, accented letters included.
        const QString source =
            readUtf8(QStringLiteral(ZANTORIA_SOURCE_DIR "/tools/lessons/texts/") + name + ".md");
        QVERIFY(!source.isEmpty());
        const QStringList expected = words(sourceText(source));
        QCOMPARE(words(plain), expected);
        QVERIFY(plain.contains(QString::fromUtf8("è")) || plain.contains(QString::fromUtf8("à")));

        const int total = int(words(plain).size());
        QVERIFY2(total >= minWords && total <= maxWords, qPrintable(QString::number(total)));
        const Readability r = readability(runningText(document));
        QVERIFY2(r.gulpease() >= 70, qPrintable(QString::number(r.gulpease())));
        QVERIFY2(r.longest <= 25, qPrintable(QString::number(r.longest)));
    }

    void runningTextLeavesOutHeadingsAndCells() {
        // A 14-point title, a 12-point heading, a table and one paragraph with a list item.
        const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}"
                               "\\pard\\b\\fs28 Titolo grande\\b0\\par"
                               "\\pard\\b\\fs24 Un sottotitolo\\b0\\par"
                               "\\trowd\\cellx2000\\cellx4000\\pard\\intbl\\fs20 cella uno\\cell"
                               "\\pard\\intbl cella due\\cell\\row"
                               "\\pard\\fs22 Il lavoro crea ricchezza. Tutti lo sanno.\\par"
                               "\\pard\\fs22 {\\b gli occupati}, cio\\'e8 chi lavora;\\par}";
        QTextDocument document;
        RtfReader::read(rtf, &document);
        const QString running = runningText(document);
        QVERIFY2(!running.contains("Titolo") && !running.contains("sottotitolo") &&
                     !running.contains("cella"),
                 qPrintable(running));
        const Readability r = readability(running);
        QCOMPARE(r.words, 12);
        QCOMPARE(r.sentences, 3);
        QCOMPARE(r.longest, 5);
    }

    void readabilityCountsAsDocumented() {
        // 7 words, 17 letters, 2 sentences (the heading and one full stop; 1.165 is no end).
        const Readability r = readability(QStringLiteral("Il PIL\nVale 1.165 euro oggi."));
        QCOMPARE(r.words, 7);
        QCOMPARE(r.letters, 17);
        QCOMPARE(r.sentences, 2);
    }

    void listsCountAsOneSentence_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sentences");
        QTest::addColumn<int>("longest");
        QTest::newRow("items ending in ;") << QStringLiteral("uno due;\ntre;\nquattro.") << 1 << 2;
        QTest::newRow("opened by a colon")
            << QStringLiteral("Ne fanno parte:\ngli occupati;\ni disoccupati.") << 1 << 3;
        QTest::newRow("list left open at the end")
            << QStringLiteral("Frase.\nuno;\ndue;") << 2 << 1;
        QTest::newRow("items with full stops")
            << QStringLiteral("Ecco:\nIl primo.\nIl secondo.") << 2 << 2;
        QTest::newRow("a line with no ending") << QStringLiteral("Titolo\nTesto qui.") << 2 << 2;
    }

    void listsCountAsOneSentence() {
        QFETCH(QString, text);
        QFETCH(int, sentences);
        QFETCH(int, longest);
        const Readability r = readability(text);
        QCOMPARE(r.sentences, sentences);
        QCOMPARE(r.longest, longest);
    }
};

QTEST_MAIN(TestLessonTexts)
#include "tst_lessontexts.moc"
