#include "app/Controls.h"
#include "fakes/TestWorld.h"
#include "screens/Fmenu/Fmenu.h"
#include "screens/FrmNOME/FrmNOME.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

class TestRegistrationAndMenu : public QObject {
    Q_OBJECT

    static void type(TestWorld& w, const QString& box, const QString& text) {
        auto* edit = w.find<QLineEdit>(ScreenId::FrmNOME, box);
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
        w.archive.createRow("BIANCHI LUCA", 7);
        w.random.script({0.25});
        w.show(ScreenId::FrmNOME);
        QCOMPARE(items(w.find<QListWidget>(ScreenId::FrmNOME, "List1")),
                 QStringList{"BIANCHI LUCA"});
        type(w, "Text1", "  rossi ");
        type(w, "Text4", "mario");
        click(w.find<CommandButton>(ScreenId::FrmNOME, "CmdOK"));
        QCOMPARE(w.session.NomeAlunno, "ROSSI MARIO");
        QCOMPARE(w.displayedName(), "Fmenù");
        QVERIFY(!w.navigator.isShown(ScreenId::FrmNOME));
        QCOMPARE(w.archive.names(), QStringList({"BIANCHI LUCA", "ROSSI MARIO"}));
        QCOMPARE(w.archive.row("ROSSI MARIO")->field("indice").toInt(), 25000);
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
            w.show(ScreenId::FrmNOME);
            if (anonymous) {
                click(w.find<CommandButton>(ScreenId::FrmNOME, "CmdAnonimo"));
            } else {
                type(w, "Text1", "Verdi");
                type(w, "Text4", "Anna");
                click(w.find<CommandButton>(ScreenId::FrmNOME, "CmdOK"));
            }
            QCOMPARE(w.displayedName(), "Fmenù");
        }
        TestWorld check;
        check.archive.close();
        check.archive.open(path);
        const QString nome = anonymous ? "Anonimo" : "VERDI ANNA";
        QCOMPARE(check.archive.names(), QStringList{nome});
        QCOMPARE(check.archive.row(nome)->field("indice").toInt(), 10000);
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
        w.show(ScreenId::FrmNOME);
        type(w, "Text1", "Rossi");
        type(w, "Text4", nome);
        QTest::keyClick(w.find<QLineEdit>(ScreenId::FrmNOME, box), Qt::Key_Return);
        QCOMPARE(w.session.NomeAlunno, registered ? QString("ROSSI MARIO") : QString());
        QCOMPARE(w.archive.names().size(), registered ? 1 : 0);
        QCOMPARE(w.dialogs.texts().filter("Non hai fornito").size(), registered ? 0 : 1);
    }

    void missingNameIsRefused() {
        TestWorld w;
        w.show(ScreenId::FrmNOME);
        type(w, "Text1", "Rossi");
        type(w, "Text4", "   ");
        click(w.find<CommandButton>(ScreenId::FrmNOME, "CmdOK"));
        QCOMPARE(w.dialogs.texts().filter("Non hai fornito").size(), 1);
        QCOMPARE(w.dialogs.texts().filter("Non hai fornito").first(),
                 "Non hai fornito il cognome e\\o il nome. Scrivi i nomi nei due spazi bianchi, "
                 "poi clicca su 'OK, ho fatto...'");
        QCOMPARE(w.displayedName(), "FrmNOME");
        QVERIFY(w.archive.names().isEmpty());
        QVERIFY(w.session.NomeAlunno.isEmpty());
    }

    // Cut to 50 characters, two long names could become one pupil: the pupil shortens it.
    void tooLongANameIsRefused() {
        TestWorld w;
        w.show(ScreenId::FrmNOME);
        type(w, "Text1", QString(45, 'a'));
        type(w, "Text4", "Mario");
        click(w.find<CommandButton>(ScreenId::FrmNOME, "CmdOK"));
        QCOMPARE(w.dialogs.texts().size(), 1);
        QVERIFY(w.dialogs.texts().first().startsWith("Il nome è troppo lungo"));
        QCOMPARE(w.displayedName(), "FrmNOME");
        QVERIFY(w.archive.names().isEmpty());
        QVERIFY(w.session.NomeAlunno.isEmpty());
    }

    void escoEndsTheProgram() {
        TestWorld w;
        w.show(ScreenId::FrmNOME);
        click(w.find<CommandButton>(ScreenId::FrmNOME, "Cmdesco"));
        QVERIFY(w.navigator.hasEnded());
        QVERIFY(!w.archive.isOpen());
    }

    void creditWordsZigzagDownTheRightThird() {
        TestWorld w;
        auto* form = w.show<FrmNOME>(ScreenId::FrmNOME);
        auto at = [&](int i) {
            return form->twipsGeometry(
                w.find<Label>(ScreenId::FrmNOME, QString("Label8_%1").arg(i)));
        };
        QCOMPARE(at(0).topLeft(), QPointF(9000, 960));
        QCOMPARE(at(8).topLeft(), QPointF(9840, 7080));
        for (int i = 0; i < 9; ++i) {
            auto* word = w.find<Label>(ScreenId::FrmNOME, QString("Label8_%1").arg(i));
            QVERIFY2(!word->font().bold(), qPrintable(word->text()));
            QVERIFY(at(i).right() <= form->designSize().width());
            QVERIFY(QFontMetrics(word->font()).horizontalAdvance(word->text()) <= word->width());
            if (i > 0)
                QVERIFY(at(i).top() > at(i - 1).top() && at(i).left() != at(i - 1).left());
        }
    }

    void creditWordsLightUpOnTicks() {
        TestWorld w;
        auto* form = w.show<FrmNOME>(ScreenId::FrmNOME);
        for (int i = 0; i < 3; ++i)
            form->Timer1_Timer();
        QCOMPARE(w.find<Label>(ScreenId::FrmNOME, "Label8_2")->foreColor(),
                 QColor::fromRgb(CreditAnimation::lit()));
        QCOMPARE(w.find<Label>(ScreenId::FrmNOME, "Label8_3")->foreColor(),
                 QColor::fromRgb(CreditAnimation::dark()));
    }

    void namesListOpenedTwiceShowsEachNameOnce() {
        TestWorld w;
        for (const char* n : {"ROSSI MARIO", "Anonimo", "VERDI ANNA"})
            w.archive.createRow(n, 1);
        w.show(ScreenId::Fmenu);
        auto* list = w.find<QListWidget>(ScreenId::Fmenu, "List1");
        auto* labNomi = w.find<Label>(ScreenId::Fmenu, "LabNOMI");
        QVERIFY(list->isHidden());
        click(labNomi);
        QCOMPARE(items(list), QStringList({"Clicca su questa riga per nascondere l'elenco!",
                                           "ROSSI MARIO", "Anonimo", "VERDI ANNA"}));
        // A name changes nothing; the first item hides the list.
        auto* menu = w.navigator.screen<Fmenu>(ScreenId::Fmenu);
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
        auto* menu = w.show<Fmenu>(ScreenId::Fmenu);
        const QColor red(255, 0, 0);
        auto* lesson = w.find<Label>(ScreenId::Fmenu, "Label1_3");
        auto* shape2 = w.find<Shape>(ScreenId::Fmenu, "Shape2");
        auto* shape1 = w.find<Shape>(ScreenId::Fmenu, "Shape1");
        auto* labschemi = w.find<Label>(ScreenId::Fmenu, "Labschemi");
        auto* labEsco = w.find<Label>(ScreenId::Fmenu, "LabEsco");
        auto* cmdarchivio = w.find<CommandButton>(ScreenId::Fmenu, "Cmdarchivio");
        auto* cmdInterpreta = w.find<CommandButton>(ScreenId::Fmenu, "CmdInterpreta");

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
        moveOver(w.find<Picture>(ScreenId::Fmenu, "Image1"));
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
        QCOMPARE(w.find<CommandButton>(ScreenId::Fmenu, "Cmdquestionari")->backColor(),
                 QColor(255, 192, 255));
        QCOMPARE(w.find<Label>(ScreenId::Fmenu, "Labmercato")->foreColor(), QColor(64, 0, 0));
    }

    void verticalCreditText() { QCOMPARE(Fmenu::verticale("AB CD"), "A\nB\n\nC\nD"); }

    void menuEscoEndsTheProgram() {
        TestWorld w;
        w.show(ScreenId::Fmenu);
        click(w.find<Label>(ScreenId::Fmenu, "LabEsco"));
        QVERIFY(w.navigator.hasEnded());
    }

    void layoutScalesWithTheWindow() {
        TestWorld w;
        w.stack->resize(1920, 1080);
        w.show(ScreenId::Fmenu);
        QApplication::processEvents();
        auto* esco = w.find<Label>(ScreenId::Fmenu, "LabEsco");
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
