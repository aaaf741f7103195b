#include "services/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

std::optional<QByteArray> DataFiles::read(const QString& name) const {
    QFile f(path(name));
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}
