// Every screen from the keyboard alone: Tab reaches each control a pupil can act on, once, and
// Shift+Tab goes back the same way; each of them has a name and a role for a screen reader.
#include "app/Controls.h"
#include "app/TextGrid.h"
#include "fakes/TestWorld.h"
#include "screens/Handover.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {
// What the pointer can act on, so what the keyboard must reach.
bool actsOn(QWidget* w) {
    // Hidden or disabled widgets are left out, so a control shown only in another state of the
    // screen is not required in this state's Tab chain.
    if (!w->isVisible() || !w->isEnabled())
        return false;
    // A Label or Picture counts only when it acts as a button; captions and backdrops need not
    // take the focus.
    if (auto* l = qobject_cast<Label*>(w))
        return l->actsAsButton();
    if (auto* p = qobject_cast<Picture*>(w))
        return p->actsAsButton();
    // A read-only line edit only shows a value, so only editable ones must be reached.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return !e->isReadOnly();
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<TextGrid*>(w);
}

// QApplication::focusWidget() can be null once the focus leaves the application, so a null widget
// still yields a printable name.
QString nameOf(QWidget* w) {
    return w ? w->objectName() : QStringLiteral("(none)");
}
} // namespace

class TstKeyboard : public QObject {
    Q_OBJECT
private slots:
    void tabReachesEveryControlAndComesBack_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("started"); // a drill past its start prompt
        for (ScreenId id :
             {ScreenId::Registrazione, ScreenId::Menu, ScreenId::Questionario, ScreenId::Risultati,
              ScreenId::Settori, ScreenId::Protagonisti, ScreenId::Schema, ScreenId::Statistiche,
              ScreenId::Lezioni, ScreenId::Classe})
            QTest::newRow(qPrintable(screenName(id))) << int(id) << false;
        // Playing rows press the start prompt first, so the drill's controls that appear after it
        // are counted too.
        QTest::newRow("SettoriScreen, playing") << int(ScreenId::Settori) << true;
        QTest::newRow("ProtagonistiScreen, playing") << int(ScreenId::Protagonisti) << true;
    }
    void tabReachesEveryControlAndComesBack() {
        QFETCH(int, screen);
        QFETCH(bool, started);
        TestWorld w;
        w.session.nomeAlunno = "ROSSI MARIO";
        QVERIFY(w.archive.createRow("ROSSI MARIO", 3));
        Screen* s = nullptr;
        // The lessons screen is reached through mostraLezione with lesson 1 rather than w.show, so
        // the stack is shown here by hand.
        if (ScreenId(screen) == ScreenId::Lezioni) {
            QVERIFY(mostraLezione(w.navigator, 1));
            s = w.navigator.displayed();
            w.stack->show();
        } else {
            s = w.show(ScreenId(screen));
        }
        if (started) {
            auto* prompt = s->findChild<Label*>("avvio");
            QVERIFY(prompt && prompt->isVisible());
            QTest::keyClick(prompt, Qt::Key_Return);
            QVERIFY(!prompt->isVisible());
        }
        // The window is activated only after the screen and the prompt are settled, so Tab moves a
        // real focus.
        w.stack->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.stack.get()));
        QCOMPARE(w.navigator.displayed(), s);

        QList<QWidget*> expected;
        for (QWidget* c : s->findChildren<QWidget*>())
            if (actsOn(c))
                expected << c;
        QVERIFY(!expected.isEmpty());

        // Starting on the screen itself makes the first Tab land on the first control of its
        // chain.
        s->setFocus();
        QList<QWidget*> forward;
        // The loop stops when the focus comes back to the first control reached, so forward holds
        // one full round; 200 only bounds a chain that never closes.
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            QVERIFY2(f && s->isAncestorOf(f), qPrintable("Tab left the screen for " + nameOf(f)));
            if (!forward.isEmpty() && f == forward.first())
                break;
            QVERIFY2(!forward.contains(f), qPrintable(nameOf(f) + " reached twice"));
            forward << f;
        }
        for (QWidget* c : expected)
            QVERIFY2(forward.contains(c), qPrintable(nameOf(c) + " cannot be reached by Tab"));

        // From the first control Shift+Tab goes round to the last, then back up the list.
        QList<QWidget*> backward;
        // Each Shift+Tab result is prepended: from a in [a,b,c] the presses give c, b, a, which
        // build [c], [b,c], [a,b,c], equal to forward.
        for (qsizetype i = 0; i < forward.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward.prepend(QApplication::focusWidget());
        }
        QCOMPARE(backward, forward);

        for (QWidget* c : forward) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c);
            QVERIFY(iface);
            QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(nameOf(c) + " has no name"));
            QVERIFY2(iface->role() != QAccessible::Client && iface->role() != QAccessible::NoRole,
                     qPrintable(nameOf(c) + " has no role"));
        }
        QStringList order;
        for (QWidget* c : forward)
            order << nameOf(c);
        // The Tab order is only logged, for reading; it does not decide the result.
        qInfo().noquote() << order.join(' ');
    }
};

QTEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"
