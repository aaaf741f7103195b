// The stack of screens of the one window. Every screen is made once, on first use, and lives
// until the end. The shown screens are kept in the order they were shown; the topmost one is
// displayed, so a screen "under" another stays shown while covered.
#pragma once

#include "app/ScreenId.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class QStackedWidget;
class Screen;

class Navigator : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<Screen*()>;

    // quit runs at End, after the screens are told; a test passes one that only records.
    Navigator(QStackedWidget* stack, std::function<void()> quit);

    // A later registration of the same id replaces the earlier one (tests put stand-ins in).
    void registerScreen(ScreenId id, Factory factory);

    // The screen, made and loaded on first use.
    Screen* screen(ScreenId id);
    template <class T> T* screen(ScreenId id) { return qobject_cast<T*>(screen(id)); }

    void show(ScreenId id);
    void hide(ScreenId id);
    // Hides and destroys a screen that is never shown again in the run.
    void unload(ScreenId id);
    bool isShown(ScreenId id) const { return shown_.contains(id); }
    Screen* displayed() const;

    // Ends the program: the end handlers run (the archive closes), then quit.
    void end();
    bool hasEnded() const { return ended_; }
    void onEnd(std::function<void()> handler) { endHandlers_.append(std::move(handler)); }

signals:
    void displayedChanged(Screen* screen);

private:
    void display();

    QStackedWidget* stack_;
    std::function<void()> quit_;
    std::array<Factory, ScreenCount> factories_;
    std::array<QPointer<Screen>, ScreenCount> screens_;
    QList<ScreenId> shown_;
    QPointer<Screen> displayed_;
    QList<std::function<void()>> endHandlers_;
    bool ended_ = false;
};
