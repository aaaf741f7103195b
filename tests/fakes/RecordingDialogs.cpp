#include "fakes/RecordingDialogs.h"

void RecordingDialogs::message(const QString& text, Icon icon, const QString& title) {
    messages.append({text, icon, title});
    if (whileShown) {
        const Showing showing(*this);
        whileShown();
    }
}

bool RecordingDialogs::ask(const QString& text, const QString&) {
    questions.append(text);
    return answering ? answering(text) : answer;
}

QString RecordingDialogs::chooseFolder(const QString&, const QString& startFolder) {
    folderStarts.append(startFolder);
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

QString RecordingDialogs::chooseSaveFile(const QString&, const QString& startPath, const QString&) {
    fileStarts.append(startPath);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString RecordingDialogs::chooseOpenFile(const QString& caption, const QString& startPath,
                                         const QString& filter) {
    return chooseSaveFile(caption, startPath, filter);
}

QStringList RecordingDialogs::texts() const {
    QStringList out;
    for (const auto& m : messages)
        out.append(m.text);
    return out;
}
