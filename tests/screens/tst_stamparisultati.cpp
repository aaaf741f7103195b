/*
 * Checks how a pupil's results become printed lines and what happens when they are printed or
 * saved. A row built here goes through StampaRisultati::righe to a list of RigaStampa. testo joins
 * that list into 51 lines of fixed-width text, and salvaPdf renders it to a PDF. stampaOppureSalva
 * tries a Stampante first and falls back to the dialogs to ask about saving and pick a PDF file.
 * The fakes count printing attempts and record questions, file dialog starting paths and messages,
 * so each test checks both the output and the exchange with the user.
 */
#include "archive/SqliteArchive.h"
#include "fakes/RecordingDialogs.h"
#include "rules/risultati/StampaRisultati.h"
#include "screens/risultati/Stampa.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Builds a row with every field slot present: slot 0 takes the name, slot 1 the value 1, and each
// named value goes to the slot ResultsArchive::fieldPosition gives for its name; the other slots
// are left default-constructed.
ArchiveRow rowOf(const QString& nome, const QList<FieldValue>& values) {
    ArchiveRow row;
    row.values.resize(ResultsArchive::FieldCount);
    row.values[0] = nome;
    row.values[1] = 1;
    for (const FieldValue& v : values)
        row.values[ResultsArchive::fieldPosition(v.name)] = v.value;
    return row;
}

ArchiveRow esempio() {
    return rowOf("ROSSI MARIO", {{"lavorocon", 7},
                                 {"lavorocomp", 3},
                                 {"lavoro%", 50},
                                 {"lavorodata", QDate(2026, 12, 12)},
                                 {"totgiusti", 12},
                                 {"tot%", 100},
                                 {"geodaticompsb", 2},
                                 {"classidata", QDate(2026, 1, 5)},
                                 {"sistemagiu", 10},
                                 {"sistema%", 83}});
}

// Counts each printing attempt and reports success or failure as funziona says, so a test can
// force the fallback to saving.
struct FakeStampante final : Stampante {
    bool funziona = true;
    int stampe = 0;
    bool stampa(const Documento&) override {
        ++stampe;
        return funziona;
    }
};
} // namespace

class TstStampaRisultati : public QObject {
    Q_OBJECT
private slots:
    // A stored number is printed with one space on each side, while a missing one is a bare "0".
    // Dates print as day/month/two-digit year, and a missing or invalid date prints nothing.
    void valuesAsPrinted_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("data");
        QTest::addColumn<QString>("printed");
        QTest::newRow("number") << QVariant(7) << false << " 7 ";
        QTest::newRow("zero stored") << QVariant(0) << false << " 0 ";
        QTest::newRow("missing number") << QVariant() << false << "0";
        QTest::newRow("date") << QVariant(QDate(2026, 1, 5)) << true << "05/01/26";
        QTest::newRow("missing date") << QVariant() << true << "";
        QTest::newRow("unreadable date") << QVariant(QDate()) << true << "";
    }
    void valuesAsPrinted() {
        QFETCH(QVariant, value);
        QFETCH(bool, data);
        QFETCH(QString, printed);
        QCOMPARE(StampaRisultati::valore(value, data), printed);
    }

    void theFiftyOneLines() {
        const QStringList lines = StampaRisultati::testo(StampaRisultati::righe(esempio()))
                                      .split('\n', Qt::KeepEmptyParts);
        QCOMPARE(lines.size(), 52); // 51 lines and the final line end
        // The 1-based numbers of the lines that must hold text; the loop requires each of these to
        // be non-blank and every other line to be blank after trimming.
        const QList<int> filled{2,  3,  5,  7,  9,  11, 13, 15, 17, 19, 21, 23,
                                25, 27, 30, 32, 34, 36, 39, 41, 43, 46, 48, 50};
        for (int i = 1; i <= 51; ++i)
            QVERIFY2(lines[i - 1].trimmed().isEmpty() != filled.contains(i),
                     qPrintable(QString::number(i)));
        // Columns: 7 for the name and headings, 35, 45, 55, 65 for the values.
        QCOMPARE(lines[1], "      ROSSI MARIO");
        QCOMPARE(lines[2], "QUESTIONARI");
        QCOMPARE(lines[4],
                 "      Argomenti                    Giusti   Sbagli    %         Quando");
        // Because a stored value starts with its padding space, the 7 sits one column right of
        // column 35, while on the next filled line the missing values put their bare 0 exactly on
        // column 35.
        QCOMPARE(lines[6],
                 "Zantoria e lavoro                  7         3         50       12/12/26");
        QCOMPARE(lines[8], "Popolazione attiva e non attiva   0         0         0         ");
        // The totals line has stored counts and a percentage but no wrong count, so the bare 0
        // under Sbagli sits one column left of where a stored value would start, and no date
        // follows.
        QCOMPARE(lines[26], "TOTALI ultima esercitazione        12       0          100      ");
        QCOMPARE(lines[29], "LETTURA E INTERPRETAZIONE DELLE TABELLE STATISTICHE");
        QCOMPARE(lines[31],
                 "      Compiti                      Giusti   Sbagli    %         Quando");
        QCOMPARE(lines[35], "Interpretazione dei dati          0          2        0         ");
        QCOMPARE(lines[38], "CLASSIFICAZIONE DELLE ATTIVITÀ NEI TRE SETTORI DELL'ZANTORIA");
        QCOMPARE(lines[42],
                 "Classificazione                   0         0         0         05/01/26");
        QCOMPARE(lines[45], "I PROTAGONISTI DELL'ZANTORIA DI MERCATO");
        QCOMPARE(lines[47],
                 "      Compito                      Giusti   Sbagli    %         Quando");
        QCOMPARE(lines[49], "Individuazione dei ruoli           10       0          83       ");
    }

    // A drill's result obtained with extra time says so on the blank line below it; the other
    // lines stay as they are.
    void extraTimeIsMarkedBelowItsDrill() {
        // The same sample printed with no extra-time list and with one whose second entry is
        // double time. The marked indices 43 and 50 show that the first entry refers to the
        // classification drill and the second to the roles drill.
        const QStringList normali = StampaRisultati::testo(StampaRisultati::righe(esempio()))
                                        .split('\n', Qt::KeepEmptyParts);
        const QStringList segnate =
            StampaRisultati::testo(
                StampaRisultati::righe(esempio(), {TempoDisteso::Normale, TempoDisteso::Doppio}))
                .split('\n', Qt::KeepEmptyParts);
        QCOMPARE(segnate.size(), normali.size());
        for (int i = 0; i < normali.size(); ++i) {
            if (i == 50)
                QCOMPARE(segnate[i], "      (risultato ottenuto con tempo disteso 2×)");
            else
                QCOMPARE(segnate[i], normali[i]);
        }
        const QStringList classi =
            StampaRisultati::testo(StampaRisultati::righe(esempio(), {TempoDisteso::SenzaLimite,
                                                                      TempoDisteso::Normale}))
                .split('\n', Qt::KeepEmptyParts);
        QCOMPARE(classi[43], "      (risultato ottenuto con tempo disteso senza limite)");
        // With Normale for the second drill, its marking line stays fully empty rather than
        // holding only spaces.
        QVERIFY(classi[50].isEmpty());
    }

    void pdfRenderingHasTheLinesInTheirColumns() {
        // The check needs the external pdftotext tool to turn the PDF back into text laid out on a
        // fixed character grid.
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("r.pdf");
        const QList<RigaStampa> righe = StampaRisultati::righe(esempio());
        QVERIFY(StampaRisultati::salvaPdf(DocumentoRisultati(righe, "ROSSI MARIO"), pdf));
        QProcess p;
        // Liberation Mono at 10 points is 6 points wide per character.
        p.start(pdftotext, {"-fixed", "6", "-enc", "UTF-8", pdf, "-"});
        // Waits at most 30 seconds for the conversion.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QStringList got = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
        QStringList want = StampaRisultati::testo(righe).split('\n');
        // Trailing spaces, page-break form feeds and then the lines left empty are removed from
        // both lists, so only placed text is compared.
        auto tidy = [](QStringList& lines) {
            for (QString& l : lines) {
                while (l.endsWith(' ') || l.endsWith('\f'))
                    l.chop(1);
            }
            lines.removeAll(QString());
        };
        tidy(got);
        tidy(want);
        // The page margin shows as a common indent.
        qsizetype margin = 1000;
        // Starts from 1000 as an upper bound and takes the smallest count of leading spaces over
        // the extracted lines, none of which is empty after tidying; a line that starts in the
        // first column, such as a heading, sets it.
        for (const QString& l : got)
            margin = qMin(margin, l.size() - QString(l).remove(QRegularExpression("^ +")).size());
        for (QString& l : got)
            l.remove(0, margin);
        // A zero margin would mean the extracted text was not offset from the page edge at all.
        QVERIFY(margin > 0);
        QCOMPARE(got, want);
    }

    // Each row walks the fallback chain: printer, then a yes/no question, then a file dialog, then
    // a message. A name without a .pdf suffix gets one added, "a.PDF" keeps its own, and a path
    // into a folder that does not exist fails to write.
    void printOrSave_data() {
        QTest::addColumn<bool>("printerWorks");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("file"); // relative to a temporary folder; "" cancels
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("message");
        QTest::newRow("printed") << true << false << ""
                                 << ""
                                 << "";
        QTest::newRow("declined") << false << false << ""
                                  << ""
                                  << "";
        QTest::newRow("cancelled") << false << true << ""
                                   << ""
                                   << "";
        QTest::newRow("saved, suffix added") << false << true << "res"
                                             << "res.pdf"
                                             << "I risultati sono stati salvati nel file ";
        QTest::newRow("saved") << false << true << "a.PDF"
                               << "a.PDF"
                               << "I risultati sono stati salvati nel file ";
        QTest::newRow("cannot write") << false << true << "missing/x.pdf"
                                      << ""
                                      << "Non riesco a scrivere il file ";
    }
    void printOrSave() {
        QFETCH(bool, printerWorks);
        QFETCH(bool, accept);
        QFETCH(QString, file);
        QFETCH(QString, written);
        QFETCH(QString, message);
        QTemporaryDir dir;
        FakeStampante stampante;
        stampante.funziona = printerWorks;
        RecordingDialogs dialogs;
        dialogs.answer = accept;
        if (!file.isEmpty())
            dialogs.fileAnswers << dir.filePath(file);
        StampaRisultati::stampaOppureSalva(
            DocumentoRisultati(StampaRisultati::righe(esempio()), "ROSSI MARIO"), stampante,
            dialogs);
        // Printing is tried exactly once in every row, whether or not it works.
        QCOMPARE(stampante.stampe, 1);
        QCOMPARE(dialogs.questions.size(), printerWorks ? 0 : 1);
        // The file dialog opens only after a failed print and a yes, and it starts in the home
        // folder with a name built from the pupil's name.
        QCOMPARE(dialogs.fileStarts.size(), !printerWorks && accept ? 1 : 0);
        if (!dialogs.fileStarts.isEmpty())
            QCOMPARE(dialogs.fileStarts.first(),
                     QDir::home().filePath("Risultati ROSSI MARIO.pdf"));
        // Only the expected file, if any, ends up in the temporary folder; the cancelled, declined
        // and failed cases leave it empty.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 written.isEmpty() ? QStringList() : QStringList{written});
        if (message.isEmpty()) {
            QCOMPARE(dialogs.texts(), QStringList());
        } else {
            QCOMPARE(dialogs.texts().size(), 1);
            // Only the start of the message is fixed here, since the text goes on past the given
            // prefix.
            QVERIFY(dialogs.texts().first().startsWith(message));
        }
        if (!written.isEmpty()) {
            QFile f(dir.filePath(written));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // A written file must begin with the PDF header.
            QVERIFY(f.read(5) == "%PDF-");
        }
    }
};

QTEST_MAIN(TstStampaRisultati)
#include "tst_stamparisultati.moc"
