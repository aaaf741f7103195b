// The stack of screens of the one window. Every screen is made once, on first use or ahead of
// it while the program is idle, and lives until the end; it loads on first use. The shown screens
// are kept in the order they were shown; the topmost one is displayed, so a screen "under" another
// stays shown while covered.
#pragma once

#include "app/ScreenId.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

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

    // Makes the screen, if not yet made, without loading it, and starts decoding its pictures.
    void prepare(ScreenId id);
    // Once the displayed screen has been painted, makes the other screens one at a time while
    // the program is idle and decodes their pictures as far as free picture memory allows.
    void prepareAhead();

    void show(ScreenId id);
    void hide(ScreenId id);
    // Hides and destroys a screen that is never shown again in the run.
    void unload(ScreenId id);
    bool isShown(ScreenId id) const { return shown_.contains(id); }
    Screen* displayed() const;
    std::optional<ScreenId> displayedId() const;

    // Ends the program: the end handlers run (the archive closes), then quit.
    void end();
    bool hasEnded() const { return ended_; }
    void onEnd(std::function<void()> handler) { endHandlers_.append(std::move(handler)); }

signals:
    void displayedChanged(Screen* screen);

private:
    Screen* made(ScreenId id);
    void prepareNext();
    void display();

    QStackedWidget* stack_;
    std::function<void()> quit_;
    std::array<Factory, ScreenCount> factories_;
    std::array<QPointer<Screen>, ScreenCount> screens_;
    std::array<bool, ScreenCount> loaded_{};
    // Where prepareAhead() has come to, and whether pictures still fit.
    std::size_t nextAhead_ = ScreenCount;
    bool picturesFit_ = true;
    QList<ScreenId> shown_;
    QPointer<Screen> displayed_;
    QList<std::function<void()>> endHandlers_;
    bool ended_ = false;
};
