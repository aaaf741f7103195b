#include "app/Navigator.h"

#include "app/Screen.h"

#include <QStackedWidget>

Navigator::Navigator(QStackedWidget* stack, std::function<void()> quit)
    : QObject(stack)
    , stack_(stack)
    , quit_(std::move(quit)) {}

void Navigator::registerScreen(const QString& name, Factory factory) {
    factories_.insert(name, std::move(factory));
}

Screen* Navigator::screen(const QString& name) {
    if (Screen* existing = screens_.value(name))
        return existing;
    const auto factory = factories_.constFind(name);
    if (factory == factories_.cend())
        return nullptr;
    Screen* s = (*factory)();
    screens_.insert(name, s);
    stack_->addWidget(s);
    s->Form_Load();
    return s;
}

void Navigator::show(const QString& name) {
    if (ended_ || !screen(name))
        return;
    shown_.removeAll(name);
    shown_.append(name);
    display();
}

void Navigator::hide(const QString& name) {
    if (shown_.removeAll(name) > 0)
        display();
}

void Navigator::unload(const QString& name) {
    hide(name);
    if (Screen* s = screens_.take(name)) {
        stack_->removeWidget(s);
        s->deleteLater();
    }
}

Screen* Navigator::displayed() const {
    return displayed_;
}

void Navigator::display() {
    Screen* top = nullptr;
    for (qsizetype i = shown_.size() - 1; i >= 0 && !top; --i)
        top = screens_.value(shown_.at(i));
    if (top == displayed_)
        return;
    displayed_ = top;
    if (top) {
        stack_->setCurrentWidget(top);
        top->setFocus();
        top->Form_Activate();
    }
    emit displayedChanged(top);
}

void Navigator::end() {
    if (ended_)
        return;
    ended_ = true;
    for (const auto& handler : endHandlers_)
        handler();
    if (quit_)
        quit_();
}
