// Where the keyboard is when a screen opens and after the drills' own controls, and what a
// screen reader is told: the screen's name as the container of the control that takes the focus
// (the focus event itself is heard in the AT-SPI run, on a real display).
#include "app/Controls.h"
#include "fakes/TestWorld.h"
#include "screens/Handover.h"
#include "screens/protagonisti/ProtagonistiScreen.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {
QString nameOf(QObject* o) {
    QAccessibleInterface* iface = o ? QAccessible::queryAccessibleInterface(o) : nullptr;
    return iface ? iface->text(QAccessible::Name).simplified() : QStringLiteral("(none)");
}

// The window active, so that the focus is real and told.
void activate(TestWorld& w) {
    w.stack->show();
    w.stack->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.stack.get()));
}

void press(QWidget* control) {
    QVERIFY(control && control->isVisible() && control->isEnabled());
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Return);
}
} // namespace

class TstFocus : public QObject {
    Q_OBJECT
private slots:
    void screenOpensOnItsFirstControlAndSaysItsName_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("first"); // the control's accessible name; empty: any
        QTest::newRow("registration") << int(ScreenId::Registrazione) << "Cognome";
        QTest::newRow("questionnaire") << int(ScreenId::Questionario) << "Scegli il questionario";
        // Before the statement's Ascolta, when a voice shows it.
        QTest::newRow("protagonists") << int(ScreenId::Protagonisti)
                                      << "Hai capito cosa devi fare? Se sei pronto, clicca qui....";
        for (ScreenId id : {ScreenId::Menu, ScreenId::Risultati, ScreenId::Settori,
                            ScreenId::Schema, ScreenId::Statistiche, ScreenId::Classe})
            QTest::newRow(qPrintable(screenName(id))) << int(id) << QString();
    }
    void screenOpensOnItsFirstControlAndSaysItsName() {
        QFETCH(int, screen);
        QFETCH(QString, first);
        TestWorld w;
        w.session.nomeAlunno = "ROSSI MARIO";
        QVERIFY(w.archive.createRow("ROSSI MARIO", 3));
        // The window is active before the screen comes, as when one screen follows another.
        w.show(ScreenId::Menu);
        activate(w);
        if (ScreenId(screen) == ScreenId::Menu)
            w.show(ScreenId::Registrazione);
        Screen* s = w.show(ScreenId(screen));

        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && focus != s && s->isAncestorOf(focus),
                 qPrintable("the focus is on " + nameOf(focus)));
        QCOMPARE(focus, s->firstControl());
        if (!first.isEmpty())
            QCOMPARE(nameOf(focus), first);

        // The screen is the named container of that control.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focus);
        while (iface && iface->object() != s)
            iface = iface->parent();
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Pane);
        QCOMPARE(iface->text(QAccessible::Name), s->caption().simplified());
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    }

    void nameTypedAtStartLandsInTheSurnameBox() {
        TestWorld w;
        activate(w);
        auto* s = w.show(ScreenId::Registrazione);
        QTest::keyClicks(QApplication::focusWidget(), "VERDI");
        QLineEdit* cognome = nullptr;
        for (auto* e : s->findChildren<QLineEdit*>())
            if (e->accessibleName() == "Cognome")
                cognome = e;
        QVERIFY(cognome);
        QCOMPARE(cognome->text(), QStringLiteral("VERDI"));
    }

    // START moves on to the first answer; STOP hands the keyboard to GO and GO back to STOP.
    void drillKeepsTheFocusInside_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("firstAnswer");
        QTest::newRow("protagonists") << int(ScreenId::Protagonisti) << "consumatore";
        QTest::newRow("sectors") << int(ScreenId::Settori) << "";
    }
    void drillKeepsTheFocusInside() {
        QFETCH(int, screen);
        QFETCH(QString, firstAnswer);
        TestWorld w;
        w.session.nomeAlunno = "ROSSI MARIO";
        QVERIFY(w.archive.createRow("ROSSI MARIO", 3));
        activate(w);
        Screen* s = w.show(ScreenId(screen));
        auto* avvio = s->findChild<Label*>("avvio");
        press(avvio);
        QVERIFY(!avvio->isVisible());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && s->isAncestorOf(focus), qPrintable(nameOf(focus)));
        if (!firstAnswer.isEmpty())
            QCOMPARE(focus->objectName(), firstAnswer);
        else
            QVERIFY2(qobject_cast<Picture*>(focus) && focus->isEnabled(),
                     qPrintable("START left the focus on " + nameOf(focus)));

        auto* stop = s->findChild<Picture*>("stop");
        auto* via = s->findChild<Picture*>("via");
        press(stop);
        QVERIFY(via->isVisible() && !stop->isVisible());
        QCOMPARE(QApplication::focusWidget(), via);
        QTest::keyClick(via, Qt::Key_Return);
        QVERIFY(stop->isVisible() && !via->isVisible());
        QCOMPARE(QApplication::focusWidget(), stop);
    }

    // Keys 1 to 8 answer with the protagonist of that place in the column, wherever the focus is.
    void numberKeysAnswerTheProtagonists_data() {
        QTest::addColumn<QString>("focusOn");
        QTest::newRow("on an answer") << "consumatore";
        QTest::newRow("on STOP") << "stop";
        QTest::newRow("on a bottom button") << "archivio";
    }
    void numberKeysAnswerTheProtagonists() {
        QFETCH(QString, focusOn);
        TestWorld w;
        w.session.nomeAlunno = "ROSSI MARIO";
        QVERIFY(w.archive.createRow("ROSSI MARIO", 3));
        activate(w);
        // Each draw differs from the one before, as the drill wants.
        w.random.script({0.9, 0.1, 0.9, 0.1, 0.9, 0.1, 0.9, 0.1});
        auto* s = w.show<ProtagonistiScreen>(ScreenId::Protagonisti);
        // Before START a digit does nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QCOMPARE(s->esercizio().giuste() + s->esercizio().sbagliate(), 0);
        press(s->findChild<Label*>("avvio"));
        s->findChild<QWidget*>(focusOn)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
        QCOMPARE(s->esercizio().giuste() + s->esercizio().sbagliate(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QCOMPARE(s->esercizio().giuste() + s->esercizio().sbagliate(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_8);
        QCOMPARE(s->esercizio().giuste() + s->esercizio().sbagliate(), 2);
    }

    void protagonistsTabInVisualOrder() {
        TestWorld w;
        w.session.nomeAlunno = "ROSSI MARIO";
        QVERIFY(w.archive.createRow("ROSSI MARIO", 3));
        activate(w);
        Screen* s = w.show(ScreenId::Protagonisti);
        press(s->findChild<Label*>("avvio"));
        QStringList order{QApplication::focusWidget()->objectName()};
        // Without a voice there is no Ascolta; after the last button Tab goes round to STOP.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, QStringList({"consumatore", "dipendente", "finanza", "imprenditore",
                                     "macchinario", "mercato", "nuovaMerce", "stato", "menu",
                                     "archivio", "torno", "esci", "stop"}));
    }

    // Every control that can take the focus has a name of its own: no nameless part of a chart,
    // no display named by the number it shows, no chooser named by the item chosen.
    void everyFocusableControlIsNamed_data() {
        QTest::addColumn<int>("screen");
        for (ScreenId id : {ScreenId::Registrazione, ScreenId::Menu, ScreenId::Questionario,
                            ScreenId::Risultati, ScreenId::Settori, ScreenId::Protagonisti,
                            ScreenId::Schema, ScreenId::Statistiche, ScreenId::Classe})
            QTest::newRow(qPrintable(screenName(id))) << int(id);
    }
    void everyFocusableControlIsNamed() {
        QFETCH(int, screen);
        TestWorld w;
        w.session.nomeAlunno = "ROSSI MARIO";
        QVERIFY(w.archive.createRow("ROSSI MARIO", 3));
        Screen* s = w.show(ScreenId(screen));
        for (QWidget* c : s->findChildren<QWidget*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c);
            if (!iface || !c->isVisible() || !iface->state().focusable)
                continue;
            const QString name = iface->text(QAccessible::Name).simplified();
            QVERIFY2(!name.isEmpty() && name.contains(QRegularExpression("[\\p{L}\\p{N}]")),
                     qPrintable(QStringLiteral("%1 (%2) is named \"%3\"")
                                    .arg(c->objectName(), c->metaObject()->className(), name)));
        }
    }

    void calculatorDisplayTellsItsValue() {
        TestWorld w;
        Screen* s = w.show(ScreenId::Statistiche);
        Label* display = s->findChild<Label*>("display");
        QVERIFY(display);
        QTest::keyClick(s->findChild<QWidget*>("tasto1"), Qt::Key_Return);
        QTest::keyClick(s->findChild<QWidget*>("tasto5"), Qt::Key_Return);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(display);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Display della calcolatrice"));
        QVERIFY(iface->text(QAccessible::Value).startsWith(QStringLiteral("15")));
    }

    void chooserKeepsItsNameOnceChosen() {
        TestWorld w;
        Screen* s = w.show(ScreenId::Questionario);
        auto* chooser = s->findChild<QComboBox*>();
        QVERIFY(chooser);
        chooser->setCurrentIndex(0);
        emit chooser->activated(0);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(chooser);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Scegli il questionario"));
        QCOMPARE(iface->text(QAccessible::Value), chooser->itemText(0).simplified());
        // The list of questionnaires stays its child, for a screen reader to choose from.
        QCOMPARE(iface->childCount(), 1);
        QCOMPARE(iface->child(0)->childCount() > 0, true);
    }
};

QTEST_MAIN(TstFocus)
#include "tst_focus.moc"
