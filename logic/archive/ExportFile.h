// What the export does on a disk it does not trust: only regular files of its own names, never
// through a link, put in place whole.
#pragma once

#include <QByteArray>
#include <QString>

namespace ExportFile {
QByteArray native(const QString& path);
// The system's words for the last failed call.
QString systemError();
// Something other than a regular file under the name (a link, a folder, a FIFO, a device).
bool notAFile(const QString& path);
bool exists(const QString& path);
// True also when there was nothing to remove; never follows a link.
bool removeFile(const QString& path);
// Creates a new regular file, never through a link or over anything already there; -1 when
// refused.
int createFile(const QString& path);
bool writeAll(int fd, const QByteArray& bytes);
// Puts a finished copy in place; without replace, nothing that appeared in the meantime is
// replaced.
bool putInPlace(const QString& from, const QString& to, bool replace);
void syncFolder(const QString& folder);
// Whether a rollback journal ends with the record that names a super-journal, a file shared by
// a transaction over several databases. Rolling such a journal back makes the engine delete the
// named file, wherever it is, when no other journal refers to it; the export's own journals
// never carry one.
bool namesASuperJournal(const QString& journal);
// Whether the file is empty or an SQLite database with a rollback journal, read without
// following a link or waiting on a FIFO.
bool isPlainDatabase(const QString& path);
// Whether the file is an SQLite database in write-ahead mode.
bool isWriteAheadDatabase(const QString& path);
} // namespace ExportFile
