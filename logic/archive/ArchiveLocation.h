// Where the results archive is kept: in the working directory's perzantoria when the program
// runs from a folder that holds one the user can write (a lab share, the source tree), otherwise
// in the user's own data folder, since an installed data folder cannot be written.
#pragma once

#include <QString>

#include <functional>

// Whether a file can be created in folder (tried, not guessed from permission bits).
bool canWriteFolder(const QString& folder);
// Whether folder lies on a network file system (NFS, SMB/CIFS, a FUSE mount such as sshfs),
// where SQLite's write-ahead log cannot be shared.
bool isNetworkFolder(const QString& folder);

struct ArchiveFolder {
    QString folder;
    // perzantoria exists but cannot be written, so the archive went to the user's folder: the
    // user is to be told, naming where results now go.
    bool localRefused = false;
};

ArchiveFolder archiveFolder(const QString& localDataFolder, const QString& userDataFolder,
                            const std::function<bool(const QString&)>& canWrite = canWriteFolder);
