// Draws every picture of the data folder, checks that the texts the screens write on them keep
// a readable contrast, and makes a contact sheet of the whole set.
//
//   zantoria_artwork [data folder] [contact sheet .png]
#include "Art.h"
#include "Artwork.h"
#include "app/Contrast.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// Contrast that 90% of the pixels under the text reach (WCAG ratio, 1 to 21).
double contrastUnder(const QImage& image, const QRectF& pixels, const QColor& color) {
    // toAlignedRect rounds outward, so partly covered pixels at the edges are sampled too. A
    // rectangle wholly off the picture returns 21, the highest ratio, so such text is never
    // reported.
    const QRect r = pixels.toAlignedRect().intersected(image.rect());
    if (r.isEmpty())
        return 21;
    // Only every second pixel in each direction is sampled, a quarter of the area. After the
    // ascending sort, index size/10 is the value that 90% of samples reach or exceed; with 25
    // samples that is index 2, the third lowest.
    std::vector<double> ratios;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2)
            ratios.push_back(contrastRatio(color, QColor(image.pixel(x, y))));
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 10];
}

// Where a design rectangle of a screen lands on its full-window background picture.
QRectF onBackdrop(const QRectF& twips, QSizeF design, QSize window, QSize picture) {
    // s is the letterbox scale that fits the design into the window, and off centres it. cover is
    // the scale at which the picture fills the window, cropping the overflow, and coverOff centres
    // it, negative on the cropped axis. The text goes from design to window by s and off, then
    // from window to picture by removing coverOff and dividing by cover. For example, a 1600×900
    // picture in 800×600 gives cover = max(0.5, 0.667) = 0.667, so it is shown 1067 wide with
    // coverOff.x ≈ -133.
    const double s = std::min(window.width() / design.width(), window.height() / design.height());
    const QPointF off((window.width() - design.width() * s) / 2,
                      (window.height() - design.height() * s) / 2);
    const double cover = std::max(window.width() / double(picture.width()),
                                  window.height() / double(picture.height()));
    const QPointF coverOff((window.width() - picture.width() * cover) / 2,
                           (window.height() - picture.height() * cover) / 2);
    const QRectF win(off.x() + twips.left() * s, off.y() + twips.top() * s, twips.width() * s,
                     twips.height() * s);
    return QRectF((win.topLeft() - coverOff) / cover, win.size() / cover);
}

// Returns how many texts fall below their own minimum contrast, printing one line for each. Texts
// of the artwork itself are measured in its box; texts of each screen that uses it as a backdrop
// are measured at three window sizes.
int audit(const Artwork& a, const QImage& image, QTextStream& out) {
    int weak = 0;
    auto check = [&](const QString& where, const TextOnPicture& text, const QRectF& px) {
        const double c = contrastUnder(image, px, text.color);
        if (c < text.minimum) {
            ++weak;
            out << "  LOW CONTRAST " << a.file << " " << where << " " << text.what << ": "
                << QString::number(c, 'f', 2) << "\n";
        }
    };
    // Box twips map to picture pixels with a separate scale on each axis, so a box whose aspect
    // differs from the picture still lands on the right pixels.
    for (const TextOnPicture& text : a.texts) {
        const double sx = image.width() / a.boxTwips.width(),
                     sy = image.height() / a.boxTwips.height();
        check("box", text,
              QRectF(text.twips.left() * sx, text.twips.top() * sy, text.twips.width() * sx,
                     text.twips.height() * sy));
    }
    // The three windows (16:9, 4:3, 5:4) move both the letterboxed design and the cropped picture,
    // so a text clear at one size can land on a busy area at another.
    for (const ScreenUse& use : a.screens)
        for (const QSize window : {QSize(1920, 1080), QSize(800, 600), QSize(1280, 1024)})
            for (const TextOnPicture& text : use.texts)
                check(QString("%1x%2").arg(window.width()).arg(window.height()), text,
                      onBackdrop(text.twips, use.designTwips, window, image.size()));
    return weak;
}

// A lesson picture is shown in its box on the lessons screen; in the smallest window (800×600)
// every word on it must still be at least 11 pixels high.
int smallWords(const Artwork& a, QTextStream& out) {
    // scale fits the 11880×8595-twip lessons design into 800×600: min(0.0673, 0.0698) = 0.0673
    // window pixels per twip. shown turns a picture pixel into window pixels, and
    // art::smallestText() is taken in picture pixels, as recorded during the last draw. For
    // example, a 5940-twip-wide box holding a 1200-pixel-wide picture gives shown ≈ 0.333, so
    // 30-pixel text becomes 10 pixels and is reported.
    if (a.group != "lezioni")
        return 0;
    const QSizeF lessonsDesign(11880, 8595);
    const double scale = std::min(800 / lessonsDesign.width(), 600 / lessonsDesign.height());
    const double shown = a.boxTwips.width() * scale / a.size.width();
    const double pixels = art::smallestText() * shown;
    if (pixels >= 11)
        return 0;
    out << "  SMALL TEXT " << a.file << ": " << QString::number(pixels, 'f', 1)
        << " px at 800x600\n";
    return 1;
}

// A source line must stay on clear paper: the median pixel of its box, the paper between the
// letters, has to keep the line's grey readable.
int sourceCovered(const Artwork& a, const QImage& image, QTextStream& out) {
    // The source line is recorded while drawing and reset before each picture. An empty rectangle
    // means there is nothing to check. Unlike contrastUnder, every pixel is read, and nth_element
    // places the median without a full sort.
    const QRect r = art::sourceLine().toAlignedRect().intersected(image.rect());
    if (r.isEmpty())
        return 0;
    std::vector<double> ratios;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ratios.push_back(contrastRatio(art::Muted, QColor(image.pixel(x, y))));
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    const double median = ratios[ratios.size() / 2];
    if (median >= 3)
        return 0;
    out << "  SOURCE COVERED " << a.file << ": " << QString::number(median, 'f', 2) << "\n";
    return 1;
}

QImage contactSheet(const QVector<Artwork>& all, const QVector<QImage>& images) {
    // Each cell is 300 pixels with a 44-pixel label strip below it, under a 60-pixel title band.
    // rows rounds up: 13 pictures give 3 rows, a sheet of 1800×(3×344+60) = 1800×1092.
    const int cols = 6, cell = 300, label = 44;
    const int rows = (int(all.size()) + cols - 1) / cols;
    QImage sheet(cols * cell, rows * (cell + label) + 60, QImage::Format_RGB32);
    sheet.fill(QColor(245, 242, 238));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    art::text(p, QRectF(0, 0, sheet.width(), 56), "Immagini della cartella perzantoria", 30,
              art::Ink, true);
    for (int i = 0; i < all.size(); ++i) {
        const QRect box((i % cols) * cell, 60 + (i / cols) * (cell + label), cell, cell + label);
        // The frame is the cell less its margins and label. The picture is scaled to fit 4 pixels
        // inside the frame on every side, keeping its aspect ratio, and is centred on it.
        const QRect frame = box.adjusted(10, 6, -10, -label);
        p.fillRect(frame, QColor(220, 214, 206));
        const QSize fit = images[i].size().scaled(frame.size() - QSize(8, 8), Qt::KeepAspectRatio);
        p.drawImage(QRect(frame.center() - QPoint(fit.width() / 2, fit.height() / 2), fit),
                    images[i]);
        art::text(
            p, QRectF(box.left(), frame.bottom() + 2, box.width(), label - 4),
            QString("%1  (%2×%3)").arg(all[i].file).arg(images[i].width()).arg(images[i].height()),
            15, art::Ink, true);
    }
    return sheet;
}

} // namespace

int main(int argc, char* argv[]) {
    // The offscreen platform lets the tool run without a display. It must be set before
    // QGuiApplication is built, because the platform is chosen when the application is
    // constructed; the application itself is needed for fonts and text painting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The defaults under the compile-time source directory are used when the arguments are absent.
    const QString source = QStringLiteral(ZANTORIA_SOURCE_DIR);
    const QString folder = args.size() > 1 ? args[1] : source + "/perzantoria";
    const QString sheetPath = args.size() > 2 ? args[2] : source + "/docs/artwork.png";
    // mkpath also succeeds when the folder already exists.
    QDir().mkpath(folder);
    QDir().mkpath(QFileInfo(sheetPath).absolutePath());

    QVector<Artwork> all = lessonArtworks();
    all += exerciseArtworks();
    all += screenArtworks();

    QTextStream out(stdout);
    QVector<QImage> images;
    qint64 total = 0;
    int weak = 0;
    for (const Artwork& a : all) {
        // Each picture starts white. The smallest-text and source-line records are cleared so the
        // checks below see only this picture's values.
        QImage image(a.size, QImage::Format_RGB32);
        image.fill(Qt::white);
        art::resetSmallestText();
        art::resetSourceLine();
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            a.draw(p, a.size);
        }
        const QString path = folder + "/" + a.file;
        // The file is always written as JPEG at the artwork's own quality, whatever its extension.
        QImageWriter writer(path, "jpg");
        writer.setQuality(a.quality);
        writer.setOptimizedWrite(true);
        // A failed write stops the whole run with exit code 1, and no contact sheet is written.
        if (!writer.write(image)) {
            out << "cannot write " << path << ": " << writer.errorString() << "\n";
            return 1;
        }
        const qint64 bytes = QFileInfo(path).size();
        total += bytes;
        out << QString("%1 %2x%3 %4 KB\n")
                   .arg(a.file, -28)
                   .arg(a.size.width())
                   .arg(a.size.height())
                   .arg(bytes / 1024);
        // The checks read the in-memory image, so JPEG compression artefacts are not measured.
        weak += audit(a, image, out);
        weak += smallWords(a, out);
        weak += sourceCovered(a, image, out);
        images << image;
    }
    out << "pictures: " << all.size() << ", " << total / 1024 << " KB\n";
    // Exit codes: 1 when a file cannot be written, 2 when some text is weak (the sheet is still
    // written), 0 otherwise.
    if (!contactSheet(all, images).save(sheetPath, "png")) {
        out << "cannot write " << sheetPath << "\n";
        return 1;
    }
    if (weak > 0) {
        out << weak << " texts would be hard to read\n";
        return 2;
    }
    return 0;
}
