/*
 * Drives the class results screen through a World fixture that records three pupils, marks extra
 * time, and reaches the screen from Risultati as a teacher would, by clicking. The tests read the
 * pupils' table through its model and the summary rows through the separate riepilogo view. They
 * check band signs and tooltips, summary counts and means, sorting and filtering, opening an
 * export file on a worker thread, opening a pupil, printing and saving, refusing a file linked to
 * the archive, the charts, and a class server as source. FakeStampante records each printed
 * document and returns funziona; ServerStub gives data only through rows, location and source.
 */
#include "app/ChartView.h"
#include "app/Controls.h"
#include "archive/Export.h"
#include "fakes/TestWorld.h"
#include "screens/Handover.h"
#include "screens/classe/ClasseScreen.h"
#include "screens/classe/IntestazioneClasse.h"
#include "screens/classe/ModelloClasse.h"
#include "screens/classe/ReportClasse.h"
#include "screens/risultati/RisultatiScreen.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <future>
#include <unistd.h>

namespace {

// Pupil names shared by the fixture and the checks; names() compares them in the model's display
// order.
const QString Rossi = QStringLiteral("ROSSI MARIO");
const QString Bianchi = QStringLiteral("BIANCHI ANNA");
const QString Verdi = QStringLiteral("VERDI LUCA");
// The column of the classification exercise: the name comes first.
constexpr int Classificazione = 1 + 13, Protagonisti = 1 + 14;

// Keeps what would have gone to the printer.
struct FakeStampante final : Stampante {
    // Returned by stampa. Setting it to false makes printing fail, which is how the test reaches
    // the offer to save a PDF instead.
    bool funziona = true;
    // The three lists grow together, one entry per print, so index 0 of each describes the first
    // document printed.
    QStringList nomi;
    QList<QPageLayout::Orientation> orientamenti;
    QList<QList<int>> righe;
    bool stampa(const Documento& documento) override {
        nomi << documento.nome();
        orientamenti << documento.orientamento();
        // The reference cast throws std::bad_cast if the screen prints anything other than a
        // ReportClasse, which would fail the test.
        righe << dynamic_cast<const ReportClasse&>(documento).righe();
        return funziona;
    }
};

// A class server: its rows are not this computer's.
struct ServerStub final : ResultsArchive {
    // Settable so a data row can present the server as reachable or as down with the local file in
    // use.
    Source fonte = Source::Server;
    QList<ArchiveRow> righe;
    // Writes and single-row reads return defaults; the class screen is expected to go only through
    // rows().
    Outcome createRow(const QString&, int) override { return {}; }
    Outcome record(const QString&, const QList<FieldValue>&, const QStringList&) override {
        return {};
    }
    Read<QStringList> names() const override { return {}; }
    Read<std::optional<ArchiveRow>> row(const QString&) const override { return {}; }
    // Returns whatever rows the test has appended to righe.
    Read<QList<ArchiveRow>> rows() const override { return Read<QList<ArchiveRow>>::of(righe); }
    QString location() const override { return QStringLiteral("/locale/dbzantoria.sqlite"); }
    Source source() const override { return fonte; }
};

// Returns an empty array when the file cannot be opened, so checks such as startsWith("%PDF-")
// fail instead of throwing.
QByteArray contenuto(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every test builds its own World, so the archive, dialogs and navigator start fresh each time.
struct World : TestWorld {
    World() {
        // A fixed today keeps the dates in tooltips and in the report names predictable.
        today.set(QDate(2026, 3, 4));
        // Rossi has 9 right and 1 wrong in classification, 90%, which lands in the good band.
        QVERIFY(archive.record(Rossi, {{"classigiu", 9}, {"classisb", 1}, {"classi%", 90}},
                               {"classidata"}));
        // Verdi has 20% in classification, the weak band, and a questionnaire with 4 and 2 for the
        // two kinds of statement at 60%, a middle result.
        QVERIFY(archive.record(Verdi,
                               {{"classigiu", 2},
                                {"classisb", 8},
                                {"classi%", 20},
                                {"lavorocon", 4},
                                {"lavorocomp", 2},
                                {"lavoro%", 60}},
                               {"classidata", "lavorodata"}));
        // Bianchi gets a row but no result, so every one of his cells stays empty.
        QVERIFY(archive.createRow(Bianchi, 3));
        // Rossi's classification had twice the time; Bianchi's mark has no result to go with.
        QVERIFY(session.preferenze.segnaRisultato(Rossi, EsercizioATempo::Classificazione,
                                                  TempoDisteso::Doppio));
        // A mark with no matching result must show nothing; the check on cell (2, Protagonisti)
        // pins this.
        QVERIFY(session.preferenze.segnaRisultato(Bianchi, EsercizioATempo::Protagonisti,
                                                  TempoDisteso::SenzaLimite));
        // The order follows the real path: with the menu shown, Risultati opens from it, the menu
        // is hidden, the stack is shown, and a click on the classe label reaches the class screen.
        session.nomeAlunno = Rossi;
        navigator.show(ScreenId::Menu);
        apriRisultati(navigator, session, ScreenId::Menu);
        navigator.hide(ScreenId::Menu);
        stack->show();
        QTest::mouseClick(find<Label>(ScreenId::Risultati, "classe"), Qt::LeftButton);
    }
    ClasseScreen* classe() { return navigator.screen<ClasseScreen>(ScreenId::Classe); }
    // Clicks the Label with that object name on the class screen.
    void clic(const char* label) {
        QTest::mouseClick(find<Label>(ScreenId::Classe, QString::fromUtf8(label)), Qt::LeftButton);
    }
    QTableView* tabella() { return find<QTableView>(ScreenId::Classe, "tabella"); }
    // Reads one cell of the pupils' table as text, the display role unless a tooltip or other role
    // is asked for.
    QString cella(int row, int column, int role = Qt::DisplayRole) {
        return tabella()->model()->index(row, column).data(role).toString();
    }
    // Collects only the first alunniMostrati rows, so the summary rows are left out and the names
    // come in the current sort and filter order.
    QStringList nomi() {
        QStringList out;
        auto* m = classe()->modello();
        for (int r = 0; r < m->alunniMostrati(); ++r)
            out << m->nome(r);
        return out;
    }
};

} // namespace

class TestClasseScreen : public QObject {
    Q_OBJECT
private slots:
    void showsTheLocalClassWithBandsAndSummary() {
        World w;
        QCOMPARE(w.displayed(), ScreenId::Classe);
        QVERIFY(w.find<Label>(ScreenId::Classe, "fonte")->text().contains("questo computer"));
        QTableView* t = w.tabella();
        QVERIFY(t);
        // 3 pupils plus the summary rows, and 16 columns: the name followed by 15 exercises.
        QCOMPARE(t->model()->rowCount(), 3 + ModelloClasse::RigheRiepilogo);
        QCOMPARE(t->model()->columnCount(), 16);
        // A short heading fits the narrow column; its tooltip gives the whole name.
        QCOMPARE(t->model()->headerData(Classificazione, Qt::Horizontal).toString(), "Classific.");
        QCOMPARE(t->model()->headerData(Classificazione, Qt::Horizontal, Qt::ToolTipRole),
                 "Classificazione");
        // With no sort chosen, the rows come in this order, which the double-click test relies on
        // to find Verdi at row 1.
        QCOMPARE(w.nomi(), QStringList({Rossi, Verdi, Bianchi}));

        // A result obtained with extra time is marked, and the tooltip says how much.
        // The band has a sign as well as a colour: printed in grey, orange and sky blue match.
        QCOMPARE(w.cella(0, Classificazione), "▲ 90 ⏱");
        QVERIFY(w.cella(0, Classificazione, Qt::ToolTipRole).contains("tempo disteso 2×"));
        QCOMPARE(w.cella(1, Classificazione), "▼ 20");
        QVERIFY(!w.cella(1, Classificazione, Qt::ToolTipRole).contains("tempo disteso"));
        // Bianchi's extra-time mark on Protagonisti still leaves the cell empty, because there is
        // no result for it.
        QCOMPARE(w.cella(2, Protagonisti), QString());
        QCOMPARE(t->model()->index(0, Classificazione).data(Qt::BackgroundRole).value<QColor>(),
                 ModelloClasse::colore(Fascia::Buona));
        QCOMPARE(t->model()->index(1, Classificazione).data(Qt::BackgroundRole).value<QColor>(),
                 ModelloClasse::colore(Fascia::Debole));
        const QString tip = w.cella(0, Classificazione, Qt::ToolTipRole);
        QVERIFY2(tip.contains("04/03/2026") && tip.contains("Giusti: 9") &&
                     tip.contains("Errori: 1"),
                 qPrintable(tip));
        // A pupil without results: empty cells, counted nowhere.
        QCOMPARE(w.cella(2, Classificazione), QString());
        // Summary row 3 counts the pupils who did the exercise: Rossi and Verdi, so 2. Row 4 is
        // their mean: (90 + 20) / 2 = 55. Bianchi counts in neither.
        QCOMPARE(w.cella(3, Classificazione), "2");
        QCOMPARE(w.cella(4, Classificazione), "55");
        // Only Verdi did the questionnaire in column 1, so the count is 1 and the mean is his 60.
        QCOMPARE(w.cella(3, 1), "1");
        QCOMPARE(w.cella(4, 1), "60");
        // No pupil did Protagonisti, so the count shows 0 and the mean is left empty rather than a
        // division by zero.
        QCOMPARE(w.cella(3, Protagonisti), "0");
        QCOMPARE(w.cella(4, Protagonisti), QString());
        // A middle result has no sign; a questionnaire's tooltip tells its two kinds of
        // statement, not right and wrong answers.
        QCOMPARE(w.cella(1, 1), "60");
        const QString questionario = w.cella(1, 1, Qt::ToolTipRole);
        // The tooltip reports lavorocon 4 and lavorocomp 2 out of 10 and never the word Errori.
        QVERIFY2(questionario.contains("Conoscenze 4, Comprensione 2 su 10") &&
                     !questionario.contains("Errori"),
                 qPrintable(questionario));
        // The three colours differ from one another and from the white of an empty cell.
        const QList<QColor> colours{ModelloClasse::colore(Fascia::Debole),
                                    ModelloClasse::colore(Fascia::Media),
                                    ModelloClasse::colore(Fascia::Buona), QColor(Qt::white)};
        // Every pair of the four colours is compared once, j always after i.
        for (int i = 0; i < colours.size(); ++i)
            for (int j = i + 1; j < colours.size(); ++j)
                QVERIFY(colours[i] != colours[j]);
    }

    // A class longer than the window: the type a teacher reads, every heading whole, and the
    // summary rows in view below the scrolling pupils, in the pupils' columns.
    void readableWithTheSummaryInView_data() {
        QTest::addColumn<QSize>("finestra");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void readableWithTheSummaryInView() {
        QFETCH(QSize, finestra);
        World w;
        // 60 more pupils, ALUNNO 00 to ALUNNO 59, each with a classification score equal to its
        // number, are enough to overflow the view.
        for (int i = 0; i < 60; ++i)
            QVERIFY(w.archive.record(QStringLiteral("ALUNNO %1").arg(i, 2, 10, QLatin1Char('0')),
                                     {{"classi%", i}}, {"classidata"}));
        w.stack->resize(finestra);
        // Reloading from this computer picks up the pupils recorded after the fixture built the
        // screen.
        w.clic("questoComputer");
        QCoreApplication::processEvents();
        QTableView* t = w.tabella();
        auto* riepilogo = w.find<QTableView>(ScreenId::Classe, "riepilogo");
        auto* intestazione = qobject_cast<IntestazioneClasse*>(t->horizontalHeader());
        QVERIFY(riepilogo && intestazione);
        const int alunni = w.classe()->modello()->alunniMostrati();
        // 60 new pupils plus the fixture's three.
        QCOMPARE(alunni, 63);

        // 11 px at 800x600, and about as much more as the window is taller.
        const int minimo = qMax(11, 11 * finestra.height() / 600 * 9 / 10);
        for (const QWidget* widget : {static_cast<QWidget*>(t), static_cast<QWidget*>(riepilogo),
                                      static_cast<QWidget*>(intestazione)})
            QVERIFY2(QFontInfo(widget->font()).pixelSize() >= minimo,
                     qPrintable(widget->objectName()));
        const QFontMetrics m(intestazione->font());
        for (int c = 1; c < t->model()->columnCount(); ++c) {
            const QString testo = t->model()->headerData(c, Qt::Horizontal).toString();
            // A vertical header must fit the whole text within its height and a line within each
            // section. A horizontal one must fit each word within the column width.
            if (intestazione->verticale()) {
                QVERIFY2(m.horizontalAdvance(testo) < intestazione->height(), qPrintable(testo));
                QVERIFY(m.height() < intestazione->sectionSize(c));
            } else {
                for (const QString& parola : testo.split(' '))
                    QVERIFY2(m.horizontalAdvance(parola) < intestazione->sectionSize(c),
                             qPrintable(parola));
            }
        }

        // The pupils scroll; the summary does not move with them.
        QVERIFY(t->verticalScrollBar()->maximum() > 0);
        // The summary rows stay in the model but are hidden in the main table; the riepilogo view
        // shows them instead.
        for (int r = 0; r < ModelloClasse::RigheRiepilogo; ++r)
            QVERIFY(t->isRowHidden(alunni + r));
        QVERIFY(!t->isRowHidden(alunni - 1));
        // The checks run both at the top and at the bottom of the scroll range.
        for (int scorri : {0, t->verticalScrollBar()->maximum()}) {
            t->verticalScrollBar()->setValue(scorri);
            QVERIFY(riepilogo->isVisible());
            QCOMPARE(riepilogo->model()->index(0, 0).data().toString(),
                     "Alunni che l'hanno svolto");
            QCOMPARE(riepilogo->model()->index(1, 0).data().toString(), "Media della classe (%)");
            // Mean of classification over the 62 pupils who did it: 0 + … + 59 = 1770, plus 90 and
            // 20 gives 1880; 1880 / 62 ≈ 30.3, shown as 30.
            QCOMPARE(riepilogo->model()->index(1, Classificazione).data().toString(), "30");
            for (int r = 0; r < ModelloClasse::RigheRiepilogo; ++r)
                QVERIFY(riepilogo->viewport()->rect().contains(
                    riepilogo->visualRect(riepilogo->model()->index(r, Classificazione))));
            const QRect sotto = riepilogo->geometry();
            // The summary sits entirely below the pupils' table and inside its parent, so it is
            // never scrolled out of view.
            QVERIFY(sotto.top() >= t->geometry().bottom());
            QVERIFY(riepilogo->parentWidget()->rect().contains(sotto));
        }
        // Matching column positions and widths keep each summary figure under its exercise.
        for (int c = 0; c < t->model()->columnCount(); ++c) {
            QCOMPARE(riepilogo->columnViewportPosition(c), t->columnViewportPosition(c));
            QCOMPARE(riepilogo->columnWidth(c), t->columnWidth(c));
        }
        // Sorted, the summary follows the pupils on show.
        QTest::keyClicks(w.find<QLineEdit>(ScreenId::Classe, "filtro"), "ALUNNO 5");
        // The filter leaves ALUNNO 50 to 59: a count of 10 and a mean of (50 + … + 59) / 10 =
        // 54.5, shown as 55.
        QCOMPARE(riepilogo->model()->index(0, Classificazione).data().toString(), "10");
        QCOMPARE(riepilogo->model()->index(1, Classificazione).data().toString(), "55");
        // With 10 pupils on show, rows 0 to 9 are pupils and row 10 is the first summary row, now
        // hidden.
        QVERIFY(t->isRowHidden(10) && !t->isRowHidden(9));
    }

    void sortsByHeaderAndFiltersByName() {
        World w;
        QTableView* t = w.tabella();
        t->sortByColumn(Classificazione, Qt::AscendingOrder);
        // Ascending by classification puts Verdi's 20 before Rossi's 90, and Bianchi without a
        // result goes last.
        QCOMPARE(w.nomi(), QStringList({Verdi, Rossi, Bianchi}));
        t->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(w.nomi(), QStringList({Bianchi, Rossi, Verdi}));
        // The summary rows stay last.
        QCOMPARE(w.cella(3, 0), "Alunni che l'hanno svolto");

        // A lowercase filter still finds VERDI LUCA, and the summary then counts only him: 1 pupil
        // with a mean of 20.
        QTest::keyClicks(w.find<QLineEdit>(ScreenId::Classe, "filtro"), "ver");
        QCOMPARE(w.nomi(), QStringList({Verdi}));
        QCOMPARE(w.cella(1, Classificazione), "1");
        QCOMPARE(w.cella(2, Classificazione), "20");
    }

    void opensAnExportFileAndRefusesAForeignOne() {
        World w;
        QVERIFY(QDir(w.dir.path()).mkdir("disco"));
        const QString disco = w.dir.filePath("disco");
        // The export is taken before NUOVO ALUNNO is recorded, so the file has 3 pupils while the
        // local archive has 4.
        QCOMPARE(Export(w.archivePath).run(disco).result, Export::Result::Done);
        const QString export_ = QDir(disco).filePath(Export::databaseName());
        const QString foreign = w.dir.filePath("altro.sqlite");
        {
            QFile f(foreign);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Text that is not an SQLite database, so opening this file must fail.
            f.write("non un archivio");
        }
        QVERIFY(w.archive.record("NUOVO ALUNNO", {{"lavoro%", 50}}, {"lavorodata"}));

        // The dialog answers are used in order: the first click on apri gets the export, the
        // second gets the foreign file.
        w.dialogs.fileAnswers = {export_, foreign};
        QTest::mouseClick(w.find<Label>(ScreenId::Classe, "apri"), Qt::LeftButton);
        // Reading happens off the window's thread, so the test waits until staLeggendo turns
        // false.
        QTRY_VERIFY(!w.classe()->staLeggendo());
        QCOMPARE(w.classe()->fileMostrato(), export_);
        const Label* fonte = w.find<Label>(ScreenId::Classe, "fonte");
        QCOMPARE(fonte->text(), "Fonte: il file di esportazione della cartella disco, 3 alunni");
        QCOMPARE(fonte->toolTip(), QDir::toNativeSeparators(export_));
        // The class name field takes the export's folder name.
        QCOMPARE(w.find<QLineEdit>(ScreenId::Classe, "nomeClasse")->text(), "disco");
        QCOMPARE(w.nomi().size(), 3);

        QTest::mouseClick(w.find<Label>(ScreenId::Classe, "apri"), Qt::LeftButton);
        QTRY_VERIFY(!w.classe()->staLeggendo());
        // The foreign file is refused with one message naming it, and the export stays on show.
        QCOMPARE(w.dialogs.messages.size(), 1);
        QVERIFY(w.dialogs.messages.at(0).text.contains("altro.sqlite"));
        QCOMPARE(w.classe()->fileMostrato(), export_);
        QCOMPARE(w.nomi().size(), 3);

        QTest::mouseClick(w.find<Label>(ScreenId::Classe, "questoComputer"), Qt::LeftButton);
        // Back to this computer, which has the pupil added after the export.
        QCOMPARE(w.nomi().size(), 4);
    }

    // A file that takes long to read (a slow disk, a writer's lock) leaves the window answering,
    // says it is being read, and is shown when read unless the teacher has chosen this computer
    // meanwhile.
    void readsTheFileOffTheWindowsThread_data() {
        QTest::addColumn<bool>("cambiaFonte");
        QTest::newRow("waits for the file") << false;
        QTest::newRow("this computer chosen meanwhile") << true;
    }
    void readsTheFileOffTheWindowsThread() {
        QFETCH(bool, cambiaFonte);
        World w;
        std::promise<void> via;
        // The reader waits on a shared copy of the future captured by value; set_value releases
        // it, and wait_for caps the wait at 10 seconds.
        std::shared_future<void> lascia = via.get_future().share();
        std::atomic<bool> suUnAltroThread = false;
        const QString file = w.dir.filePath("lento/exportzantoria.sqlite");
        const QList<ArchiveRow> righe = w.archive.rows().value;
        w.classe()->setLettore([&suUnAltroThread, lascia, righe](const QString& path) {
            // Recorded inside the reader, so the test can later check that it ran on a thread
            // other than the application's.
            suUnAltroThread = QThread::currentThread() != qApp->thread();
            lascia.wait_for(std::chrono::seconds(10));
            LetturaClasse letta;
            letta.righe = righe;
            // section('/', -2, -2) takes the folder of "lento/exportzantoria.sqlite", giving
            // "lento", written as LENTO in the first pupil's name so the test can tell whether the
            // file's rows were shown.
            letta.righe.first().values[0] = path.section('/', -2, -2).toUpper();
            // A warning from the reader, which the screen must show as a message once the rows
            // arrive.
            letta.avviso = QStringLiteral("accorciato");
            return letta;
        });
        w.dialogs.fileAnswers = {file};
        QElapsedTimer clic;
        clic.start();
        w.clic("apri");
        // The click returns while the reader is still blocked, so opening a file cannot hold up
        // the window.
        QVERIFY2(clic.elapsed() < 5000, "the window waited for the file");
        QVERIFY(w.classe()->staLeggendo());
        const Label* fonte = w.find<Label>(ScreenId::Classe, "fonte");
        QCOMPARE(fonte->text(), QStringLiteral("Lettura del file exportzantoria.sqlite in corso…"));
        // The window goes on: a timer of its thread fires while the file is read.
        bool tic = false;
        // A zero-delay timer on the window's thread fires only if the event loop keeps running
        // during the read.
        QTimer::singleShot(0, [&tic] { tic = true; });
        QTRY_VERIFY(tic);
        QVERIFY(w.classe()->staLeggendo());
        // Choosing this computer while the file is read must make the late result count for
        // nothing.
        if (cambiaFonte)
            w.clic("questoComputer");
        via.set_value();
        QTRY_VERIFY(!w.classe()->staLeggendo());
        QVERIFY(suUnAltroThread);
        // In that case nothing of the file appears: no LENTO, no file name, no warning, and the
        // source label keeps this computer.
        if (cambiaFonte) {
            QVERIFY(w.classe()->fileMostrato().isEmpty());
            QVERIFY(!w.nomi().contains("LENTO"));
            QVERIFY(fonte->text().contains("questo computer"));
            QVERIFY(w.dialogs.messages.isEmpty());
            return;
        }
        QCOMPARE(w.classe()->fileMostrato(), file);
        QVERIFY(w.nomi().contains("LENTO"));
        QCOMPARE(fonte->text(), "Fonte: il file di esportazione della cartella lento, 3 alunni");
        QCOMPARE(w.dialogs.messages.size(), 1);
        QCOMPARE(w.dialogs.messages.at(0).text, "accorciato");
    }

    void aPupilsRowOpensThatPupilAndTornaGoesBack() {
        World w;
        QTableView* t = w.tabella();
        // Row 1 is Verdi in the default order.
        const QRect cella = t->visualRect(t->model()->index(1, 0));
        QVERIFY(cella.isValid());
        // A double click, as a mouse gives it: press, release, then the double press.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cella.center());
        // The single click before the double click copies what a real mouse sends.
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cella.center());
        QCOMPARE(w.displayed(), ScreenId::Risultati);
        QCOMPARE(w.find<Label>(ScreenId::Risultati, "nomeAlunno")->text(), Verdi);
        QCOMPARE(w.dialogs.messages.size(), 0);

        QTest::mouseClick(w.find<Label>(ScreenId::Risultati, "classe"), Qt::LeftButton);
        // A summary row opens nobody.
        w.classe()->apriAlunno(3);
        QCOMPARE(w.displayed(), ScreenId::Classe);
        // Torna goes back to the results screen the class was opened from.
        QTest::mouseClick(w.find<Label>(ScreenId::Classe, "torna"), Qt::LeftButton);
        QCOMPARE(w.displayed(), ScreenId::Risultati);
    }

    // The report and the table of the pupils on show, in their order.
    void printsSavesAndWritesWhatIsShown() {
        World w;
        auto stampante = std::make_unique<FakeStampante>();
        FakeStampante* stampe = stampante.get();
        // The screen takes ownership of the printer; the raw pointer keeps access to what it
        // recorded.
        w.classe()->setStampante(std::move(stampante));
        w.find<QLineEdit>(ScreenId::Classe, "nomeClasse")->setText("3B");
        w.tabella()->sortByColumn(Classificazione, Qt::AscendingOrder);
        w.clic("stampa");
        // The document name joins the class name from the field with the fixed day.
        QCOMPARE(stampe->nomi, QStringList{"Classe 3B 04-03-2026"});
        QCOMPARE(stampe->orientamenti.value(0), QPageLayout::Landscape);
        QList<int> attesi = w.classe()->modello()->righe();
        // The report gets the model's rows in their current order, here sorted by classification.
        QCOMPARE(stampe->righe.value(0), attesi);
        QCOMPARE(attesi.size(), 3);
        QCOMPARE(w.dialogs.questions.size(), 0);

        // No printer: the report may be saved instead.
        stampe->funziona = false;
        w.dialogs.answer = true;
        w.dialogs.fileAnswers = {w.dir.filePath("stampa.pdf")};
        w.clic("stampa");
        QCOMPARE(w.dialogs.questions.size(), 1);
        QVERIFY(contenuto(w.dir.filePath("stampa.pdf")).startsWith("%PDF-"));
        // On paper the extra-time mark is a star.
        if (const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
            !pdftotext.isEmpty()) {
            QProcess p;
            p.start(pdftotext, {"-layout", "-enc", "UTF-8", w.dir.filePath("stampa.pdf"), "-"});
            QVERIFY(p.waitForFinished(30000));
            const QString testo = QString::fromUtf8(p.readAllStandardOutput());
            QVERIFY2(testo.contains(QRegularExpression("ROSSI MARIO +▲ 90\\*\\s")) &&
                         testo.contains(QRegularExpression("VERDI LUCA +60 +▼ 20\\s")),
                     qPrintable(testo));
        }
        // The save dialog starts in the home folder with the report's name and .pdf.
        QCOMPARE(w.dialogs.fileStarts.last(), QDir::home().filePath("Classe 3B 04-03-2026.pdf"));

        QTest::keyClicks(w.find<QLineEdit>(ScreenId::Classe, "filtro"), "ver");
        w.dialogs.clear();
        // Both answers lack an extension; the screen writes classe.pdf and classe.csv.
        w.dialogs.fileAnswers = {w.dir.filePath("classe"), w.dir.filePath("classe")};
        w.clic("salvaPdf");
        QVERIFY(contenuto(w.dir.filePath("classe.pdf")).startsWith("%PDF-"));
        w.clic("salvaCsv");
        const QByteArray csv = contenuto(w.dir.filePath("classe.csv"));
        // The CSV holds exactly the model's rows on show, so the filtered-out Rossi is absent.
        QCOMPARE(csv, w.classe()->modello()->classe().csv(w.classe()->modello()->righe()));
        QVERIFY(csv.contains(Verdi.toUtf8()) && !csv.contains(Rossi.toUtf8()));
        QCOMPARE(w.dialogs.messages.size(), 2);
        QVERIFY(w.dialogs.messages.at(0).text.contains("classe.pdf"));
        QVERIFY(w.dialogs.messages.at(1).text.contains("classe.csv"));

        w.dialogs.clear();
        // A folder that does not exist makes writing fail with one warning.
        w.dialogs.fileAnswers = {w.dir.filePath("manca/classe.csv")};
        w.clic("salvaCsv");
        QCOMPARE(w.dialogs.messages.size(), 1);
        QVERIFY(w.dialogs.messages.at(0).text.startsWith("Non riesco a scrivere il file"));
        QCOMPARE(w.dialogs.messages.at(0).icon, Dialogs::Icon::Warning);
    }

    // A name that is a link to the results is refused before anything is written through it.
    void refusesToSaveOverTheResults_data() {
        QTest::addColumn<QString>("bottone");
        QTest::addColumn<QString>("link");
        QTest::newRow("PDF as a hard link of the archive") << "salvaPdf"
                                                           << "hard";
        QTest::newRow("table as a symbolic link to the archive") << "salvaCsv"
                                                                 << "symbolic";
    }
    void refusesToSaveOverTheResults() {
        QFETCH(QString, bottone);
        QFETCH(QString, link);
        World w;
        // The name chosen for saving is made a hard or symbolic link to the archive before the
        // click.
        const QString nome = w.dir.filePath(bottone == "salvaPdf" ? "classe.pdf" : "classe.csv");
        // POSIX link() returns 0 on success.
        if (link == "hard")
            QCOMPARE(::link(QFile::encodeName(w.archivePath).constData(),
                            QFile::encodeName(nome).constData()),
                     0);
        else
            QVERIFY(QFile::link(w.archivePath, nome));
        const QByteArray prima = contenuto(w.archivePath);
        w.dialogs.fileAnswers = {nome};
        w.clic(bottone.toUtf8().constData());
        QCOMPARE(w.dialogs.messages.size(), 1);
        QVERIFY2(w.dialogs.messages.at(0).text.contains("è il file dei risultati"),
                 qPrintable(w.dialogs.messages.at(0).text));
        // The archive's bytes are unchanged, so nothing was written through the link.
        QCOMPARE(contenuto(w.archivePath), prima);
    }

    // The charts follow the chosen exercise and the pupils on show.
    void chartsFollowTheExerciseAndTheFilter() {
        World w;
        w.find<QTabWidget>(ScreenId::Classe, "schede")->setCurrentIndex(1);
        // The combo omits the name column, hence the minus one.
        w.find<QComboBox>(ScreenId::Classe, "esercizio")->setCurrentIndex(Classificazione - 1);
        auto* distribuzione = w.find<ChartView>(ScreenId::Classe, "distribuzione");
        QVERIFY(distribuzione);
        QCOMPARE(distribuzione->data().title, "Classificazione");
        // Ten bins: Verdi's 20 falls in the third bin and Rossi's 90 in the last; Bianchi adds
        // nothing.
        QCOMPARE(distribuzione->data().series.value(0),
                 (QList<double>{0, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
        QTest::keyClicks(w.find<QLineEdit>(ScreenId::Classe, "filtro"), "ross");
        // Filtering to Rossi leaves only his bin.
        QCOMPARE(distribuzione->data().series.value(0),
                 (QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
        QCOMPARE(w.find<ChartView>(ScreenId::Classe, "conoscenze")->data().labels.size(), 10);
    }

    // With a class server the screen reads what the program's archive reads, and says so.
    void readsTheClassServerAndSaysSo_data() {
        QTest::addColumn<ResultsArchive::Source>("fonte");
        QTest::addColumn<QString>("detto");
        QTest::newRow("server") << ResultsArchive::Source::Server
                                << "Fonte: il server della classe, 1 alunno";
        QTest::newRow("server down") << ResultsArchive::Source::FileServerDown
                                     << "Fonte: l'archivio di questo computer (il server della "
                                        "classe non risponde), 1 alunno";
    }
    void readsTheClassServerAndSaysSo() {
        QFETCH(ResultsArchive::Source, fonte);
        QFETCH(QString, detto);
        World w;
        ServerStub server;
        server.fonte = fonte;
        ArchiveRow row;
        // values is sized to FieldCount so index 0, the name, can be set.
        row.values.resize(ResultsArchive::FieldCount);
        row.values[0] = QStringLiteral("ALUNNO DEL SERVER");
        server.righe << row;
        // A separate Session whose first archive is the server; the screen built on it reads the
        // server's single row.
        Session session(server, w.archive, w.random, w.today, w.dialogs, w.data);
        ClasseScreen screen(session, w.navigator);
        screen.shown();
        // The source label says server or server down and counts 1 alunno in the singular.
        QCOMPARE(screen.findChild<Label*>("fonte")->text(), detto);
        QCOMPARE(screen.modello()->nome(0), QString("ALUNNO DEL SERVER"));
        QCOMPARE(screen.modello()->alunniMostrati(), 1);
    }
};

QTEST_MAIN(TestClasseScreen)
#include "tst_classescreen.moc"
