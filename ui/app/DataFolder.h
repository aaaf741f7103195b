// The data folder perzantoria: lesson texts and pictures, found by name without regard to
// letter case. A missing file is told to the user once, and the screen goes on without it.
// Decoded pictures are shared by name; the large ones (backgrounds) are kept only while they
// are among the few last used, so that screens not displayed hold no decoded copy.
#pragma once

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
    // Starts decoding a picture in a worker thread; picture() then waits for it. A missing
    // file is told by picture(), as usual.
    void prefetch(const QString& name) const;
    QByteArray read(const QString& name) const;

private:
    void reportMissing(const QString& name) const;

    QString root_;
    Dialogs& dialogs_;
    mutable QHash<QString, QString> byLowerName_;
    mutable bool scanned_ = false;
    mutable QSet<QString> reported_;
    void keep(const QString& key, const QPixmap& pixmap) const;
    void makeRoom(qint64 bytes) const;

    mutable QHash<QString, QPixmap> pictures_;
    // The large pictures, least recently used first, and what they take together.
    mutable QStringList largeByUse_;
    mutable qint64 largeBytes_ = 0;
    mutable QHash<QString, std::shared_future<QImage>> decoding_;
};
