/*
 * Chooses the folder that results are kept in. It is the local data folder when that is a
 * directory and canWrite accepts it, and the user data folder otherwise. canWriteFolder is the
 * usual test, checked by creating a throwaway file.
 */
#include "app/ArchiveLocation.h"

#include <QFileInfo>
#include <QTemporaryFile>

bool canWriteFolder(const QString& folder) {
    // The random suffix keeps probes from clashing. QTemporaryFile deletes the probe when it goes
    // out of scope, so the test leaves nothing behind.
    QTemporaryFile probe(folder + "/.zantoria-XXXXXX");
    return probe.open();
}

QString archiveFolder(const QString& localDataFolder, const QString& userDataFolder,
                      const std::function<bool(const QString&)>& canWrite) {
    if (QFileInfo(localDataFolder).isDir() && canWrite(localDataFolder))
        return localDataFolder;
    return userDataFolder;
}
