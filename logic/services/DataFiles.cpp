/*
 * Finds the data folder and reads its files by file name regardless of letter case. path scans the
 * folder once, on first use, into a map from lower-case name to absolute path, so files added
 * afterwards are not found. read goes through path, then opens and reads the file with POSIX calls
 * up to the caller's limit, and reports any problem as a status.
 */
#include "services/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

DataFiles::DataFiles(const QString& root)
    : root_(root) {}

QString DataFiles::locate() {
    const QString local = QDir::current().absoluteFilePath("perzantoria");
    if (QFileInfo(local).isDir())
        return local;
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .absoluteFilePath("../share/zantoria/perzantoria");
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    // When neither folder exists the local path is returned, so later lookups simply find no
    // files.
    return local;
}

QString DataFiles::fileName(const QString& name) {
    QString file = name;
    file.replace('\\', '/');
    return file.section('/', -1);
}

QString DataFiles::path(const QString& name) const {
    if (!scanned_) {
        const QDir dir(root_);
        for (const QString& entry : dir.entryList(QDir::Files))
            byLowerName_.insert(entry.toLower(), dir.absoluteFilePath(entry));
        scanned_ = true;
    }
    return byLowerName_.value(fileName(name).toLower());
}

DataFiles::Read DataFiles::read(const QString& name, qint64 limit) const {
    Read result;
    const QString file = path(name);
    if (file.isEmpty())
        return result;
    // Opened without waiting, so that a FIFO does not block until a writer comes; what was
    // opened is then checked, not the name, which may have changed in between.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOENT here means the file went away after the folder scan.
        result.status = errno == ENOENT ? Read::Status::Missing : Read::Status::Unreadable;
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = Read::Status::NotAFile;
        return result;
    }
    // A negative size counts as 0. With a limit of 100, a 100-byte file yields 100 bytes and a
    // 500-byte one yields 101.
    const qint64 wanted = std::min<qint64>(std::max<qint64>(info.st_size, 0), limit) + 1;
    result.bytes.resize(wanted);
    qint64 got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(fd, result.bytes.data() + got, size_t(wanted - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            result.bytes.clear();
            result.status = Read::Status::Unreadable;
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    result.bytes.truncate(got);
    result.status = Read::Status::Read;
    return result;
}
