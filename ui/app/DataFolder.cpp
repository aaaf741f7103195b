#include "app/DataFolder.h"

#include "app/Services.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

namespace {

// A picture larger than the screen both ways is decoded at the size that still covers the
// screen: it is never drawn larger, and a 1920x1080 background at 800x600 then takes a
// quarter of the memory and decodes faster.
bool load(const QString& path, QPixmap& pixmap) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && size.isValid()) {
        const QSize limit = (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
        if (size.width() > limit.width() && size.height() > limit.height())
            reader.setScaledSize(size.scaled(limit, Qt::KeepAspectRatioByExpanding));
    }
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    pixmap = QPixmap::fromImage(image);
    return true;
}

} // namespace

DataFolder::DataFolder(const QString& root, Dialogs& dialogs)
    : files_(root)
    , dialogs_(dialogs) {}

QPixmap DataFolder::picture(const QString& name) {
    const auto cached = pictures_.constFind(name.toLower());
    if (cached != pictures_.cend())
        return *cached;
    const QString p = path(name);
    QPixmap pixmap;
    if (p.isEmpty() || !load(p, pixmap))
        reportMissing(name);
    pictures_.insert(name.toLower(), pixmap);
    return pixmap;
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
