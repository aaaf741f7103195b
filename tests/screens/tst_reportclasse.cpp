/*
 * Builds class reports from the archives of several computers and checks the PDFs by reading them
 * back with pdftotext and pdfinfo, which the whole suite skips without. A helper writes pupils
 * round-robin into three archives, exports each in turn into one folder and returns that folder's
 * database; ReportClasse then renders it to PDF. Other tests check the pages' headers and
 * numbering, the hardest-items page, the shared scale of the histograms, and the program run from
 * the command line with good, damaged, foreign or missing input and unsafe output paths.
 */
#include "app/ChartView.h"
#include "archive/Export.h"
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"
#include "screens/classe/ReportClasse.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Rossi = QStringLiteral("ROSSI MARIO");

// Pads the number to three digits, so pupil 5 is "COGNOME005 NOME005" and no name is part of
// another.
QString nomeAlunno(int i) {
    return QStringLiteral("COGNOME%1 NOME%1").arg(i, 3, 10, QLatin1Char('0'));
}

// A class gathered from three computers: each computer's archive exported in turn to one disk.
// Rossi worked on the first and on the last.
QString treComputer(const QDir& dir, int alunni) {
    // A fixed today makes the archives' date fields the same on every run.
    FixedToday today(QDate(2026, 3, 4));
    dir.mkdir("disco");
    for (int pc = 0; pc < 3; ++pc) {
        const QString path = dir.filePath(QStringLiteral("pc%1.sqlite").arg(pc));
        {
            SqliteArchive archive(today);
            if (archive.open(path) != SqliteArchive::OpenError::None)
                return {};
            // Pupil i goes to computer i mod 3: with 80 pupils the computers hold 27, 27 and 26 of
            // them.
            for (int i = pc; i < alunni; i += 3) {
                // For i = 3, percento is 111 mod 101 = 10, giving classigiu 1, classisb 9 and
                // lavoro% 10 × (3 + 0) = 30.
                const int percento = (i * 37) % 101;
                if (!archive.record(nomeAlunno(i),
                                    {{"classigiu", percento / 10},
                                     {"classisb", 10 - percento / 10},
                                     {"classi%", percento},
                                     {"lavorocon", i % 6},
                                     {"lavorocomp", (i * 2) % 6},
                                     {"lavoro%", 10 * (i % 6 + (i * 2) % 6)}},
                                    {"classidata", "lavorodata"}))
                    return {};
            }
            // Rossi is recorded on computers 0 and 2 only, with sistema% 40 and then 80.
            if (pc != 1 && !archive.record(Rossi, {{"sistema%", 40 + pc * 20}}, {"sistemadata"}))
                return {};
            // The archive is closed and then destroyed at the end of the block before the export
            // reads its file.
            archive.close();
        }
        // Every computer exports into the same folder, so the class file gathers all three; any
        // failure returns an empty path.
        if (Export(path).run(dir.filePath("disco")).result != Export::Result::Done)
            return {};
    }
    return QDir(dir.filePath("disco")).filePath(Export::databaseName());
}

// Returns only standard output, waiting up to 60 seconds; a tool that is not found yields an empty
// string.
QString eseguiPoppler(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(programma), argomenti);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The value axis a chart shows: its top and its tick labels.
struct Asse {
    double alto = 0;
    QStringList etichette;
};
// Draws the chart off screen at a fixed size, then reads the first vertical axis of the inner
// chart view; with no such axis the result has a top of 0 and no labels.
Asse asse(const ChartData& data) {
    ChartView view(QStringLiteral("grafico"));
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(300, 200);
    view.show();
    view.draw(data);
    // The charts library's own view inside.
    auto* plot = view.findChild<QChartView*>();
    auto* valori =
        plot ? qobject_cast<QCategoryAxis*>(plot->chart()->axes(Qt::Vertical).value(0)) : nullptr;
    return valori ? Asse{valori->max(), valori->categoriesLabels()} : Asse{};
}

// An unreadable file gives an empty array, so a file that is missing before and after compares
// equal.
QByteArray contenuto(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstReportClasse : public QObject {
    Q_OBJECT
private slots:
    // Every test here reads PDFs with these tools, so all are skipped when either one is missing.
    void initTestCase() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    }

    // The table runs over several pages, each with its header; every pupil and every exercise
    // is in the text; the pages are landscape A4 and numbered.
    void reportOfAClassFromThreeComputers() {
        QTemporaryDir dir;
        const QString file = treComputer(QDir(dir.path()), 80);
        QVERIFY(!file.isEmpty());
        const LetturaClasse lettura = Classe::leggiFile(file);
        QVERIFY2(lettura.ok(), qPrintable(lettura.errore));
        const Classe classe(lettura.righe);
        // 80 pupils plus Rossi, who has one row although two computers recorded him.
        QCOMPARE(classe.alunni().size(), 81);
        const QString pdf = dir.filePath("classe.pdf");
        QVERIFY(StampaRisultati::salvaPdf(
            ReportClasse(classe, classe.filtra({}), "3B", QDate(2026, 12, 13)), pdf));

        const QString info = eseguiPoppler("pdfinfo", {pdf});
        const QRegularExpressionMatch size =
            QRegularExpression("Page size: +([0-9.]+) x ([0-9.]+) pts").match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        // 841.89 × 595.28 points is A4 with the long side across.
        QVERIFY(qAbs(size.captured(1).toDouble() - 841.89) < 1);
        QVERIFY(qAbs(size.captured(2).toDouble() - 595.28) < 1);
        const int pagine = QRegularExpression("Pages: +(\\d+)").match(info).captured(1).toInt();
        // Three table pages for 81 pupils and two chart pages.
        QVERIFY2(pagine >= 5, qPrintable(info)); // three of the table, two of charts

        const QStringList testi =
            eseguiPoppler("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}).split('\f');
        for (int n = 1; n <= pagine; ++n) {
            const QString& pagina = testi.at(n - 1);
            QVERIFY2(pagina.contains("Risultati della classe 3B") && pagina.contains("13/12/2026"),
                     qPrintable(pagina));
            QVERIFY2(pagina.contains(QStringLiteral("Pagina %1 di %2").arg(n).arg(pagine)),
                     qPrintable(pagina));
        }
        // The first pages-minus-two pages hold the table, and each repeats the header.
        const QStringList tabella = testi.mid(0, pagine - 2);
        for (const QString& pagina : tabella) {
            QVERIFY(pagina.contains("Alunno"));
            // Checks word by word, because a column's short header may wrap onto several lines.
            for (int c = 0; c < Classe::colonne(); ++c)
                for (const QString& parola : Classe::intestazioneBreve(c).split(' '))
                    QVERIFY2(pagina.contains(parola), qPrintable(parola));
        }
        const QString tutto = tabella.join('\n');
        for (int i = 0; i < 80; ++i)
            QVERIFY2(tutto.count(nomeAlunno(i)) == 1, qPrintable(nomeAlunno(i)));
        // One row for the pupil of two computers, with the newer result.
        QCOMPARE(tutto.count(Rossi), 1);
        QVERIFY(tabella.last().contains("Alunni che l'hanno svolto"));
        QVERIFY(tabella.last().contains("Media della classe"));
        // Blanks are collapsed so headings broken across lines still match.
        const QString grafici = testi.mid(pagine - 2).join('\n').simplified();
        for (int c = 0; c < Classe::colonne(); ++c)
            QVERIFY2(grafici.contains(Classe::intestazione(c)),
                     qPrintable(Classe::intestazione(c)));
        QVERIFY(grafici.contains("Conoscenze") && grafici.contains("Comprensione"));
    }

    // With answers, a last page lists the hardest items with their text and right answer.
    void hardestItemsPage() {
        // Three answers: two pupils both wrong on c.1 and one right on a questionnaire item, with
        // an empty class and no results.
        QTemporaryDir dir;
        RisposteClasse risposte;
        risposte.aggiungi(QStringLiteral("ROSSI MARIO"), QStringLiteral("c.1"), QStringLiteral("1"),
                          false, 1);
        risposte.aggiungi(QStringLiteral("NERI ELSA"), QStringLiteral("c.1"), QStringLiteral("2"),
                          false, 2);
        risposte.aggiungi(QStringLiteral("NERI ELSA"), QStringLiteral("q.Azantoria.1"),
                          QStringLiteral("V"), true, 3);
        const Classe classe({});
        ReportClasse report(classe, {}, "3B", QDate(2026, 12, 13));
        report.setDomande(AnalisiDomande(risposte).voci());
        const QString pdf = dir.filePath("classe.pdf");
        QVERIFY(StampaRisultati::salvaPdf(report, pdf));
        const QStringList pagine =
            eseguiPoppler("pdftotext", {"-enc", "UTF-8", pdf, "-"}).split('\f');
        // The entry after the last form feed is empty, so the last page is the one before it.
        const QString ultima = pagine.value(pagine.size() - 2).simplified();
        QVERIFY2(ultima.contains("Le domande più difficili") &&
                     ultima.contains("Professoressa universitaria") &&
                     ultima.contains("settore terziario") && ultima.contains("0% di 2") &&
                     ultima.indexOf("Professoressa") < ultima.indexOf("L'zantoria è una scienza"),
                 qPrintable(ultima));
        // The class with no pupils still makes three pages before the items page.
        QVERIFY2(ultima.contains("Pagina 4 di 4"), qPrintable(ultima));
    }

    // The report's histograms side by side compare at a glance: one scale, reaching the
    // tallest bar of any; with no results the axis counts whole pupils, and the questionnaires'
    // chart runs to 100%.
    void chartsShareOneScale_data() {
        QTest::addColumn<int>("alunni");
        QTest::newRow("no pupils") << 0;
        QTest::newRow("a class of 40") << 40;
    }
    void chartsShareOneScale() {
        QFETCH(int, alunni);
        QTemporaryDir dir;
        // With no pupils the class is built from no rows at all.
        QList<ArchiveRow> righe;
        if (alunni > 0) {
            const QString file = treComputer(QDir(dir.path()), alunni);
            QVERIFY(!file.isEmpty());
            const LetturaClasse lettura = Classe::leggiFile(file);
            QVERIFY(lettura.ok());
            righe = lettura.righe;
        }
        const Classe classe(righe);
        const ReportClasse report(classe, classe.filtra({}), "3B", QDate(2026, 12, 13));
        const QList<ChartData> grafici = report.istogrammi();
        QCOMPARE(grafici.size(), Classe::colonne());
        // tallest is the highest bar of any chart; alto is the first chart's axis top, which every
        // later chart must match.
        double tallest = 0, alto = -1;
        for (const ChartData& g : grafici) {
            for (double v : g.series.value(0))
                tallest = qMax(tallest, v);
            const Asse a = asse(g);
            QVERIFY2(alto < 0 || a.alto == alto, qPrintable(g.title));
            alto = a.alto;
            for (const QString& etichetta : a.etichette)
                QVERIFY2(!etichetta.contains(','), qPrintable(etichetta));
        }
        // The shared top must reach the tallest bar and be above zero, also with no pupils.
        QVERIFY(alto >= tallest && alto > 0);
        if (alunni > 0)
            QVERIFY(tallest > 1); // the charts differ, so one scale is a choice

        // The knowledge and understanding chart is a percentage, so its axis runs to at least 100.
        const Asse percento = asse(classe.graficoConoscenzeComprensione(classe.filtra({})));
        QVERIFY(percento.alto >= 100);
        for (const QString& etichetta : percento.etichette)
            QVERIFY2(!etichetta.contains(','), qPrintable(etichetta));
    }

    // Exit code 0 is a report, 1 a class file that cannot be read, 2 a wrong command line; the
    // message is searched in standard error.
    void commandLine_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("export of three computers") << "export" << 0 << "";
        QTest::newRow("archive of a running program") << "archive" << 0 << "";
        QTest::newRow("damaged") << "damaged" << 1 << "oppure è danneggiato";
        QTest::newRow("foreign") << "foreign" << 1 << "non è un archivio dei risultati";
        QTest::newRow("missing") << "missing" << 1 << "non esiste";
        QTest::newRow("no output named") << "no pdf" << 2 << "Uso: zantoria --report-classe";
        QTest::newRow("output over the class file") << "same" << 2 << "non può prendere il posto";
        QTest::newRow("output a hard link of the class file")
            << "hard link" << 2 << "non può prendere il posto";
        QTest::newRow("output a symbolic link to the class file")
            << "symlink" << 2 << "non può prendere il posto";
        QTest::newRow("log beside the file is a pipe")
            << "wal pipe" << 1 << "non è un file normale";
    }
    // The program itself, with no display at all.
    void commandLine() {
        QFETCH(QString, kind);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Every case starts from the exported file of six pupils; some rows replace or change it
        // below.
        QString file = treComputer(QDir(dir.path()), 6);
        QVERIFY(!file.isEmpty());
        FixedToday today;
        // Opened only for the archive case, where it holds pc0.sqlite open while the program reads
        // it.
        SqliteArchive running(today);
        if (kind == "archive") {
            file = dir.filePath("pc0.sqlite");
            QCOMPARE(running.open(file), SqliteArchive::OpenError::None);
            // Recorded only in the open archive, so the report must read it from there.
            QVERIFY(running.record("ULTIMO ARRIVATO", {{"classi%", 50}}, {"classidata"}));
        } else if (kind == "damaged") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Keeps the first 100 bytes and fills the rest with 0xff.
            f.seek(100);
            f.write(QByteArray(int(f.size() - 100), '\xff'));
        } else if (kind == "foreign") {
            file = dir.filePath("voti.csv");
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("nome;voto\nROSSI;8\n");
        } else if (kind == "missing") {
            file = dir.filePath("nessuno.sqlite");
        } else if (kind == "wal pipe") {
            // A pipe named like the database's log file beside it, which the program must refuse.
            QCOMPARE(::mkfifo(QFile::encodeName(file + "-wal").constData(), 0600), 0);
        }
        // Read before the run, to prove the program does not change the class file in any case.
        const QByteArray before = contenuto(file);
        QString pdf = dir.filePath("report.pdf");
        // The output path becomes the class file itself, a hard link to it, or a symbolic link to
        // it; each must be refused.
        if (kind == "same")
            pdf = file;
        else if (kind == "hard link")
            QCOMPARE(
                ::link(QFile::encodeName(file).constData(), QFile::encodeName(pdf).constData()), 0);
        else if (kind == "symlink")
            QVERIFY(QFile::link(file, pdf));
        QStringList args{"--report-classe", file};
        if (kind != "no pdf")
            args << "--pdf" << pdf;

        QProcess p;
        // Display variables are removed, so the program must run without any display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(name);
        p.setProcessEnvironment(env);
        // The working directory is the test folder, so anything the program made there would be
        // found below.
        p.setWorkingDirectory(dir.path());
        p.start(ZANTORIA_PROGRAM, args);
        if (!p.waitForFinished(60000)) {
            p.kill();
            QFAIL("the program did not end");
        }
        const QString errori = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == exitCode, qPrintable(errori));
        QVERIFY2(errori.contains(message), qPrintable(errori));
        QCOMPARE(contenuto(file), before);
        // Nothing made beside it: no archive, no data folder.
        QVERIFY(!QFileInfo::exists(dir.filePath("perzantoria")));
        if (exitCode != 0) {
            // Output that would replace the class file is refused and leaves it as it was;
            // otherwise no PDF may be left behind.
            QVERIFY(kind == "same" || kind.contains("link") || !QFileInfo::exists(pdf));
            return;
        }
        const QString testo = eseguiPoppler("pdftotext", {"-enc", "UTF-8", pdf, "-"});
        QVERIFY(testo.contains(Rossi));
        if (kind == "archive")
            QVERIFY(testo.contains("ULTIMO ARRIVATO"));
        else
            QVERIFY(testo.contains("Risultati della classe disco"));
    }

    // A folder and a class: the class's export on a disk, or this computer's archive of the
    // class in a school year; the heading names the class and only its pupils are there.
    void commandLineForOneClass_data() {
        // A folder holds one class file per class: on a disk as usb/class/exportzantoria.sqlite,
        // on this computer as archivi/year/class/dbzantoria.sqlite.
        QTest::addColumn<QString>("cartella");
        QTest::addColumn<QStringList>("opzioni");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<QString>("alunno");
        // The class given as "2a" appears as "2A" in the heading.
        QTest::newRow("a class on a disk") << "usb" << QStringList{"--classe", "2a"} << 0 << "2A"
                                           << "DUEA ALUNNO";
        QTest::newRow("a class of a year on this computer")
            << "archivi" << QStringList{"--classe", "3B", "--anno", "2025-26"} << 0 << "3B"
            << "TREB VECCHIO";
        QTest::newRow("a year with no such class")
            << "archivi" << QStringList{"--classe", "3B", "--anno", "2024-25"} << 1
            << "non c'è l'archivio della classe 3B (anno scolastico 2024-25)"
            << "";
        QTest::newRow("a folder and no class")
            << "usb" << QStringList{} << 2 << "indica la classe con --classe"
            << "";
    }
    void commandLineForOneClass() {
        QFETCH(QString, cartella);
        QFETCH(QStringList, opzioni);
        QFETCH(int, exitCode);
        QFETCH(QString, atteso);
        QFETCH(QString, alunno);
        QTemporaryDir dir;
        FixedToday today;
        // Makes the folders on the way and writes one pupil into a new archive at the path.
        const auto classe = [&](const QString& file, const QString& nome) {
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            SqliteArchive archive(today);
            QCOMPARE(archive.open(file), SqliteArchive::OpenError::None);
            QVERIFY(archive.record(nome, {{"classi%", 50}}, {"classidata"}));
        };
        classe(dir.filePath("usb/2A/exportzantoria.sqlite"), "DUEA ALUNNO");
        classe(dir.filePath("usb/3B/exportzantoria.sqlite"), "TREB ALUNNO");
        classe(dir.filePath("archivi/2025-26/3B/dbzantoria.sqlite"), "TREB VECCHIO");
        classe(dir.filePath("archivi/2025-26/2A/dbzantoria.sqlite"), "DUEA VECCHIO");
        const QString pdf = dir.filePath("report.pdf");
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(ZANTORIA_PROGRAM,
                QStringList{"--report-classe", dir.filePath(cartella), "--pdf", pdf} + opzioni);
        QVERIFY(p.waitForFinished(60000));
        const QString errori = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(p.exitCode() == exitCode, qPrintable(errori));
        if (exitCode != 0) {
            QVERIFY2(errori.contains(atteso), qPrintable(errori));
            QVERIFY(!QFileInfo::exists(pdf));
            return;
        }
        const QString testo = eseguiPoppler("pdftotext", {"-enc", "UTF-8", pdf, "-"});
        QVERIFY2(testo.contains("Risultati della classe " + atteso), qPrintable(testo));
        // Names of the other class start with the other prefix, and none may be in the report.
        const QString altra = atteso == "2A" ? "TREB" : "DUEA";
        QVERIFY(!testo.contains(altra));
        QVERIFY(testo.contains(alunno));
    }
};

QTEST_MAIN(TstReportClasse)
#include "tst_reportclasse.moc"
