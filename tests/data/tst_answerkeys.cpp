// The statements a teacher once disputed: each keeps its key, its wording makes that key plainly
// right, and the lesson the pupil reads before it still holds the passage that supports it.
#include "data/BancaDomande.h"

#include <algorithm>

#include <QFile>
#include <QTest>

class TestAnswerKeys : public QObject {
    Q_OBJECT

    static QString fromView(std::string_view s) {
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }

    // The lesson's words as the pupil reads them: bold and italic marks left out.
    static QString lessonText(const QString& name) {
        QFile f(QStringLiteral(ZANTORIA_SOURCE_DIR "/tools/lessons/texts/") + name + ".md");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).remove('*').simplified();
    }

private slots:
    void statementKeepsKeyAndPassage_data() {
        QTest::addColumn<QString>("questionario");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("wording");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("passage");
        auto row = [](const char* name, const char* q, int n, const char* wording, char key,
                      const char* lesson, const char* passage) {
            QTest::newRow(name) << QString::fromUtf8(q) << n << QString::fromUtf8(wording)
                                << QChar(key) << QString::fromUtf8(lesson)
                                << QString::fromUtf8(passage);
        };
        row("same GDP per head", "Cindicatori", 8, "non hanno per forza lo stesso benessere", 'V',
            "a-indicatori", "Ma non hanno per forza lo stesso benessere.");
        row("industrial output", "Eindustria1", 10, "Dal 1970 al 2000", 'V', "a-industria1",
            "Dal 1970 al 2000 gli occupati nell'industria sono diminuiti.");
        row("trade deficit", "Gbilancia", 3, "può indicare un impoverimento", 'V', "a-bilance",
            "Non è sempre così. Un paese ricco");
        row("balance of payments", "Gbilancia", 6, "più i soldi entrati dall'estero superano", 'V',
            "a-bilance", "Più è attiva, più i soldi entrati superano quelli usciti.");
        row("hidden economy", "Hsommerso", 1, "legali e dichiarate allo Stato", 'F', "a-sommersa",
            "il sommerso è fatto di attività legali, ma non dichiarate.");
        row("public services", "Fservizi1", 1, "Nel 2001, tra i servizi", 'V', "a-servizi1",
            "Nel 2001, tra i servizi, erano quelli che occupavano il maggior numero di persone.");
        row("privatised transport", "Fservizi1", 2, "Dagli anni Novanta", 'V', "a-servizi1",
            "Dagli anni Novanta molti sono stati privatizzati");
        row("industry and services", "Bpopattocc", 4, "Dal 1981 al 2001", 'V', "a-distribuzione",
            "Dal 1981 al 2001 gli occupati nell'industria sono diminuiti.");
        row("robots", "Bpopattocc", 9, "Di solito", 'V', "a-produttività",
            "Di solito un'azienda con molti robot è più produttiva");
        row("farm and industry jobs", "Bpopattocc", 10, "Dal 1971 al 2001", 'V', "a-produttività",
            "Dal 1971 al 2001 in Italia sono calati gli occupati nell'agricoltura e "
            "nell'industria.");
        row("who is active", "Azantoria", 4, "o che cerca lavoro", 'V', "a-zantoria",
            "formata dalle persone che lavorano o che cercano davvero un lavoro.");
        row("productivity for the inactive", "Azantoria", 9, "per avere lo stesso benessere", 'V',
            "a-zantoria",
            "Per avere lo stesso benessere, più sono i non attivi, più deve essere alta la "
            "produttività del lavoro.");
        row("non-working population", "Azantoria", 2, "persone con disabilità", 'F', "a-zantoria",
            "La popolazione non attiva è formata da chi non lavora e non cerca lavoro.");
    }

    void statementKeepsKeyAndPassage() {
        QFETCH(QString, questionario);
        QFETCH(int, numero);
        QFETCH(QString, wording);
        QFETCH(QChar, key);
        QFETCH(QString, lesson);
        QFETCH(QString, passage);
        const auto q =
            std::find_if(BancaDomande.begin(), BancaDomande.end(),
                         [&](const Questionario& x) { return fromView(x.nome) == questionario; });
        QVERIFY(q != BancaDomande.end());
        const QString statement = fromView(q->affermazioni[numero - 1]);
        QVERIFY2(statement.contains(wording), qPrintable(statement));
        QCOMPARE(QChar(q->risposte[numero - 1]), key);
        const QString text = lessonText(lesson);
        QVERIFY2(!text.isEmpty(), qPrintable(lesson));
        QVERIFY2(text.contains(passage), qPrintable(passage));
    }
};

QTEST_GUILESS_MAIN(TestAnswerKeys)
#include "tst_answerkeys.moc"
