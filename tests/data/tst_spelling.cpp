// The texts the program shows and prints, as written in its sources: no accent typed as an
// apostrophe and none of the misspellings once found there.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TestSpelling : public QObject {
    Q_OBJECT

    // Every string literal of the data tables, the rules and the screens, with its place.
    static QList<QPair<QString, QString>> literals() {
        QList<QPair<QString, QString>> out;
        static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
        for (const char* folder : {"logic/data", "logic/rules", "ui/screens"}) {
            QDirIterator it(QStringLiteral(ZANTORIA_SOURCE_DIR "/") + folder,
                            {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                if (!f.open(QIODevice::ReadOnly))
                    continue;
                int line = 0;
                for (const QByteArray& text : f.readAll().split('\n')) {
                    ++line;
                    auto m = literal.globalMatch(QString::fromUtf8(text));
                    while (m.hasNext())
                        out.append({m.next().captured(1),
                                    QStringLiteral("%1:%2").arg(it.fileName()).arg(line)});
                }
            }
        }
        return out;
    }

private slots:
    void noAccentAsApostrophe() {
        // "SOCIETA'" for "SOCIETÀ", "E'" for "È"; an elision ("DELL'ECONOMIA") is followed by a
        // letter, a word in quotes ('QUESTIONARI') opens with one, "Fa'" and "po'" are lower case.
        static const QRegularExpression apostrofo(
            QStringLiteral("(?<![\\p{L}'])\\p{Lu}*[AEIOU]'(?!\\p{L})"));
        const auto all = literals();
        QVERIFY(all.size() > 500);
        for (const auto& [text, where] : all)
            QVERIFY2(!apostrofo.match(text).hasMatch(), qPrintable(where + ": " + text));
    }

    void noKnownMisspelling() {
        const QStringList sbagliate{"mortalià",  "qutidiani", "di un stato",     "diiferenza",
                                    "atttività", "Esrcizio",  "Indiviaduazione", "Dello Sport"};
        for (const auto& [text, where] : literals())
            for (const QString& s : sbagliate)
                QVERIFY2(!text.contains(s), qPrintable(where + ": " + text));
    }

    // Wording a teacher objected to, which must not come back: in the program's texts or in
    // the lessons.
    void noOutdatedWording() {
        const QStringList vecchie{"invalidi", "floppy",     "dischetto", "500 Kb",
                                  "OECD",     "manu fatti", "AZIONI..."};
        QList<QPair<QString, QString>> all = literals();
        QDirIterator it(QStringLiteral(ZANTORIA_SOURCE_DIR "/tools/lessons/texts"),
                        {QStringLiteral("*.md")}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            all.append({QString::fromUtf8(f.readAll()), it.fileName()});
        }
        for (const auto& [text, where] : all)
            for (const QString& s : vecchie)
                QVERIFY2(!text.contains(s, Qt::CaseInsensitive), qPrintable(where + ": " + s));
    }
};

QTEST_GUILESS_MAIN(TestSpelling)
#include "tst_spelling.moc"
