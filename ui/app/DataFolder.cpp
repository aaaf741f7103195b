#include "app/DataFolder.h"

#include "app/Services.h"

#include <QDir>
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
// quarter of the memory. The decoder reduces cheaply only by halves, and costs twice a full
// decode when asked for any other size, so it is asked for the half that comes nearest and
// the rest is a smooth scale of that smaller picture.
struct Reading {
    std::unique_ptr<QImageReader> reader;
    QSize shown; // invalid: as decoded
};

Reading openReader(const QString& path, QSize limit) {
    Reading r{std::make_unique<QImageReader>(path), {}};
    r.reader->setAutoTransform(true);
    const QSize size = r.reader->size();
    if (!limit.isValid() || !size.isValid() || size.width() <= limit.width() ||
        size.height() <= limit.height())
        return r;
    r.shown = size.scaled(limit, Qt::KeepAspectRatioByExpanding);
    QSize decoded = size;
    // Down to 15% less than shown: the smooth scale up hides that much.
    while (decoded.width() / 2 * 20 >= r.shown.width() * 17 && decoded.width() % 2 == 0 &&
           decoded.height() % 2 == 0)
        decoded /= 2;
    if (decoded != size)
        r.reader->setScaledSize(decoded);
    return r;
}

QImage finish(Reading& r) {
    QImage image = r.reader->read();
    if (!image.isNull() && r.shown.isValid() && image.size() != r.shown)
        image = image.scaled(r.shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage decode(const QString& path, QSize limit) {
    Reading r = openReader(path, limit);
    return finish(r);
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
    : files_(root)
    , dialogs_(dialogs) {}

QPixmap DataFolder::picture(const QString& name) {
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
        Reading r = openReader(p, screenPixels());
        const QSize size = r.shown.isValid() ? r.shown : r.reader->size();
        // Room first, so the new picture never joins all the old ones in memory.
        if (bytesOf(size) >= largeFrom())
            makeRoom(bytesOf(size));
        image = finish(r);
    }
    QPixmap pixmap;
    if (image.isNull())
        reportMissing(name);
    else
        pixmap = QPixmap::fromImage(std::move(image));
    keep(key, pixmap);
    return pixmap;
}

void DataFolder::prefetch(const QString& name) {
    const QString key = name.toLower();
    if (pictures_.contains(key) || decoding_.contains(key))
        return;
    const QString p = path(name);
    if (p.isEmpty())
        return;
    decoding_.insert(key, std::async(std::launch::async, decode, p, screenPixels()).share());
}

void DataFolder::keep(const QString& key, const QPixmap& pixmap) {
    const qint64 bytes = bytesOf(pixmap.size());
    if (bytes >= largeFrom()) {
        makeRoom(bytes);
        largeByUse_.append(key);
        largeBytes_ += bytes;
    }
    pictures_.insert(key, pixmap);
}

void DataFolder::makeRoom(qint64 bytes) {
    while (!largeByUse_.isEmpty() && largeBytes_ + bytes > largeBudget()) {
        const QString oldest = largeByUse_.takeFirst();
        largeBytes_ -= bytesOf(pictures_.take(oldest).size());
    }
}

QByteArray DataFolder::read(const QString& name) {
    const std::optional<QByteArray> bytes = files_.read(name);
    if (!bytes)
        reportMissing(name);
    return bytes.value_or(QByteArray());
}

void DataFolder::reportMissing(const QString& name) {
    const QString file = DataFiles::fileName(name);
    if (reported_.contains(file.toLower()))
        return;
    reported_.insert(file.toLower());
    dialogs_.message(QStringLiteral("Manca il file \"%1\" nella cartella dei dati \"%2\": "
                                    "la schermata viene mostrata senza.")
                         .arg(file, QDir::toNativeSeparators(root())),
                     Dialogs::Icon::Warning);
}
