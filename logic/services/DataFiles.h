// The data folder perzantoria: lesson texts and pictures, found by name without regard to
// letter case. A missing file is a value here; the user interface tells the user.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class DataFiles {
public:
    explicit DataFiles(const QString& root);

    // The folder the program reads: perzantoria in the working directory when present,
    // otherwise the installed copy.
    static QString locate();
    // A backslash or slash path reduced to its file name, as the folder is searched.
    static QString fileName(const QString& name);

    QString root() const { return root_; }
    // The real path of a file of the folder, matched without regard to letter case. Empty when
    // there is none.
    QString path(const QString& name) const;
    bool exists(const QString& name) const { return !path(name).isEmpty(); }
    struct Read {
        enum class Status { Read, Missing, NotAFile, Unreadable };
        Status status = Status::Missing;
        QByteArray bytes;
        bool ok() const { return status == Status::Read; }
    };
    // The file's first bytes, at most limit and one more, which tells a longer file from one
    // of exactly limit bytes. Only a regular file is read: a link to a device or a FIFO would
    // hang the screen or never end.
    Read read(const QString& name, qint64 limit) const;

private:
    QString root_;
    // Filled on first use, so a screen that reads nothing costs no folder scan.
    mutable QHash<QString, QString> byLowerName_;
    mutable bool scanned_ = false;
};
