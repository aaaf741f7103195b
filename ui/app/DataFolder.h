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
#include <QThreadPool>

#include <memory>

class Dialogs;

class DataFolder {
public:
    DataFolder(const QString& root, Dialogs& dialogs);
    ~DataFolder();

    static QString locate() { return DataFiles::locate(); }

    QString root() const { return files_.root(); }
    QString path(const QString& name) const { return files_.path(name); }
    bool exists(const QString& name) const { return files_.exists(name); }
    // The picture or the file's bytes; null or empty, with one message, when missing.
    QPixmap picture(const QString& name);
    // Starts decoding a picture in a worker thread; picture() then waits for it. A missing
    // file is told by picture(), as usual. A large picture takes the place of the least
    // recently used ones; when only free room may be used and there is none, nothing starts
    // and false is returned.
    enum class Room { MakeRoom, FreeOnly };
    bool prefetch(const QString& name, Room room = Room::MakeRoom);
    // A text's bytes, no more than the RTF reader reads.
    QByteArray read(const QString& name);

private:
    struct Large {
        QString key;
        qint64 bytes;
    };
    void reportMissing(const QString& name,
                       DataFiles::Read::Status status = DataFiles::Read::Status::Missing);
    void keep(const QString& key, const QPixmap& pixmap);
    void touch(const QString& key);
    void makeRoom(qint64 bytes);
    void forget(const QString& key);

    DataFiles files_;
    Dialogs& dialogs_;
    QSet<QString> reported_;
    QHash<QString, QPixmap> pictures_;
    // The large pictures, decoded or being decoded, least recently used first, and what they
    // take together.
    QList<Large> largeByUse_;
    qint64 largeBytes_ = 0;
    struct Decoding;
    QHash<QString, std::shared_ptr<Decoding>> decoding_;
    // One worker: decoding ahead must leave the other core to the window.
    QThreadPool workers_;
};
