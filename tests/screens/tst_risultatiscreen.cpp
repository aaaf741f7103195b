/*
 * Tests the results screen: four grids filled from the archive, search for another pupil by typed
 * surname and name, printing, export, erasing the pupil shown, the back and menu exits and the
 * hover colours. World builds a TestWorld over a data folder in the source tree, with an optional
 * ResultsArchive, sets the current pupil and installs FakeStampante, so each print's rows land in
 * stampe. apri opens the screen through apriRisultati as if from the menu. LabStore forwards
 * writes and reads to the World's temporary archive, and lets a test choose the Source it reports
 * or make every read fail. What the screen tells or asks is read back from RecordingDialogs.
 */
#include "app/Controls.h"
#include "app/Insegnante.h"
#include "app/TextGrid.h"
#include "archive/PreferenzeAlunno.h"
#include "fakes/ManyPupils.h"
#include "fakes/TestWorld.h"
#include "screens/Handover.h"
#include "screens/risultati/RisultatiScreen.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {
// Keeps what would have gone to the printer.
struct FakeStampante final : Stampante {
    // Points at the World's list of prints. The reference dynamic_cast throws std::bad_cast if the
    // screen ever prints a document other than DocumentoRisultati.
    QList<QList<RigaStampa>>* stampe;
    explicit FakeStampante(QList<QList<RigaStampa>>* out)
        : stampe(out) {}
    bool stampa(const Documento& documento) override {
        stampe->append(dynamic_cast<const DocumentoRisultati&>(documento).righe());
        return true;
    }
};

const QString Rossi = QStringLiteral("ROSSI MARIO");
const QString Bianchi = QStringLiteral("BIANCHI ANNA");
// The four messages, one per grid, that a pupil missing from the archive produces, in grid order.
const QStringList NotFound{
    "Nome non trovato in 'QUESTIONARI'", "Nome non trovato in 'Dati statistici'",
    "Nome non trovato in 'Classificazione'", "Nome non trovato in 'Zantoria di mercato'"};
// Object names of the four grids, in the same order as NotFound and as the row counts checked
// below.
const QStringList GridsInOrder{"grigliaQuestionari", "grigliaStatistiche", "grigliaSettori",
                               "grigliaProtagonisti"};

// Keeps only the not-found messages, so other texts told by the screen do not disturb comparisons
// with NotFound.
QStringList notFoundMessages(const RecordingDialogs& d) {
    QStringList out;
    for (const QString& t : d.texts())
        if (t.startsWith("Nome non trovato"))
            out << t;
    return out;
}

// The archive of a lab on a class server as the screens see it: the temporary archive's rows,
// read from where the test says.
struct LabStore final : ResultsArchive {
    // Left null until the test points it at the World's archive, which exists only once the World
    // is built; that must happen before the screen first reads.
    SqliteArchive* local = nullptr;
    Source from = Source::File;
    Outcome createRow(const QString& nome, int indice) override {
        return local->createRow(nome, indice);
    }
    Outcome record(const QString& nome, const QList<FieldValue>& values,
                   const QStringList& dateFields) override {
        return local->record(nome, values, dateFields);
    }
    // Reads fail this way when set.
    Failure readFails = Failure::None;
    // Both reads fail with the same detail, which the failure test expects to see after
    // "Dettagli:".
    Read<QStringList> names() const override {
        return readFails == Failure::None ? local->names()
                                          : Read<QStringList>::failed({readFails, "disk I/O"});
    }
    Read<std::optional<ArchiveRow>> row(const QString& nome) const override {
        return readFails == Failure::None
                   ? local->row(nome)
                   : Read<std::optional<ArchiveRow>>::failed({readFails, "disk I/O"});
    }
    QString location() const override { return local->location(); }
    Source source() const override { return from; }
};

// A world where the results screen prints into a list, opened from the menu for a pupil.
struct World : TestWorld {
    QList<QList<RigaStampa>> stampe;
    RisultatiScreen* risultati = nullptr;

    // The printer is replaced before anything is shown, so no test reaches the screen's own
    // printer.
    explicit World(const QString& alunno = Rossi, ResultsArchive* store = nullptr)
        : TestWorld(QStringLiteral(ZANTORIA_SOURCE_DIR "/perzantoria"), store) {
        session.nomeAlunno = alunno;
        risultati = navigator.screen<RisultatiScreen>(ScreenId::Risultati);
        risultati->setStampante(std::make_unique<FakeStampante>(&stampe));
    }
    // The menu is shown first so apriRisultati runs with the menu as origin; hiding it afterwards
    // leaves the results displayed.
    void apri() {
        navigator.show(ScreenId::Menu);
        apriRisultati(navigator, session, ScreenId::Menu);
        navigator.hide(ScreenId::Menu);
        stack->show();
    }
    TextGrid* grid(const QString& name) { return find<TextGrid>(ScreenId::Risultati, name); }
    Label* label(const QString& name) { return find<Label>(ScreenId::Risultati, name); }
    // Fills both boxes and clicks the search label, as a pupil would.
    void cerca(const QString& cognome, const QString& nome) {
        find<QLineEdit>(ScreenId::Risultati, "cognome")->setText(cognome);
        find<QLineEdit>(ScreenId::Risultati, "nome")->setText(nome);
        QTest::mouseClick(label("cerca"), Qt::LeftButton);
    }
    QString stampato() {
        // Text of the first cell in the second printed row, which carries the pupil's name in
        // these tests; value() yields an empty string when the print has fewer rows or cells.
        return stampe.isEmpty() ? QString() : stampe.last().value(1).value(0).testo;
    }
};
} // namespace

// A stand-in for the protagonists exercise with the clock switch it offers.
class FakeMercato : public Screen, public OrologioRiavviabile {
    Q_OBJECT
public:
    // Records the clock restart that going back from the results must call.
    FakeMercato()
        : Screen(screenName(ScreenId::Protagonisti), "", QSizeF(11880, 8595)) {}
    bool clockRunning = false;
    void riavviaOrologio() override { clockRunning = true; }
};

class TestRisultatiScreen : public QObject {
    Q_OBJECT
private slots:
    // A lab on a class server must know whose results it sees: the class's, or this
    // computer's because the server does not answer.
    void nameBandSaysWhichArchive_data() {
        QTest::addColumn<ResultsArchive::Source>("source");
        QTest::addColumn<QString>("band");
        QTest::newRow("no server") << ResultsArchive::Source::File << Rossi;
        QTest::newRow("server") << ResultsArchive::Source::Server
                                << Rossi + "  (archivio della classe)";
        QTest::newRow("server down")
            << ResultsArchive::Source::FileServerDown
            << Rossi + "  (archivio di questo computer: il server non risponde)";
    }
    void nameBandSaysWhichArchive() {
        QFETCH(ResultsArchive::Source, source);
        QFETCH(QString, band);
        LabStore store;
        store.from = source;
        // The Source only changes the band under the name, not which rows are read.
        World w(Rossi, &store);
        store.local = &w.archive;
        QVERIFY(w.archive.createRow(Rossi, 1));
        w.apri();
        QCOMPARE(w.label("nomeAlunno")->text(), band);
    }

    // The teacher erases the pupil whose results are shown, after a question naming them; a
    // refusal or a no leaves everything, and another pupil is never touched.
    void erasingThePupilShown_data() {
        QTest::addColumn<bool>("confermato");
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("rifiutato");
        QTest::addColumn<QString>("domanda");
        // The question for erasing from this computer alone; with a class server it also names the
        // server.
        const QString qui = "Cancellare tutti i dati di ROSSI MARIO da questo computer? Non si "
                            "può annullare.";
        QTest::newRow("confirmed") << true << QString() << false << qui;
        QTest::newRow("with a class server")
            << true << "host=scuola" << false
            << "Cancellare tutti i dati di ROSSI MARIO da questo computer e dal server? Non si "
               "può annullare.";
        QTest::newRow("not confirmed") << false << QString() << false << qui;
        QTest::newRow("refused by the store") << true << QString() << true << qui;
    }
    void erasingThePupilShown() {
        QFETCH(bool, confermato);
        QFETCH(QString, server);
        QFETCH(bool, rifiutato);
        QFETCH(QString, domanda);
        LabStore store;
        // Only the refused row puts LabStore between the screen and the archive; the other rows
        // erase through the World's archive directly.
        World w(Rossi, rifiutato ? &store : nullptr);
        store.local = &w.archive;
        w.session.classServer = server;
        // Two pupils with different values, so any change to Bianchi's row is seen at the end.
        QVERIFY(w.archive.record(Bianchi, {{"classigiu", 5}}, {"classidata"}));
        QVERIFY(w.archive.record(Rossi, {{"classigiu", 9}}, {"classidata"}));
        const PreferenzeAlunno piano{false, TempoDisteso::Doppio, true, true};
        QVERIFY(w.session.preferenze.scrivi(Rossi, piano));
        w.apri();
        Label* cancella = w.label("cancellaAlunno");
        QVERIFY(cancella && cancella->isVisible());

        // The answer the recorded yes/no question will get.
        w.dialogs.answer = confermato;
        QTest::mouseClick(cancella, Qt::LeftButton);
        QCOMPARE(w.dialogs.questions, QStringList{domanda});
        // Erasing happens only when confirmed and not refused: then Rossi's row, preferences, grid
        // value and the erase button all go. A message follows whenever the question was
        // confirmed, saying either that the data were erased or that nothing was.
        const bool cancellato = confermato && !rifiutato;
        QCOMPARE(w.archive.row(Rossi).value.has_value(), !cancellato);
        QCOMPARE(w.session.preferenze.leggi(Rossi) == piano, !cancellato);
        QCOMPARE(w.grid("grigliaSettori")->cellText(1, 1), cancellato ? QString() : "9");
        QCOMPARE(cancella->isVisible(), !cancellato);
        QCOMPARE(w.dialogs.messages.size(), confermato ? 1 : 0);
        if (confermato)
            QVERIFY2(w.dialogs.messages[0].text.contains("ROSSI MARIO") &&
                         w.dialogs.messages[0].text.contains(rifiutato ? "nulla è stato cancellato"
                                                                       : "sono stati cancellati"),
                     qPrintable(w.dialogs.messages[0].text));
        QCOMPARE(w.archive.row(Bianchi).value->field("classigiu").toInt(), 5);

        // With no pupil shown there is nothing to erase.
        if (cancellato) {
            // A search for a missing name leaves no pupil shown, so the erase button hides.
            w.cerca("NESSUNO", "");
            QVERIFY(!cancella->isVisible());
        }
    }

    // Erasing is the teacher's: a sign-in given up asks nothing and erases nothing.
    void erasingWaitsForTheTeacher() {
        World w;
        QVERIFY(w.archive.record(Rossi, {{"classigiu", 9}}, {"classidata"}));
        // The checker accepts any password, but the scripted ask gives up, so the erase stops
        // before its question and the row stays.
        w.session.insegnante.configura(
            [](const QString&, const QString&) { return AccessoInsegnante::Esito{}; }, false);
        int chieste = 0;
        w.session.chiediCredenziali = [&chieste](QWidget*, bool) {
            ++chieste;
            return std::optional<CredenzialiInsegnante>();
        };
        w.apri();
        w.dialogs.answer = true;
        QTest::mouseClick(w.label("cancellaAlunno"), Qt::LeftButton);
        QCOMPARE(chieste, 1);
        QCOMPARE(w.dialogs.questions, QStringList());
        QVERIFY(w.archive.row(Rossi).value);
    }

    void pupilWithoutResultsShowsZerosAndNoMessage() {
        World w;
        QVERIFY(w.archive.createRow(Rossi, 1));
        w.apri();
        QCOMPARE(w.displayed(), ScreenId::Risultati);
        QCOMPARE(w.navigator.displayed()->caption(),
                 QString("Risultati conseguiti nelle esercitazioni"));
        QCOMPARE(w.label("nomeAlunno")->text(), Rossi);
        QCOMPARE(notFoundMessages(w.dialogs), QStringList());
        // tipoNome is "mionome" when the screen shows the session's own pupil.
        QCOMPARE(w.risultati->risultati().tipoNome, QString("mionome"));

        // Row counts per grid include the header row; data rows show 0 in columns 1 to 3 and an
        // empty date in column 4.
        const QList<int> rows{12, 3, 2, 2};
        for (int g = 0; g < 4; ++g) {
            TextGrid* grid = w.grid(GridsInOrder[g]);
            QVERIFY(grid);
            QCOMPARE(grid->rows(), rows[g]);
            QCOMPARE(grid->cols(), 5);
            for (int r = 1; r < grid->rows(); ++r) {
                for (int c = 1; c <= 3; ++c)
                    QCOMPARE(grid->cellText(r, c), QString("0"));
                QCOMPARE(grid->cellText(r, 4), QString());
            }
        }
        TextGrid* questionari = w.grid("grigliaQuestionari");
        QCOMPARE(questionari->cellText(0, 1), QString("Conoscenze"));
        QCOMPARE(questionari->cellText(11, 0), QString("TOTALI relativi all'ultima esercitazione"));
        // Widths of the label column, a number column and the date column of the questionnaire
        // grid.
        QCOMPARE(QList<int>({questionari->colWidth(0), questionari->colWidth(1),
                             questionari->colWidth(4)}),
                 QList<int>({3000, 1100, 1800}));
        TextGrid* settori = w.grid("grigliaSettori");
        QCOMPARE(settori->cellText(0, 2), QString("Errori"));
        QCOMPARE(settori->cellText(1, 0), QString("Classificazione delle attività"));
        QCOMPARE(settori->colWidth(4), 1700);
    }

    void resultsGoToTheirCells() {
        World w;
        w.today.set(QDate(2026, 3, 4));
        // Each group of fields lands on its own row: ind2 on questionnaire row 7, the totals on
        // row 11, geodaticomp on statistics row 2 and classi on classification row 1. The date
        // column shows the fixed day in the expected short form.
        QVERIFY(w.archive.record(Rossi, {{"ind2con", 6}, {"ind2comp", 4}, {"ind2%", 50}},
                                 {"ind2data"}));
        QVERIFY(w.archive.record(Rossi, {{"totgiusti", 16}, {"totsbagli", 4}, {"tot%", 80}},
                                 {"totdata"}));
        QVERIFY(w.archive.record(Rossi, {{"geodaticompgiu", 2}, {"geodaticompsb", 1}},
                                 {"geodaticompdata"}));
        QVERIFY(w.archive.record(Rossi, {{"classigiu", 9}, {"classi%", 90}}, {"classidata"}));
        // sistemasb fills protagonists column 2, and no date field is recorded, so its date cell
        // stays empty.
        QVERIFY(w.archive.record(Rossi, {{"sistemasb", 3}}, {}));
        w.apri();
        TextGrid* questionari = w.grid("grigliaQuestionari");
        QCOMPARE(QStringList({questionari->cellText(7, 1), questionari->cellText(7, 2),
                              questionari->cellText(7, 3), questionari->cellText(7, 4)}),
                 QStringList({"6", "4", "50", "04/03/26"}));
        QCOMPARE(questionari->cellText(6, 1), QString("0"));
        QCOMPARE(questionari->cellText(11, 3), QString("80"));
        TextGrid* statistiche = w.grid("grigliaStatistiche");
        QCOMPARE(statistiche->cellText(1, 1), QString("0"));
        QCOMPARE(QStringList({statistiche->cellText(2, 1), statistiche->cellText(2, 2),
                              statistiche->cellText(2, 3), statistiche->cellText(2, 4)}),
                 QStringList({"2", "1", "0", "04/03/26"}));
        TextGrid* settori = w.grid("grigliaSettori");
        QCOMPARE(QStringList(
                     {settori->cellText(1, 1), settori->cellText(1, 2), settori->cellText(1, 3)}),
                 QStringList({"9", "0", "90"}));
        TextGrid* protagonisti = w.grid("grigliaProtagonisti");
        QCOMPARE(protagonisti->cellText(1, 2), QString("3"));
        QCOMPARE(protagonisti->cellText(1, 4), QString());
    }

    // A drill's result obtained with extra time is marked on screen and on paper; another
    // pupil's are not.
    void extraTimeIsMarkedBesideItsDrill() {
        World w;
        w.today.set(QDate(2026, 3, 4));
        QVERIFY(w.archive.record(Rossi, {{"classigiu", 9}}, {"classidata"}));
        QVERIFY(w.archive.record(Rossi, {{"sistemagiu", 2}}, {"sistemadata"}));
        QVERIFY(w.archive.record(Bianchi, {{"sistemagiu", 1}}, {"sistemadata"}));
        // Marks only Rossi's protagonists drill as done with extra time, so the classification row
        // keeps a plain date.
        QVERIFY(w.session.preferenze.segnaRisultato(Rossi, EsercizioATempo::Protagonisti,
                                                    TempoDisteso::UnoEMezzo));
        w.apri();
        QCOMPARE(w.grid("grigliaProtagonisti")->cellText(1, 4), QString("04/03/26 ⏱ 1,5×"));
        QCOMPARE(w.grid("grigliaSettori")->cellText(1, 4), QString("04/03/26"));
        QVERIFY(!w.grid("grigliaProtagonisti")->toolTip().isEmpty());
        QVERIFY(w.grid("grigliaSettori")->toolTip().isEmpty());
        QTest::mouseClick(w.label("stampa"), Qt::LeftButton);
        // The printout's row 50 carries a note that spells out the extra time.
        QCOMPARE(w.stampe.last().at(50).value(0).testo,
                 QString("(risultato ottenuto con tempo disteso 1,5×)"));

        // Bianchi's result for the same drill has no mark and no tooltip.
        w.cerca("bianchi", "anna");
        QCOMPARE(w.grid("grigliaProtagonisti")->cellText(1, 4), QString("04/03/26"));
        QVERIFY(w.grid("grigliaProtagonisti")->toolTip().isEmpty());
    }

    void missingPupilShowsTheFourMessagesAndNotFoundValues() {
        World w;
        w.apri();
        QCOMPARE(notFoundMessages(w.dialogs), NotFound);
        QCOMPARE(w.label("nomeAlunno")->text(), QString());
        QCOMPARE(w.risultati->risultati().tipoNome, QString());
        // The date cell of a missing pupil differs by grid.
        QCOMPARE(w.grid("grigliaQuestionari")->cellText(5, 4), QString());
        QCOMPARE(w.grid("grigliaStatistiche")->cellText(2, 4), QString());
        // A missing pupil's date cell is empty in the questionnaire and statistics grids but reads
        // 0 in the classification and protagonists grids.
        QCOMPARE(w.grid("grigliaSettori")->cellText(1, 4), QString("0"));
        QCOMPARE(w.grid("grigliaProtagonisti")->cellText(1, 4), QString("0"));
        QCOMPARE(w.grid("grigliaQuestionari")->cellText(5, 2), QString("0"));
        // Headers and labels are written also when the pupil is missing.
        QCOMPARE(w.grid("grigliaProtagonisti")->cellText(1, 0),
                 QString("Individuazione del ruolo dei protagonisti"));
    }

    // An archive that cannot be read is told once, with its cause, never as a missing pupil;
    // nothing is printed, and no value is made up.
    void failedReadIsToldNotTakenForAMissingPupil_data() {
        QTest::addColumn<ResultsArchive::Failure>("failure");
        QTest::addColumn<QString>("cause");
        // Each failure kind adds its own cause after "L'archivio dei risultati "; the damaged and
        // other rows check only the start of it.
        QTest::newRow("locked") << ResultsArchive::Failure::Locked
                                << "non si può leggere adesso: è in uso da un altro programma.";
        QTest::newRow("damaged") << ResultsArchive::Failure::Damaged
                                 << "non si può leggere adesso: il file";
        QTest::newRow("server down") << ResultsArchive::Failure::Unreachable
                                     << "non si può leggere adesso: il server della classe non "
                                        "risponde.";
        QTest::newRow("other") << ResultsArchive::Failure::Other
                               << "non si può leggere adesso: riprova tra poco";
    }
    void failedReadIsToldNotTakenForAMissingPupil() {
        QFETCH(ResultsArchive::Failure, failure);
        QFETCH(QString, cause);
        LabStore store;
        World w(Rossi, &store);
        store.local = &w.archive;
        QVERIFY(w.archive.record(Rossi, {{"classigiu", 9}}, {"classidata"}));
        // The row exists, so only the forced read failure can keep it from showing.
        store.readFails = failure;
        w.apri();
        const QStringList told = w.dialogs.texts();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith("L'archivio dei risultati " + cause), qPrintable(told[0]));
        QVERIFY2(told.first().contains("Dettagli: disk I/O"), qPrintable(told.first()));
        QCOMPARE(notFoundMessages(w.dialogs), QStringList());
        // A failed read leaves values blank instead of zeros, while the row labels are still
        // written.
        QCOMPARE(w.grid("grigliaSettori")->cellText(1, 1), QString());
        QCOMPARE(w.grid("grigliaSettori")->cellText(1, 0),
                 QString("Classificazione delle attività"));

        w.dialogs.clear();
        // Searching again while reads still fail tells the same single message.
        w.cerca("rossi", "mario");
        QCOMPARE(w.dialogs.texts().size(), 1);
        QCOMPARE(w.dialogs.texts().first(), told.first());

        w.dialogs.clear();
        // Printing during a failure tells the message and sends nothing to the printer.
        QTest::mouseClick(w.label("stampa"), Qt::LeftButton);
        QCOMPARE(w.dialogs.texts(), QStringList{told.first()});
        QVERIFY(w.stampe.isEmpty());

        // Once reads work again, the same search fills the grid silently.
        store.readFails = ResultsArchive::Failure::None;
        w.dialogs.clear();
        w.cerca("rossi", "mario");
        QCOMPARE(w.dialogs.texts(), QStringList());
        QCOMPARE(w.grid("grigliaSettori")->cellText(1, 1), QString("9"));
    }

    void gridsFitWithoutScrollBars_data() {
        QTest::addColumn<QSize>("window");
        // Common window sizes plus one small odd size, each run as its own row.
        for (const QSize s :
             {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1366, 768),
              QSize(1600, 900), QSize(1920, 1080), QSize(1000, 622)})
            QTest::addRow("%dx%d", s.width(), s.height()) << s;
    }
    void gridsFitWithoutScrollBars() {
        QFETCH(QSize, window);
        World w;
        QVERIFY(w.archive.createRow(Rossi, 1));
        w.apri();
        w.stack->resize(window);
        for (const QString& name : GridsInOrder) {
            TextGrid* g = w.grid(name);
            // A maximum of 0 means the bar has no range to scroll, so all cells fit.
            QCOMPARE(g->verticalScrollBar()->maximum(), 0);
            QCOMPARE(g->horizontalScrollBar()->maximum(), 0);
        }
    }

    void searchKey_data() {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("key");
        // chiave trims each part, upper-cases it and joins the two with one blank; inner blanks
        // typed inside a box are kept, and an empty part adds no blank.
        QTest::newRow("blanks around") << "  rossi"
                                       << "Mario "
                                       << "ROSSI MARIO";
        QTest::newRow("small letters") << "rossi"
                                       << "mario"
                                       << "ROSSI MARIO";
        QTest::newRow("surname only") << "rossi"
                                      << ""
                                      << "ROSSI";
        QTest::newRow("name only") << "  "
                                   << "mario"
                                   << "MARIO";
        QTest::newRow("two surnames") << "de luca  "
                                      << "anna"
                                      << "DE LUCA ANNA";
        QTest::newRow("inner blanks kept") << "rossi  "
                                           << " mario"
                                           << "ROSSI MARIO";
        // Two blanks typed inside one box stay two blanks in the key.
        QTest::newRow("two blanks typed inside") << "rossi  mario"
                                                 << ""
                                                 << "ROSSI  MARIO";
        QTest::newRow("both empty") << " "
                                    << ""
                                    << "";
    }
    void searchKey() {
        QFETCH(QString, cognome);
        QFETCH(QString, nome);
        QFETCH(QString, key);
        QCOMPARE(Risultati::chiave(cognome, nome), key);
    }

    void searchFindsOnlyTheWholeKeyAndEmptiesTheBoxes_data() {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("found");
        // Only the whole stored key matches: a surname alone, or a double blank inside, finds
        // nothing. Case and Unicode composition are ignored, both for the typed name and for the
        // stored one.
        QTest::newRow("small letters") << " bianchi"
                                       << "anna " << Bianchi << true;
        QTest::newRow("surname only") << "bianchi"
                                      << "" << Bianchi << false;
        QTest::newRow("two blanks inside") << "bianchi  anna"
                                           << "" << Bianchi << false;
        QTest::newRow("the anonymous row, stored in mixed case") << "anonimo"
                                                                 << ""
                                                                 << "Anonimo" << true;
        QTest::newRow("an accent typed as a combining mark")
            << "rossi" << QString::fromUtf8("niccolo\xcc\x80") << QString::fromUtf8("ROSSI NICCOLÒ")
            << true;
        QTest::newRow("a stored name in decomposed form") << "verdi" << QString::fromUtf8("lucìa")
                                                          << QString::fromUtf8("VERDI LUCI\xcc\x80"
                                                                               "A")
                                                          << true;
    }
    void searchFindsOnlyTheWholeKeyAndEmptiesTheBoxes() {
        QFETCH(QString, cognome);
        QFETCH(QString, nome);
        QFETCH(QString, stored);
        QFETCH(bool, found);
        World w;
        QVERIFY(w.archive.createRow(Rossi, 1));
        QVERIFY(w.archive.record(stored, {{"classigiu", 7}}, {"classidata"}));
        w.apri();
        w.cerca(cognome, nome);
        // Both boxes are emptied whether or not the search found anyone.
        QCOMPARE(w.find<QLineEdit>(ScreenId::Risultati, "cognome")->text(), QString());
        QCOMPARE(w.find<QLineEdit>(ScreenId::Risultati, "nome")->text(), QString());
        // nomeCercato holds the stored spelling when found, and the typed key otherwise.
        QCOMPARE(w.risultati->risultati().nomeCercato,
                 found ? stored : Risultati::chiave(cognome, nome));
        if (found) {
            QCOMPARE(notFoundMessages(w.dialogs), QStringList());
            QCOMPARE(w.label("nomeAlunno")->text(), stored);
            QCOMPARE(w.grid("grigliaSettori")->cellText(1, 1), QString("7"));
            // tipoNome becomes "nomebis" once a search shows a pupil other than the session's own.
            QCOMPARE(w.risultati->risultati().tipoNome, QString("nomebis"));
        } else {
            QCOMPARE(notFoundMessages(w.dialogs), NotFound);
            QCOMPARE(w.label("nomeAlunno")->text(), QString());
            QCOMPARE(w.grid("grigliaSettori")->cellText(1, 4), QString("0"));
            // A failed search right after the screen opens keeps "mionome".
            QCOMPARE(w.risultati->risultati().tipoNome, QString("mionome"));
        }
    }

    // A blank search only complains: the grid, the name band and nomeCercato keep what they had.
    void emptySearchOnlyComplains() {
        World w;
        QVERIFY(w.archive.record(Rossi, {{"classigiu", 5}}, {}));
        w.apri();
        w.dialogs.clear();
        w.cerca("  ", "");
        QCOMPARE(w.dialogs.texts(), QStringList{"Non hai scritto alcun nome.."});
        QCOMPARE(w.grid("grigliaSettori")->cellText(1, 1), QString("5"));
        QCOMPARE(w.label("nomeAlunno")->text(), Rossi);
        QCOMPARE(w.risultati->risultati().nomeCercato, QString());
    }

    // Which pupil each print shows after refresh, searches that succeed and that fail.
    void printingFollowsTheLastSuccessfulFill() {
        World w;
        QVERIFY(w.archive.record(Rossi, {{"lavorocon", 8}}, {"lavorodata"}));
        QVERIFY(w.archive.record(Bianchi, {{"lavorocon", 3}}, {"lavorodata"}));
        w.apri();
        QTest::mouseClick(w.label("stampa"), Qt::LeftButton);
        QCOMPARE(w.stampato(), Rossi);
        // A print has 51 rows; row 6 holds the lavoro value padded with a blank on each side.
        QCOMPARE(w.stampe.last().size(), 51);
        QCOMPARE(w.stampe.last().at(6).at(1).testo, QString(" 8 "));

        w.cerca("bianchi", "anna");
        QTest::mouseClick(w.label("stampa"), Qt::LeftButton);
        QCOMPARE(w.stampato(), Bianchi);
        QCOMPARE(w.stampe.last().at(6).at(1).testo, QString(" 3 "));

        // A failed search keeps tipoNome "nomebis" with the new key: the pupil is missing.
        w.cerca("verdi", "");
        // After a successful search for Bianchi, the failed one keeps "nomebis" with the new key,
        // so printing refuses with a message and stampe stays at two prints.
        QCOMPARE(w.risultati->risultati().tipoNome, QString("nomebis"));
        w.dialogs.clear();
        QTest::mouseClick(w.label("stampa"), Qt::LeftButton);
        QCOMPARE(w.dialogs.texts(), QStringList{"Nome non trovato nell'archivio"});
        QCOMPARE(w.stampe.size(), 2);

        // The refresh brings back the current pupil; a failed search right after keeps it.
        apriRisultati(w.navigator, w.session, ScreenId::Menu);
        w.cerca("verdi", "");
        QCOMPARE(w.risultati->risultati().tipoNome, QString("mionome"));
        QTest::mouseClick(w.label("stampa"), Qt::LeftButton);
        QCOMPARE(w.stampato(), Rossi);
    }

    // Printing before the screen was ever opened or filled still prints the session's pupil.
    void printingBeforeAnyFillPrintsTheCurrentPupil() {
        World w;
        QVERIFY(w.archive.createRow(Rossi, 1));
        w.risultati->stampa();
        QCOMPARE(w.stampato(), Rossi);
    }

    void tornaGoesBackByTag_data() {
        QTest::addColumn<Provenienza>("came");
        QTest::addColumn<ScreenId>("expected");
        QTest::newRow("menu") << da(ScreenId::Menu) << ScreenId::Menu;
        QTest::newRow("questionnaire") << da(ScreenId::Questionario) << ScreenId::Questionario;
        QTest::newRow("statistics") << da(ScreenId::Statistiche) << ScreenId::Statistiche;
        QTest::newRow("classification") << da(ScreenId::Settori) << ScreenId::Settori;
        // A lesson page found in the table goes back to the lessons screen; one not in the table,
        // the results screen itself and an empty origin all go to the menu.
        QTest::newRow("lesson page") << lezione("Industria3") << ScreenId::Lezioni;
        QTest::newRow("lesson page not in the table") << lezione("Storia1") << ScreenId::Menu;
        QTest::newRow("back here") << da(ScreenId::Risultati) << ScreenId::Menu;
        QTest::newRow("empty") << Provenienza() << ScreenId::Menu;
    }
    void tornaGoesBackByTag() {
        QFETCH(Provenienza, came);
        QFETCH(ScreenId, expected);
        World w;
        w.apri();
        w.session.provenienza = came;
        QTest::mouseClick(w.label("torna"), Qt::LeftButton);
        QCOMPARE(w.displayed(), expected);
        QVERIFY(!w.navigator.isShown(ScreenId::Risultati));
        // After going back, the origin is set to the results screen for the screen that follows.
        QCOMPARE(w.session.provenienza, da(ScreenId::Risultati));
    }

    void tornaRestartsTheMarketClock() {
        World w;
        FakeMercato* mercato = nullptr;
        // The factory keeps the created screen's pointer, so the test can see whether going back
        // restarted its clock.
        w.navigator.registerScreen(ScreenId::Protagonisti,
                                   [&mercato] { return mercato = new FakeMercato; });
        w.apri();
        w.session.provenienza = da(ScreenId::Protagonisti);
        QTest::mouseClick(w.label("torna"), Qt::LeftButton);
        QCOMPARE(w.displayed(), ScreenId::Protagonisti);
        QVERIFY(mercato && mercato->clockRunning);
    }

    void menuAndEsco() {
        World w;
        w.apri();
        w.session.provenienza = da(ScreenId::Statistiche);
        QTest::mouseClick(w.label("menu"), Qt::LeftButton);
        QCOMPARE(w.displayed(), ScreenId::Menu);
        QVERIFY(!w.navigator.isShown(ScreenId::Risultati));
        // Unlike the back exit, menu leaves the origin untouched.
        QCOMPARE(w.session.provenienza, da(ScreenId::Statistiche));

        w.apri();
        QTest::mouseClick(w.label("esci"), Qt::LeftButton);
        QVERIFY(w.navigator.hasEnded());
    }

    void helpAndExport() {
        World w;
        w.apri();
        w.dialogs.clear();
        // The "?" takes the pointer over its whole box, though the export label overlaps it.
        Label* aiuto = w.label("aiuto");
        const QRect box = aiuto->geometry();
        // The centre and both corners of the help label resolve to it, so the overlapping export
        // label never takes a click meant for help.
        for (const QPoint& p : {box.center(), box.topLeft(), box.bottomRight()})
            QCOMPARE(w.risultati->childAt(p), aiuto);
        QCOMPARE(aiuto->cursor().shape(), Qt::WhatsThisCursor);
        QTest::mouseClick(aiuto, Qt::LeftButton, {}, aiuto->mapFrom(w.risultati, box.center()));
        // Help tells one text and opens no folder dialog.
        QVERIFY(w.dialogs.folderStarts.isEmpty());
        QCOMPARE(w.dialogs.texts().size(), 1);
        const QString text = w.dialogs.texts().first();
        QVERIFY(text.startsWith("'ESPORTO' serve a raccogliere"));
        QVERIFY(text.contains("UNA CHIAVETTA USB o un altro disco rimovibile"));
        QVERIFY(text.contains("DB Browser for SQLite"));
        QVERIFY(text.endsWith("'exportzantoria.sqlite' (dalla chiavetta o dal disco rimovibile)."));
        for (const char* old : {"floppy", "dischetto", "500 Kb"})
            QVERIFY2(!text.contains(QLatin1String(old), Qt::CaseInsensitive), old);
        QVERIFY(!text.contains("ACCESS"));
    }

    void exportToTheChosenFolderAndRememberIt() {
        World w;
        QVERIFY(w.archive.createRow(Rossi, 5));
        w.apri();
        QTemporaryDir disk;
        w.dialogs.clear();
        // The first answer cancels the folder choice; the next two go to the temporary disk.
        w.dialogs.folderAnswers = {QString()}; // cancelled: nothing happens
        QTest::mouseClick(w.label("esporta"), Qt::LeftButton);
        QVERIFY(w.dialogs.messages.isEmpty());
        QVERIFY(!QFile::exists(disk.filePath("exportzantoria.sqlite")));

        w.dialogs.folderAnswers = {disk.path(), disk.path()};
        QTest::mouseClick(w.label("esporta"), Qt::LeftButton);
        QTest::mouseClick(w.label("esporta"), Qt::LeftButton);
        // Three folder dialogs opened, the third starting at the folder chosen before; the two
        // completed exports told the two texts.
        QCOMPARE(w.dialogs.folderStarts.size(), 3);
        QCOMPARE(w.dialogs.folderStarts.at(2), disk.path());
        QCOMPARE(w.dialogs.texts().size(), 2);
        QVERIFY(w.dialogs.texts().at(1).startsWith("Esportazione completata: 1 alunno copiato"));
        QVERIFY(QFile::exists(disk.filePath("exportzantoria.sqlite")));
        QVERIFY(QFile::exists(disk.filePath("exportzantoria.csv")));
    }

    // The search panel's frame is an oval: drawn at the middle of its sides, not at its corners.
    void searchFrameIsAnOval() {
        World w;
        w.apri();
        auto* shape = w.risultati->findChild<Shape*>("ovale");
        QVERIFY(shape);
        QImage img(shape->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        shape->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        // True when any pixel within two pixels of the point has some opacity.
        auto drawnNear = [&img](int x, int y) {
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    if (img.valid(x + dx, y + dy) && qAlpha(img.pixel(x + dx, y + dy)) > 0)
                        return true;
            return false;
        };
        const int w2 = img.width() / 2, h2 = img.height() / 2;
        // Drawn near the middle of the left, top and right sides; not near the top-left corner,
        // where a rectangle would be drawn.
        QVERIFY(drawnNear(1, h2) && drawnNear(w2, 1) && drawnNear(img.width() - 2, h2));
        QVERIFY(!drawnNear(2, img.height() / 6) && !drawnNear(w2 / 4, 2));
    }

    // The export runs off the window's thread: the window's own timers still fire while it
    // works, and the progress dialog's Annulla stops it with the disk left empty.
    void exportCancelledFromTheProgressDialog() {
        World w;
        QVERIFY(w.archive.createRow(Rossi, 5));
        // Many extra pupils make the export last long enough for the progress dialog to appear.
        addPupils(w.archive, "ALUNNO", 20000, 10);
        w.apri();
        QTemporaryDir disk;
        w.dialogs.clear();
        w.dialogs.folderAnswers = {disk.path()};
        bool sawDialog = false;
        // The zero-delay timer fires while the export is running, which shows the window's event
        // loop still runs; it finds the dialog's single button and clicks it.
        QTimer::singleShot(0, [&] {
            auto* dialog = w.stack->findChild<QProgressDialog*>("DialogoEsportazione");
            QVERIFY(dialog && dialog->isVisible() && dialog->isModal());
            sawDialog = true;
            const auto buttons = dialog->findChildren<QPushButton*>();
            QCOMPARE(buttons.size(), 1);
            QTest::mouseClick(buttons.first(), Qt::LeftButton);
        });
        QTest::mouseClick(w.label("esporta"), Qt::LeftButton);
        QVERIFY(sawDialog);
        // Cancelling tells one text, leaves the disk empty and removes the progress dialog.
        QCOMPARE(w.dialogs.texts(),
                 QStringList({"Esportazione annullata: il disco è rimasto com'era."}));
        QVERIFY(QDir(disk.path()).isEmpty());
        QVERIFY(!w.stack->findChild<QProgressDialog*>("DialogoEsportazione"));
    }

    void mouseOverHighlightsAndTheBackgroundRestores() {
        World w;
        w.apri();
        const QStringList names{"torna", "esci", "cerca", "stampa", "esporta", "menu"};
        // Sends a bare mouse move at a point inside the widget, without moving the real pointer.
        auto move = [](QWidget* widget, QPoint pos) {
            QMouseEvent e(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &e);
        };
        for (const QString& n : names)
            move(w.label(n), QPoint(2, 2));
        for (const QString& n : names)
            QCOMPARE(w.label(n)->foreColor(), QColor(255, 0, 0));

        // The strip under them restores only printing and export.
        move(w.label("barra"), QPoint(w.label("barra")->width() - 5, 5));
        QCOMPARE(w.label("stampa")->foreColor(), QColor(0xC0, 0xC0, 0x00));
        QCOMPARE(w.label("esporta")->foreColor(), QColor(0xC0, 0xC0, 0x00));
        QCOMPARE(w.label("torna")->foreColor(), QColor(255, 0, 0));

        // The background restores every label to its own rest colour.
        w.navigator.displayed()->pointerOverBackground();
        QCOMPARE(w.label("torna")->foreColor(), QColor(0xFF, 0xC0, 0xFF));
        QCOMPARE(w.label("esci")->foreColor(), QColor(0xFF, 0xC0, 0xFF));
        QCOMPARE(w.label("cerca")->foreColor(), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(w.label("menu")->foreColor(), QColor(0xFF, 0x80, 0xFF));
        // Help has no highlight.
        move(w.label("aiuto"), QPoint(2, 2));
        QCOMPARE(w.label("aiuto")->foreColor(), QColor(Qt::black));
    }
};

QTEST_MAIN(TestRisultatiScreen)
#include "tst_risultatiscreen.moc"
