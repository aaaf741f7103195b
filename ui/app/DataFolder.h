// The data folder as the screens use it: the files of perzantoria, pictures decoded for the
// screen, and a missing file told to the user once while the screen goes on without it.
// Decoded pictures are shared by name; the large ones (backgrounds) are kept only while they
// are among the few last used, so that screens not displayed hold no decoded copy.
#pragma once

#include "services/DataFiles.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QString>

#include <future>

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
    // Starts decoding a picture in a worker thread; picture() then waits for it. A missing
    // file is told by picture(), as usual.
    void prefetch(const QString& name);
    QByteArray read(const QString& name);

private:
    void reportMissing(const QString& name);
    void keep(const QString& key, const QPixmap& pixmap);
    void makeRoom(qint64 bytes);

    DataFiles files_;
    Dialogs& dialogs_;
    QSet<QString> reported_;
    QHash<QString, QPixmap> pictures_;
    // The large pictures, least recently used first, and what they take together.
    QStringList largeByUse_;
    qint64 largeBytes_ = 0;
    QHash<QString, std::shared_future<QImage>> decoding_;
};
