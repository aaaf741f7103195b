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
        auto* edit = w.find<QLineEdit>(ScreenId::Registrazione, box);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static void click(QWidget* widget) {
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // A mouse move delivered to a widget, as the pointer passing over it.
    static void moveOver(QWidget* widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    static QStringList items(QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

private slots:
    void registrationListsTheArchiveAndRegistersOnce() {
        TestWorld w;
        QVERIFY(w.archive.createRow("BIANCHI LUCA", 7));
        w.random.script({0.25});
        w.show(ScreenId::Registrazione);
        QCOMPARE(items(w.find<QListWidget>(ScreenId::Registrazione, "List1")),
                 QStringList{"BIANCHI LUCA"});
        type(w, "Text1", "  rossi ");
        type(w, "Text4", "mario");
        click(w.find<CommandButton>(ScreenId::Registrazione, "CmdOK"));
        QCOMPARE(w.session.nomeAlunno, "ROSSI MARIO");
        QCOMPARE(w.displayed(), ScreenId::Menu);
        QVERIFY(!w.navigator.isShown(ScreenId::Registrazione));
        QCOMPARE(w.archive.names().value, QStringList({"BIANCHI LUCA", "ROSSI MARIO"}));
        QCOMPARE(w.archive.row("ROSSI MARIO").value->field("indice").toInt(), 25000);
    }

    void repeatedNameKeepsItsRow_data() {
        QTest::addColumn<bool>("anonymous");
        QTest::newRow("by name") << false;
        QTest::newRow("anonymous") << true;
    }
    void repeatedNameKeepsItsRow() {
        QFETCH(bool, anonymous);
        QTemporaryDir shared;
        const QString path = shared.filePath("dbzantoria.sqlite");
        for (double r : {0.1, 0.9}) {
            // Two runs of the program on the same archive.
            TestWorld w;
            w.archive.close();
            QCOMPARE(w.archive.open(path), SqliteArchive::OpenError::None);
            w.random.script({r});
            w.show(ScreenId::Registrazione);
            if (anonymous) {
                click(w.find<CommandButton>(ScreenId::Registrazione, "CmdAnonimo"));
            } else {
                type(w, "Text1", "Verdi");
                type(w, "Text4", "Anna");
                click(w.find<CommandButton>(ScreenId::Registrazione, "CmdOK"));
            }
            QCOMPARE(w.displayed(), ScreenId::Menu);
        }
        TestWorld check;
        check.archive.close();
        QCOMPARE(check.archive.open(path), SqliteArchive::OpenError::None);
        const QString nome = anonymous ? "Anonimo" : "VERDI ANNA";
        QCOMPARE(check.archive.names().value, QStringList{nome});
        QCOMPARE(check.archive.row(nome).value->field("indice").toInt(), 10000);
    }

    void enterInANameBoxIsOk_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("nome"); // the name typed in Text4
        QTest::addColumn<bool>("registered");
        QTest::newRow("in Nome") << "Text4"
                                 << "Mario" << true;
        QTest::newRow("in a second surname") << "Text2"
                                             << "Mario" << true;
        QTest::newRow("with the name missing") << "Text1"
                                               << "" << false;
    }
    void enterInANameBoxIsOk() {
        QFETCH(QString, box);
        QFETCH(QString, nome);
        QFETCH(bool, registered);
        TestWorld w;
        w.random.script({0.25});
        w.show(ScreenId::Registrazione);
        type(w, "Text1", "Rossi");
        type(w, "Text4", nome);
        QTest::keyClick(w.find<QLineEdit>(ScreenId::Registrazione, box), Qt::Key_Return);
        QCOMPARE(w.session.nomeAlunno, registered ? QString("ROSSI MARIO") : QString());
        QCOMPARE(w.archive.names().value.size(), registered ? 1 : 0);
        QCOMPARE(w.dialogs.texts().filter("Non hai fornito").size(), registered ? 0 : 1);
    }

    void missingNameIsRefused() {
        TestWorld w;
        w.show(ScreenId::Registrazione);
        type(w, "Text1", "Rossi");
        type(w, "Text4", "   ");
        click(w.find<CommandButton>(ScreenId::Registrazione, "CmdOK"));
        QCOMPARE(w.dialogs.texts().filter("Non hai fornito").size(), 1);
        QCOMPARE(w.dialogs.texts().filter("Non hai fornito").first(),
                 "Non hai fornito il cognome e\\o il nome. Scrivi i nomi nei due spazi bianchi, "
                 "poi clicca su 'OK, ho fatto...'");
        QCOMPARE(w.displayed(), ScreenId::Registrazione);
        QVERIFY(w.archive.names().value.isEmpty());
        QVERIFY(w.session.nomeAlunno.isEmpty());
    }

    // Cut to 50 characters, two long names could become one pupil: the pupil shortens it.
    void tooLongANameIsRefused() {
        TestWorld w;
        w.show(ScreenId::Registrazione);
        type(w, "Text1", QString(45, 'a'));
        type(w, "Text4", "Mario");
        click(w.find<CommandButton>(ScreenId::Registrazione, "CmdOK"));
        QCOMPARE(w.dialogs.texts().size(), 1);
        QVERIFY(w.dialogs.texts().first().startsWith("Il nome è troppo lungo"));
        QCOMPARE(w.displayed(), ScreenId::Registrazione);
        QVERIFY(w.archive.names().value.isEmpty());
        QVERIFY(w.session.nomeAlunno.isEmpty());
    }

    void escoEndsTheProgram() {
        TestWorld w;
        w.show(ScreenId::Registrazione);
        click(w.find<CommandButton>(ScreenId::Registrazione, "Cmdesco"));
        QVERIFY(w.navigator.hasEnded());
        QVERIFY(!w.archive.isOpen());
    }

    void creditWordsZigzagDownTheRightThird() {
        TestWorld w;
        auto* form = w.show<RegistrazioneScreen>(ScreenId::Registrazione);
        auto at = [&](int i) {
            return form->twipsGeometry(
                w.find<Label>(ScreenId::Registrazione, QString("Label8_%1").arg(i)));
        };
        QCOMPARE(at(0).topLeft(), QPointF(9000, 960));
        QCOMPARE(at(8).topLeft(), QPointF(9840, 7080));
        for (int i = 0; i < 9; ++i) {
            auto* word = w.find<Label>(ScreenId::Registrazione, QString("Label8_%1").arg(i));
            QVERIFY2(!word->font().bold(), qPrintable(word->text()));
            QVERIFY(at(i).right() <= form->designSize().width());
            QVERIFY(QFontMetrics(word->font()).horizontalAdvance(word->text()) <= word->width());
            if (i > 0)
                QVERIFY(at(i).top() > at(i - 1).top() && at(i).left() != at(i - 1).left());
        }
    }

    void creditWordsLightUpOnTicks() {
        TestWorld w;
        auto* form = w.show<RegistrazioneScreen>(ScreenId::Registrazione);
        for (int i = 0; i < 3; ++i)
            form->Timer1_Timer();
        QCOMPARE(w.find<Label>(ScreenId::Registrazione, "Label8_2")->foreColor(),
                 QColor::fromRgb(CreditAnimation::lit()));
        QCOMPARE(w.find<Label>(ScreenId::Registrazione, "Label8_3")->foreColor(),
                 QColor::fromRgb(CreditAnimation::dark()));
    }

    void namesListOpenedTwiceShowsEachNameOnce() {
        TestWorld w;
        for (const char* n : {"ROSSI MARIO", "Anonimo", "VERDI ANNA"})
            QVERIFY(w.archive.createRow(n, 1));
        w.show(ScreenId::Menu);
        auto* list = w.find<QListWidget>(ScreenId::Menu, "List1");
        auto* labNomi = w.find<Label>(ScreenId::Menu, "LabNOMI");
        QVERIFY(list->isHidden());
        click(labNomi);
        QCOMPARE(items(list), QStringList({"Clicca su questa riga per nascondere l'elenco!",
                                           "ROSSI MARIO", "Anonimo", "VERDI ANNA"}));
        // A name changes nothing; the first item hides the list.
        auto* menu = w.navigator.screen<MenuScreen>(ScreenId::Menu);
        menu->List1_Click(list->item(2));
        QVERIFY(!list->isHidden());
        menu->List1_Click(list->item(0));
        QVERIFY(list->isHidden());
        QVERIFY(!labNomi->isHidden());
        click(labNomi);
        QCOMPARE(items(list), QStringList({"Clicca qui per nascondere l'elenco", "ROSSI MARIO",
                                           "Anonimo", "VERDI ANNA"}));
    }

    void highlightAndResetColours() {
        TestWorld w;
        auto* menu = w.show<MenuScreen>(ScreenId::Menu);
        const QColor red(255, 0, 0);
        auto* lesson = w.find<Label>(ScreenId::Menu, "Label1_3");
        auto* shape2 = w.find<Shape>(ScreenId::Menu, "Shape2");
        auto* shape1 = w.find<Shape>(ScreenId::Menu, "Shape1");
        auto* labschemi = w.find<Label>(ScreenId::Menu, "Labschemi");
        auto* labEsco = w.find<Label>(ScreenId::Menu, "LabEsco");
        auto* cmdarchivio = w.find<CommandButton>(ScreenId::Menu, "Cmdarchivio");
        auto* cmdInterpreta = w.find<CommandButton>(ScreenId::Menu, "CmdInterpreta");

        QCOMPARE(labschemi->foreColor(), QColor(0, 0, 64)); // design colour
        moveOver(lesson);
        moveOver(labschemi);
        moveOver(labEsco);
        moveOver(cmdarchivio);
        QCOMPARE(lesson->backColor(), red);
        QCOMPARE(shape2->borderColor(), red);
        QCOMPARE(labschemi->foreColor(), red);
        QCOMPARE(shape1->borderColor(), red);
        QCOMPARE(labEsco->foreColor(), red);
        QCOMPARE(cmdarchivio->backColor(), red);

        // The picture resets only the schema group and Esco; the lesson label stays red.
        moveOver(w.find<Picture>(ScreenId::Menu, "Image1"));
        QCOMPARE(labschemi->foreColor(), QColor(0, 0, 128));
        QCOMPARE(shape1->borderColor(), QColor(64, 0, 64));
        QCOMPARE(labEsco->foreColor(), QColor(255, 224, 192));
        QCOMPARE(lesson->backColor(), red);
        QCOMPARE(shape2->borderColor(), red);
        QCOMPARE(cmdarchivio->backColor(), red);

        moveOver(cmdInterpreta);
        moveOver(menu); // the bare background
        QCOMPARE(lesson->backColor(), QColor(255, 224, 192));
        QCOMPARE(shape2->borderColor(), QPalette().color(QPalette::WindowText));
        QCOMPARE(cmdarchivio->backColor(), QColor(192, 192, 255));
        QCOMPARE(cmdInterpreta->backColor(), QColor(192, 192, 255));
        QCOMPARE(w.find<CommandButton>(ScreenId::Menu, "Cmdquestionari")->backColor(),
                 QColor(255, 192, 255));
        QCOMPARE(w.find<Label>(ScreenId::Menu, "Labmercato")->foreColor(), QColor(64, 0, 0));
    }

    void verticalCreditText() { QCOMPARE(MenuScreen::verticale("AB CD"), "A\nB\n\nC\nD"); }

    void menuEscoEndsTheProgram() {
        TestWorld w;
        w.show(ScreenId::Menu);
        click(w.find<Label>(ScreenId::Menu, "LabEsco"));
        QVERIFY(w.navigator.hasEnded());
    }

    void layoutScalesWithTheWindow() {
        TestWorld w;
        w.stack->resize(1920, 1080);
        w.show(ScreenId::Menu);
        QApplication::processEvents();
        auto* esco = w.find<Label>(ScreenId::Menu, "LabEsco");
        // 1080 / 573 design pixels: the design area grows whole, centred across the width.
        const double s = 1080.0 / (8595.0 / 15.0);
        QVERIFY(qAbs(esco->height() - 495 / 15.0 * s) <= 1.0);
        QVERIFY(qAbs(esco->font().pixelSize() - 14.25 * 96 / 72 * s) <= 1.0);
        const double left = (1920 - 11880 / 15.0 * s) / 2;
        QVERIFY(qAbs(esco->x() - (left + 10200 / 15.0 * s)) <= 1.0);
    }
};

QTEST_MAIN(TestRegistrationAndMenu)
#include "tst_registrationandmenu.moc"
