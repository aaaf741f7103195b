// The review's map from every item a pupil answers to the text that answers it: every item has
// one, and every passage stands, word for word, in the lesson page or protagonist text it names,
// where the review's button finds it to highlight it.
#include "data/PagineLezione.h"
#include "data/PassaggiLezione.h"
#include "data/Protagonisti.h"
#include "data/Testo.h"
#include "rtf/RtfReader.h"
#include "rules/ripasso/Rivedi.h"
#include "rules/ripasso/Voci.h"
#include "rules/schema/Schema.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

class TestPassaggiLezione : public QObject {
    Q_OBJECT
private slots:
    void passageStandsInItsText_data() {
        QTest::addColumn<QString>("voce");
        for (const PassaggioLezione& p : PassaggiLezione)
            if (p.pagina != NotaTabella)
                QTest::newRow(p.voce.data()) << testo(p.voce);
    }
    void passageStandsInItsText() {
        QFETCH(QString, voce);
        const QStringList ids = voci::tutte();
        QVERIFY(ids.contains(voce));
        const auto passaggio = passaggioDi(voce);
        QVERIFY2(passaggio, "the tag names no lesson page and no protagonist's text");
        QString file;
        if (passaggio->fonte == PassaggioDiLezione::Fonte::Lezione)
            file =
                testo(PagineLezione.at(std::size_t(passaggio->pagina - 1)).text).replace('\\', '/');
        else
            file = QStringLiteral("perzantoria/") + Schema::testo(passaggio->pagina);
        QFile rtf(QStringLiteral(ZANTORIA_SOURCE_DIR "/") + file);
        QVERIFY2(rtf.open(QIODevice::ReadOnly), qPrintable(rtf.fileName()));
        QTextDocument document;
        RtfReader::read(rtf.readAll(), &document);
        const QTextCursor found = document.find(passaggio->passaggio);
        QVERIFY2(!found.isNull(), qPrintable(passaggio->passaggio));
        QCOMPARE(found.selectedText(), passaggio->passaggio);
    }

    // A pupil who got any item wrong is shown where it is answered.
    void everyItemHasAPassage() {
        for (const QString& voce : voci::tutte()) {
            const auto passaggio = passaggioDi(voce);
            QVERIFY2(passaggio, qPrintable(voce));
            QVERIFY2(!passaggio->passaggio.trimmed().isEmpty(), qPrintable(voce));
        }
    }

    // Only a question read off a table may be sent back to the table; the games' items are all
    // answered by a text.
    void onlyStatisticsPointToTheirTable() {
        for (const PassaggioLezione& p : PassaggiLezione)
            if (p.pagina == NotaTabella)
                QVERIFY2(p.voce.starts_with("s."), p.voce.data());
    }

    // A protagonist's statement is answered by that protagonist's own text, not a neighbour's.
    void statementsPointToTheirProtagonist() {
        // The exercise's codes (1 Consumatore ... 8 Stato) as the schema's panels.
        constexpr std::array<int, 8> pannello{7, 2, 5, 0, 1, 4, 3, 6};
        for (int n = 1; n <= int(Affermazioni.size()); ++n) {
            const auto passaggio = passaggioDi(voci::protagonisti(n));
            QVERIFY(passaggio);
            QCOMPARE(passaggio->fonte, PassaggioDiLezione::Fonte::Protagonista);
            QCOMPARE(passaggio->pagina,
                     pannello.at(std::size_t(Affermazioni[std::size_t(n - 1)].risposta - 1)));
        }
    }

    // One passage per item: a second one for the same item would never be shown.
    void oneEntryPerItem() {
        QSet<QString> seen;
        for (const PassaggioLezione& p : PassaggiLezione) {
            QVERIFY2(!seen.contains(testo(p.voce)), p.voce.data());
            seen.insert(testo(p.voce));
        }
    }
};

QTEST_MAIN(TestPassaggiLezione)
#include "tst_passaggilezione.moc"
