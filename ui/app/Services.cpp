#include "app/Services.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRandomGenerator>

#include <cstdio>

namespace {
quint64 rotl(quint64 x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

// xoshiro256**, seeded once from the system's true random source.
SystemRandom::SystemRandom() {
    QRandomGenerator::system()->fillRange(state_);
}

double SystemRandom::next() {
    const quint64 result = rotl(state_[1] * 5, 7) * 9;
    const quint64 t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

void WidgetDialogs::message(const QString& text, Icon icon, const QString& title) {
    QMessageBox box(icon == Icon::Warning       ? QMessageBox::Warning
                    : icon == Icon::Information ? QMessageBox::Information
                                                : QMessageBox::NoIcon,
                    title.isEmpty() ? programTitle() : title, text, QMessageBox::Ok, parent_);
    const Showing showing(*this);
    box.exec();
}

bool WidgetDialogs::ask(const QString& text, const QString& title) {
    const Showing showing(*this);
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

void StderrDialogs::message(const QString& text, Icon, const QString&) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}
