#include "app/DataFolder.h"

#include "app/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include <memory>

namespace {

QSize screenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize() : QSize();
}

// A picture larger than the screen both ways is decoded at the size that still covers the
// screen: it is never drawn larger, and a 1920x1080 background at 800x600 then takes a
// quarter of the memory and decodes faster.
QImageReader* openReader(const QString& path, QSize limit) {
    auto* reader = new QImageReader(path);
    reader->setAutoTransform(true);
    const QSize size = reader->size();
    if (limit.isValid() && size.isValid() && size.width() > limit.width() &&
        size.height() > limit.height())
        reader->setScaledSize(size.scaled(limit, Qt::KeepAspectRatioByExpanding));
    return reader;
}

QImage decode(const QString& path, QSize limit) {
    const std::unique_ptr<QImageReader> reader(openReader(path, limit));
    return reader->read();
}

qint64 bytesOf(QSize size) {
    return qint64(size.width()) * size.height() * 4;
}

// Pictures from a quarter of the screen up count as large; three screens' worth are kept.
qint64 largeFrom() {
    return bytesOf(screenPixels()) / 4;
}
qint64 largeBudget() {
    return qMax<qint64>(3 * bytesOf(screenPixels()), 8 << 20);
}

} // namespace

DataFolder::DataFolder(const QString& root, Dialogs& dialogs)
    : root_(root)
    , dialogs_(dialogs) {}

QString DataFolder::locate() {
    const QString local = QDir::current().absoluteFilePath("perzantoria");
    if (QFileInfo(local).isDir())
        return local;
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .absoluteFilePath("../share/zantoria/perzantoria");
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return local;
}

QString DataFolder::path(const QString& name) const {
    if (!scanned_) {
        const QDir dir(root_);
        for (const QString& entry : dir.entryList(QDir::Files))
            byLowerName_.insert(entry.toLower(), dir.absoluteFilePath(entry));
        scanned_ = true;
    }
    QString file = name;
    file.replace('\\', '/');
    file = file.section('/', -1);
    return byLowerName_.value(file.toLower());
}

QPixmap DataFolder::picture(const QString& name) const {
    const QString key = name.toLower();
    const auto cached = pictures_.constFind(key);
    if (cached != pictures_.cend()) {
        if (largeByUse_.removeOne(key))
            largeByUse_.append(key);
        return *cached;
    }
    QImage image;
    if (const auto started = decoding_.constFind(key); started != decoding_.cend()) {
        image = started->get();
        decoding_.erase(started);
    } else if (const QString p = path(name); !p.isEmpty()) {
        const std::unique_ptr<QImageReader> reader(openReader(p, screenPixels()));
        const QSize size = reader->scaledSize().isValid() ? reader->scaledSize() : reader->size();
        // Room first, so the new picture never joins all the old ones in memory.
        if (bytesOf(size) >= largeFrom())
            makeRoom(bytesOf(size));
        image = reader->read();
    }
    QPixmap pixmap;
    if (image.isNull())
        reportMissing(name);
    else
        pixmap = QPixmap::fromImage(std::move(image));
    keep(key, pixmap);
    return pixmap;
}

void DataFolder::prefetch(const QString& name) const {
    const QString key = name.toLower();
    if (pictures_.contains(key) || decoding_.contains(key))
        return;
    const QString p = path(name);
    if (p.isEmpty())
        return;
    decoding_.insert(key, std::async(std::launch::async, decode, p, screenPixels()).share());
}

void DataFolder::keep(const QString& key, const QPixmap& pixmap) const {
    const qint64 bytes = bytesOf(pixmap.size());
    if (bytes >= largeFrom()) {
        makeRoom(bytes);
        largeByUse_.append(key);
        largeBytes_ += bytes;
    }
    pictures_.insert(key, pixmap);
}

void DataFolder::makeRoom(qint64 bytes) const {
    while (!largeByUse_.isEmpty() && largeBytes_ + bytes > largeBudget()) {
        const QString oldest = largeByUse_.takeFirst();
        largeBytes_ -= bytesOf(pictures_.take(oldest).size());
    }
}

QByteArray DataFolder::read(const QString& name) const {
    QFile f(path(name));
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly)) {
        reportMissing(name);
        return {};
    }
    return f.readAll();
}

void DataFolder::reportMissing(const QString& name) const {
    QString file = name;
    file.replace('\\', '/');
    file = file.section('/', -1);
    if (reported_.contains(file.toLower()))
        return;
    reported_.insert(file.toLower());
    dialogs_.message(QStringLiteral("Manca il file \"%1\" nella cartella dei dati \"%2\": "
                                    "la schermata viene mostrata senza.")
                         .arg(file, QDir::toNativeSeparators(root_)),
                     Dialogs::Icon::Warning);
}
