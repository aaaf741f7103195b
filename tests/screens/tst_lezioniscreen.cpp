/*
 * Tests the lesson screen through a TestWorld: each page of PagineLezione shown by its tag, the
 * Avanti and Indietro limits at pages 1 and 19, where the destination button leads, and returning
 * from a questionnaire. The World helper finds controls by screen and object name, and it opens
 * pages the way the menu does, by clicking its "lezioneN" labels. After each move the tests check
 * the session's paginaLezione counter and its provenienza, which the screen sets to the lesson it
 * shows.
 */
#include "app/Controls.h"
#include "app/RichTextView.h"
#include "data/PagineLezione.h"

#include "fakes/TestWorld.h"
#include "screens/Handover.h"
#include "screens/lezioni/LezioniScreen.h"
#include "screens/questionario/QuestionarioScreen.h"
#include <QScrollBar>

#include <QTextDocument>

#include <algorithm>

namespace {
QString text(std::string_view s) {
    // The size is passed explicitly because a string_view need not end in a null.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
} // namespace

class TestLezioniScreen : public QObject {
    Q_OBJECT

    struct World : TestWorld {
        LezioniScreen* lezioni() { return navigator.screen<LezioniScreen>(ScreenId::Lezioni); }
        CommandButton* button(const char* name) {
            return find<CommandButton>(ScreenId::Lezioni, name);
        }
        QString titolo() { return find<Label>(ScreenId::Lezioni, "titolo")->text(); }
        void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
        // Opens a page the way the main menu does.
        void apriDalMenu(int element) {
            show(ScreenId::Menu);
            // Menu elements do not map to page element+1: the tests below show element 0 opening
            // page 1, element 1 opening page 2 and element 7 opening page 19.
            QTest::mouseClick(find<Label>(ScreenId::Menu, QStringLiteral("lezione%1").arg(element)),
                              Qt::LeftButton);
        }
    };

private slots:
    void pages_data() {
        QTest::addColumn<int>("n");
        // Each row is named by its 1-based page number and tag, for example "1 Lavoro" for the
        // first entry.
        for (std::size_t i = 0; i < PagineLezione.size(); ++i)
            QTest::addRow("%d %s", int(i) + 1, PagineLezione[i].tag.data()) << int(i) + 1;
    }

    // Each page is found by its own tag (no two pages share one), shows its table entry, and its
    // destination button names a questionnaire or the game that the button can open.
    void pages() {
        QFETCH(int, n);
        const PaginaLezione& page = PagineLezione[std::size_t(n - 1)];
        const QString tag = text(page.tag);
        World w;
        // The counter is set to 4 beforehand so that the final check proves mostraPagina leaves
        // paginaLezione untouched.
        w.session.paginaLezione = 4;
        w.show(ScreenId::Lezioni);
        // numeroPagina turns a tag into its 1-based number, so landing on page n also shows that
        // no other page shares this tag.
        w.lezioni()->mostraPagina(numeroPagina(tag));
        QCOMPARE(w.lezioni()->paginaMostrata(), n);
        QCOMPARE(w.titolo(), text(page.title));
        const QString destination = w.button("esercizio")->text();
        QCOMPARE(destination, text(page.destination));
        QCOMPARE(w.button("esercizio")->isEnabled(), page.destinationEnabled);
        // The caption must be one of the DestinazioniLezione captions, so every destination button
        // names a place it can open.
        QVERIFY2(std::any_of(
                     DestinazioniLezione.begin(), DestinazioniLezione.end(),
                     [&](const DestinazioneLezione& d) { return text(d.caption) == destination; }),
                 qPrintable(destination));
        QCOMPARE(w.session.provenienza, lezione(tag));
        QCOMPARE(w.session.paginaLezione, 4);

        // The page's text is there, with nothing of the file's markup leaking into it.
        const QString plain =
            w.find<RichTextView>(ScreenId::Lezioni, "testo")->document()->toPlainText();
        // Over 1000 characters rules out an empty or cut page, and the absence of backslashes and
        // braces shows that no RTF control words reached the text.
        QVERIFY(plain.size() > 1000);
        QCOMPARE(w.find<RichTextView>(ScreenId::Lezioni, "testo")->paragraphMarginTwips(), 100);
        QVERIFY(!plain.contains('\\') && !plain.contains('{') && !plain.contains('}'));
        for (const QString& message : w.dialogs.texts())
            QVERIFY2(!message.contains(".rtf"), qPrintable(message));
    }

    // Bilance is page 18. The counter starts there too, so Avanti reaches 19, the last page, and
    // disables itself, and Indietro brings back Bilance and re-enables Avanti.
    void avantiFrom18To19DisablesAvanti() {
        World w;
        w.session.paginaLezione = 18;
        w.show(ScreenId::Lezioni);
        w.lezioni()->mostraPagina(numeroPagina("Bilance"));
        w.click("avanti");
        QCOMPARE(w.titolo(), "L'ZANTORIA SOMMERSA");
        QCOMPARE(w.session.paginaLezione, 19);
        QVERIFY(!w.button("avanti")->isEnabled());
        w.click("indietro");
        QCOMPARE(w.session.provenienza, lezione("Bilance"));
        QVERIFY(w.button("avanti")->isEnabled());
    }

    void indietroFrom2To1DisablesIndietro() {
        World w;
        w.apriDalMenu(1); // "Settori dell'zantoria", page 2
        QCOMPARE(w.session.paginaLezione, 2);
        w.click("indietro");
        QCOMPARE(w.session.paginaLezione, 1);
        QCOMPARE(w.session.provenienza, lezione("Lavoro"));
        QVERIFY(!w.button("indietro")->isEnabled());
    }

    // A click on an enabled Indietro while on page 1 keeps the page and only then disables the
    // button, as in the Pager's "Indietro on 1 keeps the page" row.
    void indietroOnPage1WhileEnabled() {
        World w;
        w.apriDalMenu(0); // page 1, Indietro still enabled from the start
        QVERIFY(w.button("indietro")->isEnabled());
        w.click("indietro");
        QCOMPARE(w.session.paginaLezione, 1);
        QCOMPARE(w.titolo(), "Zantoria e Lavoro");
        QVERIFY(!w.button("indietro")->isEnabled());
        QVERIFY(w.button("avanti")->isEnabled());
    }

    void aPageOpensAtTheTopOfItsText() {
        World w;
        w.apriDalMenu(0);
        auto* testo = w.find<RichTextView>(ScreenId::Lezioni, "testo");
        // Processing events lets the layout run, so the scroll range is known before it is
        // checked.
        QApplication::processEvents();
        QVERIFY(testo->verticalScrollBar()->maximum() > 0); // the text is longer than its box
        QCOMPARE(testo->verticalScrollBar()->value(), 0);
        w.click("avanti");
        QApplication::processEvents();
        QCOMPARE(testo->verticalScrollBar()->value(), 0);
        QCOMPARE(testo->textCursor().position(), 0);
    }

    // Avanti on the last page keeps the title and disables itself, and Indietro then reaches page
    // 18.
    void menuOpensTheLastPage() {
        World w;
        w.apriDalMenu(7); // "L'zantoria sommersa"
        QCOMPARE(w.displayed(), ScreenId::Lezioni);
        QVERIFY(w.navigator.isShown(ScreenId::Menu)); // covered, not hidden
        QCOMPARE(w.session.paginaLezione, 19);
        QCOMPARE(w.session.provenienza, lezione("Sommersa"));
        w.click("avanti");
        QCOMPARE(w.titolo(), "L'ZANTORIA SOMMERSA");
        QVERIFY(!w.button("avanti")->isEnabled());
        w.click("indietro");
        QCOMPARE(w.session.paginaLezione, 18);
        QCOMPARE(w.titolo(), "Bilancia COMMERCIALE e Bilancia dei PAGAMENTI");
    }

    // Each row gives a page tag, the screen its destination button opens and the exercise name
    // expected there. The empty name for Settori4 skips the name check, because that button opens
    // the game.
    void destinations_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("questionario");
        QTest::newRow("Lavoro") << "Lavoro" << ScreenId::Questionario << "Azantoria";
        QTest::newRow("Settori4") << "Settori4" << ScreenId::Settori << "";
        // This tag has a non-ASCII letter, so it is built from UTF-8.
        QTest::newRow("Produttività")
            << QString::fromUtf8("Produttività") << ScreenId::Questionario << "Bpopattocc";
        QTest::newRow("Indicatori") << "Indicatori" << ScreenId::Questionario << "Cindicatori";
        QTest::newRow("Agricoltura2")
            << "Agricoltura2" << ScreenId::Questionario << "Dagricoltura1";
        QTest::newRow("Agricoltura4")
            << "Agricoltura4" << ScreenId::Questionario << "Dagricoltura2";
        QTest::newRow("Industria2") << "Industria2" << ScreenId::Questionario << "Eindustria1";
        QTest::newRow("Industria3") << "Industria3" << ScreenId::Questionario << "Eindustria2";
        QTest::newRow("Servizi1") << "Servizi1" << ScreenId::Questionario << "Fservizi1";
        QTest::newRow("Bilance") << "Bilance" << ScreenId::Questionario << "Gbilancia";
        QTest::newRow("Sommersa") << "Sommersa" << ScreenId::Questionario << "Hsommerso";
    }

    void destinations() {
        QFETCH(QString, tag);
        QFETCH(ScreenId, screen);
        QFETCH(QString, questionario);
        World w;
        // A questionnaire scored earlier leaves its "Questo esercizio" block filled.
        auto* q = w.navigator.screen<QuestionarioScreen>(ScreenId::Questionario);
        // Nonzero scores are planted first so the loop at the end proves that opening an exercise
        // from a lesson resets all six counters to "0".
        w.find<QLabel>(ScreenId::Questionario, "giusteConoscenze")->setText("4");
        w.find<QLabel>(ScreenId::Questionario, "sbagliate")->setText("6");
        w.show(ScreenId::Lezioni);
        w.lezioni()->mostraPagina(numeroPagina(tag));
        w.click("esercizio");
        QCOMPARE(w.displayed(), screen);
        QVERIFY(!w.navigator.isShown(ScreenId::Lezioni));
        QCOMPARE(w.session.provenienza, lezione(tag));
        if (!questionario.isEmpty())
            QCOMPARE(q->esercizio().nome(), questionario);
        for (const char* label : {"giusteConoscenze", "giusteComprensione", "sbagliateConoscenze",
                                  "sbagliateComprensione", "sbagliate", "giuste"})
            QCOMPARE(w.find<QLabel>(ScreenId::Questionario, label)->text(), "0");
    }

    // A click on a disabled button does nothing, so the displayed screen stays Lezioni.
    void disabledDestination() {
        World w;
        w.show(ScreenId::Lezioni);
        w.lezioni()->mostraPagina(numeroPagina("Settori1"));
        QVERIFY(!w.button("esercizio")->isEnabled());
        w.click("esercizio");
        QCOMPARE(w.displayed(), ScreenId::Lezioni);
    }

    // Torna from the questionnaire returns to the same lesson page and leaves the counter at 11.
    void tornoFromTheQuestionnaireComesBack() {
        World w;
        w.session.paginaLezione = 11;
        w.show(ScreenId::Lezioni);
        w.lezioni()->mostraPagina(numeroPagina("Agricoltura2"));
        w.click("esercizio");
        QTest::mouseClick(w.find<QAbstractButton>(ScreenId::Questionario, "torna"), Qt::LeftButton);
        QCOMPARE(w.displayed(), ScreenId::Lezioni);
        QCOMPARE(w.titolo(), "AGRICOLTURA: paesaggi.");
        QCOMPARE(w.session.paginaLezione, 11);
    }

    // Menu hides Lezioni and shows the menu. Lezioni is then shown again so that esci can end the
    // navigator.
    void menuAndEsco() {
        World w;
        w.apriDalMenu(4);
        w.click("menu");
        QCOMPARE(w.displayed(), ScreenId::Menu);
        QVERIFY(!w.navigator.isShown(ScreenId::Lezioni));
        w.show(ScreenId::Lezioni);
        w.click("esci");
        QVERIFY(w.navigator.hasEnded());
    }
    // A review opens a page with the passage that answers a statement highlighted; the next
    // page shows none.
    void passageHighlighted() {
        World w;
        const QString passaggio =
            QStringLiteral("Attenzione: anche i disoccupati fanno parte della popolazione attiva!");
        // mostraLezione takes the navigator, a page number and the passage to mark, and it returns
        // true here after opening the page.
        QVERIFY(mostraLezione(w.navigator, numeroPagina("Lavoro"), passaggio));
        QCOMPARE(w.navigator.displayedId(), ScreenId::Lezioni);
        QCOMPARE(w.lezioni()->paginaMostrata(), numeroPagina("Lavoro"));
        QCOMPARE(w.lezioni()->passaggioSegnato(), passaggio);
        w.lezioni()->mostraPagina(numeroPagina("Settori1"));
        QCOMPARE(w.lezioni()->passaggioSegnato(), QString());
    }
};

// The tests click real widgets, which need the QApplication that QTEST_MAIN creates.
QTEST_MAIN(TestLezioniScreen)
#include "tst_lezioniscreen.moc"
