/*
 * Tests the lesson screen. It shows one rich-text page per entry of the LessonPages table, pages
 * through them with Avanti and Indietro, and opens the questionnaire or game named by each page's
 * destination button. World extends the test environment with lookups of this screen's widgets and
 * a helper that opens a page from the main menu. The tests check the session values NumLezione and
 * FormProvenienza against the page shown, which screens are shown after each button, and the
 * text's look and scroll position.
 */
#include "app/Controls.h"
#include "app/RichTextView.h"
#include "data/LessonPages.h"

#include "fakes/TestWorld.h"
#include "screens/FLezioni/FLezioni.h"
#include "screens/FQuestionario/FQuestionario.h"
#include <QScrollBar>

#include <QTextDocument>

#include <algorithm>

namespace {
// Builds the QString from pointer and length, since a string_view need not end in a null.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
} // namespace

class TestFLezioni : public QObject {
    Q_OBJECT

    struct World : TestWorld {
        FLezioni* lezioni() { return navigator.screen<FLezioni>(ScreenId::FLezioni); }
        CommandButton* button(const char* name) {
            return find<CommandButton>(ScreenId::FLezioni, name);
        }
        QString titolo() { return find<Label>(ScreenId::FLezioni, "LabTITOLO")->text(); }
        // A disabled button ignores the simulated click.
        void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
        // Opens a page the way the main menu does.
        void apriDalMenu(int element) {
            show(ScreenId::Fmenu);
            QTest::mouseClick(
                find<Label>(ScreenId::Fmenu, QStringLiteral("Label1_%1").arg(element)),
                Qt::LeftButton);
        }
    };

private slots:
    // One row per table entry, named by its 1-based number and tag.
    void pages_data() {
        QTest::addColumn<int>("n");
        for (std::size_t i = 0; i < LessonPages.size(); ++i)
            QTest::addRow("%d %s", int(i) + 1, LessonPages[i].tag.data()) << int(i) + 1;
    }

    // Each page is found by its own tag (no two pages share one), shows its table entry, and its
    // destination button names a questionnaire or the game that the button can open.
    void pages() {
        QFETCH(int, n);
        const LessonPage& page = LessonPages[std::size_t(n - 1)];
        const QString tag = text(page.tag);
        World w;
        // Set beforehand to show that mostraPagina leaves it alone and changes only
        // FormProvenienza.
        w.session.NumLezione = 4;
        w.show(ScreenId::FLezioni);
        w.lezioni()->mostraPagina(tag);
        QCOMPARE(w.lezioni()->paginaMostrata(), n);
        QCOMPARE(w.titolo(), text(page.title));
        const QString destination = w.button("CmdDestina")->text();
        QCOMPARE(destination, text(page.destination));
        QCOMPARE(w.button("CmdDestina")->isEnabled(), page.destinationEnabled);
        // The caption must belong to a known destination, so the button has something to open.
        QVERIFY2(
            std::any_of(LessonDestinations.begin(), LessonDestinations.end(),
                        [&](const LessonDestination& d) { return text(d.caption) == destination; }),
            qPrintable(destination));
        QCOMPARE(w.session.FormProvenienza, tag);
        QCOMPARE(w.session.NumLezione, 4);

        // The page's text is there, with nothing of the file's markup leaking into it.
        const QString plain =
            w.find<RichTextView>(ScreenId::FLezioni, "RTBtesto")->document()->toPlainText();
        QVERIFY(plain.size() > 1000);
        QCOMPARE(w.find<RichTextView>(ScreenId::FLezioni, "RTBtesto")->paragraphMarginTwips(), 100);
        // Backslashes and braces would be leftover RTF control words, and no dialog may mention an
        // .rtf file.
        QVERIFY(!plain.contains('\\') && !plain.contains('{') && !plain.contains('}'));
        for (const QString& message : w.dialogs.texts())
            QVERIFY2(!message.contains(".rtf"), qPrintable(message));
    }

    // Page 18 is Bilance. Avanti reaches page 19, the last, and disables itself; Indietro returns
    // to Bilance and enables Avanti again.
    void avantiFrom18To19DisablesAvanti() {
        World w;
        w.session.NumLezione = 18;
        w.show(ScreenId::FLezioni);
        w.lezioni()->mostraPagina("Bilance");
        w.click("CmdAVANTI");
        QCOMPARE(w.titolo(), "L'ZANTORIA SOMMERSA");
        QCOMPARE(w.session.NumLezione, 19);
        QVERIFY(!w.button("CmdAVANTI")->isEnabled());
        w.click("CmdINDIETRO");
        QCOMPARE(w.session.FormProvenienza, "Bilance");
        QVERIFY(w.button("CmdAVANTI")->isEnabled());
    }

    void indietroFrom2To1DisablesIndietro() {
        World w;
        w.apriDalMenu(1); // "Settori dell'zantoria", page 2
        QCOMPARE(w.session.NumLezione, 2);
        w.click("CmdINDIETRO");
        QCOMPARE(w.session.NumLezione, 1);
        // Indietro sets FormProvenienza to the tag of the page reached.
        QCOMPARE(w.session.FormProvenienza, "Lavoro");
        QVERIFY(!w.button("CmdINDIETRO")->isEnabled());
    }

    // Opening page 1 from the menu leaves Indietro enabled; one click stays on page 1 and only
    // then disables it.
    void indietroOnPage1WhileEnabled() {
        World w;
        w.apriDalMenu(0); // page 1, Indietro still enabled from the start
        QVERIFY(w.button("CmdINDIETRO")->isEnabled());
        w.click("CmdINDIETRO");
        QCOMPARE(w.session.NumLezione, 1);
        QCOMPARE(w.titolo(), "Zantoria e Lavoro");
        QVERIFY(!w.button("CmdINDIETRO")->isEnabled());
        QVERIFY(w.button("CmdAVANTI")->isEnabled());
    }

    void aPageOpensAtTheTopOfItsText() {
        World w;
        w.apriDalMenu(0);
        auto* testo = w.find<RichTextView>(ScreenId::FLezioni, "RTBtesto");
        // Lets the view lay out its text so the scroll bar has its real range before it is
        // checked.
        QApplication::processEvents();
        QVERIFY(testo->verticalScrollBar()->maximum() > 0); // the text is longer than its box
        QCOMPARE(testo->verticalScrollBar()->value(), 0);
        w.click("CmdAVANTI");
        QApplication::processEvents();
        QCOMPARE(testo->verticalScrollBar()->value(), 0);
        // Avanti moves both the scroll bar and the text cursor back to the top for the new page.
        QCOMPARE(testo->textCursor().position(), 0);
    }

    // From the menu, page 19 opens with Avanti still enabled; clicking it stays on page 19 and
    // disables it, and Indietro then goes to 18.
    void menuOpensTheLastPage() {
        World w;
        w.apriDalMenu(7); // "L'zantoria sommersa"
        QCOMPARE(w.displayedName(), "FLezioni");
        QVERIFY(w.navigator.isShown(ScreenId::Fmenu)); // covered, not hidden
        QCOMPARE(w.session.NumLezione, 19);
        QCOMPARE(w.session.FormProvenienza, "Sommersa");
        w.click("CmdAVANTI");
        QCOMPARE(w.titolo(), "L'ZANTORIA SOMMERSA");
        QVERIFY(!w.button("CmdAVANTI")->isEnabled());
        w.click("CmdINDIETRO");
        QCOMPARE(w.session.NumLezione, 18);
        QCOMPARE(w.titolo(), "Bilancia COMMERCIALE e Bilancia dei PAGAMENTI");
    }

    // Destinations are not matched by tag name: Agricoltura2 opens Dagricoltura1 and Agricoltura4
    // opens Dagricoltura2. Settori4 leads to Fclassificare, with no questionnaire to check.
    void destinations_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("questionario");
        QTest::newRow("Lavoro") << "Lavoro"
                                << "FQuestionario"
                                << "Azantoria";
        QTest::newRow("Settori4") << "Settori4"
                                  << "Fclassificare"
                                  << "";
        // Built with fromUtf8 because of the accented letter.
        QTest::newRow("Produttività") << QString::fromUtf8("Produttività") << "FQuestionario"
                                      << "Bpopattocc";
        QTest::newRow("Indicatori") << "Indicatori"
                                    << "FQuestionario"
                                    << "Cindicatori";
        QTest::newRow("Agricoltura2") << "Agricoltura2"
                                      << "FQuestionario"
                                      << "Dagricoltura1";
        QTest::newRow("Agricoltura4") << "Agricoltura4"
                                      << "FQuestionario"
                                      << "Dagricoltura2";
        QTest::newRow("Industria2") << "Industria2"
                                    << "FQuestionario"
                                    << "Eindustria1";
        QTest::newRow("Industria3") << "Industria3"
                                    << "FQuestionario"
                                    << "Eindustria2";
        QTest::newRow("Servizi1") << "Servizi1"
                                  << "FQuestionario"
                                  << "Fservizi1";
        QTest::newRow("Bilance") << "Bilance"
                                 << "FQuestionario"
                                 << "Gbilancia";
        QTest::newRow("Sommersa") << "Sommersa"
                                  << "FQuestionario"
                                  << "Hsommerso";
    }

    void destinations() {
        QFETCH(QString, tag);
        QFETCH(QString, screen);
        QFETCH(QString, questionario);
        World w;
        // A questionnaire scored earlier leaves its "Questo esercizio" block filled.
        auto* q = w.navigator.screen<FQuestionario>(ScreenId::FQuestionario);
        // Scores left on the questionnaire screen; every row must find them at 0 afterwards, the
        // Fclassificare one included.
        w.find<QLabel>(ScreenId::FQuestionario, "Lgiuconosc")->setText("4");
        w.find<QLabel>(ScreenId::FQuestionario, "LabSbagli")->setText("6");
        w.show(ScreenId::FLezioni);
        w.lezioni()->mostraPagina(tag);
        w.click("CmdDestina");
        QCOMPARE(w.displayedName(), screen);
        // Unlike a page opened from the menu, which only covers the menu, the lesson screen is
        // hidden once a destination opens.
        QVERIFY(!w.navigator.isShown(ScreenId::FLezioni));
        QCOMPARE(w.session.FormProvenienza, tag);
        if (!questionario.isEmpty())
            QCOMPARE(q->esercizio().nome(), questionario);
        for (const char* label :
             {"Lgiuconosc", "Lgiucomp", "Lsbconosc", "Lsbcomp", "LabSbagli", "LabGiusti"})
            QCOMPARE(w.find<QLabel>(ScreenId::FQuestionario, label)->text(), "0");
    }

    // Settori1 has a disabled destination, so the click leaves the lesson screen showing.
    void disabledDestination() {
        World w;
        w.show(ScreenId::FLezioni);
        w.lezioni()->mostraPagina("Settori1");
        QVERIFY(!w.button("CmdDestina")->isEnabled());
        w.click("CmdDestina");
        QCOMPARE(w.displayedName(), "FLezioni");
    }

    // Cmdtorno brings back the lesson screen on the same page and with the same lesson number it
    // left from.
    void tornoFromTheQuestionnaireComesBack() {
        World w;
        w.session.NumLezione = 11;
        w.show(ScreenId::FLezioni);
        w.lezioni()->mostraPagina("Agricoltura2");
        w.click("CmdDestina");
        QTest::mouseClick(w.find<QAbstractButton>(ScreenId::FQuestionario, "Cmdtorno"),
                          Qt::LeftButton);
        QCOMPARE(w.displayedName(), "FLezioni");
        QCOMPARE(w.titolo(), "AGRICOLTURA: paesaggi.");
        QCOMPARE(w.session.NumLezione, 11);
    }

    // CmdMenù hides the lesson screen and shows the menu; Cmdesco ends the whole navigation.
    void menuAndEsco() {
        World w;
        w.apriDalMenu(4);
        w.click("CmdMenù");
        QCOMPARE(w.displayedName(), QString::fromUtf8("Fmenù"));
        QVERIFY(!w.navigator.isShown(ScreenId::FLezioni));
        w.show(ScreenId::FLezioni);
        w.click("Cmdesco");
        QVERIFY(w.navigator.hasEnded());
    }
};

// Creates a full application, since widgets are shown and clicked.
QTEST_MAIN(TestFLezioni)
#include "tst_flezioni.moc"
