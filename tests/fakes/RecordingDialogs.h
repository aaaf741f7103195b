#pragma once

#include "app/Services.h"

#include <QList>
#include <QStringList>

#include <functional>

// Records every dialog shown; answers from scripts. whileShown, when set, runs while a message
// is open, as the event loop of a real one would run timers.
class RecordingDialogs final : public Dialogs {
public:
    struct Shown {
        QString text;
        Icon icon;
        QString title;
    };

    void message(const QString& text, Icon icon, const QString& title) override;
    bool ask(const QString& text, const QString& title) override;
    QString chooseFolder(const QString& caption, const QString& startFolder) override;
    QString chooseSaveFile(const QString& caption, const QString& startPath,
                           const QString& filter) override;
    // Takes its answer from fileAnswers too.
    QString chooseOpenFile(const QString& caption, const QString& startPath,
                           const QString& filter) override;

    QStringList texts() const;
    void clear() {
        messages.clear();
        questions.clear();
        folderStarts.clear();
        fileStarts.clear();
    }

    QList<Shown> messages;
    QStringList questions;
    QStringList folderStarts;
    QStringList fileStarts;
    std::function<void()> whileShown;
    bool answer = false;
    // When set, answers each question in place of answer (and may change the world meanwhile).
    std::function<bool(const QString&)> answering;
    QStringList folderAnswers; // taken in order; empty means cancel
    QStringList fileAnswers;
};
