/*
 * Screens are made lazily by registered factories into slots indexed by ScreenId. made() creates a
 * screen and adds it to the stack; screen() also loads it once. show and hide edit an ordered
 * list, and display() shows the topmost screen that still exists and emits displayedChanged. After
 * the first paint, prepareAhead makes the remaining screens one per event-loop turn. end() runs
 * the end handlers once, then quit.
 */
#include "app/Navigator.h"

#include "app/FirstPaint.h"
#include "app/Screen.h"
#include "app/ScreenMaking.h"

#include <QStackedWidget>
#include <QTimer>

#include <utility>

Navigator::Navigator(QStackedWidget* stack, std::function<void()> quit)
    : QObject(stack)
    , stack_(stack)
    , quit_(std::move(quit)) {}

void Navigator::registerScreen(ScreenId id, Factory factory) {
    factories_[std::size_t(id)] = std::move(factory);
}

Screen* Navigator::made(ScreenId id) {
    // The QPointer slot turns null when its screen is deleted, for example after unload, so the
    // next use makes a new one.
    QPointer<Screen>& slot = screens_[std::size_t(id)];
    if (slot)
        return slot;
    const Factory& factory = factories_[std::size_t(id)];
    Q_ASSERT(factory);
    // The factory sees the stack's current size only while the stack is visible; the size is reset
    // straight after, so no other construction sees it.
    setScreenMakingSize(stack_->isVisible() ? stack_->size() : QSize());
    Screen* s = factory();
    setScreenMakingSize(QSize());
    slot = s;
    // A freshly made screen is unloaded until screen() first asks for it.
    loaded_[std::size_t(id)] = false;
    stack_->addWidget(s);
    // A screen's aboutToOpen names another screen to make ahead and start decoding.
    connect(s, &Screen::aboutToOpen, this, &Navigator::prepare);
    return s;
}

Screen* Navigator::screen(ScreenId id) {
    Screen* s = made(id);
    // std::exchange sets the flag and returns its old value, so load() runs once per made screen.
    if (!std::exchange(loaded_[std::size_t(id)], true))
        s->load();
    return s;
}

void Navigator::prepare(ScreenId id) {
    if (!ended_ && factories_[std::size_t(id)])
        made(id)->prefetchPictures(true);
}

void Navigator::prepareAhead() {
    nextAhead_ = 0;
    picturesFit_ = true;
    // The first paint comes first: waiting for it is what the pupil sees.
    afterFirstPaint(displayed(), this, [this] { prepareNext(); });
}

void Navigator::prepareNext() {
    // One screen per turn of the event loop, so input never waits for more than one.
    while (nextAhead_ < ScreenCount && !ended_) {
        const std::size_t i = nextAhead_++;
        if (!factories_[i] || loaded_[i])
            continue;
        Screen* s = made(ScreenId(i));
        s->readyFonts();
        // Once one screen's pictures no longer fit, none of the later screens in this round
        // prefetches pictures.
        if (picturesFit_)
            picturesFit_ = s->prefetchPictures(false);
        // A zero-delay timer lets pending input run before the next screen is made.
        QTimer::singleShot(0, this, &Navigator::prepareNext);
        return;
    }
}

void Navigator::show(ScreenId id) {
    if (ended_)
        return;
    screen(id);
    // Showing an id moves it to the top: with [A, B] shown, showing A gives [B, A] and displays A.
    shown_.removeAll(id);
    shown_.append(id);
    display();
}

void Navigator::hide(ScreenId id) {
    if (shown_.removeAll(id) > 0)
        display();
}

void Navigator::unload(ScreenId id) {
    hide(id);
    // The slot is cleared at once, and deletion waits until control returns to the event loop.
    if (Screen* s = std::exchange(screens_[std::size_t(id)], nullptr)) {
        stack_->removeWidget(s);
        s->deleteLater();
    }
}

Screen* Navigator::displayed() const {
    return displayed_;
}

std::optional<ScreenId> Navigator::displayedId() const {
    for (std::size_t i = 0; i < ScreenCount; ++i)
        if (displayed_ && screens_[i] == displayed_)
            return ScreenId(i);
    return std::nullopt;
}

void Navigator::display() {
    Screen* top = nullptr;
    // Scans from the top down and skips ids whose screen has been destroyed; when none is left,
    // nothing is displayed.
    for (qsizetype i = shown_.size() - 1; i >= 0 && !top; --i)
        top = screens_[std::size_t(shown_.at(i))];
    // An unchanged top emits no signal.
    if (top == displayed_)
        return;
    displayed_ = top;
    if (top) {
        stack_->setCurrentWidget(top);
        top->shown();
        // After shown(), which may show or hide controls.
        top->focusFirstControl();
    }
    emit displayedChanged(top);
}

void Navigator::end() {
    if (ended_)
        return;
    ended_ = true;
    // The handlers run before quit, and the ended_ guard makes repeated calls do nothing.
    for (const auto& handler : endHandlers_)
        handler();
    if (quit_)
        quit_();
}
