/*
 * Picks the folder for the results archive and probes folders for it. Writability is tested by
 * actually creating a temporary file, and a network mount by the file-system type that statfs
 * reports.
 */
#include "archive/ArchiveLocation.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/vfs.h>

// The probe file is removed when probe goes out of scope. open fails on a missing or read-only
// folder.
bool canWriteFolder(const QString& folder) {
    QTemporaryFile probe(folder + "/.zantoria-XXXXXX");
    return probe.open();
}

bool isNetworkFolder(const QString& folder) {
    // The kernel's magic numbers of the file systems (linux/magic.h).
    constexpr unsigned long Nfs = 0x6969, Smb = 0x517B, Cifs = 0xFF534D42, Smb2 = 0xFE534D42,
                            Fuse = 0x65735546;
    struct statfs info {};
    if (statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    // Only the low 32 bits are compared, so a type with its high bit set still equals its constant
    // even if f_type is a signed type that sign-extended.
    const auto type = static_cast<unsigned long>(info.f_type) & 0xFFFFFFFFul;
    return type == Nfs || type == Smb || type == Cifs || type == Smb2 || type == Fuse;
}

// A missing local folder is not a refusal. Only an existing but unwritable one sets localRefused.
ArchiveFolder archiveFolder(const QString& localDataFolder, const QString& userDataFolder,
                            const std::function<bool(const QString&)>& canWrite) {
    if (!QFileInfo(localDataFolder).isDir())
        return {userDataFolder, false};
    if (canWrite(localDataFolder))
        return {localDataFolder, false};
    return {userDataFolder, true};
}
