/*
 * Gives the program's dialog requests two implementations. WidgetDialogs opens modal Qt boxes and
 * file pickers over parent_, and keeps a Showing guard alive for as long as each one is on screen.
 * StderrDialogs prints messages to standard error instead.
 */
#include "app/Services.h"

#include <QFileDialog>
#include <QMessageBox>

#include <cstdio>

void WidgetDialogs::message(const QString& text, Icon icon, const QString& title) {
    // The three icons are mapped to Qt's; an empty title falls back to the program title.
    QMessageBox box(icon == Icon::Warning       ? QMessageBox::Warning
                    : icon == Icon::Information ? QMessageBox::Information
                                                : QMessageBox::NoIcon,
                    title.isEmpty() ? programTitle() : title, text, QMessageBox::Ok, parent_);
    // The guard is created just before exec, so it covers exactly the time the box is modal.
    const Showing showing(*this);
    box.exec();
}

bool WidgetDialogs::ask(const QString& text, const QString& title) {
    const Showing showing(*this);
    // Closing the box without choosing counts as No.
    return QMessageBox::question(parent_, title.isEmpty() ? programTitle() : title, text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString WidgetDialogs::chooseFolder(const QString& caption, const QString& startFolder) {
    const Showing showing(*this);
    return QFileDialog::getExistingDirectory(parent_, caption, startFolder);
}

QString WidgetDialogs::chooseSaveFile(const QString& caption, const QString& startPath,
                                      const QString& filter) {
    const Showing showing(*this);
    return QFileDialog::getSaveFileName(parent_, caption, startPath, filter);
}

QString WidgetDialogs::chooseOpenFile(const QString& caption, const QString& startPath,
                                      const QString& filter) {
    const Showing showing(*this);
    return QFileDialog::getOpenFileName(parent_, caption, startPath, filter);
}

// Only the text is printed; the icon and the title are ignored.
void StderrDialogs::message(const QString& text, Icon, const QString&) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}
