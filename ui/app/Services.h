// The user's dialogs, the one service only the user interface holds, beside the services the
// logic receives (random numbers, today's date).
#pragma once

#include "services/Services.h"

#include <QString>
#include <QStringList>

class QWidget;

// Modal dialogs: message boxes with one OK button and the program's title, yes/no questions,
// folder and file choosers.
class Dialogs {
public:
    enum class Icon { None, Information, Warning };

    virtual ~Dialogs() = default;
    virtual void message(const QString& text, Icon icon = Icon::None,
                         const QString& title = QString()) = 0;
    virtual bool ask(const QString& text, const QString& title = QString()) = 0;
    // An empty string means the user cancelled.
    virtual QString chooseFolder(const QString& caption, const QString& startFolder) = 0;
    virtual QString chooseSaveFile(const QString& caption, const QString& startPath,
                                   const QString& filter) = 0;
    virtual QString chooseOpenFile(const QString& caption, const QString& startPath,
                                   const QString& filter) = 0;

    // Whether a dialog is open. Its event loop goes on delivering timer ticks, which the timed
    // drills must not count.
    bool isShowing() const { return showing_ > 0; }

protected:
    // Held by an implementation for as long as its dialog is open.
    class Showing {
    public:
        explicit Showing(Dialogs& dialogs)
            : dialogs_(dialogs) {
            ++dialogs_.showing_;
        }
        ~Showing() { --dialogs_.showing_; }
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;

    private:
        Dialogs& dialogs_;
    };

private:
    int showing_ = 0;
};

// The real dialogs.
class WidgetDialogs final : public Dialogs {
public:
    explicit WidgetDialogs(QWidget* parent = nullptr)
        : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const QString& text, Icon icon, const QString& title) override;
    bool ask(const QString& text, const QString& title) override;
    QString chooseFolder(const QString& caption, const QString& startFolder) override;
    QString chooseSaveFile(const QString& caption, const QString& startPath,
                           const QString& filter) override;
    QString chooseOpenFile(const QString& caption, const QString& startPath,
                           const QString& filter) override;

private:
    QWidget* parent_;
};

// Dialogs for programs that run unattended (benchmarks, test helpers): messages go to standard
// error, questions are answered no, choosers are cancelled.
class StderrDialogs final : public Dialogs {
public:
    void message(const QString& text, Icon icon, const QString& title) override;
    bool ask(const QString&, const QString&) override { return false; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
};

// The title every message box of the program carries.
inline QString programTitle() {
    return QStringLiteral("Zantoria");
}
