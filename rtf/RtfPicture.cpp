#include "rtf/RtfPicture.h"

#include "rtf/RtfProperties.h"
#include "rtf/RtfTokenizer.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace rtf {

namespace {

QSizeF shownSize(const Picture& pict, QSize natural, double scale) {
    double width = pict.widthGoal > 0 ? pixels(pict.widthGoal, scale) : natural.width() * scale;
    double height = pict.heightGoal > 0 ? pixels(pict.heightGoal, scale) : natural.height() * scale;
    if (pict.widthGoal > 0 && pict.heightGoal <= 0)
        height = width * natural.height() / natural.width();
    if (pict.heightGoal > 0 && pict.widthGoal <= 0)
        width = height * natural.width() / natural.height();
    return QSizeF(std::clamp(width * pict.scaleX / 100.0, 1.0, double(MaxShownSide)),
                  std::clamp(height * pict.scaleY / 100.0, 1.0, double(MaxShownSide)));
}

// What decoding goes through: every pixel of the file at the depth it was stored with, so a
// 16-bit RGBA picture costs twice an 8-bit one of the same size. A format the header does not
// tell is taken at the deepest.
qint64 decodingBytes(QImageReader& reader, QSize natural) {
    const QImage::Format format = reader.imageFormat();
    const int bits = format == QImage::Format_Invalid
                         ? 64
                         : std::max(8, int(QImage::toPixelFormat(format).bitsPerPixel()));
    return qint64(natural.width()) * natural.height() * (bits / 8);
}

} // namespace

void Picture::appendHex(std::string_view hex) {
    if (!shown())
        return;
    for (const char c : hex) {
        const int v = hexValue(c);
        if (v < 0)
            continue;
        if (nibble < 0) {
            nibble = v;
        } else {
            data.append(char(nibble * 16 + v));
            nibble = -1;
        }
    }
}

ShownPicture decodePicture(const Picture& pict, double scale, PictureBudget& budget) {
    ShownPicture shown;
    if (pict.format != "png" && pict.format != "jpeg")
        return shown;
    QBuffer buffer;
    buffer.setData(pict.data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, pict.format);
    const QSize natural = reader.size();
    if (!natural.isValid() || natural.isEmpty())
        return shown;
    shown.natural = natural;
    const qint64 source = decodingBytes(reader, natural);
    shown.size = shownSize(pict, natural, scale);
    // Never more pixels than the screen shows: a large photo shown small costs what it shows.
    const QSize decoded(std::min(natural.width(), int(std::ceil(shown.size.width()))),
                        std::min(natural.height(), int(std::ceil(shown.size.height()))));
    const qint64 kept = qint64(decoded.width()) * decoded.height();
    if (source > MaxPictureSourceBytes || source > budget.sourceBytes ||
        kept > budget.decodedPixels) {
        shown.result = ShownPicture::OverBudget;
        return shown;
    }
    budget.sourceBytes -= source;
    budget.decodedPixels -= kept;
    if (decoded != natural)
        reader.setScaledSize(decoded);
    shown.image = reader.read();
    if (shown.image.depth() > 32)
        shown.image.convertTo(shown.image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32);
    shown.result = shown.image.isNull() ? ShownPicture::Unreadable : ShownPicture::Shown;
    return shown;
}

} // namespace rtf
