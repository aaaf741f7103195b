// Screens made ahead of their first use: made, never loaded, until they are first used; a
// control that leads to a screen prepares it when pointed at or reached with the Tab key.
#include "app/Navigator.h"
#include "app/Screen.h"

#include <QFocusEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <array>

namespace {

class CountingScreen : public Screen {
public:
    CountingScreen(ScreenId id, int& loads)
        : Screen(screenName(id), QString(), QSizeF(11880, 8595))
        , loads_(loads) {}
    void load() override { ++loads_; }

private:
    int& loads_;
};

// Letters a label as it is made, as every screen does.
class LetteredScreen : public Screen {
public:
    LetteredScreen()
        : Screen(screenName(ScreenId::Menu), QString(), QSizeF(11880, 8595))
        , label(place(new QLabel(QStringLiteral("Nome"), this), 960, 840, 2895, 240)) {
        setDesignFont(label, 8.25);
        madeWith = label->font().pixelSize();
    }
    QLabel* label;
    int madeWith = 0;
};

} // namespace

class TestNavigator : public QObject {
    Q_OBJECT
private slots:
    void screensMadeAheadLoadOnFirstUse();
    void controlPreparesItsScreen_data();
    void controlPreparesItsScreen();
    void screenMadeForTheWindowSize();
};

void TestNavigator::screensMadeAheadLoadOnFirstUse() {
    QStackedWidget stack;
    Navigator navigator(&stack, [] {});
    std::array<int, ScreenCount> loads{};
    for (std::size_t i = 0; i < ScreenCount; ++i)
        navigator.registerScreen(ScreenId(i),
                                 [i, &loads] { return new CountingScreen(ScreenId(i), loads[i]); });
    navigator.show(ScreenId::Registrazione);
    stack.show();
    navigator.prepareAhead();
    QTRY_COMPARE(stack.count(), int(ScreenCount));
    QCOMPARE(loads[std::size_t(ScreenId::Registrazione)], 1);
    QCOMPARE(loads[std::size_t(ScreenId::Menu)], 0);

    // Made ahead, the screen is the same one and loads once, when first used.
    Screen* made = stack.findChild<Screen*>(screenName(ScreenId::Menu));
    navigator.show(ScreenId::Menu);
    QCOMPARE(navigator.displayed(), made);
    navigator.hide(ScreenId::Menu);
    navigator.show(ScreenId::Menu);
    QCOMPARE(loads[std::size_t(ScreenId::Menu)], 1);
    QCOMPARE(stack.count(), int(ScreenCount));
}

void TestNavigator::controlPreparesItsScreen_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("prepared");
    QTest::newRow("pointer enters") << int(QEvent::Enter) << 0 << true;
    QTest::newRow("Tab key") << int(QEvent::FocusIn) << int(Qt::TabFocusReason) << true;
    QTest::newRow("Shift+Tab") << int(QEvent::FocusIn) << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("focus from showing the screen")
        << int(QEvent::FocusIn) << int(Qt::OtherFocusReason) << false;
    QTest::newRow("pointer moves") << int(QEvent::MouseMove) << 0 << false;
}

void TestNavigator::controlPreparesItsScreen() {
    QFETCH(int, event);
    QFETCH(int, reason);
    QFETCH(bool, prepared);
    QStackedWidget stack;
    Navigator navigator(&stack, [] {});
    int menuLoads = 0, lessonLoads = 0;
    navigator.registerScreen(
        ScreenId::Menu, [&menuLoads] { return new CountingScreen(ScreenId::Menu, menuLoads); });
    navigator.registerScreen(ScreenId::Lezioni, [&lessonLoads] {
        return new CountingScreen(ScreenId::Lezioni, lessonLoads);
    });
    Screen* menu = navigator.screen(ScreenId::Menu);
    auto* control = menu->place(new QLabel(menu), 100, 100, 1000, 300);
    menu->leadsTo(control, ScreenId::Lezioni);

    if (event == QEvent::FocusIn) {
        QFocusEvent focus(QEvent::FocusIn, Qt::FocusReason(reason));
        QCoreApplication::sendEvent(control, &focus);
    } else if (event == QEvent::Enter) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(control, &enter);
    } else {
        QTest::mouseMove(control);
    }
    QCOMPARE(stack.findChild<Screen*>(screenName(ScreenId::Lezioni)) != nullptr, prepared);
    QCOMPARE(lessonLoads, 0);
}

// A screen made while the window shows is lettered for the window's size from the start, not
// first for the design's size (a font loaded for nothing, and every text laid out twice).
void TestNavigator::screenMadeForTheWindowSize() {
    QStackedWidget stack;
    stack.resize(396, 287); // half the design
    stack.show();
    Navigator navigator(&stack, [] {});
    LetteredScreen* made = nullptr;
    navigator.registerScreen(ScreenId::Menu, [&made] { return made = new LetteredScreen; });
    navigator.show(ScreenId::Menu);
    QVERIFY(made);
    QTRY_COMPARE(made->label->font().pixelSize(), 6);
    QCOMPARE(made->madeWith, 6);
}

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
