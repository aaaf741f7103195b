// The data folder as the screens use it: the files of perzantoria, pictures decoded for the
// screen, and a missing file told to the user once while the screen goes on without it.
#pragma once

#include "services/DataFiles.h"

#include <QByteArray>
#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QString>

class Dialogs;

class DataFolder {
public:
    DataFolder(const QString& root, Dialogs& dialogs);

    static QString locate() { return DataFiles::locate(); }

    QString root() const { return files_.root(); }
    QString path(const QString& name) const { return files_.path(name); }
    bool exists(const QString& name) const { return files_.exists(name); }
    // The picture or the file's bytes; null or empty, with one message, when missing.
    QPixmap picture(const QString& name);
    QByteArray read(const QString& name);

private:
    void reportMissing(const QString& name);

    DataFiles files_;
    Dialogs& dialogs_;
    QSet<QString> reported_;
    QHash<QString, QPixmap> pictures_;
};
