#include "archive/ExportFile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QByteArray ExportFile::native(const QString& path) {
    return QFile::encodeName(path);
}

QString ExportFile::systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool ExportFile::notAFile(const QString& path) {
    struct stat st;
    if (::lstat(native(path).constData(), &st) != 0)
        return errno != ENOENT;
    return !S_ISREG(st.st_mode);
}

bool ExportFile::exists(const QString& path) {
    struct stat st;
    return ::lstat(native(path).constData(), &st) == 0;
}

bool ExportFile::removeFile(const QString& path) {
    return ::unlink(native(path).constData()) == 0 || errno == ENOENT;
}

int ExportFile::createFile(const QString& path) {
    return ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  0644);
}

bool ExportFile::writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool ExportFile::putInPlace(const QString& from, const QString& to, bool replace) {
    const QByteArray f = native(from), t = native(to);
    if (replace)
        return ::rename(f.constData(), t.constData()) == 0;
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // File systems without the flag: the name was checked free just before.
    return errno == EINVAL && !exists(to) && ::rename(f.constData(), t.constData()) == 0;
}

void ExportFile::syncFolder(const QString& folder) {
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool ExportFile::namesASuperJournal(const QString& journal) {
    static const unsigned char magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    const int fd =
        ::open(native(journal).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno != ENOENT;
    struct stat st;
    unsigned char tail[8];
    const bool named =
        ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        (st.st_size >= 16 && ::pread(fd, tail, sizeof tail, st.st_size - 8) == sizeof tail &&
         std::memcmp(tail, magic, sizeof magic) == 0);
    ::close(fd);
    return named;
}

namespace {
// The first bytes of a regular file, read without following a link or waiting on a FIFO; -1
// when it cannot be read.
ssize_t readHeader(const QString& path, char (&header)[100]) {
    const int fd = ::open(ExportFile::native(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        n = ::read(fd, header, sizeof header);
    ::close(fd);
    return n;
}
} // namespace

bool ExportFile::isWriteAheadDatabase(const QString& path) {
    char header[100];
    return readHeader(path, header) == sizeof header &&
           std::memcmp(header, "SQLite format 3", 16) == 0 && (header[18] == 2 || header[19] == 2);
}

bool ExportFile::isPlainDatabase(const QString& path) {
    char header[100];
    const ssize_t n = readHeader(path, header);
    if (n == 0)
        return true; // left by an earlier program killed while creating it: filled in place
    // The engine's own format, with a rollback journal: a file in write-ahead mode would make
    // the engine create further files beside it before anything is checked.
    return n == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0 &&
           header[18] == 1 && header[19] == 1;
}
