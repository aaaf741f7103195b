// The stack of screens of the one window. Every screen is made once, on first use, and lives
// until the end. The shown screens are kept in the order they were shown; the topmost one is
// displayed, so a screen "under" another stays shown while covered.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QStackedWidget;
class Screen;

class Navigator : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<Screen*()>;

    // quit runs at End, after the screens are told; a test passes one that only records.
    Navigator(QStackedWidget* stack, std::function<void()> quit);

    void registerScreen(const QString& name, Factory factory);
    bool isRegistered(const QString& name) const { return factories_.contains(name); }

    // The screen, made and loaded on first use; null when no such screen is registered.
    Screen* screen(const QString& name);
    template <class T> T* screen(const QString& name) { return qobject_cast<T*>(screen(name)); }

    void show(const QString& name);
    void hide(const QString& name);
    // Hides and destroys a screen that is never shown again in the run.
    void unload(const QString& name);
    bool isShown(const QString& name) const { return shown_.contains(name); }
    QStringList shownOrder() const { return shown_; }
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
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<Screen>> screens_;
    QStringList shown_;
    QPointer<Screen> displayed_;
    QList<std::function<void()>> endHandlers_;
    bool ended_ = false;
};
