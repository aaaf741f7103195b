/*
 * Drives the registration screen and the main menu inside a TestWorld: it types into named boxes,
 * clicks named controls, sends pointer moves, and then checks the session, the archive, the
 * dialogs shown and which screen is displayed. Every test builds its own TestWorld, scripts the
 * random source where a registration needs an index, and shows a screen before looking up its
 * widgets by screen id and object name. The menu tests also check hover colours, the names list,
 * the vertical credit text, ending the program and how the layout scales with the window size.
 */
#include "app/Contrast.h"
#include "app/Controls.h"
#include "fakes/TestWorld.h"
#include "screens/menu/MenuScreen.h"
#include "screens/registrazione/RegistrazioneScreen.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

class TestRegistrationAndMenu : public QObject {
    Q_OBJECT

    static void type(TestWorld& w, const QString& box, const QString& text) {
        // Clears the box before typing, so text left from an earlier call never joins the new
        // text; a missing box fails the test through QVERIFY.
        auto* edit = w.find<QLineEdit>(ScreenId::Registrazione, box);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static void click(QWidget* widget) {
        QVERIFY(widget);
        // Clicks at the centre of the widget's own rect, so the press lands inside the control at
        // any size.
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // A mouse move delivered to a widget, as the pointer passing over it.
    static void moveOver(QWidget* widget) {
        // The point sits just inside the widget's top-left corner, given in both local and global
        // coordinates, with no button held.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // Returns the list's item texts in row order, so a comparison also checks the order.
    static QStringList items(QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

private slots:
    // One pupil already in the archive must show in the list; a new name is then trimmed,
    // upper-cased, stored with its index, and the form closes to reveal the menu.
    void registrationListsTheArchiveAndRegistersOnce() {
        TestWorld w;
        QVERIFY(w.archive.createRow("BIANCHI LUCA", 7));
        // Scripted draw 0.25, which the test expects to become index 25000 for the new row.
        w.random.script({0.25});
        w.show(ScreenId::Registrazione);
        QCOMPARE(items(w.find<QListWidget>(ScreenId::Registrazione, "nomiArchivio")),
                 QStringList{"BIANCHI LUCA"});
        // Leading and trailing blanks and lower case must not reach the stored name, which becomes
        // "ROSSI MARIO".
        type(w, "cognome", "  rossi ");
        type(w, "nome", "mario");
        click(w.find<CommandButton>(ScreenId::Registrazione, "registraNome"));
        QCOMPARE(w.session.nomeAlunno, "ROSSI MARIO");
        QCOMPARE(w.displayed(), ScreenId::Menu);
        // Checks that the registration form is closed and not merely hidden behind the menu.
        QVERIFY(!w.navigator.isShown(ScreenId::Registrazione));
        QCOMPARE(w.archive.names().value, QStringList({"BIANCHI LUCA", "ROSSI MARIO"}));
        QCOMPARE(w.archive.row("ROSSI MARIO").value->field("indice").toInt(), 25000);
    }

    void repeatedNameKeepsItsRow_data() {
        QTest::addColumn<bool>("anonymous");
        QTest::newRow("by name") << false;
        QTest::newRow("anonymous") << true;
    }
    // Two separate runs register the same pupil with different scripted draws; the archive must
    // end with a single row that keeps the first run's index.
    void repeatedNameKeepsItsRow() {
        QFETCH(bool, anonymous);
        // The directory outlives both runs and the final check, so all three worlds open the same
        // file.
        QTemporaryDir shared;
        const QString path = shared.filePath("dbzantoria.sqlite");
        for (double r : {0.1, 0.9}) {
            // Two runs of the program on the same archive.
            TestWorld w;
            // The world's own archive is closed first, so it can be reopened on the shared file.
            w.archive.close();
            QCOMPARE(w.archive.open(path), SqliteArchive::OpenError::None);
            w.random.script({r});
            w.show(ScreenId::Registrazione);
            if (anonymous) {
                click(w.find<CommandButton>(ScreenId::Registrazione, "registraAnonimo"));
            } else {
                type(w, "cognome", "Verdi");
                type(w, "nome", "Anna");
                click(w.find<CommandButton>(ScreenId::Registrazione, "registraNome"));
            }
            QCOMPARE(w.displayed(), ScreenId::Menu);
        }
        TestWorld check;
        check.archive.close();
        QCOMPARE(check.archive.open(path), SqliteArchive::OpenError::None);
        const QString nome = anonymous ? "Anonimo" : "VERDI ANNA";
        QCOMPARE(check.archive.names().value, QStringList{nome});
        // 10000 comes from the first run's draw of 0.1; the second run's 0.9 must not replace it.
        QCOMPARE(check.archive.row(nome).value->field("indice").toInt(), 10000);
    }

    // Return in a name box acts as the OK button only when surname and name are both given; with
    // the name empty it shows the missing-name message instead.
    void enterInANameBoxIsOk_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("nome"); // the name typed in the Nome box
        QTest::addColumn<bool>("registered");
        QTest::newRow("in Nome") << "nome"
                                 << "Mario" << true;
        QTest::newRow("in a second surname") << "secondoCognome"
                                             << "Mario" << true;
        QTest::newRow("with the name missing") << "cognome"
                                               << "" << false;
    }
    void enterInANameBoxIsOk() {
        QFETCH(QString, box);
        QFETCH(QString, nome);
        QFETCH(bool, registered);
        TestWorld w;
        w.random.script({0.25});
        w.show(ScreenId::Registrazione);
        type(w, "cognome", "Rossi");
        type(w, "nome", nome);
        // The key goes to the box named by the row: with the empty name, Return is pressed in the
        // surname box.
        QTest::keyClick(w.find<QLineEdit>(ScreenId::Registrazione, box), Qt::Key_Return);
        QCOMPARE(w.session.nomeAlunno, registered ? QString("ROSSI MARIO") : QString());
        QCOMPARE(w.archive.names().value.size(), registered ? 1 : 0);
        // Exactly one "Non hai fornito" dialog appears when the name is missing, and none when
        // registration succeeds.
        QCOMPARE(w.dialogs.texts().filter("Non hai fornito").size(), registered ? 0 : 1);
    }

    void missingNameIsRefused() {
        TestWorld w;
        w.show(ScreenId::Registrazione);
        type(w, "cognome", "Rossi");
        // Blanks alone count as no name, so the refusal runs even though the box is not empty.
        type(w, "nome", "   ");
        click(w.find<CommandButton>(ScreenId::Registrazione, "registraNome"));
        QCOMPARE(w.dialogs.texts().filter("Non hai fornito").size(), 1);
        // The doubled backslash in the literal puts one backslash into the expected text.
        QCOMPARE(w.dialogs.texts().filter("Non hai fornito").first(),
                 "Non hai fornito il cognome e\\o il nome. Scrivi i nomi nei due spazi bianchi, "
                 "poi clicca su 'OK, ho fatto...'");
        QCOMPARE(w.displayed(), ScreenId::Registrazione);
        QVERIFY(w.archive.names().value.isEmpty());
        QVERIFY(w.session.nomeAlunno.isEmpty());
    }

    // Cut to 50 characters, two long names could become one pupil: the pupil shortens it.
    void tooLongANameIsRefused() {
        // 45 letters plus the blank and "Mario" make 51 characters, one over the limit.
        TestWorld w;
        w.show(ScreenId::Registrazione);
        type(w, "cognome", QString(45, 'a'));
        type(w, "nome", "Mario");
        click(w.find<CommandButton>(ScreenId::Registrazione, "registraNome"));
        // Only the too-long message is shown, and the screen, archive and session stay unchanged.
        QCOMPARE(w.dialogs.texts().size(), 1);
        QVERIFY(w.dialogs.texts().first().startsWith("Il nome è troppo lungo"));
        QCOMPARE(w.displayed(), ScreenId::Registrazione);
        QVERIFY(w.archive.names().value.isEmpty());
        QVERIFY(w.session.nomeAlunno.isEmpty());
    }

    void escoEndsTheProgram() {
        TestWorld w;
        w.show(ScreenId::Registrazione);
        click(w.find<CommandButton>(ScreenId::Registrazione, "esci"));
        QVERIFY(w.navigator.hasEnded());
        // Leaving from the registration screen also closes the archive.
        QVERIFY(!w.archive.isOpen());
    }

    // Nine credit words run down the right of the form, each below the last and with its left edge
    // moved, not bold, inside the design width and wide enough for its text.
    void creditWordsZigzagDownTheRightThird() {
        TestWorld w;
        auto* form = w.show<RegistrazioneScreen>(ScreenId::Registrazione);
        // Positions are read in twips, the form's design units, so they do not depend on the
        // window size.
        auto at = [&](int i) {
            return form->twipsGeometry(
                w.find<Label>(ScreenId::Registrazione, QString("parola%1").arg(i)));
        };
        // The first word starts at (9000, 960) twips and the ninth at (9840, 7080).
        QCOMPARE(at(0).topLeft(), QPointF(9000, 960));
        QCOMPARE(at(8).topLeft(), QPointF(9840, 7080));
        for (int i = 0; i < 9; ++i) {
            auto* word = w.find<Label>(ScreenId::Registrazione, QString("parola%1").arg(i));
            QVERIFY2(!word->font().bold(), qPrintable(word->text()));
            QVERIFY(at(i).right() <= form->designSize().width());
            // The label must be at least as wide as its text in its own font, so no word is
            // clipped.
            QVERIFY(QFontMetrics(word->font()).horizontalAdvance(word->text()) <= word->width());
            if (i > 0)
                QVERIFY(at(i).top() > at(i - 1).top() && at(i).left() != at(i - 1).left());
        }
    }

    // After three ticks the first three words are lit and the fourth is still dark.
    void creditWordsLightUpOnTicks() {
        TestWorld w;
        auto* form = w.show<RegistrazioneScreen>(ScreenId::Registrazione);
        // The ticks are called by hand, so the test does not wait for a timer.
        for (int i = 0; i < 3; ++i)
            form->accendiParola();
        // Each colour in its readable shade on the words' strip.
        QCOMPARE(w.find<Label>(ScreenId::Registrazione, "parola2")->foreColor(),
                 readableOn(QColor::fromRgb(CreditAnimation::lit()), form->backColor()));
        QCOMPARE(w.find<Label>(ScreenId::Registrazione, "parola3")->foreColor(),
                 readableOn(QColor::fromRgb(CreditAnimation::dark()), form->backColor()));
    }

    // Opening the list twice must rebuild it, not append to it; the first row's wording differs
    // between the first opening and later ones.
    void namesListOpenedTwiceShowsEachNameOnce() {
        TestWorld w;
        for (const char* n : {"ROSSI MARIO", "Anonimo", "VERDI ANNA"})
            QVERIFY(w.archive.createRow(n, 1));
        w.show(ScreenId::Menu);
        auto* list = w.find<QListWidget>(ScreenId::Menu, "nomiArchivio");
        auto* elencoNomi = w.find<Label>(ScreenId::Menu, "elencoNomi");
        // The list starts hidden and is filled only when elencoNomi is clicked.
        QVERIFY(list->isHidden());
        click(elencoNomi);
        // Names follow the header row in the order they were created.
        QCOMPARE(items(list), QStringList({"Clicca su questa riga per nascondere l'elenco!",
                                           "ROSSI MARIO", "Anonimo", "VERDI ANNA"}));
        // A name changes nothing; the first item hides the list.
        auto* menu = w.navigator.screen<MenuScreen>(ScreenId::Menu);
        menu->nascondiNomi(list->item(2));
        QVERIFY(!list->isHidden());
        menu->nascondiNomi(list->item(0));
        QVERIFY(list->isHidden());
        // Hiding the list leaves the label that reopens it visible.
        QVERIFY(!elencoNomi->isHidden());
        click(elencoNomi);
        QCOMPARE(items(list), QStringList({"Clicca qui per nascondere l'elenco", "ROSSI MARIO",
                                           "Anonimo", "VERDI ANNA"}));
    }

    // Pointing at a control turns it or its frame red, a picture resets only the schema group and
    // Esco, and the bare background resets everything else to its design colour.
    void highlightAndResetColours() {
        TestWorld w;
        auto* menu = w.show<MenuScreen>(ScreenId::Menu);
        const QColor red(255, 0, 0);
        auto* lesson = w.find<Label>(ScreenId::Menu, "lezione3");
        auto* corniceLezioni = w.find<Shape>(ScreenId::Menu, "corniceLezioni");
        auto* corniceSchema = w.find<Shape>(ScreenId::Menu, "corniceSchema");
        auto* schema = w.find<Label>(ScreenId::Menu, "schema");
        auto* esci = w.find<Label>(ScreenId::Menu, "esci");
        auto* archivio = w.find<CommandButton>(ScreenId::Menu, "archivio");
        auto* statistiche = w.find<CommandButton>(ScreenId::Menu, "statistiche");

        // The schema's colour before any pointer move, which differs from the colour the picture
        // restores below.
        QCOMPARE(schema->foreColor(), QColor(0, 0, 64)); // design colour
        moveOver(lesson);
        moveOver(schema);
        moveOver(esci);
        moveOver(archivio);
        QCOMPARE(lesson->backColor(), red);
        // The lesson's text stays readable on the red it is pointed at, and back at rest.
        QVERIFY(contrastRatio(lesson->foreColor(), red) >= ContrastNormalText);
        QCOMPARE(corniceLezioni->borderColor(), red);
        QCOMPARE(schema->foreColor(), red);
        QCOMPARE(corniceSchema->borderColor(), red);
        QCOMPARE(esci->foreColor(), red);
        QCOMPARE(archivio->backColor(), red);

        // The picture resets only the schema group and Esco; the lesson label stays red.
        moveOver(w.find<Picture>(ScreenId::Menu, "immagineMercato"));
        QCOMPARE(schema->foreColor(), QColor(0, 0, 128));
        QCOMPARE(corniceSchema->borderColor(), QColor(64, 0, 64));
        QCOMPARE(esci->foreColor(), QColor(255, 224, 192));
        QCOMPARE(lesson->backColor(), red);
        QCOMPARE(corniceLezioni->borderColor(), red);
        QCOMPARE(archivio->backColor(), red);

        // Statistiche turns red here, and the background must reset it along with the rest.
        moveOver(statistiche);
        moveOver(menu); // the bare background
        QCOMPARE(lesson->backColor(), QColor(255, 224, 192));
        QVERIFY(contrastRatio(lesson->foreColor(), lesson->backColor()) >= ContrastNormalText);
        // At rest the lessons' frame takes the palette's window-text colour, not a fixed one.
        QCOMPARE(corniceLezioni->borderColor(), QPalette().color(QPalette::WindowText));
        QCOMPARE(archivio->backColor(), QColor(192, 192, 255));
        QCOMPARE(statistiche->backColor(), QColor(192, 192, 255));
        QCOMPARE(w.find<CommandButton>(ScreenId::Menu, "questionari")->backColor(),
                 QColor(255, 192, 255));
        QCOMPARE(w.find<Label>(ScreenId::Menu, "protagonisti")->foreColor(), QColor(64, 0, 0));
    }

    // Each character goes on its own line and a blank becomes an empty line, so "AB CD" gives
    // "A\nB\n\nC\nD".
    void verticalCreditText() { QCOMPARE(MenuScreen::verticale("AB CD"), "A\nB\n\nC\nD"); }

    void menuEscoEndsTheProgram() {
        TestWorld w;
        w.show(ScreenId::Menu);
        click(w.find<Label>(ScreenId::Menu, "esci"));
        QVERIFY(w.navigator.hasEnded());
    }

    // The design area grows by the height ratio and is centred across the wider window.
    void layoutScalesWithTheWindow() {
        TestWorld w;
        w.stack->resize(1920, 1080);
        w.show(ScreenId::Menu);
        // Lets the resize and layout events run before sizes are read.
        QApplication::processEvents();
        auto* esco = w.find<Label>(ScreenId::Menu, "esci");
        // 1080 / 573 design pixels: the design area grows whole, centred across the width.
        const double s = 1080.0 / (8595.0 / 15.0);
        // Esco is 495 twips high, 33 design pixels, about 62.2 pixels at this scale.
        QVERIFY(qAbs(esco->height() - 495 / 15.0 * s) <= 1.0);
        // 14.25 points is 19 pixels at 96 DPI, about 35.8 pixels once scaled.
        QVERIFY(qAbs(esco->font().pixelSize() - 14.25 * 96 / 72 * s) <= 1.0);
        // The design width of 11880 twips is 792 pixels, about 1492.8 scaled, leaving a left
        // margin of about 213.6.
        const double left = (1920 - 11880 / 15.0 * s) / 2;
        // Esco's left edge, 10200 twips or 680 design pixels, lands near x = 213.6 + 1281.7 ≈
        // 1495.3.
        QVERIFY(qAbs(esco->x() - (left + 10200 / 15.0 * s)) <= 1.0);
    }
};

QTEST_MAIN(TestRegistrationAndMenu)
#include "tst_registrationandmenu.moc"
