// Pictures the exercises click or glance at: the three sector buttons and their highlighted
// versions, the schema's small arrows, the right/wrong feedback, the STOP sign and the green light.
#include "Art.h"
#include "Artwork.h"

#include <QPainterPath>

#include <cmath>

using namespace art;

namespace {

// Between the two timed exercises' backgrounds (wine and aubergine), so the corners of the
// STOP sign and the traffic light blend in on both.
const QColor GameBack(66, 34, 56);
// The schema's box, under the arrow pictures.
const QColor SchemaBack(0x50, 0x00, 0x00);

// Paints one sector button that fills the whole picture. `lit` switches the frame, tile and name
// band to fixed gold, cream and red, and raises the glyph size from 84 to 92. The plain and
// highlighted files therefore differ only in those colours and that size.
void sector(QPainter& p, QSize s, const QColor& color, const QString& glyphs, const QString& name,
            bool lit) {
    // The frame fills the whole square, so no corner of another colour shows on the screen.
    const QColor frame = lit ? QColor(255, 200, 0) : color;
    p.fillRect(QRect(QPoint(0, 0), s), frame);
    // On a 256 square the tile is inset 10 on every side, leaving 236 × 236. The glyphs start 14
    // below its top and take the upper 58% of it, about 137 px. The name band is 60 tall and ends
    // 14 above the tile's bottom.
    const QRectF tile = QRectF(0, 0, s.width(), s.height()).adjusted(10, 10, -10, -10);
    panel(p, tile, lit ? QColor(255, 246, 180) : mix(color, Qt::white, 0.72), 18);
    QFont f("Noto Color Emoji");
    f.setPixelSize(lit ? 92 : 84);
    p.setFont(f);
    p.drawText(QRectF(tile.left(), tile.top() + 14, tile.width(), tile.height() * 0.58),
               Qt::AlignCenter, glyphs);
    const QRectF band(tile.left() + 12, tile.bottom() - 74, tile.width() - 24, 60);
    panel(p, band, lit ? QColor(200, 30, 30) : color, 16);
    text(p, band, name, 27, Qt::white, true);
}

// Builds the arrow pointing down and turns it by angleDegrees about the centre. In Qt's y-down
// rotation the callers' 0, 180, -90 and 90 give down, up, right and left.
void arrowPicture(QPainter& p, QSize s, double angleDegrees) {
    p.fillRect(QRect(QPoint(0, 0), s), SchemaBack);
    // save/restore keeps the translation, rotation and antialiasing from carrying over to anything
    // drawn later with the same painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(s.width() / 2.0, s.height() / 2.0);
    p.rotate(angleDegrees);
    // h is half the height less 2, so on 48 px the arrow reaches 22 px each way from the centre
    // and leaves a 2 px margin of background.
    const double h = s.height() / 2.0 - 2;
    // Pointing down before rotation: a wide head and a short shaft.
    QPolygonF head({QPointF(-h, -h * 0.1), QPointF(h, -h * 0.1), QPointF(0, h)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 140));
    // The shaft runs from -h to 0 and the head from -0.1h to h, so the two overlap by 0.1h and no
    // gap shows where they join.
    p.drawRect(QRectF(-h * 0.32, -h, h * 0.64, h));
    p.drawPolygon(head);
    p.restore();
}

void feedback(QPainter& p, QSize s, bool right) {
    // `right` picks the colour, the glyph and the word together. The word's pixel size follows the
    // height, about 35 px on the 160 px pictures.
    const QColor c = right ? Good : Bad;
    p.fillRect(QRect(QPoint(0, 0), s), mix(c, Qt::white, 0.85));
    panel(p, QRectF(4, 4, s.width() - 8, s.height() - 8), c, 24);
    emoji(p, QPointF(s.width() / 2.0, s.height() * 0.34), s.height() * 0.44, right ? "👍" : "🤔");
    text(p, QRectF(8, s.height() * 0.6, s.width() - 16, s.height() * 0.36),
         right ? "GIUSTO!" : "SBAGLIATO", s.height() * 0.22, Qt::white, true);
}

void stopSign(QPainter& p, QSize s) {
    p.fillRect(QRect(QPoint(0, 0), s), GameBack);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(s.width() / 2.0, s.height() / 2.0);
    auto octagon = [&](double r) {
        QPolygonF poly;
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5° and stepping 45° puts flat edges, not corners, at the top, bottom
            // and sides.
            const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
            poly << c + QPointF(std::cos(a) * r, std::sin(a) * r);
        }
        return poly;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The red octagon is 5 px smaller than the white one, which leaves a white rim; on 96 px the
    // radii are 47 and 42. Both radii come from the width only.
    p.drawPolygon(octagon(s.width() / 2.0 - 1));
    p.setBrush(QColor(210, 30, 40));
    p.drawPolygon(octagon(s.width() / 2.0 - 6));
    p.restore();
    text(p, QRectF(0, 0, s.width(), s.height()), "STOP", s.width() * 0.25, Qt::white, true);
}

void greenLight(QPainter& p, QSize s) {
    p.fillRect(QRect(QPoint(0, 0), s), GameBack);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // On 96 × 96 the body is 48 wide and 90 tall from y = 3. Lamp centres fall at 1/6, 3/6 and 5/6
    // of that height (15, 45 and 75 below its top), with radius about 16.
    const double w = s.width() * 0.5, h = s.height() - 6;
    const QRectF body((s.width() - w) / 2, 3, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 46));
    p.drawRoundedRect(body, w * 0.3, w * 0.3);
    const double r = w * 0.34;
    const QVector<QColor> lamps = {QColor(90, 30, 30), QColor(90, 80, 30), QColor(40, 230, 90)};
    for (int i = 0; i < 3; ++i) {
        const QPointF c(body.center().x(), body.top() + h * (i * 2 + 1) / 6.0);
        // Only the bottom lamp gets the translucent halo. It is drawn first, so the lamp covers
        // its middle and leaves a ring around it.
        if (i == 2) {
            p.setBrush(QColor(120, 255, 150, 90));
            p.drawEllipse(c, r * 1.35, r * 1.35);
        }
        p.setBrush(lamps[i]);
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

Artwork small(const QString& file, QSize size, QSizeF box,
              std::function<void(QPainter&, QSize)> draw) {
    // Every exercise picture gets quality 90 and the group "esercizi"; only the file, pixel size,
    // box and drawing differ.
    Artwork a;
    a.file = file;
    a.size = size;
    a.quality = 90;
    a.draw = std::move(draw);
    a.group = "esercizi";
    a.boxTwips = box;
    return a;
}

} // namespace

QVector<Artwork> exerciseArtworks() {
    const QSize sectorSize(256, 256);
    const QSizeF sectorBox(1380, 1395);
    QVector<Artwork> out;
    struct Sector {
        QString stem, glyphs, name;
        QColor color;
    };
    for (const Sector& sec : {Sector{"aprim", "🌾🚜", "PRIMARIO", Primario},
                              Sector{"asec", "🏭🏗️", "SECONDARIO", Secondario},
                              Sector{"ater", "🛒🏥", "TERZIARIO", Terziario}}) {
        // Each sector yields a plain "_a" file and a lit "_b" file, six files in all.
        for (bool lit : {false, true}) {
            out << small(sec.stem + (lit ? "_b.jpg" : "_a.jpg"), sectorSize, sectorBox,
                         [sec, lit](QPainter& p, QSize s) {
                             sector(p, s, sec.color, sec.glyphs, sec.name, lit);
                         });
        }
    }
    const QSize arrowSize(48, 48);
    const QSizeF arrowBox(150, 150);
    // The angles follow arrowPicture's rotation: 0 down, 180 up, -90 right, 90 left.
    out << small("afrecciagiu.jpg", arrowSize, arrowBox,
                 [](QPainter& p, QSize s) { arrowPicture(p, s, 0); });
    out << small("afrecciasu.jpg", arrowSize, arrowBox,
                 [](QPainter& p, QSize s) { arrowPicture(p, s, 180); });
    out << small("afrecciades.jpg", arrowSize, arrowBox,
                 [](QPainter& p, QSize s) { arrowPicture(p, s, -90); });
    out << small("afrecciasin.jpg", arrowSize, arrowBox,
                 [](QPainter& p, QSize s) { arrowPicture(p, s, 90); });
    // The feedback box sizes itself to the picture: 1920 x 1200 twips fit beside the chooser.
    out << small("giusto.jpg", QSize(256, 160), QSizeF(1920, 1200),
                 [](QPainter& p, QSize s) { feedback(p, s, true); });
    out << small("sbagliato.jpg", QSize(256, 160), QSizeF(1920, 1200),
                 [](QPainter& p, QSize s) { feedback(p, s, false); });
    // stopSign and greenLight already take (QPainter&, QSize), so they go into the std::function
    // directly, without a lambda.
    out << small("stop.jpg", QSize(96, 96), QSizeF(480, 480), stopSign);
    out << small("via.jpg", QSize(96, 96), QSizeF(480, 480), greenLight);
    return out;
}
