// The data folder perzantoria: lesson texts and pictures, found by name without regard to
// letter case. A missing file is told to the user once, and the screen goes on without it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QString>

class Dialogs;

class DataFolder {
public:
    DataFolder(const QString& root, Dialogs& dialogs);

    // The folder the program reads: perzantoria in the working directory when present,
    // otherwise the installed copy.
    static QString locate();

    QString root() const { return root_; }
    // The real path of a file of the folder, matched without regard to letter case; a
    // backslash or slash path is reduced to its file name. Empty when there is none.
    QString path(const QString& name) const;
    bool exists(const QString& name) const { return !path(name).isEmpty(); }
    // The picture or the file's bytes; null or empty, with one message, when missing.
    QPixmap picture(const QString& name) const;
    QByteArray read(const QString& name) const;

private:
    void reportMissing(const QString& name) const;

    QString root_;
    Dialogs& dialogs_;
    mutable QHash<QString, QString> byLowerName_;
    mutable bool scanned_ = false;
    mutable QSet<QString> reported_;
    mutable QHash<QString, QPixmap> pictures_;
};
