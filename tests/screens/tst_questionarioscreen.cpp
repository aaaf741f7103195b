/*
 * Drives the questionnaire screen through a test world: each slot builds a fresh world with a
 * recording lessons screen and a blank statistics screen, names the pupil and scripts the random
 * values, then loads a questionnaire from BancaDomande. The tests tick V or F boxes as a pupil
 * would, score, and check the labels, row colours and marks, archive fields and where navigation
 * leads. Controls are found by object name, and a missing one stops the run. vero looks up a
 * statement's right answer in the bank, so answering right or wrong never depends on which rows
 * the screen drew or in what order.
 */
#include "app/Contrast.h"
#include "app/Controls.h"
#include "fakes/TestWorld.h"
#include "screens/Handover.h"
#include "screens/RivediErrori.h"
#include "screens/questionario/QuestionarioScreen.h"
#include "screens/questionario/RipassoDialogo.h"
#include "screens/risultati/RisultatiScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionComboBox>

namespace {
// The exact refusal text, including its double space. Tests filter the dialog texts on "TUTTE" and
// compare the result with this.
const QString Rifiuto = "Non hai fornito TUTTE LE RISPOSTE.  Prima di continuare, controlla e "
                        "completa le risposte.";

// A stand-in for the lessons screen, recording the page it was asked for.
class FintaLezioni : public Screen, public VistaLezioni {
    Q_OBJECT
public:
    // A lessons screen that keeps the last page and passage it was asked for, so tests can check
    // where a lesson was opened.
    FintaLezioni()
        : Screen(screenName(ScreenId::Lezioni), "lezioni", QSizeF(11880, 8595)) {}
    // 0 means no page was asked for.
    int pagina = 0;
    QString passaggio;
    void mostraPagina(int numero) override { pagina = numero; }
    void segnaPassaggio(const QString& p) override { passaggio = p; }
};

// The right answer of a statement as the bank gives it.
bool vero(const QString& affermazione) {
    for (const Questionario& q : BancaDomande)
        for (size_t i = 0; i < q.affermazioni.size(); ++i)
            if (QString::fromUtf8(q.affermazioni[i].data(), qsizetype(q.affermazioni[i].size())) ==
                affermazione)
                return q.risposte[i] == 'V';
    qFatal("statement not in the bank: %s", qPrintable(affermazione));
    return false;
}
} // namespace

class TestQuestionarioScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<TestWorld> w;
    // Not owned; it points into w. cleanup clears it before the world goes.
    QuestionarioScreen* s = nullptr;

    // Ends the run with qFatal rather than QVERIFY, because a helper that returns a pointer cannot
    // return from the test.
    template <class T = QWidget> T* c(const QString& name) {
        T* control = s->findChild<T*>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }
    // Rows are numbered from 0, so row r's controls are "veroR", "falsoR" and "affermazioneR".
    QCheckBox* v(int r) { return c<QCheckBox>(QStringLiteral("vero%1").arg(r)); }
    QCheckBox* f(int r) { return c<QCheckBox>(QStringLiteral("falso%1").arg(r)); }
    QLineEdit* riga(int r) { return c<QLineEdit>(QStringLiteral("affermazione%1").arg(r)); }
    QString label(const QString& name) { return c<Label>(name)->text(); }
    void clicca(const QString& name) { QTest::mouseClick(c(name), Qt::LeftButton); }
    // The click lands 6 px from the left at half height, where the box is drawn, rather than at
    // the centre of the widget.
    void spunta(QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    // Ticks the first `giuste` rows right and the others wrong, as the pupil would.
    void rispondi(int giuste) {
        for (int r = 0; r < 10; ++r) {
            // V is ticked when the bank's answer matches whether this row should be right. For
            // example, with giuste 7, a true statement on row 8 gives true == false, so F is
            // ticked and the row is wrong.
            const bool v_ = vero(riga(r)->text()) == (r < giuste);
            spunta(v_ ? v(r) : f(r));
        }
    }

    void apri(const Provenienza& came) {
        w->navigator.show(ScreenId::Menu);
        // The origin is set between showing the menu and showing the questionnaire; torno then
        // expects TORNA to lead back to it.
        w->session.provenienza = came;
        w->navigator.show(ScreenId::Questionario);
        w->navigator.hide(ScreenId::Menu);
    }

private slots:
    void init() {
        w = std::make_unique<TestWorld>();
        w->navigator.registerScreen(ScreenId::Lezioni, [] { return new FintaLezioni; });
        w->navigator.registerScreen(ScreenId::Statistiche, [] {
            return new Screen(screenName(ScreenId::Statistiche), "", QSizeF(100, 100));
        });
        w->session.nomeAlunno = "ROSSI MARIO";
        // A fixed sequence of random values, so every run draws the same rows.
        w->random.script({0.35, 0.8, 0.1, 0.6, 0.99, 0.5, 0.2, 0.75, 0.4, 0.05});
        s = w->show<QuestionarioScreen>(ScreenId::Questionario);
        QVERIFY(s);
    }

    void cleanup() {
        s = nullptr;
        w.reset();
    }

    // The chooser starts with no selection and scoring disabled. Before each choice the labels are
    // set to non-zero values, so the test sees the choice reset them to "0".
    void chooserLoadsEveryQuestionnaire() {
        auto* combo = c<QComboBox>("sceltaQuestionario");
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->placeholderText(), "   Scegli il questionario -------->");
        QVERIFY(!c("risultato")->isEnabled());
        QCOMPARE(combo->count(), 10);
        for (int i = 0; i < 10; ++i) {
            const Questionario& q = BancaDomande[i];
            c<Label>("giusteComprensione")->setText("4");
            c<Label>("giuste")->setText("9");
            combo->setCurrentIndex(i);
            s->scegliQuestionario();
            QCOMPARE(s->esercizio().nome(), QString::fromUtf8(q.nome.data(), q.nome.size()));
            QCOMPARE(c<QLineEdit>("titolo")->text(),
                     QString::fromUtf8(q.titolo.data(), q.titolo.size()));
            for (int r = 0; r < 10; ++r) {
                const QString t = riga(r)->text();
                bool inPrimaMeta = false;
                for (int k = 0; k < 5; ++k)
                    inPrimaMeta |=
                        t == QString::fromUtf8(q.affermazioni[k].data(), q.affermazioni[k].size());
                // Rows 0–4 always hold statements from the first five in the bank, and rows 5–9
                // never do.
                QCOMPARE(inPrimaMeta, r < 5);
            }
            QCOMPARE(label("giusteComprensione"), "0");
            QCOMPARE(label("giuste"), "0");
            QVERIFY(c("risultato")->isEnabled());
        }
    }

    void refusesWhileARowIsUnanswered() {
        s->carica("Azantoria");
        rispondi(10);
        // Clicking the ticked box of row index 6 unticks it, leaving that row unanswered.
        spunta(v(6)->isChecked() ? v(6) : f(6)); // unticks row 7 again
        QVERIFY(!v(6)->isChecked() && !f(6)->isChecked());
        clicca("risultato");
        QCOMPARE(w->dialogs.texts().filter("TUTTE"), QStringList{Rifiuto});
        QCOMPARE(label("giuste"), "0");
        QCOMPARE(label("totaleGiuste"), "0");
        QVERIFY(c("risultato")->isEnabled());
        // A refused scoring leaves the scores at zero and writes no archive row.
        QVERIFY(!w->archive.row("ROSSI MARIO").value);

        // Once the row is answered again, scoring goes through with all ten right.
        spunta(vero(riga(6)->text()) ? v(6) : f(6));
        clicca("risultato");
        QCOMPARE(label("giuste"), "10");
        QVERIFY(!c("risultato")->isEnabled());
    }

    void vAndFAnswerTheFocusedRowAndMoveOn() {
        s->carica("Azantoria");
        // Keys reach widgets only in the active window.
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        // Tab from the chooser reaches the first row's V box.
        c("sceltaQuestionario")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), v(0));

        // V ticks the focused row's V box and moves focus to the next row's V box; F moves focus
        // to the next row's F box, as the check of f(2) shows.
        QTest::keyClick(v(0), Qt::Key_V);
        QVERIFY(v(0)->isChecked() && !f(0)->isChecked());
        QCOMPARE(QApplication::focusWidget(), v(1));
        QTest::keyClick(v(1), Qt::Key_F);
        QVERIFY(f(1)->isChecked() && !v(1)->isChecked());
        QCOMPARE(QApplication::focusWidget(), f(2));
        // On an answered row the other key changes the answer and the same key keeps it.
        f(1)->setFocus(Qt::BacktabFocusReason);
        QTest::keyClick(f(1), Qt::Key_V);
        QVERIFY(v(1)->isChecked() && !f(1)->isChecked());
        v(1)->setFocus(Qt::BacktabFocusReason);
        QTest::keyClick(v(1), Qt::Key_V);
        QVERIFY(v(1)->isChecked() && !f(1)->isChecked());
        QCOMPARE(QApplication::focusWidget(), v(2));

        // Answering the last row leads to the scoring button; Space scores.
        for (int r = 2; r < 10; ++r)
            QTest::keyClick(QApplication::focusWidget(),
                            vero(riga(r)->text()) ? Qt::Key_V : Qt::Key_F);
        QCOMPARE(QApplication::focusWidget(), c("risultato"));
        // Return on the scoring button scores the questionnaire, with no refusal and an archive
        // row written.
        QTest::keyClick(c("risultato"), Qt::Key_Return);
        QVERIFY(w->dialogs.texts().filter("TUTTE").isEmpty());
        QVERIFY(w->archive.row("ROSSI MARIO").value);
        QVERIFY(!c("risultato")->isEnabled());
    }

    void tickingOneBoxUnticksTheOther() {
        s->carica("Fservizi1");
        rispondi(10);
        // Row index 3 is ticked on the wrong box and then the right one.
        const bool giusta = vero(riga(3)->text());
        // Tick the wrong box, then the right one: only the right one stays.
        spunta(giusta ? f(3) : v(3));
        QVERIFY(giusta ? !v(3)->isChecked() : !f(3)->isChecked());
        spunta(giusta ? v(3) : f(3));
        QCOMPARE(v(3)->isChecked(), giusta);
        QCOMPARE(f(3)->isChecked(), !giusta);
        // V then F on another row leaves only F, and F is the answer scored.
        spunta(v(8));
        spunta(f(8));
        QVERIFY(!v(8)->isChecked());
        QVERIFY(f(8)->isChecked());
        const bool ottava = vero(riga(8)->text());
        clicca("risultato");
        // The ticks on row index 8 hit only the comprehension half (rows 5–9), so knowledge stays
        // 5. Comprehension loses one only when the statement on that row is true and F is
        // therefore wrong.
        QCOMPARE(label("giusteConoscenze"), "5");
        QCOMPARE(label("giusteComprensione"), ottava ? "4" : "5");
    }

    // The statements read on grey and on the red mark, also under a dark desktop theme.
    void markedRowsStayReadable() {
        const QPalette before = QApplication::palette();
        // The guard puts the palette back even when a check fails.
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        QPalette dark = before;
        dark.setColor(QPalette::Text, Qt::white);
        QApplication::setPalette(dark);
        // The screen is rebuilt so that its colours are chosen under the dark palette.
        cleanup();
        init(); // the screen made under the dark theme
        s->carica("Azantoria");
        // Rows 4–9 are wrong, so row 9 ends on the red mark.
        rispondi(4);
        clicca("risultato");
        for (int r = 0; r < 10; ++r) {
            const QPalette p = riga(r)->palette();
            // Text against background in each statement field must reach at least
            // ContrastNormalText.
            QVERIFY2(contrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)) >=
                         ContrastNormalText,
                     qPrintable(QString::number(r)));
        }
        QCOMPARE(riga(9)->palette().color(QPalette::Base), QuestionarioScreen::rosso());
    }

    void twoQuestionnairesMakeTheTotals() {
        s->carica("Azantoria");
        // With 7 right, rows 0–4 give knowledge 5 of 5 and rows 5–6 give comprehension 2, leaving
        // 3 wrong; the stored percentage is 70.
        rispondi(7);
        clicca("risultato");
        QCOMPARE(label("giuste"), "7");
        QCOMPARE(label("sbagliate"), "3");
        QCOMPARE(label("giusteConoscenze"), "5");
        QCOMPARE(label("sbagliateConoscenze"), "0");
        QCOMPARE(label("giusteComprensione"), "2");
        QCOMPARE(label("sbagliateComprensione"), "3");
        QCOMPARE(label("totaleGiuste"), "7");
        QCOMPARE(label("totaleSu"), "10");
        // The wrong rows are marked red and by a cross, the others stay grey with a tick.
        for (int r = 0; r < 10; ++r) {
            QCOMPARE(riga(r)->palette().color(QPalette::Base),
                     r < 7 ? QuestionarioScreen::grigio() : QuestionarioScreen::rosso());
            // Right rows begin with a tick mark and wrong rows with a cross.
            QVERIFY(riga(r)->text().startsWith(r < 7 ? u'\u2713' : u'\u2717'));
        }
        QCOMPARE(w->archive.row("ROSSI MARIO").value->field("tot%").toInt(), 70);

        // Loading a second questionnaire clears the current block and the row marks, but keeps the
        // running totals.
        s->carica("Eindustria2");
        QCOMPARE(label("giuste"), "0");
        QCOMPARE(riga(9)->palette().color(QPalette::Base), QuestionarioScreen::grigio());
        QVERIFY(!v(0)->isChecked() && !f(0)->isChecked());
        rispondi(8);
        clicca("risultato");
        // Knowledge totals 5+5 of 10 and comprehension 2+3 of 10, making 15 of 20 overall.
        QCOMPARE(label("totaleGiusteConoscenze"), "10");
        QCOMPARE(label("totaleSuConoscenze"), "10");
        QCOMPARE(label("totaleGiusteComprensione"), "5");
        QCOMPARE(label("totaleSuComprensione"), "10");
        QCOMPARE(label("totaleGiuste"), "15");
        QCOMPARE(label("totaleSu"), "20");

        const auto row = w->archive.row("ROSSI MARIO").value;
        QVERIFY(row);
        QCOMPARE(row->field("lavorocon").toInt(), 5);
        QCOMPARE(row->field("lavorocomp").toInt(), 2);
        QCOMPARE(row->field("lavoro%").toInt(), 70);
        QCOMPARE(row->field("ind2con").toInt(), 5);
        QCOMPARE(row->field("ind2comp").toInt(), 3);
        // 8 of 10 gives 80 for this questionnaire, and 15 of 20 gives 75 overall.
        QCOMPARE(row->field("ind2%").toInt(), 80);
        QCOMPARE(row->field("ind2data").toDate(), w->today.date());
        QCOMPARE(row->field("totgiusti").toInt(), 10);
        QCOMPARE(row->field("totsbagli").toInt(), 5);
        QCOMPARE(row->field("tot%").toInt(), 75);
        QCOMPARE(row->field("totdata").toDate(), w->today.date());
    }

    void torno_data() {
        QTest::addColumn<Provenienza>("came");
        QTest::addColumn<ScreenId>("shown");
        QTest::addColumn<int>("page");
        // Each row gives the origin, the screen expected after TORNA, and the lesson page
        // expected, with 0 meaning no page is checked.
        QTest::newRow("from the menu") << da(ScreenId::Menu) << ScreenId::Menu << 0;
        QTest::newRow("from lesson Lavoro") << lezione("Lavoro") << ScreenId::Lezioni << 1;
        QTest::newRow("from lesson Produttività")
            << lezione(QString::fromUtf8("Produttività")) << ScreenId::Lezioni << 7;
        QTest::newRow("from the statistics")
            << da(ScreenId::Statistiche) << ScreenId::Statistiche << 0;
        QTest::newRow("after the results") << da(ScreenId::Risultati) << ScreenId::Menu << 0;
        QTest::newRow("lesson not in the table") << lezione("Settori2") << ScreenId::Menu << 0;
    }

    void torno() {
        QFETCH(Provenienza, came);
        QFETCH(ScreenId, shown);
        QFETCH(int, page);
        // Set beforehand to show that going back never changes the stored lesson page.
        w->session.paginaLezione = 4;
        apri(came);
        clicca("torna");
        QCOMPARE(w->displayed(), shown);
        QVERIFY(!w->navigator.isShown(ScreenId::Questionario));
        if (page)
            QCOMPARE(w->navigator.screen<FintaLezioni>(ScreenId::Lezioni)->pagina, page);
        QCOMPARE(w->session.paginaLezione, qint16(4));
    }

    void menuLeavesThisScreenShownAndClearsIt() {
        apri(da(ScreenId::Menu));
        s->carica("Dagricoltura2");
        rispondi(6);
        clicca("risultato");
        clicca("menu");
        QCOMPARE(w->displayed(), ScreenId::Menu);
        // The questionnaire stays shown under the menu, cleared, while its running total of 6
        // remains.
        QVERIFY(w->navigator.isShown(ScreenId::Questionario));
        for (int r = 0; r < 10; ++r) {
            QVERIFY(riga(r)->text().isEmpty());
            QCOMPARE(riga(r)->palette().color(QPalette::Base), QuestionarioScreen::grigio());
            QVERIFY(!v(r)->isChecked() && !f(r)->isChecked());
        }
        QVERIFY(c<QLineEdit>("titolo")->text().isEmpty());
        QCOMPARE(label("giuste"), "0");
        QCOMPARE(label("totaleGiuste"), "6");
        QVERIFY(!c("risultato")->isEnabled());
    }

    void archivioOpensTheResults() {
        // Archivio stays disabled until a questionnaire has been scored.
        QVERIFY(!c("archivio")->isEnabled());
        s->carica("Cindicatori");
        QVERIFY(!c("archivio")->isEnabled());
        rispondi(4);
        clicca("risultato");
        QVERIFY(c("archivio")->isEnabled());
        clicca("archivio");
        QCOMPARE(w->displayed(), ScreenId::Risultati);
        QVERIFY(!w->navigator.isShown(ScreenId::Questionario));
        QCOMPARE(w->session.provenienza, da(ScreenId::Questionario));
        for (int r = 0; r < 10; ++r) {
            QVERIFY(riga(r)->text().isEmpty());
            QCOMPARE(riga(r)->palette().color(QPalette::Base), QuestionarioScreen::grigio());
            // The statements are cleared but each row keeps its ticked box.
            QVERIFY(v(r)->isChecked() || f(r)->isChecked());
        }
        QVERIFY(c<QLineEdit>("titolo")->text().isEmpty());
        // Back through TORNA, the block of the last exercise is cleared with its statements,
        // Totale row included; the running totals stay.
        QTest::mouseClick(w->find<Label>(ScreenId::Risultati, "torna"), Qt::LeftButton);
        QCOMPARE(w->displayed(), ScreenId::Questionario);
        for (const char* n : {"sbagliateConoscenze", "giusteConoscenze", "sbagliateComprensione",
                              "giusteComprensione", "sbagliate", "giuste"})
            QCOMPARE(label(n), "0");
        QCOMPARE(label("totaleGiuste"), "4");
        QCOMPARE(label("totaleSu"), "10");
        // A new load makes Archivio wait for the next scoring.
        s->carica("Cindicatori");
        QVERIFY(!c("archivio")->isEnabled());
    }

    void textsFitTheirBoxes_data() {
        QTest::addColumn<QSize>("size");
        // Twelve rows: three window sizes with each of four letterings.
        QTest::addColumn<Lettering>("lettering");
        const std::pair<const char*, Lettering> letterings[] = {
            {"layout", {}},
            {"readable face", {true, false}},
            {"larger text", {false, true}},
            {"readable and larger", {true, true}}};
        for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)})
            for (const auto& [name, lettering] : letterings)
                QTest::addRow("%d x %d, %s", size.width(), size.height(), name)
                    << size << lettering;
    }

    // Every statement, title and caption is shown whole, at any window size, in the pupil's
    // lettering too.
    void textsFitTheirBoxes() {
        QFETCH(QSize, size);
        QFETCH(Lettering, lettering);
        Screen::setLettering(lettering);
        // The lettering is reset even when a check fails, since it is shared by all screens.
        auto restore = qScopeGuard([] { Screen::setLettering({}); });
        w->stack->resize(size);
        QCoreApplication::processEvents();
        auto* combo = c<QComboBox>("sceltaQuestionario");
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = combo->rect();
        // The placeholder must fit the edit area the style actually leaves inside the combo box,
        // not the whole widget.
        const QRect campo = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        QVERIFY(combo->fontMetrics().horizontalAdvance(combo->placeholderText()) <= campo.width());
        for (const Questionario& q : BancaDomande) {
            s->carica(QString::fromUtf8(q.nome.data(), q.nome.size()));
            // Texts are fitted as they are drawn.
            s->grab();
            auto* titolo = c<QLineEdit>("titolo");
            // 8 px of each field's width is left for its frame and margins.
            QVERIFY2(titolo->fontMetrics().horizontalAdvance(titolo->text()) <= titolo->width() - 8,
                     qPrintable(titolo->text()));
            for (int r = 0; r < 10; ++r)
                QVERIFY2(riga(r)->fontMetrics().horizontalAdvance(riga(r)->text()) <=
                             riga(r)->width() - 8,
                         qPrintable(riga(r)->text()));
        }
        for (Label* l : s->findChildren<Label*>())
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(),
                     qPrintable(l->objectName()));
        for (int r = 0; r < 10; ++r)
            QVERIFY(v(r)->sizeHint().width() <= v(r)->width());
    }

    void escoEndsTheProgram() {
        clicca("esci");
        // Quitting ends navigation and closes the archive.
        QVERIFY(w->navigator.hasEnded());
        QVERIFY(!w->archive.isOpen());
    }
    // After the scoring, the review lists the three wrong statements with their right answers
    // and passages, and opens the lesson at the passage; with none wrong there is nothing to
    // review.
    void reviewOfTheWrongStatements() {
        s->carica("Azantoria");
        QVERIFY(!c("rivedi")->isEnabled());
        // With 7 right, the rows at indexes 7–9 are wrong, and the review lists them in that
        // order.
        rispondi(7);
        clicca("risultato");
        QVERIFY(c("rivedi")->isEnabled());
        clicca("rivedi");
        auto* rivedi = s->findChild<RivediErrori*>("rivediErrori");
        QVERIFY(rivedi && rivedi->isVisible());
        QCOMPARE(rivedi->errori().size(), 3);
        for (int i = 0; i < 3; ++i) {
            const Errore& e = rivedi->errori().at(i);
            // Each wrong row reads "✗ " followed by the statement the review lists.
            QCOMPARE(riga(7 + i)->text(), QString::fromUtf8("\u2717 ") + e.testo);
            QCOMPARE(e.rispostaGiusta, vero(e.testo) ? "VERO" : "FALSO");
            QVERIFY(e.lezione);
            QCOMPARE(e.lezione->pagina, numeroPagina("Lavoro"));
            const QString shown =
                rivedi->findChild<QLabel*>(QStringLiteral("errore%1").arg(i))->text();
            // The label shows the statement and passage HTML-escaped, so the test compares escaped
            // text.
            QVERIFY2(shown.contains(e.testo.toHtmlEscaped()) &&
                         shown.contains(e.lezione->passaggio.toHtmlEscaped()),
                     qPrintable(shown));
        }
        const QString passaggio = rivedi->errori().at(1).lezione->passaggio;
        // The second error's button opens the lesson at its page and passage, and the review
        // closes.
        QTest::mouseClick(rivedi->findChild<QPushButton*>("apriLezione1"), Qt::LeftButton);
        auto* lezioni = w->navigator.screen<FintaLezioni>(ScreenId::Lezioni);
        QCOMPARE(w->navigator.displayedId(), ScreenId::Lezioni);
        QCOMPARE(lezioni->pagina, numeroPagina("Lavoro"));
        QCOMPARE(lezioni->passaggio, passaggio);
        QVERIFY(!rivedi->isVisible());

        // A reload with every row right leaves nothing to review.
        s->carica("Azantoria");
        QVERIFY(!c("rivedi")->isEnabled());
        rispondi(10);
        clicca("risultato");
        QVERIFY(!c("rivedi")->isEnabled());
    }
    // The next day Ripasso brings back the three statements missed, one at a time; its answers
    // leave the questionnaire's result as it was.
    void ripassoTheNextDay() {
        s->carica("Azantoria");
        rispondi(7);
        clicca("risultato");
        QStringList missed;
        for (int r = 7; r < 10; ++r)
            missed << riga(r)->text().remove(QString::fromUtf8("\u2717 "));
        s->shown();
        // On the same day nothing is due; shown() rechecks once the clock has moved a day.
        QVERIFY(!c("ripasso")->isEnabled());
        w->today.advance(24 * 60 * 60 * 1000);
        s->shown();
        QVERIFY(c("ripasso")->isEnabled());
        clicca("ripasso");
        auto* ripasso = s->findChild<RipassoDialogo*>("ripasso");
        QVERIFY(ripasso && ripasso->isVisible());
        const auto click = [ripasso](const char* name) {
            QTest::mouseClick(ripasso->findChild<QPushButton*>(name), Qt::LeftButton);
        };
        const auto shown = [ripasso](const char* name) {
            return ripasso->findChild<QLabel*>(name)->text();
        };
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(shown("affermazioneRipasso"), missed.at(i));
            // The first and third statements are answered right and the second wrong; V is clicked
            // when the bank's answer equals the intended result.
            const bool right = i != 1;
            click(vero(missed.at(i)) == right ? "sceltaRipassoV" : "sceltaRipassoF");
            QCOMPARE(shown("esitoRipasso").startsWith("Giusto"), right);
            click("avantiRipasso");
        }
        QVERIFY(shown("affermazioneRipasso").startsWith("Ripasso finito"));
        click("chiudiRipasso");
        // The review's answers leave the stored 70 for the questionnaire unchanged.
        QCOMPARE(w->archive.row("ROSSI MARIO").value->field("lavoro%").toInt(), 70);
        // Answered now: none is due again until its next day of review.
        QVERIFY(!c("ripasso")->isEnabled());
    }
};

QTEST_MAIN(TestQuestionarioScreen)
#include "tst_questionarioscreen.moc"
