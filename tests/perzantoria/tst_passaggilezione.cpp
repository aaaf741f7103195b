// The review's map from a questionnaire's statement to the lesson passage that answers it: every
// statement has one, and every passage stands, word for word, in the text the lesson page shows,
// where the review's button finds it to highlight it.
#include "data/PagineLezione.h"
#include "data/PassaggiLezione.h"
#include "data/Testo.h"
#include "rtf/RtfReader.h"
#include "rules/ripasso/Rivedi.h"
#include "rules/ripasso/Voci.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

class TestPassaggiLezione : public QObject {
    Q_OBJECT
private slots:
    void passageStandsInItsLesson_data() {
        QTest::addColumn<QString>("voce");
        for (const PassaggioLezione& p : PassaggiLezione)
            QTest::newRow(p.voce.data()) << testo(p.voce);
    }
    void passageStandsInItsLesson() {
        QFETCH(QString, voce);
        const QStringList ids = voci::tutte();
        QVERIFY(ids.contains(voce));
        const auto passaggio = passaggioDi(voce);
        QVERIFY2(passaggio, "the page's tag names no lesson page");
        const PaginaLezione& page = PagineLezione.at(std::size_t(passaggio->pagina - 1));
        QFile file(QStringLiteral(ZANTORIA_SOURCE_DIR "/") + testo(page.text).replace('\\', '/'));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QTextDocument document;
        RtfReader::read(file.readAll(), &document);
        const QTextCursor found = document.find(passaggio->passaggio);
        QVERIFY2(!found.isNull(), qPrintable(passaggio->passaggio));
        QCOMPARE(found.selectedText(), passaggio->passaggio);
    }

    // A pupil who got any statement wrong is shown where the lesson answers it.
    void everyStatementHasAPassage() {
        for (const QString& voce : voci::tutte())
            if (voce.startsWith(QLatin1String("q.")))
                QVERIFY2(passaggioDi(voce), qPrintable(voce));
    }

    // One passage per statement: a second one for the same statement would never be shown.
    void oneEntryPerStatement() {
        QSet<QString> seen;
        for (const PassaggioLezione& p : PassaggiLezione) {
            QVERIFY2(!seen.contains(testo(p.voce)), p.voce.data());
            seen.insert(testo(p.voce));
        }
    }
};

QTEST_MAIN(TestPassaggiLezione)
#include "tst_passaggilezione.moc"
