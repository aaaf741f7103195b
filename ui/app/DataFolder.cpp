#include "app/DataFolder.h"

#include "app/Services.h"
#include "rtf/RtfLimits.h"
#include "services/Log.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include <atomic>
#include <future>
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

// Pictures from a quarter of the screen up count as large. Three full-HD screens' worth are
// kept, at least three of this screen's: at 800x600 every background of the program fits.
qint64 largeFrom() {
    return bytesOf(screenPixels()) / 4;
}
qint64 largeBudget() {
    return 3 * qMax(bytesOf(screenPixels()), bytesOf(QSize(1920, 1080)));
}

} // namespace

// A decode asked for ahead. Whoever claims it first does it: the worker, or picture() when
// the worker has not come to it yet, so a picture wanted now never waits behind guesses.
struct DataFolder::Decoding {
    QString path;
    QSize limit;
    std::atomic_bool claimed = false;
    std::promise<QImage> promise;
    std::shared_future<QImage> result = promise.get_future().share();
};

DataFolder::DataFolder(const QString& root, Dialogs& dialogs)
    : files_(root)
    , dialogs_(dialogs) {
    workers_.setMaxThreadCount(1);
}

DataFolder::~DataFolder() {
    for (const auto& d : std::as_const(decoding_))
        d->claimed = true;
    workers_.waitForDone();
}

QPixmap DataFolder::picture(const QString& name) {
    const QString key = name.toLower();
    const auto cached = pictures_.constFind(key);
    if (cached != pictures_.cend()) {
        touch(key);
        return *cached;
    }
    QImage image;
    if (const std::shared_ptr<Decoding> d = decoding_.take(key)) {
        image = d->claimed.exchange(true) ? d->result.get() : decode(d->path, d->limit);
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

bool DataFolder::prefetch(const QString& name, Room room) {
    const QString key = name.toLower();
    if (pictures_.contains(key) || decoding_.contains(key)) {
        touch(key);
        return true;
    }
    const QString p = path(name);
    if (p.isEmpty())
        return true;
    const QSize limit = screenPixels();
    const Reading r = openReader(p, limit);
    const qint64 bytes = bytesOf(r.shown.isValid() ? r.shown : r.reader->size());
    if (bytes >= largeFrom()) {
        if (room == Room::FreeOnly && largeBytes_ + bytes > largeBudget())
            return false;
        makeRoom(bytes);
        largeByUse_.append({key, bytes});
        largeBytes_ += bytes;
    }
    auto d = std::make_shared<Decoding>();
    d->path = p;
    d->limit = limit;
    decoding_.insert(key, d);
    workers_.start([d] {
        if (!d->claimed.exchange(true))
            d->promise.set_value(decode(d->path, d->limit));
    });
    return true;
}

void DataFolder::touch(const QString& key) {
    for (qsizetype i = 0; i < largeByUse_.size(); ++i)
        if (largeByUse_.at(i).key == key) {
            largeByUse_.append(largeByUse_.takeAt(i));
            return;
        }
}

void DataFolder::keep(const QString& key, const QPixmap& pixmap) {
    // A prefetch held its room under a size read from the file's header.
    forget(key);
    const qint64 bytes = bytesOf(pixmap.size());
    if (bytes >= largeFrom()) {
        makeRoom(bytes);
        largeByUse_.append({key, bytes});
        largeBytes_ += bytes;
    }
    pictures_.insert(key, pixmap);
}

void DataFolder::forget(const QString& key) {
    for (qsizetype i = 0; i < largeByUse_.size(); ++i)
        if (largeByUse_.at(i).key == key) {
            largeBytes_ -= largeByUse_.takeAt(i).bytes;
            break;
        }
    pictures_.remove(key);
    if (const std::shared_ptr<Decoding> d = decoding_.take(key))
        d->claimed = true;
}

void DataFolder::makeRoom(qint64 bytes) {
    // A picture a screen still holds would stay in memory anyway: it keeps its place.
    for (qsizetype i = 0; i < largeByUse_.size() && largeBytes_ + bytes > largeBudget();) {
        const QString key = largeByUse_.at(i).key;
        const auto held = pictures_.constFind(key);
        if (held != pictures_.cend() && !held->isDetached())
            ++i;
        else
            forget(key);
    }
}

QByteArray DataFolder::read(const QString& name) {
    // No more than the text reader reads: it says itself that the rest was left out.
    DataFiles::Read read = files_.read(name, rtf::MaxInputBytes);
    if (!read.ok())
        reportMissing(name, read.status);
    return std::move(read.bytes);
}

void DataFolder::reportMissing(const QString& name, DataFiles::Read::Status status) {
    const QString file = DataFiles::fileName(name);
    qCWarning(logUi) << "data file missing or unreadable:" << file << "in" << root() << int(status);
    if (reported_.contains(file.toLower()))
        return;
    reported_.insert(file.toLower());
    QString text;
    switch (status) {
    case DataFiles::Read::Status::NotAFile:
        text = QStringLiteral("Il file \"%1\" nella cartella dei dati \"%2\" non è un file "
                              "normale (è un collegamento a un dispositivo o una coda) e non "
                              "viene letto: la schermata viene mostrata senza.");
        break;
    case DataFiles::Read::Status::Unreadable:
        text = QStringLiteral("Non si riesce a leggere il file \"%1\" nella cartella dei dati "
                              "\"%2\": la schermata viene mostrata senza.");
        break;
    default:
        text = QStringLiteral("Manca il file \"%1\" nella cartella dei dati \"%2\": la "
                              "schermata viene mostrata senza.");
        break;
    }
    dialogs_.message(text.arg(file, QDir::toNativeSeparators(root())), Dialogs::Icon::Warning);
}
