// The lesson pictures: each one teaches the idea of its page, with real figures for Italy
// (rounded) where the page is about numbers.
#include "Art.h"
#include "Artwork.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

using namespace art;

namespace {

// Every lesson gets this size through lesson(). The drawing functions' fixed positions rely on it,
// for example the mountain corner at x = 760 and the 720 px span of the hills in agricoltura.
const QSize LessonSize(720, 870);
// The statistics exercise's tables hold old figures, mostly of the 1990s; a picture that shows
// them says so, and the lesson beside it tells how they have changed since.
const QString ExerciseTable =
    QStringLiteral("Dati: tabella dell'esercizio di statistica, anni '90");
// Every picture of who works where names its source in the same words.
const QString WorkersSource =
    QStringLiteral("Fonte: ISTAT, censimenti e indagine sulle forze di lavoro");
// These labels serve both census charts; the same years go in again as numbers so the bars are
// spaced by time.
const QStringList CensusYears = {"1951", "1971", "1981", "2001"};

// A labelled tile: a big glyph over one or two lines of words.
void tile(QPainter& p, const QRectF& r, const QString& glyph, const QString& words,
          const QColor& fill, double glyphSize = 0) {
    // With glyphSize 0 the glyph takes 46% of the tile's shorter side. Its centre sits 10 + 0.6g
    // below the top and the words start 1.2g + 8 below it, so both follow g. With g = 60 the glyph
    // centre is 46 below the top, and agricolturaModerna draws its own pictures at that spot.
    panel(p, r, fill, 16);
    const double g = glyphSize > 0 ? glyphSize : std::min(r.width(), r.height()) * 0.46;
    emoji(p, QPointF(r.center().x(), r.top() + 10 + g * 0.6), g, glyph);
    text(p, QRectF(r.left() + 6, r.top() + g * 1.2 + 8, r.width() - 12, r.height() - g * 1.2 - 12),
         words, Small, Ink, true);
}

void note(QPainter& p, const QRectF& r, const QString& words, const QColor& tint,
          double px = Small) {
    // The panel gets the tint mixed with white at 0.82 as its fill, radius 14, then the plain tint
    // and width 2. The words are inset 14 across and 6 down.
    panel(p, r, mix(tint, Qt::white, 0.82), 14, tint, 2);
    text(p, r.adjusted(14, 6, -14, -6), words, px, Ink, true);
}

void lavoro(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Lavoro, beni e bisogni", QColor(128, 128, 255));
    // The four nodes sit on an ellipse around c, 220 across and 230 down. They form a cycle that
    // arrow i walks from node i to node i + 1 modulo 4: top, right, bottom, left and back to the
    // top.
    const QPointF c(area.center().x(), area.top() + 330);
    const double rx = 220, ry = 230;
    struct Node {
        QPointF at;
        QString glyph;
        QString name;
        QString small;
        QColor color;
    };
    const QVector<Node> nodes = {
        {c + QPointF(0, -ry), "🧒", "BISOGNI", "🍞 🏠 👕 📚", QColor(255, 214, 150)},
        {c + QPointF(rx, 0), "🛒", "BENI E SERVIZI", "", QColor(190, 220, 255)},
        {c + QPointF(0, ry), "🧑‍🏭", "LAVORO", "🧑‍🌾 🧑‍🏭 🧑‍⚕️",
         QColor(200, 235, 190)},
        {c + QPointF(-rx, 0), "💶", "REDDITO", "", QColor(255, 205, 215)},
    };
    // links[i] labels the arrow that leaves nodes[i], so this list must stay in the same order as
    // the nodes.
    const QStringList links = {"si soddisfano con", "si producono con il", "dà un",
                               "serve a soddisfare i"};
    // Each link's words sit in the free corner beside its arrow, outside the ring.
    const QVector<QPointF> corners = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (int i = 0; i < 4; ++i) {
        const QPointF a = nodes[i].at, b = nodes[(i + 1) % 4].at;
        // Each arrow covers only the middle 40% of the line between two node centres, from 30% to
        // 70%.
        const QPointF from = a + (b - a) * 0.3, to = a + (b - a) * 0.7;
        arrow(p, from, to, QColor(150, 130, 170), 7);
        // Each label is centred 222 across and 186 up or down from c, in the corner between the
        // two nodes it links. For link 0 that is up and right, between BISOGNI and BENI E SERVIZI.
        const QPointF at = c + QPointF(corners[i].x() * 222, corners[i].y() * 186);
        text(p, QRectF(at.x() - 105, at.y() - 40, 210, 80), links[i], Small, Ink, true);
    }
    // The nodes are drawn after the arrows, so the boxes cover any arrow end that reaches into
    // them.
    for (const Node& n : nodes) {
        const QRectF r(n.at.x() - 100, n.at.y() - 78, 200, 156);
        panel(p, r, n.color, 22);
        emoji(p, QPointF(r.center().x(), r.top() + 46), 62, n.glyph);
        text(p, QRectF(r.left(), r.top() + 82, r.width(), 32), n.name, Small, Ink, true);
        // The small glyphs spread evenly from 30 px inside the box's left edge to 30 px inside its
        // right. With four glyphs they land 30, 76.7, 123.3 and 170 px from the left. max(1, n −
        // 1) keeps a single glyph from dividing by zero and leaves it at the left position. An
        // empty string yields no glyphs.
        const QStringList small = n.small.split(' ', Qt::SkipEmptyParts);
        for (int k = 0; k < small.size(); ++k)
            emoji(p,
                  QPointF(r.left() + 30 +
                              (r.width() - 60) * k / std::max<qsizetype>(1, small.size() - 1),
                          r.top() + 132),
                  24, small[k]);
    }
    note(p, QRectF(area.left() + 20, area.bottom() - 92, area.width() - 40, 84),
         "Il lavoro produce i beni e i servizi che soddisfano i bisogni di tutti.",
         QColor(128, 128, 255), 23);
}

void settori(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "I tre settori", QColor(128, 128, 255), WorkersSource);
    struct Sector {
        QString name, what, glyphs;
        QColor color;
        double share;
    };
    const QVector<Sector> sectors = {
        {"PRIMARIO", "agricoltura, allevamento, pesca, boschi, miniere e cave", "🌾🚜🐄", Primario, 5},
        {"SECONDARIO", "industria, costruzioni, energia", "🏭🏗️⚡", Secondario, 32},
        {"TERZIARIO", "commercio, trasporti, scuola, sanità, banche", "🛒🚆🏥", Terziario,
         63},
    };
    // The bottom 136 px are kept for the closing sentence, from bottom − 134, and the note, the
    // last 92. Each sector band takes a third of the rest, less a 16 px gap.
    const double h = (area.height() - 136) / 3;
    for (int i = 0; i < 3; ++i) {
        const Sector& sec = sectors[i];
        const QRectF r(area.left(), area.top() + i * h, area.width(), h - 16);
        panel(p, r, mix(sec.color, Qt::white, 0.8), 20, sec.color, 3);
        QFont f("Noto Color Emoji");
        f.setPixelSize(52);
        p.setFont(f);
        // The emoji font is set on the painter directly, so the three glyphs of a sector are laid
        // out as one line in a 250 × 90 box.
        p.drawText(QRectF(r.left() + 10, r.top() + 10, 250, 90), Qt::AlignCenter, sec.glyphs);
        text(p, QRectF(r.left() + 270, r.top() + 14, r.width() - 290, 40), "Settore " + sec.name,
             30, sec.color.darker(150), true, Qt::AlignLeft);
        text(p, QRectF(r.left() + 270, r.top() + 52, r.width() - 290, 60), sec.what, Small, Ink,
             false, Qt::AlignLeft | Qt::AlignTop);
        // Share of the employed, as a bar of 100 places.
        const QRectF track(r.left() + 20, r.bottom() - 64, r.width() - 150, 28);
        panel(p, track, Qt::white, 10, sec.color.lighter(120), 2);
        // The filled width is share / 100 of the track. Because 5 + 32 + 63 = 100, the three bars
        // read as places out of the same 100.
        panel(p, QRectF(track.left(), track.top(), track.width() * sec.share / 100, track.height()),
              sec.color, 10);
        text(p, QRectF(track.right() + 8, track.top() - 8, 120, 50), number(sec.share) + " su 100",
             22, sec.color.darker(150), true);
        text(p, QRectF(track.left(), track.bottom(), track.width(), 28),
             "lavoratori italiani nel 2001", Small, Muted, false, Qt::AlignLeft);
    }
    text(p, QRectF(area.left(), area.bottom() - 134, area.width(), 36),
         "Ogni lavoro appartiene a uno dei tre settori.", 24, Ink, true);
    // The lessons and the sector game keep mining in the primary sector, while the shares come
    // from ISTAT, which counts it in industry; the difference is too small to show on the bars.
    note(p, QRectF(area.left(), area.bottom() - 92, area.width(), 92),
         "Miniere e cave: in questo corso e nel gioco sono nel primario. L'ISTAT le conta "
         "nell'industria, ma sono meno di 1 lavoratore su 100.",
         Primario);
}

void hills(QPainter& p, double baseY, double amp, double waves, double phase, double width,
           double bottom, const QColor& color) {
    // Fills the area under a sine curve. waves is the number of full periods across width, amp how
    // far the curve swings either side of baseY, and phase shifts it. The path starts at (0,
    // bottom), samples every 6 px and closes along the bottom line at (width, bottom). With width
    // 720 the samples fall on 0, 6, … 720, 121 points.
    QPainterPath path(QPointF(0, bottom));
    for (double x = 0; x <= width; x += 6)
        path.lineTo(x, baseY - amp * std::sin(x / width * waves * M_PI * 2 + phase));
    path.lineTo(width, bottom);
    path.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
    p.restore();
}

void pill(QPainter& p, QPointF centre, const QString& words) {
    // The box is a fixed 190 × 42 centred on the point, whatever the word. Its white has alpha
    // 235, so a little of the scene shows through.
    const QRectF r(centre.x() - 95, centre.y() - 21, 190, 42);
    panel(p, r, QColor(255, 255, 255, 235), 21, Ink, 2);
    text(p, r, words, Small, Ink, true);
}

// A fishing boat with its net down in the water, so that fishing reads as work, not a pleasure
// ride. `water` is the sea line; the boat's stern is at x.
void fishingBoat(QPainter& p, double x, double water) {
    // The net and the lines it hangs from are drawn first. The hull painted over them then hides
    // the stretch where the right-hand line passes behind it.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The net first, hanging from the boom into the sea, with fish caught in it.
    const QPointF boomEnd(x - 40, water - 78);
    QPainterPath net(QPointF(x - 70, water + 24));
    net.cubicTo(QPointF(x - 86, water + 70), QPointF(x + 36, water + 96),
                QPointF(x + 30, water + 24));
    net.closeSubpath();
    p.setPen(QPen(QColor(230, 230, 210), 2));
    p.drawLine(boomEnd, QPointF(x - 70, water + 24));
    p.drawLine(boomEnd, QPointF(x + 30, water + 24));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawPath(net);
    p.save();
    // Clipping to the net's own path keeps the mesh inside it. The lines cross at ±45°, with d
    // from -200 to 200 in steps of 12, which covers the whole net. The inner restore lifts the
    // clip before the hull.
    p.setClipPath(net);
    p.setPen(QPen(QColor(235, 235, 215, 200), 1.5));
    for (double d = -200; d < 200; d += 12) {
        p.drawLine(QPointF(x + d, water), QPointF(x + d + 140, water + 140));
        p.drawLine(QPointF(x + d, water + 140), QPointF(x + d + 140, water));
    }
    p.restore();
    // Hull, wheelhouse, mast and boom.
    const QPolygonF hull({QPointF(x, water - 24), QPointF(x + 200, water - 40),
                          QPointF(x + 176, water + 12), QPointF(x + 16, water + 12)});
    p.setPen(QPen(QColor(90, 30, 30), 2));
    p.setBrush(QColor(196, 60, 50));
    p.drawPolygon(hull);
    p.setPen(QPen(Qt::white, 5));
    // The 5 px white line runs along the hull just under the gunwale, 8 to 18 px above the water
    // line.
    p.drawLine(QPointF(x + 8, water - 8), QPointF(x + 188, water - 18));
    p.setPen(QPen(QColor(80, 80, 90), 2));
    p.setBrush(Qt::white);
    const QRectF cabin(x + 108, water - 80, 52, 50);
    p.drawRect(cabin);
    p.setBrush(QColor(120, 190, 240));
    p.drawRect(QRectF(cabin.left() + 10, cabin.top() + 10, 32, 16));
    p.setPen(QPen(QColor(70, 60, 60), 5, Qt::SolidLine, Qt::RoundCap));
    const QPointF mastFoot(x + 70, water - 28), mastTop(x + 70, water - 130);
    p.drawLine(mastFoot, mastTop);
    p.setPen(QPen(QColor(70, 60, 60), 4, Qt::SolidLine, Qt::RoundCap));
    // The boom starts 110 above the water on the mast and ends at boomEnd, the same point the net
    // lines hang from.
    p.drawLine(QPointF(x + 70, water - 110), boomEnd);
    p.restore();
    // The fish are drawn after the outer restore, inside the net's area below the water line.
    emoji(p, QPointF(x - 30, water + 52), 28, "🐟");
    emoji(p, QPointF(x + 4, water + 66), 24, "🐟");
}

void agricoltura(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Il settore primario", QColor(76, 140, 72));
    // The clip keeps the sky, hills, stripes and sea, which are filled across the full picture
    // width, inside area. It is lifted before the emoji, boat and pills, so those are not cut at
    // its edge. The layers are painted back to front.
    p.save();
    p.setClipRect(area);
    QLinearGradient sky(0, area.top(), 0, area.top() + 300);
    sky.setColorAt(0, QColor(150, 205, 250));
    sky.setColorAt(1, QColor(225, 242, 255));
    p.fillRect(area, sky);
    const double w = s.width();
    // Mountain with a mine, wooded hills, fields, and the sea.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 140, 150));
    // The mountain spans x 380 to 760 with its peak at (560, top + 40); the corner past the 720 px
    // width is clipped away. The snow cap shares the peak and has a notch at 80.
    p.drawPolygon(QPolygonF({QPointF(380, area.top() + 250), QPointF(560, area.top() + 40),
                             QPointF(760, area.top() + 250)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(520, area.top() + 88), QPointF(560, area.top() + 40),
                             QPointF(602, area.top() + 90), QPointF(560, area.top() + 80)}));
    // The far hills sit at top + 250 with a 40 px swing and 1.5 waves. The near ones sit at top +
    // 380 with 18 px and 2.2 waves, and cover the lower part of the far ones.
    hills(p, area.top() + 250, 40, 1.5, 0.3, w, area.bottom(), QColor(96, 160, 90));
    hills(p, area.top() + 380, 18, 2.2, 1.2, w, area.bottom(), QColor(140, 190, 90));
    // Fields in stripes.
    const double fy = area.top() + 410;
    const QVector<QColor> crops = {QColor(230, 200, 90), QColor(150, 200, 80), QColor(200, 170, 90),
                                   QColor(120, 180, 80)};
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(0, fy + i * 40, w, 40), crops[i]);
    p.fillRect(QRectF(0, area.bottom() - 170, w, 170), QColor(70, 150, 215));
    hills(p, area.bottom() - 170, 6, 6, 0, w, area.bottom() - 150, QColor(110, 180, 230));
    p.restore();

    emoji(p, QPointF(470, area.top() + 190), 56, "⛏️");
    emoji(p, QPointF(90, area.top() + 230), 60, "🌲");
    emoji(p, QPointF(160, area.top() + 250), 48, "🌲");
    // The tractor, cow and sheep are placed relative to fy, so they move with the stripes if these
    // are shifted.
    emoji(p, QPointF(250, fy + 70), 86, "🚜");
    emoji(p, QPointF(560, fy - 20), 70, "🐄");
    emoji(p, QPointF(640, fy - 12), 50, "🐑");
    // The boat's water line is 104 above the area's bottom, inside the sea band that starts 170
    // above it.
    fishingBoat(p, 390, area.bottom() - 104);
    emoji(p, QPointF(640, area.bottom() - 36), 40, "🐟");

    // The labels come last so they lie over every picture they name.
    pill(p, QPointF(560, area.top() + 270), "miniere");
    pill(p, QPointF(130, area.top() + 300), "boschi");
    pill(p, QPointF(250, fy + 140), "agricoltura");
    pill(p, QPointF(590, fy + 60), "allevamento");
    pill(p, QPointF(150, area.bottom() - 60), "pesca");
}

void industria(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Il settore secondario: l'industria", Secondario);
    const QColor light = mix(Secondario, Qt::white, 0.8);
    // Three bands are stacked from the area's top: raw materials (170), industry (190, inset 80
    // each side) and products (170). Each gap is 66 px, and its arrow fills 6 to 60 of it. The
    // note takes whatever height is left below the products.
    QRectF top(area.left(), area.top(), area.width(), 170);
    panel(p, top, light, 20);
    text(p, QRectF(top.left(), top.top() + 8, top.width(), 34), "MATERIE PRIME", 26, Ink, true);
    // raw and made pair by index (wood to furniture, ore to machines, and so on). Each list is
    // also read with its names list by the same index, so all four lists must be the same length.
    const QStringList raw = {"🪵", "⛏️", "🌾", "🛢️", "🐑"};
    const QStringList rawNames = {"legno", "minerali", "grano", "petrolio", "lana"};
    for (int i = 0; i < raw.size(); ++i) {
        // (i + 0.5) / n centres each glyph in one of n equal columns; for 5 items that is 10%,
        // 30%, 50%, 70% and 90% of the width.
        const double x = top.left() + top.width() * (i + 0.5) / raw.size();
        emoji(p, QPointF(x, top.top() + 86), 56, raw[i]);
        text(p, QRectF(x - 66, top.top() + 120, 132, 32), rawNames[i], Small, Ink);
    }
    arrow(p, QPointF(area.center().x(), top.bottom() + 6),
          QPointF(area.center().x(), top.bottom() + 60), Secondario.darker(120), 10);
    const QRectF mid(area.left() + 80, top.bottom() + 66, area.width() - 160, 190);
    panel(p, mid, Secondario, 24);
    emoji(p, QPointF(mid.left() + 100, mid.center().y()), 120, "🏭");
    text(p, QRectF(mid.left() + 190, mid.top() + 20, mid.width() - 210, mid.height() - 40),
         "L'industria TRASFORMA le materie prime in prodotti", 27, Qt::white, true);
    arrow(p, QPointF(area.center().x(), mid.bottom() + 6),
          QPointF(area.center().x(), mid.bottom() + 60), Secondario.darker(120), 10);
    QRectF bottom(area.left(), mid.bottom() + 66, area.width(), 170);
    panel(p, bottom, light, 20);
    text(p, QRectF(bottom.left(), bottom.top() + 8, bottom.width(), 34), "PRODOTTI", 26, Ink, true);
    const QStringList made = {"🪑", "🔩", "🍝", "⛽", "🧥"};
    const QStringList madeNames = {"mobili", "macchine", "pasta", "benzina", "vestiti"};
    for (int i = 0; i < made.size(); ++i) {
        const double x = bottom.left() + bottom.width() * (i + 0.5) / made.size();
        emoji(p, QPointF(x, bottom.top() + 86), 56, made[i]);
        text(p, QRectF(x - 66, bottom.top() + 120, 132, 32), madeNames[i], Small, Ink);
    }
    note(p,
         QRectF(area.left(), bottom.bottom() + 14, area.width(),
                area.bottom() - bottom.bottom() - 14),
         "Fanno parte del secondario anche le costruzioni 🏗️ e la produzione di energia ⚡",
         Secondario);
}

void servizi(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Il settore terziario: i servizi", Terziario);
    const QVector<QPair<QString, QString>> items = {
        {"🛒", "commercio"},
        {"🚆", "trasporti"},
        {"🏦", "banche"},
        {"🏫", "scuola"},
        {"🏥", "sanità"},
        {"🏨", "turismo"},
        {"📱", "comunicazioni"},
        {"🏛️", "pubblica amministrazione"},
        {"🎭", "cultura e spettacolo"},
    };
    const double gap = 14;
    // Nine tiles form a 3 × 3 grid: column i % 3, row i / 3, with a 14 px gap. The note starts 6
    // px below the third row, at 3 × 186 + 6 = 564 below the top, and takes the rest.
    const double tw = (area.width() - 2 * gap) / 3, th = 172;
    for (int i = 0; i < items.size(); ++i) {
        const QRectF r(area.left() + (i % 3) * (tw + gap), area.top() + (i / 3) * (th + gap), tw,
                       th);
        tile(p, r, items[i].first, items[i].second, mix(Terziario, Qt::white, 0.8), 76);
    }
    note(p,
         QRectF(area.left(), area.top() + 3 * (th + gap) + 6, area.width(),
                area.bottom() - area.top() - 3 * (th + gap) - 6),
         "I servizi non sono oggetti: sono attività utili alle persone e alle imprese.", Terziario,
         23);
}

void settoriStoria(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Come è cambiato il lavoro in Italia",
                                   QColor(128, 128, 255), WorkersSource);
    text(p, QRectF(area.left(), area.top(), area.width(), 56),
         "Occupati per settore, su 100 lavoratori", 26, Ink, true);
    // The census years the lesson's table gives, placed by time: 20, 10 and 20 years apart.
    barChart(p, QRectF(area.left(), area.top() + 60, area.width(), 480), CensusYears,
             {{"primario", Primario, {42, 17, 11, 5}},
              {"secondario", Secondario, {32, 44, 40, 32}},
              {"terziario", Terziario, {26, 39, 49, 63}}},
             70, 10, "", 0, {1951, 1971, 1981, 2001});
    // The note starts at top + 560, 20 px below the chart that ends at top + 540.
    const double y = area.top() + 560;
    note(p, QRectF(area.left(), y, area.width(), area.bottom() - y),
         "Nel 1951 più di 4 occupati su 10 lavoravano nei campi 🌾.\nNel 2001 più di 6 su 10 "
         "lavoravano nei servizi 🏥",
         QColor(128, 128, 255));
}

void produttivita(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "La produttività del lavoro", QColor(128, 128, 255),
                                   "Esempi della lezione");
    const QRectF formula(area.left(), area.top(), area.width(), 110);
    panel(p, formula, QColor(255, 236, 200), 18, QColor(220, 160, 80), 3);
    text(p, formula.adjusted(12, 8, -12, -8), "PRODUTTIVITÀ = quantità prodotta ÷ tempo di lavoro",
         27, Ink, true);
    // The lesson's first example: two workers, one day each, 10 chairs against 20.
    const double y0 = formula.bottom() + 14;
    const QRectF chairs(area.left(), y0, area.width(), 190);
    panel(p, chairs, QColor(245, 238, 225), 16);
    // Row 0 shows 10 chairs and row 1 shows 20, 88 px apart. Chairs wrap every 10: k % 10 steps
    // across by 42, k / 10 steps down by 34. The 20 therefore fill two lines as wide as the single
    // line of 10, showing twice the output in the same day.
    for (int row = 0; row < 2; ++row) {
        const int n = row == 0 ? 10 : 20;
        const double y = chairs.top() + 12 + row * 88;
        emoji(p, QPointF(chairs.left() + 36, y + 34), 46, row == 0 ? "🧑‍🔧" : "👷");
        text(p, QRectF(chairs.left() + 66, y, 150, 70), QString("%1 sedie al giorno").arg(n), Small,
             Ink, true, Qt::AlignLeft | Qt::AlignVCenter);
        for (int k = 0; k < n; ++k)
            emoji(p, QPointF(chairs.left() + 236 + (k % 10) * 42, y + 20 + (k / 10) * 34), 28,
                  "🪑");
    }
    // The second: harvesting a large field of wheat, then and now.
    const double y1 = chairs.bottom() + 16;
    text(p, QRectF(area.left(), y1, area.width(), 34), "Mietere un grande campo di grano", 26, Ink,
         true);
    // The height under the harvest title, less 150 for the title's 44 and the 100 px note, is
    // split evenly between the "then" and "now" panels.
    const double h = (area.bottom() - y1 - 150) / 2;
    const QRectF then(area.left(), y1 + 44, area.width(), h - 8);
    const QRectF now(area.left(), then.bottom() + 12, area.width(), h - 8);
    panel(p, then, QColor(250, 230, 215), 16);
    panel(p, now, QColor(220, 240, 215), 16);
    text(p, QRectF(then.left() + 14, then.top() + 6, 220, then.height() - 12),
         "Una volta: 10 persone per 6 giorni", Small, Ink, true, Qt::AlignLeft | Qt::AlignVCenter);
    // The ten farmers stand in two lines of five, 80 px apart, against a single tractor in the
    // panel below.
    for (int k = 0; k < 10; ++k)
        emoji(p, QPointF(then.left() + 270 + (k % 5) * 80, then.top() + 30 + (k / 5) * 44), 34,
              "🧑‍🌾");
    text(p, QRectF(now.left() + 14, now.top() + 6, 220, now.height() - 12),
         "Oggi: 1 persona per 1 giorno", Small, Ink, true, Qt::AlignLeft | Qt::AlignVCenter);
    emoji(p, QPointF(now.left() + 330, now.center().y()), 76, "🚜");
    emoji(p, QPointF(now.left() + 420, now.center().y()), 50, "🌾");
    note(p, QRectF(area.left(), area.bottom() - 100, area.width(), 100),
         "Con le macchine la stessa persona produce molto di più nello stesso tempo.",
         QColor(128, 128, 255));
}

void pil(QPainter& p, QSize s) {
    const QRectF area =
        lessonPage(p, s, "Il PIL per abitante", QColor(128, 128, 255), ExerciseTable);
    const QRectF formula(area.left(), area.top(), area.width(), 140);
    panel(p, formula, QColor(255, 236, 200), 18, QColor(220, 160, 80), 3);
    text(p, formula.adjusted(14, 8, -14, -8),
         "PIL per abitante = valore dei beni e servizi prodotti in un anno ÷ numero degli "
         "abitanti",
         24, Ink, true);
    text(p, QRectF(area.left(), formula.bottom() + 12, area.width(), 60),
         "PIL per abitante, in dollari, metà anni '90", 24, Ink, true);
    const QColor rich(60, 150, 90), mid(230, 160, 50), poor(210, 80, 70);
    // The scale runs from 0 to 28000, just above the largest value, 27358. The rich, mid and poor
    // colours group the countries into three tiers chosen in this list.
    hbars(p,
          QRectF(area.left(), formula.bottom() + 80, area.width(),
                 area.bottom() - formula.bottom() - 80),
          {{"USA", 27358, rich, "🇺🇸"},
           {"Giappone", 22919, rich, "🇯🇵"},
           {"Italia", 19991, rich, "🇮🇹"},
           {"Brasile", 5400, mid, "🇧🇷"},
           {"Russia", 4480, mid, "🇷🇺"},
           {"India", 1400, poor, "🇮🇳"},
           {"Afghanistan", 800, poor, "🇦🇫"}},
          0, 28000, " $");
}

void benessere(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Non solo PIL: gli indicatori del benessere",
                                   QColor(128, 128, 255), ExerciseTable);
    struct Block {
        QString glyph, title;
        double max;
        QStringList countries, flags;
        QVector<double> values;
    };
    const QVector<Block> blocks = {
        {"🎂",
         "Speranza di vita alla nascita (anni)",
         90,
         {"Italia", "Brasile", "Nigeria"},
         {"🇮🇹", "🇧🇷", "🇳🇬"},
         {78, 66, 50}},
        {"👶",
         "Mortalità infantile (morti su 1000 nati)",
         100,
         {"Italia", "Brasile", "Nigeria"},
         {"🇮🇹", "🇧🇷", "🇳🇬"},
         {7, 58, 84}},
        {"📰",
         "Quotidiani ogni 1000 abitanti",
         600,
         {"Giappone", "Italia", "India"},
         {"🇯🇵", "🇮🇹", "🇮🇳"},
         {566, 105, 28}},
    };
    // Green marks the better value of each block: mortality is better when lower.
    const QVector<QColor> colors = {QColor(60, 150, 90), QColor(230, 160, 50), QColor(210, 80, 70)};
    // Each block takes a third of the area, less a 14 px gap. Its title takes the top 74 px and
    // the bars fill the rest. Each block's max is set just above its largest value, for example
    // 100 for a mortality of 84.
    const double h = area.height() / 3;
    for (int b = 0; b < 3; ++b) {
        const QRectF r(area.left(), area.top() + b * h, area.width(), h - 14);
        panel(p, r, QColor(240, 236, 250), 18);
        emoji(p, QPointF(r.left() + 44, r.top() + 40), 50, blocks[b].glyph);
        text(p, QRectF(r.left() + 84, r.top() + 8, r.width() - 96, 62), blocks[b].title, 24, Ink,
             true, Qt::AlignLeft | Qt::AlignVCenter);
        QVector<Row> rows;
        // c runs to 2 over countries, values, flags and colours alike, so every block must hold
        // exactly three entries in each list. Because the colours go by position, the better value
        // must come first: the mortality block lists Italy's 7 before 58 and 84.
        for (int c = 0; c < 3; ++c)
            rows.append(
                {blocks[b].countries[c], blocks[b].values[c], colors[c], blocks[b].flags[c]});
        hbars(p, QRectF(r.left() + 10, r.top() + 74, r.width() - 20, r.height() - 84), rows, 0,
              blocks[b].max, "");
    }
}

void agricolturaIntro(QPainter& p, QSize s) {
    const QRectF area =
        lessonPage(p, s, "L'agricoltura in Italia", QColor(76, 140, 72), WorkersSource);
    const QVector<QPair<QString, QString>> items = {
        {"🌾", "cereali"}, {"🍇", "uva e vino"}, {"🫒", "olive e olio"},
        {"🍎", "frutta"},  {"🍅", "ortaggi"},    {"🐄", "latte e carne"}};
    // Six tiles form two rows of three. The heading below starts 10 px under the second row, at 2
    // × 152 + 10. The chart ends 106 px above the bottom, leaving room for the 96 px note.
    const double gap = 12, tw = (area.width() - 2 * gap) / 3, th = 140;
    for (int i = 0; i < items.size(); ++i)
        tile(p,
             QRectF(area.left() + (i % 3) * (tw + gap), area.top() + (i / 3) * (th + gap), tw, th),
             items[i].first, items[i].second, mix(Primario, Qt::white, 0.8), 64);
    const double y = area.top() + 2 * (th + gap) + 10;
    text(p, QRectF(area.left(), y, area.width(), 34), "Occupati in agricoltura, su 100 lavoratori",
         24, Ink, true);
    barChart(p, QRectF(area.left(), y + 44, area.width(), area.bottom() - y - 150), CensusYears,
             {{"occupati", Primario, {42, 17, 11, 5}}}, 50, 10, "", 0, {1951, 1971, 1981, 2001});
    note(p, QRectF(area.left(), area.bottom() - 96, area.width(), 96),
         "Sempre meno agricoltori 🧑‍🌾, ma con le macchine producono più di prima.",
         Primario);
}

// A field seen from above: a rectangle of one colour with rows drawn across it.
void field(QPainter& p, const QRectF& r, const QColor& fill, const QColor& rows, double gap) {
    // The lines are horizontal, every gap pixels from gap / 2 below the top, and kept 3 px in from
    // each side. A gap of 10 on a 100 px field gives lines at 5, 15, … 95.
    p.fillRect(r, fill);
    p.save();
    p.setPen(QPen(rows, 2));
    for (double y = r.top() + gap / 2; y < r.bottom(); y += gap)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    p.restore();
}

// A farmhouse seen from the side: walls and a red roof.
void house(QPainter& p, QPointF base, double w) {
    // base is the bottom centre of the walls, which are w wide and 0.6w tall. The roof starts at
    // 0.58w, just over the wall top, rises to a peak 0.98w above base, and overhangs 0.12w on each
    // side.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(110, 80, 60), 1.5));
    p.setBrush(QColor(238, 214, 170));
    p.drawRect(QRectF(base.x() - w / 2, base.y() - w * 0.6, w, w * 0.6));
    p.setBrush(QColor(190, 70, 50));
    p.drawPolygon(QPolygonF({QPointF(base.x() - w * 0.62, base.y() - w * 0.58),
                             QPointF(base.x(), base.y() - w * 0.98),
                             QPointF(base.x() + w * 0.62, base.y() - w * 0.58)}));
    p.restore();
}

void paesaggi(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Due paesaggi agrari", QColor(76, 140, 72),
                                   "Disegno: i segni tipici di ogni paesaggio");
    // The two landscapes each take half the area, less a 20 px gap between them.
    const double h = (area.height() - 20) / 2;
    // Sharecropping: a mosaic of small plots, one farmhouse on each, mixed crops and tree rows.
    const QRectF top(area.left(), area.top(), area.width(), h);
    panel(p, top, mix(Primario, Qt::white, 0.85), 18, Primario, 3);
    text(p, QRectF(top.left(), top.top() + 6, top.width(), 34), "LA MEZZADRIA", 26,
         Primario.darker(160), true);
    // The land leaves 150 px of its panel for the title above (46) and the caption below it.
    const QRectF land(top.left() + 16, top.top() + 46, top.width() - 32, h - 150);
    const QVector<QColor> crops = {QColor(226, 200, 90),  QColor(140, 190, 90),
                                   QColor(170, 130, 170), QColor(120, 170, 110),
                                   QColor(200, 170, 100), QColor(160, 200, 120)};
    const int cols = 4, rows = 2;
    const double cw = land.width() / cols, ch = land.height() / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QRectF plot(land.left() + c * cw + 3, land.top() + r * ch + 3, cw - 6, ch - 6);
            // k = (plot index × 5) mod 6, and 5 and 6 share no factor, so neighbouring plots get
            // different crops. Plots 0 to 7 get 0, 5, 4, 3, 2, 1, 0, 5. The right-hand part takes
            // the next colour, so the two parts of a plot never match.
            const int k = (r * cols + c) * 5 % crops.size();
            // Each podere holds several crops side by side.
            field(p, QRectF(plot.left(), plot.top(), plot.width() * 0.55, plot.height()), crops[k],
                  crops[k].darker(125), 10);
            field(p,
                  QRectF(plot.left() + plot.width() * 0.55, plot.top(), plot.width() * 0.45,
                         plot.height()),
                  crops[(k + 1) % crops.size()], crops[(k + 1) % crops.size()].darker(125), 14);
            // A row of trees along the edge of every plot.
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(50, 110, 50));
            // The trees are circles of radius 6 every 16 px, centred 6 above the plot's bottom so
            // they sit along its lower edge.
            for (double x = plot.left() + 8; x < plot.right() - 4; x += 16)
                p.drawEllipse(QPointF(x, plot.bottom() - 6), 6, 6);
            p.restore();
            // (r + c) % 2 puts the house at 30% or 70% of the plot's width in a checkerboard, so
            // houses in neighbouring plots do not line up.
            house(p,
                  QPointF(plot.left() + plot.width() * (0.3 + 0.4 * ((r + c) % 2)),
                          plot.top() + plot.height() * 0.62),
                  34);
        }
    text(p, QRectF(top.left() + 12, land.bottom() + 8, top.width() - 24, 96),
         "Case coloniche sparse, una per podere. Colture miste, siepi e filari di alberi.", Small,
         Ink, true);

    // Market farming: one crop as far as the eye can see, a large shed, a tractor.
    const QRectF bottom(area.left(), top.bottom() + 20, area.width(), h);
    panel(p, bottom, mix(QColor(210, 170, 60), Qt::white, 0.85), 18, QColor(190, 150, 40), 3);
    text(p, QRectF(bottom.left(), bottom.top() + 6, bottom.width(), 34), "L'AGRICOLTURA DI MERCATO",
         26, QColor(140, 100, 20), true);
    const QRectF big(bottom.left() + 16, bottom.top() + 46, bottom.width() - 32, h - 150);
    // One field spans the whole land with rows 9 apart. The shed sits 20 px in from its top-right
    // corner, and its roof overhangs 8 px each side.
    field(p, big, QColor(226, 196, 80), QColor(190, 160, 60), 9);
    const QRectF shed(big.right() - 150, big.top() + 14, 130, 62);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 100), 2));
    p.setBrush(QColor(190, 195, 205));
    p.drawRect(shed);
    p.setBrush(QColor(150, 155, 170));
    p.drawPolygon(QPolygonF({QPointF(shed.left() - 8, shed.top()),
                             QPointF(shed.center().x(), shed.top() - 22),
                             QPointF(shed.right() + 8, shed.top())}));
    p.restore();
    emoji(p, QPointF(big.left() + 150, big.center().y() + 20), 70, "🚜");
    text(p, QRectF(bottom.left() + 12, big.bottom() + 8, bottom.width() - 24, 96),
         "Monocoltura: un solo prodotto su campi enormi. Poche case, grandi capannoni.", Small, Ink,
         true);
}

void proprieta(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Le aziende agricole", QColor(76, 140, 72),
                                   "Fonte: ISTAT, censimento dell'agricoltura 2000 (arrotondato)");
    text(p, QRectF(area.left(), area.top(), area.width(), 60),
         "Aziende e terra coltivata per ampiezza dell'azienda, su 100", 24, Ink, true);
    // Both series add up to 100 (57 + 20 + 17 + 4 + 2 and 8 + 12 + 27 + 18 + 35). The note's "more
    // than half" is the last two land values, 18 + 35 = 53.
    barChart(p, QRectF(area.left(), area.top() + 66, area.width(), 440),
             {"< 2 ha", "2-5 ha", "5-20 ha", "20-50 ha", "> 50 ha"},
             {{"aziende", QColor(220, 150, 60), {57, 20, 17, 4, 2}},
              {"terra coltivata", Primario, {8, 12, 27, 18, 35}}},
             60, 10, "");
    const double y = area.top() + 526;
    note(p, QRectF(area.left(), y, area.width(), 110),
         "Molte aziende sono piccolissime, ma più di metà della terra è nelle aziende grandi.",
         Primario);
    const QRectF fam(area.left(), y + 124, area.width(), area.bottom() - y - 124);
    panel(p, fam, QColor(245, 238, 225), 16);
    emoji(p, QPointF(fam.left() + 60, fam.center().y()), 60, "🧑‍🌾");
    text(p, fam.adjusted(120, 6, -10, -6),
         "Quasi tutte sono aziende di famiglia. 1 ettaro (ha) = 10.000 m²", Small, Ink, false,
         Qt::AlignLeft | Qt::AlignVCenter);
}

void industriaOccupati(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Più prodotti, meno operai", Secondario,
                                   "Fonte: ISTAT, indici (valori arrotondati)");
    text(p, QRectF(area.left(), area.top(), area.width(), 56),
         "Industria italiana, indici con 1970 = 100", 26, Ink, true);
    // The text below reads these series: products go from 100 to 190, almost double, and workers
    // from 100 to 80, a fifth fewer.
    lineChart(p, QRectF(area.left(), area.top() + 60, area.width(), 470),
              {"1970", "1980", "1990", "2000"},
              {{"prodotti", Secondario, {100, 150, 170, 190}},
               {"occupati", QColor(120, 100, 160), {100, 97, 88, 80}}},
              200, 50, "");
    const double y = area.top() + 546;
    panel(p, QRectF(area.left(), y, area.width(), area.bottom() - y), QColor(255, 238, 220), 16);
    emoji(p, QPointF(area.left() + 70, y + (area.bottom() - y) / 2), 84, "🤖");
    text(p, QRectF(area.left() + 130, y + 8, area.width() - 140, area.bottom() - y - 16),
         "Dal 1970 al 2000: quasi il doppio dei prodotti, con un quinto di occupati in meno.",
         Small, Ink, true, Qt::AlignLeft | Qt::AlignVCenter);
}

// Italy's coastline and Alpine border as (latitude, longitude) points of known places, clockwise
// from Ventimiglia; Sicily and Sardinia as their own rings.
const QVector<QVector<QPointF>>& italyOutline() {
    // The rings are built once, on the first call, and returned by reference. Each point holds
    // latitude in x and longitude in y, so callers pass x() as the latitude. The rings do not
    // repeat their first point, since drawPolygon closes them.
    static const QVector<QVector<QPointF>> shapes = {
        {{43.79, 7.53},  {44.12, 7.67},  {44.36, 6.95},  {44.93, 6.72},  {45.25, 6.95},
         {45.45, 7.05},  {45.83, 6.86},  {45.92, 7.05},  {45.98, 7.66},  {46.25, 8.03},
         {46.46, 8.44},  {46.10, 8.72},  {45.83, 9.03},  {46.25, 9.25},  {46.50, 9.33},
         {46.35, 9.70},  {46.55, 10.15}, {46.53, 10.45}, {46.83, 10.51}, {47.00, 11.50},
         {47.09, 12.18}, {46.65, 12.70}, {46.50, 13.58}, {46.20, 13.65}, {45.94, 13.62},
         {45.65, 13.78}, {45.80, 13.53}, {45.66, 13.12}, {45.43, 12.37}, {45.22, 12.28},
         {44.95, 12.53}, {44.69, 12.18}, {44.42, 12.29}, {44.07, 12.57}, {43.91, 12.91},
         {43.62, 13.51}, {43.30, 13.73}, {42.88, 13.90}, {42.46, 14.21}, {42.11, 14.71},
         {42.00, 14.99}, {41.88, 15.35}, {41.93, 15.88}, {41.88, 16.18}, {41.63, 15.92},
         {41.37, 16.15}, {41.12, 16.87}, {40.95, 17.30}, {40.64, 17.94}, {40.38, 18.31},
         {40.15, 18.49}, {39.80, 18.37}, {40.06, 17.98}, {40.26, 17.89}, {40.47, 17.24},
         {40.36, 16.82}, {39.75, 16.50}, {39.62, 16.76}, {39.37, 17.13}, {39.08, 17.13},
         {38.90, 17.09}, {38.82, 16.63}, {38.69, 16.55}, {38.24, 16.26}, {37.92, 16.06},
         {37.92, 15.75}, {38.11, 15.65}, {38.25, 15.72}, {38.36, 15.85}, {38.62, 15.83},
         {38.68, 15.90}, {38.73, 16.16}, {39.13, 16.07}, {39.36, 16.03}, {39.87, 15.78},
         {39.99, 15.71}, {40.03, 15.28}, {40.35, 14.99}, {40.68, 14.77}, {40.57, 14.33},
         {40.83, 14.25}, {41.02, 13.93}, {41.21, 13.57}, {41.28, 13.25}, {41.22, 13.05},
         {41.45, 12.62}, {41.73, 12.28}, {42.09, 11.80}, {42.40, 11.15}, {42.80, 10.73},
         {42.93, 10.50}, {43.55, 10.31}, {43.87, 10.24}, {44.10, 9.82},  {44.27, 9.39},
         {44.30, 9.21},  {44.41, 8.93},  {44.30, 8.45},  {44.00, 8.17},  {43.82, 7.78}},
        {{38.27, 15.65}, {38.25, 15.45}, {38.26, 15.24}, {38.14, 14.96}, {38.16, 14.74},
         {38.04, 14.02}, {37.98, 13.70}, {38.12, 13.36}, {38.21, 13.31}, {38.03, 12.88},
         {38.18, 12.73}, {38.02, 12.51}, {37.80, 12.43}, {37.65, 12.59}, {37.50, 13.08},
         {37.29, 13.53}, {37.10, 13.94}, {37.06, 14.25}, {36.89, 14.43}, {36.72, 14.85},
         {36.69, 15.14}, {37.06, 15.29}, {37.22, 15.22}, {37.50, 15.09}, {37.61, 15.17},
         {37.85, 15.29}, {38.19, 15.56}},
        {{41.24, 9.16}, {41.24, 9.24}, {41.18, 9.38}, {41.16, 9.46}, {41.12, 9.53}, {41.05, 9.56},
         {41.00, 9.63}, {40.92, 9.57}, {40.92, 9.51}, {40.85, 9.66}, {40.82, 9.72}, {40.68, 9.73},
         {40.53, 9.83}, {40.38, 9.72}, {40.28, 9.64}, {40.10, 9.72}, {39.93, 9.70}, {39.75, 9.66},
         {39.55, 9.64}, {39.30, 9.62}, {39.15, 9.58}, {39.10, 9.52}, {39.18, 9.40}, {39.20, 9.17},
         {39.21, 9.08}, {39.10, 9.01}, {38.97, 8.99}, {38.86, 8.85}, {38.89, 8.66}, {38.95, 8.58},
         {39.00, 8.45}, {39.12, 8.40}, {39.22, 8.38}, {39.38, 8.42}, {39.50, 8.43}, {39.70, 8.46},
         {39.78, 8.46}, {39.88, 8.58}, {39.86, 8.44}, {40.04, 8.40}, {40.16, 8.47}, {40.30, 8.48},
         {40.48, 8.38}, {40.56, 8.30}, {40.58, 8.16}, {40.72, 8.17}, {40.85, 8.20}, {40.96, 8.21},
         {40.84, 8.40}, {40.87, 8.58}, {40.92, 8.71}, {40.97, 8.82}, {41.02, 8.90}, {41.08, 9.00},
         {41.14, 9.08}},
    };
    return shapes;
}

// An equirectangular projection squeezed by the cosine of Italy's middle latitude, with room
// around the land so that no city sits on the frame.
struct ItalyMap {
    // box is the only member a caller sets; k keeps cos 42° ≈ 0.743, so a degree of longitude is
    // drawn 0.743 times as wide as a degree of latitude.
    QRectF box;
    static constexpr double LonMin = 5.6, LonMax = 19.0, LatMin = 36.3, LatMax = 47.4;
    double k = std::cos(42.0 * M_PI / 180.0);
    double scale() const {
        // The smaller factor fits both spans. For the 470 × 500 box, width gives 470 / (13.4 ×
        // 0.743) ≈ 47.2 and height gives 500 / 11.1 ≈ 45.0 px per degree. Height therefore sets
        // the scale, and the map is about 449 px wide, anchored at the box's top-left corner.
        return std::min(box.width() / ((LonMax - LonMin) * k), box.height() / (LatMax - LatMin));
    }
    QPointF at(double lat, double lon) const {
        // Latitude is subtracted from LatMax, so y grows southwards. Milan (45.46, 9.19) lands
        // about 120 px right and 87 px down from the box's corner.
        return {box.left() + (lon - LonMin) * k * scale(), box.top() + (LatMax - lat) * scale()};
    }
};

void industriaItalia(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "L'industria in Italia", Secondario, WorkersSource);
    const ItalyMap map{QRectF(area.left(), area.top(), 470, 500)};
    panel(p, map.box, QColor(214, 232, 246), 16);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 140, 160), 2));
    p.setBrush(QColor(236, 230, 214));
    for (const QVector<QPointF>& shape : italyOutline()) {
        QPolygonF poly;
        for (const QPointF& ll : shape)
            poly << map.at(ll.x(), ll.y());
        p.drawPolygon(poly);
    }
    // The industrial triangle of the first large factories.
    const QPointF mi = map.at(45.46, 9.19), to = map.at(45.07, 7.69), ge = map.at(44.41, 8.93);
    p.setPen(QPen(Secondario.darker(130), 3));
    p.setBrush(QColor(232, 128, 40, 120));
    p.drawPolygon(QPolygonF({mi, to, ge}));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    const QPointF roma = map.at(41.90, 12.50), napoli = map.at(40.85, 14.27);
    // The city dots go after the triangle so its outline does not cover them.
    for (const QPointF& c : {mi, to, ge, roma, napoli})
        p.drawEllipse(c, 5, 5);
    p.restore();
    // Each label is offset to its own side of its dot (right, left, below, or right-aligned to the
    // left) so the names near each other on the map do not overlap.
    text(p, QRectF(mi.x() + 8, mi.y() - 30, 100, 28), "Milano", Small, Ink, true, Qt::AlignLeft);
    text(p, QRectF(to.x() - 70, to.y() - 36, 100, 28), "Torino", Small, Ink, true);
    text(p, QRectF(ge.x() + 6, ge.y() + 2, 100, 28), "Genova", Small, Ink, true, Qt::AlignLeft);
    text(p, QRectF(roma.x() - 86, roma.y() - 4, 80, 28), "Roma", Small, Ink, true, Qt::AlignRight);
    text(p, QRectF(napoli.x() - 104, napoli.y() + 2, 100, 28), "Napoli", Small, Ink, true,
         Qt::AlignRight);
    // Districts of small firms in the North-East and the Centre, and Taranto's steelworks.
    emoji(p, map.at(45.6, 11.9), 36, "🏭");
    emoji(p, map.at(43.4, 13.1), 32, "🏭");
    emoji(p, map.at(40.6, 17.0), 30, "🏭");

    const double lx = area.left() + 440;
    note(p, QRectF(lx, area.top(), area.right() - lx, 130),
         "Triangolo industriale: qui sono nate le grandi fabbriche", Secondario);
    note(p, QRectF(lx, area.top() + 140, area.right() - lx, 130),
         "Nord-Est e Centro: tante piccole e medie imprese", QColor(120, 100, 160));
    const double y = area.top() + 510;
    text(p, QRectF(area.left(), y, area.width(), 32),
         "Occupati nell'industria, su 100 lavoratori (2001)", 24, Ink, true);
    // The scale is passed as 0 to 40, just above the largest value, 37.
    hbars(p, QRectF(area.left(), y + 38, area.width(), area.bottom() - y - 38),
          {{"Nord-Ovest", 36, Secondario, ""},
           {"Nord-Est", 37, Secondario, ""},
           {"Centro", 28, Secondario.lighter(115), ""},
           {"Sud e Isole", 25, Secondario.lighter(125), ""}},
          0, 40, "");
}

void serviziOggi(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "La società dei servizi", Terziario, ExerciseTable);
    const QStringList glyphs = {"💻", "🏥", "🎓", "✈️", "🎭"};
    for (int i = 0; i < glyphs.size(); ++i)
        emoji(p, QPointF(area.left() + area.width() * (i + 0.5) / glyphs.size(), area.top() + 44),
              64, glyphs[i]);
    text(p, QRectF(area.left(), area.top() + 92, area.width(), 60),
         "Informazione, salute, istruzione, viaggi, tempo libero", Small, Muted, true);
    text(p, QRectF(area.left(), area.top() + 160, area.width(), 34),
         "Occupati nei servizi, su 100 lavoratori", 24, Ink, true);
    const QColor c = Terziario;
    // Italy alone gets a darker blue; the countries with few service workers get a lighter shade
    // of the sector colour.
    hbars(p, QRectF(area.left(), area.top() + 204, area.width(), 380),
          {{"USA", 73, c, "🇺🇸"},
           {"Tunisia", 62, c, "🇹🇳"},
           {"Italia", 61, QColor(30, 90, 170), "🇮🇹"},
           {"India", 19, c.lighter(125), "🇮🇳"},
           {"Cina", 16, c.lighter(125), "🇨🇳"},
           {"Tanzania", 10, c.lighter(125), "🇹🇿"}},
          0, 80, "");
    note(p, QRectF(area.left(), area.top() + 600, area.width(), area.bottom() - area.top() - 600),
         "Italia: 61 su 100 in questa tabella, 63 nel 2001 (ISTAT). In Tunisia molti lavorano in "
         "piccoli servizi poveri.",
         Terziario);
}

void bilance(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "La bilancia commerciale", QColor(128, 128, 255),
                                   "Fonte: ISTAT, commercio estero 2001 (miliardi di euro)");
    // A scale almost level: in 2001 Italy sold abroad a little more than it bought.
    const double cx = area.center().x(), top = area.top() + 20;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, top + 10), QPointF(cx, top + 230));
    p.drawLine(QPointF(cx - 90, top + 240), QPointF(cx + 90, top + 240));
    const double tilt = 6;
    // A tilt of 6 lowers the left end, exports, and raises the right, imports, on a beam 440 px
    // wide. Each pan hangs from its end by two lines reaching 70 to either side and 90 down.
    const QPointF l(cx - 220, top + 40 + tilt), r(cx + 220, top + 40 - tilt);
    p.drawLine(l, r);
    p.setPen(QPen(Ink, 2));
    for (const QPointF& end : {l, r}) {
        p.drawLine(end, end + QPointF(-70, 90));
        p.drawLine(end, end + QPointF(70, 90));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Good);
    // Qt chord angles are in sixteenths of a degree. Starting at 180° and spanning 180°
    // counter-clockwise gives the lower half of an 180 × 80 ellipse. Its flat side lies 90 below
    // the beam end, where the hanging lines meet it.
    p.drawChord(QRectF(l.x() - 90, l.y() + 50, 180, 80), 180 * 16, 180 * 16);
    p.setBrush(Bad);
    p.drawChord(QRectF(r.x() - 90, r.y() + 50, 180, 80), 180 * 16, 180 * 16);
    p.restore();
    emoji(p, l + QPointF(0, 64), 52, "📦");
    emoji(p, r + QPointF(0, 64), 52, "🛢️");
    text(p, QRectF(l.x() - 120, l.y() + 134, 240, 60), "ESPORTAZIONI\n273", 22, Good.darker(130),
         true);
    text(p, QRectF(r.x() - 120, r.y() + 134, 240, 60), "IMPORTAZIONI\n264", 22, Bad.darker(130),
         true);
    // The balance is 273 − 264 = 9, the same figures as the two pan labels.
    text(p, QRectF(cx - 110, top + 246, 220, 28), "saldo: +9", 22, Ink, true);
    const double y = area.top() + 296;
    text(p, QRectF(area.left(), y, area.width(), 30), "Saldo per tipo di merce", 24, Ink, true);
    // The scale runs from -40 to 50 so the negative balances fit beside the positive ones; the
    // largest are 45 and -30.
    hbars(p, QRectF(area.left(), y + 34, area.width(), 272),
          {{"Macchine", 45, Good, "⚙️"},
           {"Abiti e scarpe", 20, Good, "👞"},
           {"Mobili e altro", 12, Good, "🪑"},
           {"Alimentari", -8, Bad, "🧀"},
           {"Automobili", -10, Bad, "🚗"},
           {"Chimica, metalli", -20, Bad, "🧪"},
           {"Energia", -30, Bad, "⛽"}},
          -40, 50, "");
    note(p, QRectF(area.left(), y + 314, area.width(), area.bottom() - y - 314),
         "Saldo = esportazioni − importazioni. Il più grande attivo: le macchine.",
         QColor(128, 128, 255));
}

double polygonArea(const QPolygonF& poly) {
    double twice = 0;
    // Shoelace formula: it adds the cross product of each vertex with the next, wrapping the last
    // back to the first, and halves the absolute value. Clockwise and counter-clockwise rings give
    // the same positive area. Fewer than three points give 0.
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF a = poly[i], b = poly[(i + 1) % poly.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

void sommerso(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Il sommerso", QColor(128, 128, 255),
                                   "Fonte: ISTAT, stime del sommerso per il 2001 e il 2021");
    const double sea = area.top() + 316;
    QLinearGradient sky(0, area.top(), 0, sea);
    sky.setColorAt(0, QColor(170, 215, 250));
    sky.setColorAt(1, QColor(225, 242, 255));
    // The sky starts 16 px above the area and the water ends 6 px below it, both across the full
    // picture width.
    p.fillRect(QRectF(0, area.top() - 16, s.width(), sea - area.top() + 16), sky);
    // The water stops above the source line.
    QLinearGradient water(0, sea, 0, area.bottom());
    water.setColorAt(0, QColor(40, 100, 170));
    water.setColorAt(1, QColor(16, 50, 105));
    p.fillRect(QRectF(0, sea, s.width(), area.bottom() + 6 - sea), water);

    // Unlike an iceberg's, the hidden part is the smaller one: its area is drawn as a fifth of
    // the whole, as the 2001 estimate says (almost 1 euro in 5).
    const double cx = area.center().x() + 20;
    const QPolygonF above({QPointF(cx - 170, sea), QPointF(cx - 120, area.top() + 150),
                           QPointF(cx - 70, area.top() + 90), QPointF(cx - 30, area.top() + 110),
                           QPointF(cx + 20, area.top() + 20), QPointF(cx + 90, area.top() + 120),
                           QPointF(cx + 130, area.top() + 170), QPointF(cx + 175, sea)});
    const QVector<QPointF> belowShape = {{-170, 0},   {-190, 0.4}, {-130, 0.9}, {-10, 1},
                                         {110, 0.85}, {190, 0.35}, {175, 0}};
    auto below = [&](double depth) {
        QPolygonF poly;
        for (const QPointF& pt : belowShape)
            poly << QPointF(cx + pt.x(), sea + pt.y() * depth);
        return poly;
    };
    // Each point of below keeps its x and only its y scales with depth, so the area of below(d) is
    // d times that of below(1). unitDepth is therefore an area. Dividing a quarter of the visible
    // area by it gives the depth at which the hidden part is a quarter of the visible, one fifth
    // of all the ice.
    const double unitDepth = polygonArea(below(1));
    const QPolygonF hiddenIce = below(polygonArea(above) / 4 / unitDepth);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 253, 255));
    p.drawPolygon(above);
    p.setBrush(QColor(175, 215, 240));
    p.drawPolygon(hiddenIce);
    p.restore();
    text(p, QRectF(area.left(), area.top() + 20, cx - 175 - area.left(), 200),
         "VISIBILE: lavoro regolare, tasse pagate", 24, Ink, true);
    emoji(p, QPointF(cx + 230, area.top() + 110), 70, "🧾");

    // The hidden-part heading starts 12 px below the lowest point of the submerged ice, so it
    // follows whatever depth was computed.
    const double hiddenTop = hiddenIce.boundingRect().bottom() + 12;
    text(p, QRectF(area.left(), hiddenTop, area.width(), 40), "SOMMERSO: nascosto allo Stato", 26,
         Qt::white, true);
    const QVector<QPair<QString, QString>> facts = {{"🕶️", "lavoro nero, senza contratto"},
                                                    {"💶", "tasse e contributi non pagati"},
                                                    {"⚠️", "niente pensione, niente tutele"}};
    for (int i = 0; i < facts.size(); ++i) {
        // The three facts are 44 px apart, starting 44 below the heading.
        const double y = hiddenTop + 44 + i * 44;
        emoji(p, QPointF(area.left() + 150, y + 22), 38, facts[i].first);
        text(p, QRectF(area.left() + 190, y, area.width() - 200, 44), facts[i].second, Small,
             Qt::white, true, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Coins give the proportion: the pale one is the hidden part.
    const QRectF coins(area.left() + 10, area.bottom() - 112, area.width() - 20, 104);
    panel(p, coins, QColor(255, 255, 255, 240), 18, Ink, 2);
    const QVector<QPair<int, QString>> years = {{5, "2001: quasi 1 € su 5 era sommerso"},
                                                {10, "2021: circa 1 su 10"}};
    for (int row = 0; row < years.size(); ++row) {
        const double y = coins.top() + 28 + row * 48;
        const int n = years[row].first;
        // A row has n coins 34 px apart, and its last coin gets 0.3 instead of 1.0 as the last
        // argument. The words start at 20 + n × 34: with 10 coins, the last centre is at 332 and
        // the words at 360.
        for (int k = 0; k < n; ++k)
            emoji(p, QPointF(coins.left() + 26 + k * 34, y), 30, "🪙", k < n - 1 ? 1.0 : 0.3);
        const double x = coins.left() + 20 + n * 34;
        text(p, QRectF(x, y - 22, coins.right() - x - 8, 44), years[row].second, Small, Ink, true,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void costi(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Costo, prezzo e profitto", Secondario,
                                   "Esempio della lezione: una bicicletta");
    emoji(p, QPointF(area.left() + 70, area.top() + 56), 80, "🚲");
    text(p, QRectF(area.left() + 140, area.top(), area.width() - 140, 112),
         "Quanto spende l'imprenditore e quanto incassa per ogni bicicletta", Small, Ink, true,
         Qt::AlignLeft | Qt::AlignVCenter);
    // Two columns on one scale of euros: the cost in its parts, and the price.
    const QRectF plot(area.left() + 90, area.top() + 130, area.width() - 110, 340);
    // 340 px for 200 € gives 1.7 px per euro, one scale for both columns and the axis labels.
    const double euro = plot.height() / 200.0;
    struct Part {
        QString name;
        double value;
        QColor color;
    };
    const QVector<Part> parts = {{"materiali ed energia", 70, QColor(214, 150, 90)},
                                 {"stipendi", 50, QColor(232, 128, 40)},
                                 {"macchine", 30, QColor(190, 100, 40)}};
    const double colW = 210;
    const QRectF cost(plot.left() + 20, plot.bottom() - 150 * euro, colW, 150 * euro);
    double y = plot.bottom();
    // The parts are stacked upward from the plot's bottom, and y moves to the top of each in turn.
    // Their 70 + 50 + 30 = 150 € at 119, 85 and 51 px exactly fill the cost column.
    for (const Part& part : parts) {
        const QRectF r(cost.left(), y - part.value * euro, colW, part.value * euro);
        // Trimming 1 px from the top and bottom of each part leaves a 2 px line between
        // neighbours.
        p.fillRect(r.adjusted(0, 1, 0, -1), part.color);
        // A thin part holds its words on one line.
        const QString sep = r.height() < 70 ? " " : "\n";
        // The two-argument arg fills %1 and %2, then the value fills %3, giving for example
        // "stipendi", a line break and "50 €".
        text(p, r.adjusted(6, 2, -6, -2), QString("%1%2%3 €").arg(part.name, sep).arg(part.value),
             Small, Qt::white, true);
        y = r.top();
    }
    // The price column sits 90 px right of the cost column and is 200 € (340 px) tall. Its top 50
    // € (85 px) is the profit, and the 150 € below it matches the cost column beside it.
    const QRectF price(plot.left() + 20 + colW + 90, plot.bottom() - 200 * euro, colW, 200 * euro);
    const QRectF profit(price.left(), price.top(), colW, 50 * euro);
    p.fillRect(QRectF(price.left(), profit.bottom(), colW, 150 * euro), QColor(52, 124, 210));
    p.fillRect(profit, Good);
    text(p, profit, "PROFITTO\n50 €", 24, Qt::white, true);
    text(p, QRectF(price.left(), profit.bottom(), colW, 150 * euro), "costo\n150 €", 24, Qt::white,
         true);
    text(p, QRectF(cost.left() - 20, plot.bottom() + 6, colW + 40, 34), "COSTO: 150 €", 24, Ink,
         true);
    text(p, QRectF(price.left() - 20, plot.bottom() + 6, colW + 40, 34), "PREZZO: 200 €", 24, Ink,
         true);
    // The euro scale on the left.
    p.save();
    p.setPen(QPen(Ink, 2));
    p.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    p.restore();
    // The scale labels at 0, 50, 100, 150 and 200 use the same euro factor, right-aligned in 82 px
    // beside the axis line.
    for (int v = 0; v <= 200; v += 50)
        text(p, QRectF(area.left(), plot.bottom() - v * euro - 14, 82, 28), QString("%1 €").arg(v),
             Small, Muted, false, Qt::AlignRight | Qt::AlignVCenter);
    const double fy = plot.bottom() + 52;
    const QRectF formula(area.left(), fy, area.width(), 84);
    panel(p, formula, QColor(255, 236, 200), 18, QColor(220, 160, 80), 3);
    text(p, formula.adjusted(12, 6, -12, -6), "PROFITTO = PREZZO − COSTO\n200 € − 150 € = 50 €", 26,
         Ink, true);
    note(p,
         QRectF(area.left(), formula.bottom() + 14, area.width(),
                area.bottom() - formula.bottom() - 14),
         "100 biciclette vendute: 100 × 50 € = 5.000 € di profitto. Se restano in magazzino: "
         "nessun profitto.",
         Secondario);
}

// A pressure sprayer of the fields: a tank with its pump, a hose and a lance spraying a plant.
// No emoji shows one, and a ladybird would mean the opposite: pests eaten by other insects.
void sprayer(QPainter& p, QPointF c, double size) {
    // Every measure is multiplied by u = size / 60, so size 60 gives the numbers as written. The
    // tank sits left of c and the lance points up and to the right of it.
    const double u = size / 60;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tank(c.x() - 44 * u, c.y() - 22 * u, 30 * u, 50 * u);
    p.setPen(QPen(QColor(60, 90, 40), 2 * u));
    p.setBrush(QColor(250, 200, 40));
    p.drawRoundedRect(tank, 8 * u, 8 * u);
    p.setPen(QPen(Ink, 3 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(tank.center().x(), tank.top()),
               QPointF(tank.center().x(), tank.top() - 9 * u));
    p.drawLine(QPointF(tank.center().x() - 8 * u, tank.top() - 9 * u),
               QPointF(tank.center().x() + 8 * u, tank.top() - 9 * u));
    // The hose runs from the tank's lower right to (c.x + 4u, c.y + 8u), the same point where the
    // lance begins.
    QPainterPath hose(QPointF(tank.right(), tank.bottom() - 8 * u));
    hose.cubicTo(QPointF(tank.right() + 16 * u, tank.bottom() + 4 * u),
                 QPointF(c.x() + 4 * u, c.y() + 22 * u), QPointF(c.x() + 4 * u, c.y() + 8 * u));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 40), 3 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hose);
    const QPointF nozzle(c.x() + 22 * u, c.y() - 16 * u);
    p.setPen(QPen(QColor(90, 90, 100), 4 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() + 4 * u, c.y() + 8 * u), nozzle);
    // The mist falls on the leaves.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 170, 230, 170));
    // Fourteen drops, with t from 0 to 1 in steps of 1/13. Across they move from 8u to 34u past
    // the nozzle, while they fall as t². (k % 3) × 5u of jitter keeps them from lining up.
    for (int k = 0; k < 14; ++k) {
        const double t = k / 13.0;
        const QPointF d = nozzle + QPointF((8 + 26 * t) * u, (-4 + 30 * t * t + (k % 3) * 5) * u);
        p.drawEllipse(d, 2.4 * u, 2.4 * u);
    }
    p.restore();
    // The plant is drawn after the restore, below and right of the nozzle where the mist lands.
    emoji(p, QPointF(c.x() + 40 * u, c.y() + 22 * u), 26 * u, "🌿");
}

// A greenhouse: glass panes on a curved roof, rows of young plants inside.
void greenhouse(QPainter& p, QPointF c, double size) {
    const double u = size / 60;
    const QRectF body(c.x() - 46 * u, c.y() - 6 * u, 92 * u, 34 * u);
    QPainterPath shape(body.bottomLeft());
    shape.lineTo(body.topLeft());
    // With both control points at c.y − 34u and both ends at c.y − 6u, the curve's middle is at
    // 0.25 × (−6) + 0.75 × (−34) = −27u from c. That is where the ribs below stop, lowered by a
    // tenth of their distance from the centre.
    shape.cubicTo(QPointF(body.left(), c.y() - 34 * u), QPointF(body.right(), c.y() - 34 * u),
                  body.topRight());
    shape.lineTo(body.bottomRight());
    shape.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 235, 245));
    p.drawPath(shape);
    // The sprouts are drawn before the ribs and outline, so the glass frame lies over them.
    for (int k = 0; k < 5; ++k)
        emoji(p, QPointF(body.left() + 12 * u + k * 17 * u, body.bottom() - 9 * u), 16 * u, "🌱");
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 130, 140), 2 * u));
    for (int k = 1; k < 4; ++k) {
        const double x = body.left() + body.width() * k / 4;
        p.drawLine(QPointF(x, body.bottom()),
                   QPointF(x, c.y() - 27 * u + std::abs(x - c.x()) * 0.1));
    }
    p.drawLine(body.topLeft(), body.topRight());
    p.setPen(QPen(QColor(80, 100, 110), 3 * u));
    p.drawPath(shape);
    p.restore();
}

void agricolturaModerna(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "L'agricoltura moderna", QColor(76, 140, 72));
    text(p, QRectF(area.left(), area.top(), area.width(), 36),
         "Più produttività: produrre di più con meno lavoro", 24, Ink, true);
    // The entries with no glyph, at index 2 and 4, leave tile nothing to draw. The sprayer and
    // greenhouse are painted where a 60 px glyph would go (10 + 0.6 × 60 = 46 below the tile's
    // top). The i == 2 and i == 4 tests depend on this order.
    const QVector<QPair<QString, QString>> tools = {{"🚜", "trattori e mietitrebbie"},
                                                    {"🧪", "concimi"},
                                                    {"", "antiparassitari"},
                                                    {"💧", "irrigazione"},
                                                    {"", "serre"},
                                                    {"🌾", "sementi selezionate"}};
    const double gap = 12, tw = (area.width() - 2 * gap) / 3, th = 150;
    for (int i = 0; i < tools.size(); ++i) {
        const QRectF r(area.left() + (i % 3) * (tw + gap), area.top() + 46 + (i / 3) * (th + gap),
                       tw, th);
        tile(p, r, tools[i].first, tools[i].second, mix(Primario, Qt::white, 0.8), 60);
        const QPointF glyphAt(r.center().x(), r.top() + 46);
        if (i == 2)
            sprayer(p, glyphAt, 60);
        if (i == 4)
            greenhouse(p, glyphAt, 60);
    }
    // Farming and industry sell to each other.
    const double y = area.top() + 46 + 2 * (th + gap) + 6;
    const QRectF farm(area.left(), y, 200, area.bottom() - y - 110);
    const QRectF works(area.right() - 200, y, 200, farm.height());
    panel(p, farm, mix(Primario, Qt::white, 0.75), 18, Primario, 3);
    panel(p, works, mix(Secondario, Qt::white, 0.75), 18, Secondario, 3);
    emoji(p, QPointF(farm.center().x(), farm.top() + 56), 70, "🧑‍🌾");
    emoji(p, QPointF(works.center().x(), works.top() + 56), 70, "🏭");
    text(p, QRectF(farm.left(), farm.top() + 100, farm.width(), 40), "AGRICOLTURA", Small,
         Primario.darker(160), true);
    text(p, QRectF(works.left(), works.top() + 100, works.width(), 40), "INDUSTRIA", Small,
         Secondario.darker(150), true);
    const double mx0 = farm.right() + 10, mx1 = works.left() - 10;
    // The upper arrow carries farm goods to industry and the lower one carries industry's goods
    // back, each 40 px in from the boxes' top and bottom.
    arrow(p, QPointF(mx0, farm.top() + 40), QPointF(mx1, farm.top() + 40), Primario, 8);
    text(p, QRectF(mx0, farm.top() + 50, mx1 - mx0, 60), "pomodori, latte, grano, uva", Small, Ink,
         true);
    arrow(p, QPointF(mx1, farm.bottom() - 40), QPointF(mx0, farm.bottom() - 40), Secondario, 8);
    text(p, QRectF(mx0, farm.bottom() - 110, mx1 - mx0, 60), "trattori, concimi, mangimi", Small,
         Ink, true);
    note(p, QRectF(area.left(), area.bottom() - 96, area.width(), 96),
         "L'agricoltura vende i suoi prodotti all'industria alimentare. Da altre industrie compra "
         "trattori e concimi.",
         Primario);
}

Artwork lesson(const QString& file, std::function<void(QPainter&, QSize)> draw) {
    // Every lesson gets the same pixel size, quality 92, group "lezioni" and box; only the file
    // name and drawing differ.
    Artwork a;
    a.file = file;
    a.size = LessonSize;
    a.quality = 92;
    a.draw = std::move(draw);
    a.group = "lezioni";
    a.boxTwips = QSizeF(5580, 6735);
    return a;
}

} // namespace

QVector<Artwork> lessonArtworks() {
    // The file names are paired with their drawing functions here; the order of the list is the
    // order of the returned artworks.
    return {
        lesson("a-lavoro.jpg", lavoro),
        lesson("a-settori2.jpg", settori),
        lesson("agricoltura.jpg", agricoltura),
        lesson("a-industria.jpg", industria),
        lesson("a-servizi.jpg", servizi),
        lesson("a-settori1.jpg", settoriStoria),
        lesson("a-produttività.jpg", produttivita),
        lesson("a-pil.jpg", pil),
        lesson("a-benessere.jpg", benessere),
        lesson("agricoltura3.jpg", agricolturaIntro),
        lesson("a-paesaggi.jpg", paesaggi),
        lesson("a-proprietà.jpg", proprieta),
        lesson("a-industria2.jpg", industriaOccupati),
        lesson("a-industria3.jpg", industriaItalia),
        lesson("a-servizi2.jpg", serviziOggi),
        lesson("a-bilance.jpg", bilance),
        lesson("A-sommerso.jpg", sommerso),
        lesson("a-costi.jpg", costi),
        lesson("a-agricolturamoderna.jpg", agricolturaModerna),
    };
}
