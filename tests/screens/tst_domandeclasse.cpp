/*
 * Checks the class view's question table, which puts the least-answered-right questions first and
 * lists the pupils who missed a chosen one. World fills the archive with three pupils' answers to
 * a three-statement questionnaire and one classification answer, then opens Risultati and clicks
 * through to the Classe screen. apriDomande switches to the questions tab and waits for the
 * background read before any cell is read. Other tests cover classes with separate archives, type
 * size and column widths at two window sizes, and an exported archive that is reopened and saved
 * as CSV and report.
 */
#include "app/Controls.h"
#include "app/SceltaClasse.h"
#include "archive/Export.h"
#include "archive/Risposte.h"
#include "fakes/TestWorld.h"
#include "screens/Handover.h"
#include "screens/classe/ClasseScreen.h"
#include "screens/classe/DomandeClasse.h"
#include "screens/classe/ReportClasse.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>

namespace {

// Builds one "lavoro" attempt with one answer per flag: the n-th flag becomes statement
// q.Azantoria.n answered "V", and giusti counts the true flags, so {true, false, false} gives 1
// right of 3.
Tentativo questionario(std::initializer_list<bool> giuste) {
    Tentativo t{"lavoro", 0, int(giuste.size()), {}, {}};
    int n = 0;
    for (bool g : giuste) {
        ++n;
        t.giusti += g ? 1 : 0;
        t.risposte << Risposta{QStringLiteral("q.Azantoria.%1").arg(n), "V", g, {}, {}, {}};
    }
    return t;
}

// Three pupils: statement 2 missed by two of them, statement 1 by one; one classification.
struct World : TestWorld {
    // Statement 1 is right for two of three pupils (67%), statement 2 for one (33%) and statement
    // 3 for two (67%), while the single classification answer c.1 is wrong (0%); this gives the
    // order the tests expect.
    explicit World(QSize size = {800, 600}) {
        stack->resize(size);
        QVERIFY(archive.recordAttempt("ROSSI MARIO", {{"lavoro%", 100}}, {"lavorodata"},
                                      questionario({true, true, true})));
        QVERIFY(archive.recordAttempt("VERDI LUCA", {{"lavoro%", 33}}, {"lavorodata"},
                                      questionario({true, false, false})));
        QVERIFY(archive.recordAttempt("BIANCHI ANNA", {{"lavoro%", 33}}, {"lavorodata"},
                                      questionario({false, false, true})));
        QVERIFY(
            archive.recordAttempt("BIANCHI ANNA", {{"classigiu", 0}}, {"classidata"},
                                  {"classi", 0, 1, {Risposta{"c.1", "2", false, {}, {}, {}}}, {}}));
        // Opening the results from the menu as ROSSI MARIO and then clicking the "classe" label
        // reaches the Classe screen as a teacher would.
        session.nomeAlunno = "ROSSI MARIO";
        navigator.show(ScreenId::Menu);
        apriRisultati(navigator, session, ScreenId::Menu);
        navigator.hide(ScreenId::Menu);
        stack->show();
        QTest::mouseClick(find<Label>(ScreenId::Risultati, "classe"), Qt::LeftButton);
    }
    ClasseScreen* classe() { return navigator.screen<ClasseScreen>(ScreenId::Classe); }
    // This computer's answers are read off the window's thread.
    void apriDomande() {
        auto* schede = classe()->findChild<QTabWidget*>();
        auto* domande = classe()->findChild<DomandeClasse*>();
        schede->setCurrentWidget(domande);
        // QTRY_VERIFY keeps the event loop running until the read completes.
        QTRY_VERIFY(!domande->staLeggendo());
    }
    QTableView* tabella() { return find<QTableView>(ScreenId::Classe, "domande"); }
    // Display text of column c, row by row.
    QStringList colonna(int c) {
        QStringList out;
        for (int r = 0; r < tabella()->model()->rowCount(); ++r)
            out << tabella()->model()->index(r, c).data().toString();
        return out;
    }
    QStringList sbagliate() {
        QStringList out;
        auto* lista = find<QListWidget>(ScreenId::Classe, "sbagliate");
        for (int i = 0; i < lista->count(); ++i)
            out << lista->item(i)->text();
        return out;
    }
};

} // namespace

class TestDomandeClasse : public QObject {
    Q_OBJECT
private slots:
    void hardestFirstAndWhoMissedIt() {
        World w;
        QVERIFY(w.classe()->isVisible());
        w.apriDomande();
        QCOMPARE(w.colonna(ModelloDomande::Giuste), (QStringList{"0%", "33%", "67%", "67%"}));
        QCOMPARE(w.colonna(ModelloDomande::Domanda).at(0), "Professoressa universitaria");
        // BIANCHI ANNA answered 2, the secondary sector, once.
        QCOMPARE(w.colonna(ModelloDomande::Errore).at(0), "settore secondario (1)");
        QCOMPARE(w.colonna(ModelloDomande::Risposte).at(1), "3");
        QCOMPARE(w.colonna(ModelloDomande::Tipo).at(1), "conoscenza");

        const QRect riga = w.tabella()->visualRect(w.tabella()->model()->index(1, 0));
        QVERIFY(riga.isValid());
        // A double click, as a mouse gives it: press, release, then the double press.
        QTest::mouseClick(w.tabella()->viewport(), Qt::LeftButton, {}, riga.center());
        QTest::mouseDClick(w.tabella()->viewport(), Qt::LeftButton, {}, riga.center());
        QCOMPARE(w.sbagliate(), (QStringList{"BIANCHI ANNA", "VERDI LUCA"}));
        QVERIFY(w.find<QLabel>(ScreenId::Classe, "titoloSbagliate")->text().contains("2 su 3"));

        // From the keyboard: the next row, Enter.
        w.tabella()->setFocus();
        QTest::keyClick(w.tabella(), Qt::Key_Down);
        QTest::keyClick(w.tabella(), Qt::Key_Return);
        // Row 2, a 67% statement, was missed only by BIANCHI ANNA.
        QCOMPARE(w.sbagliate(), QStringList{"BIANCHI ANNA"});

        auto* esercizio = w.find<QComboBox>(ScreenId::Classe, "esercizioDomande");
        // Filtering to one exercise also clears the list of pupils who missed.
        esercizio->setCurrentText("Classificazione delle attività");
        QCOMPARE(w.colonna(ModelloDomande::Domanda), QStringList{"Professoressa universitaria"});
        QVERIFY(w.sbagliate().isEmpty());
        esercizio->setCurrentText("Zantoria e lavoro");
        QCOMPARE(w.colonna(ModelloDomande::Giuste).size(), 3);
        // Worked: the questionnaire's nine answers hold 3 + 1 + 1 = 5 right, 5/9 ≈ 56%.
        QCOMPARE(w.find<QLabel>(ScreenId::Classe, "tipiDomande")->text(), "Conoscenze: 56% giuste");
        QVERIFY(w.dialogs.messages.isEmpty());
    }

    // Each class keeps its own answers: the class the teacher picks shows its own.
    void eachClassItsAnswers() {
        TestWorld w;
        // Archives and settings live in the temporary folder; chiediClassi answers the class
        // prompt with 2A and 3B.
        w.session.cartellaArchivi = w.dir.path();
        w.session.cartellaImpostazioni = w.dir.filePath("questo-pc");
        w.session.chiediClassi = [](QWidget*, const QStringList&, const QString&) {
            return std::optional<QStringList>(QStringList{"2A", "3B"});
        };
        gestisciClassi(w.session, nullptr);
        // Each answer goes to the archive of the class open at that moment: 3B gets c.1 and 2A
        // gets c.2.
        QVERIFY(apriClasse(w.session, "3B"));
        QVERIFY(w.archive.recordAttempt(
            "ROSSI MARCO", {{"classigiu", 0}}, {"classidata"},
            {"classi", 0, 1, {Risposta{"c.1", "2", false, {}, {}, {}}}, {}}));
        QVERIFY(apriClasse(w.session, "2A"));
        QVERIFY(w.archive.recordAttempt(
            "VERDI ANNA", {{"classigiu", 1}}, {"classidata"},
            {"classi", 1, 1, {Risposta{"c.2", "3", true, {}, {}, {}}}, {}}));

        // The screen opens on 2A, the class opened last, so only c.2 shows.
        auto* vista = w.show<ClasseScreen>(ScreenId::Classe);
        auto* domande = vista->findChild<DomandeClasse*>();
        vista->findChild<QTabWidget*>()->setCurrentWidget(domande);
        QTRY_VERIFY(!domande->staLeggendo());
        auto* tabella = w.find<QTableView>(ScreenId::Classe, "domande");
        QCOMPARE(tabella->model()->rowCount(), 1);
        QCOMPARE(tabella->model()->index(0, ModelloDomande::Domanda).data().toString(), "Maestro");

        auto* classe = w.find<QComboBox>(ScreenId::Classe, "classe");
        classe->setCurrentIndex(classe->findText("3B"));
        // setCurrentIndex does not emit activated, which Qt raises only on a user's choice, so the
        // test emits it to load 3B.
        emit classe->activated(classe->currentIndex());
        QTRY_VERIFY(!vista->staLeggendo());
        QCOMPARE(tabella->model()->rowCount(), 1);
        QCOMPARE(tabella->model()->index(0, ModelloDomande::Domanda).data().toString(),
                 "Professoressa universitaria");
    }

    // The teacher reads the questions at the smallest window and at a large one: the type is
    // at least 11 pixels and every column is in view.
    void readable_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void readable() {
        QFETCH(QSize, size);
        World w(size);
        w.apriDomande();
        QTableView* t = w.tabella();
        // QFontInfo gives the size the font actually resolves to.
        QVERIFY(QFontInfo(t->font()).pixelSize() >= 11);
        QVERIFY(QFontInfo(t->horizontalHeader()->font()).pixelSize() >= 11);
        int larghezza = 0;
        for (int c = 0; c < ModelloDomande::Colonne; ++c)
            larghezza += t->columnWidth(c);
        // All columns together must fit the viewport, so nothing scrolls sideways, and the
        // question column keeps at least a fifth of the width.
        QVERIFY2(larghezza <= t->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(larghezza).arg(t->viewport()->width())));
        QVERIFY(t->columnWidth(ModelloDomande::Domanda) >= t->viewport()->width() / 5);
    }

    // A file gathered from the computers shows the answers it carries; the spreadsheet and the
    // report have the items after the pupils.
    void exportFileCsvAndReport() {
        World w;
        QVERIFY(QDir(w.dir.path()).mkdir("disco"));
        const QString disco = w.dir.filePath("disco");
        QCOMPARE(Export(w.archivePath).run(disco).result, Export::Result::Done);
        // Answers given after the export are not in the file.
        QVERIFY(w.archive.recordAttempt("NUOVO ALUNNO", {{"lavoro%", 0}}, {"lavorodata"},
                                        questionario({false})));
        // The file dialog answers with the exported database, which the "apri" label then opens.
        w.dialogs.fileAnswers = {QDir(disco).filePath(Export::databaseName())};
        QTest::mouseClick(w.find<Label>(ScreenId::Classe, "apri"), Qt::LeftButton);
        QTRY_VERIFY(!w.classe()->staLeggendo());
        w.apriDomande();
        QCOMPARE(w.colonna(ModelloDomande::Giuste), (QStringList{"0%", "33%", "67%", "67%"}));

        const ReportClasse report = w.classe()->report();
        QCOMPARE(report.domande().size(), 4);
        QCOMPARE(report.domande().at(0).id, "c.1");

        const QString csv = w.dir.filePath("classe.csv");
        w.dialogs.fileAnswers = {csv};
        QTest::mouseClick(w.find<Label>(ScreenId::Classe, "salvaCsv"), Qt::LeftButton);
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList righe = QString::fromUtf8(f.readAll()).split("\r\n");
        const qsizetype intestazione =
            righe.indexOf("Domanda;Esercizio;Tipo;Risposte;Giuste %;Discriminazione;Errore più "
                          "frequente;Volte;Nota");
        QVERIFY2(intestazione > 3 && righe.at(intestazione - 1).isEmpty(),
                 qPrintable(righe.join('\n')));
        QVERIFY(righe.at(1).startsWith("ROSSI MARIO;"));
        // c.1: one answer, 0% right, no discrimination, secondary sector as the most frequent
        // error, once, no note.
        QCOMPARE(righe.at(intestazione + 1),
                 "Professoressa universitaria;Classificazione delle attività;classificazione;1;"
                 "0;;settore secondario;1;");
        // The header, four question rows and one element more after them.
        QCOMPARE(righe.size(), intestazione + 1 + 4 + 1);
    }
};

// Unlike the other file this needs a widget application, since the screens are shown.
QTEST_MAIN(TestDomandeClasse)
#include "tst_domandeclasse.moc"
