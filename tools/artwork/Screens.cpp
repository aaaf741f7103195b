// Backgrounds of the screens and their decorative pictures. Most screens write light text
// straight on the background, so the backgrounds are deep, quiet tones with faint shapes; the
// few places with dark text get a light patch. Each entry lists the texts that stand on it.
#include "Art.h"
#include "Artwork.h"

#include <QLinearGradient>
#include <QPainterPath>

using namespace art;

namespace {

// Every backdrop is rendered at this one pixel size, whatever the twip size of the forms that use
// it.
const QSize Full(1920, 1080);

// Left, top, width and height are in twips of the form or box that the text stands on. The label
// goes through fromUtf8 because several labels hold non-ASCII characters, such as "2° cognome" and
// "Menù".
TextOnPicture t(double l, double tp, double w, double h, QColor c, const char* what) {
    return {QRectF(l, tp, w, h), c, QString::fromUtf8(what)};
}

// A small count in an 8.25 or 9.75-point font: normal text, 4.5 to 1.
TextOnPicture count(double l, double tp, double w, double h, QColor c, const char* what) {
    // Only the minimum is raised to 4.5 to 1; the rectangle, colour and label are built exactly as
    // t builds them.
    TextOnPicture text = t(l, tp, w, h, c, what);
    text.minimum = 4.5;
    return text;
}

// The lambda captures the Backdrop by value, so the draw function keeps working after this call
// returns. Every backdrop shares the Full size, quality 85 and the "sfondi" group. Only the
// screens list differs from one backdrop to the next.
Artwork backdropArt(const QString& file, Backdrop b, QVector<ScreenUse> screens) {
    Artwork a;
    a.file = file;
    a.size = Full;
    a.quality = 85;
    a.group = "sfondi";
    a.screens = std::move(screens);
    // A backdrop passes the requested size straight on to backdrop, so one description paints at
    // whatever size the caller asks for.
    a.draw = [b](QPainter& p, QSize s) { backdrop(p, s, b); };
    return a;
}

// The size is in pixels and the box is in twips. Both must keep the same aspect ratio, or the
// picture is stretched in the control. For example, 460 x 600 px against 3285 x 4275 twips gives
// about 0.14 px per twip on both axes.
Artwork decoration(const QString& file, QSize size, QSizeF box, QVector<TextOnPicture> texts,
                   std::function<void(QPainter&, QSize)> draw) {
    Artwork a;
    a.file = file;
    a.size = size;
    a.quality = 85;
    a.group = "decorazioni";
    a.boxTwips = box;
    a.texts = std::move(texts);
    a.draw = std::move(draw);
    return a;
}

// A row of glyphs across a band of the picture.
void glyphRow(QPainter& p, const QRectF& band, const QStringList& glyphs, double size,
              double opacity = 1.0) {
    // Glyph i is centred at (i + 0.5) / n of the band's width. Five glyphs across 460 px sit at
    // 46, 138, 230, 322 and 414. An empty list skips the loop, so the division never runs with n
    // equal to zero.
    for (int i = 0; i < glyphs.size(); ++i)
        emoji(p, QPointF(band.left() + band.width() * (i + 0.5) / glyphs.size(), band.center().y()),
              size, glyphs[i], opacity);
}

// The picture is painted from top to bottom: a warm gradient, the awning stripes, a row of
// figures, a dashed ring and a lower row of money and goods. Each layer covers the ones painted
// before it.
void menuMercato(QPainter& p, QSize s) {
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(255, 226, 200));
    g.setColorAt(1, QColor(255, 240, 226));
    p.fillRect(QRect(QPoint(0, 0), s), g);
    // Awning of a market stall across the top.
    const int stripes = 8;
    // With 460 px and 8 stripes, each stripe is 57.5 px wide.
    const double sw = s.width() / double(stripes);
    for (int i = 0; i < stripes; ++i) {
        QPainterPath path;
        path.moveTo(i * sw, 0);
        path.lineTo((i + 1) * sw, 0);
        path.lineTo((i + 1) * sw, 60);
        // The control point at 88 pulls the stripe's lower edge down to 74 px at its middle,
        // because 0.25 × 60 + 0.5 × 88 + 0.25 × 60 = 74. The result is a scalloped hem.
        path.quadTo((i + 0.5) * sw, 88, i * sw, 60);
        path.closeSubpath();
        // save and restore keep the antialiasing hint inside each stripe, so the later glyph rows
        // start from the painter's earlier state.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // Even stripes are red and odd stripes are white, so the awning begins with red at the
        // left edge.
        p.fillPath(path, i % 2 ? QColor(255, 255, 255) : QColor(220, 80, 90));
        p.restore();
    }
    // The band spans y 96 to 186, so these glyphs centre at y 141, just below the awning's deepest
    // point at 88.
    glyphRow(p, QRectF(0, 96, s.width(), 90), {"🧑‍🌾", "🏭", "🏪", "🏦", "🏛️"}, 62);
    // Arrows round a circle hint at the flows, leaving the middle quiet for the caption.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 150, 170), 6, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The ring runs from y 180 to 440 and stops 40 px short of each side. It sits over the
    // "Labschemi" caption, which lies at about 185 to 370 px.
    p.drawEllipse(QRectF(40, 180, s.width() - 80, 260));
    p.restore();
    // This band spans y 440 to 500 and begins where the ring ends.
    glyphRow(p, QRectF(0, 440, s.width(), 60), {"💶", "🛒", "📦", "💶"}, 44);
}

void areaQuestionario(QPainter& p, QSize s) {
    // Light where the statements and the V/F heading are, deep where the light totals stand.
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(226, 228, 242));
    g.setColorAt(0.52, QColor(200, 204, 232));
    g.setColorAt(0.66, QColor(70, 72, 120));
    g.setColorAt(1, QColor(46, 44, 86));
    p.fillRect(QRect(QPoint(0, 0), s), g);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // An alpha of 40 leaves only a faint light disc. Its centre at 0.9 × 1160 = 1044 px keeps it
    // off the statements on the left.
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(s.width() * 0.9, s.height() * 0.3), 160, 160);
    p.restore();
    // The pencil and the notebook sit in the deep lower part, beside the totals, at low opacity so
    // they do not compete with the light text.
    emoji(p, QPointF(s.width() * 0.07, s.height() * 0.72), 64, "✏️", 0.55);
    emoji(p, QPointF(s.width() * 0.46, s.height() * 0.74), 58, "📒", 0.45);
}

void esercizioQuestionario(QPainter& p, QSize s) {
    // The gradient runs diagonally from the top-left corner to the bottom-right corner. The whole
    // box is deep, because every text written on it is light.
    QLinearGradient g(0, 0, s.width(), s.height());
    g.setColorAt(0, QColor(64, 52, 104));
    g.setColorAt(1, QColor(40, 34, 74));
    p.fillRect(QRect(QPoint(0, 0), s), g);
    // Glyphs only in the two top corners: the heading, the column names and the counts fill
    // the rest of the box.
    emoji(p, QPointF(s.width() * 0.15, s.height() * 0.28), s.height() * 0.17, "📝", 0.9);
    // Glyph sizes follow the height: at 300 px they are 51 and 42 px.
    emoji(p, QPointF(s.width() * 0.92, s.height() * 0.24), s.height() * 0.14, "🏅", 0.9);
}

void geodaDecoro(QPainter& p, QSize s) {
    p.fillRect(QRect(QPoint(0, 0), s), QColor(236, 234, 250));
    // The panel is inset by 12 px on every side, leaving a lavender margin around its rounded
    // white face.
    panel(p, QRectF(12, 12, s.width() - 24, s.height() - 24), Qt::white, 22, QColor(150, 140, 210),
          4);
    emoji(p, QPointF(s.width() * 0.5, s.height() * 0.24), s.width() * 0.36, "📊");
    emoji(p, QPointF(s.width() * 0.32, s.height() * 0.56), s.width() * 0.3, "📈");
    emoji(p, QPointF(s.width() * 0.66, s.height() * 0.6), s.width() * 0.28, "🧮");
    // The font size is scaled from the width: 0.066 × 320 gives about 21.
    text(p, QRectF(20, s.height() * 0.76, s.width() - 40, s.height() * 0.2),
         "Leggi i dati, poi rispondi", s.width() * 0.066, QColor(80, 70, 150), true);
}

// The game's right-hand picture: sectors above, a dark score band where the counts are written.
void scoreDeco(QPainter& p, QSize s, const QStringList& glyphs, const QColor& tint) {
    // The top of the gradient takes its colour from the tint, so each caller can colour the upper
    // part while the bottom stays one dark tone.
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, mix(tint, QColor(70, 34, 52), 0.5));
    g.setColorAt(1, QColor(52, 26, 40));
    p.fillRect(QRect(QPoint(0, 0), s), g);
    // The glyphs fill the upper half of the picture and stay above the band where the counts are
    // written.
    glyphRow(p, QRectF(0, 14, s.width(), s.height() * 0.5), glyphs, s.height() * 0.28);
    // Counts stand at 1320..1695 of 2130 twips: keep that band plain and nearly black, the one
    // ground on which the pure red count of wrong answers reads.
    const double y0 = s.height() * 1250.0 / 2130;
    // The time bar's frame runs along the bottom edge, so the band reaches down to it.
    p.fillRect(QRectF(0, y0, s.width(), s.height() - y0), QColor(14, 6, 10));
    // At 300 px, y0 is 300 × 1250 / 2130 ≈ 176 px, about 10 px above the counts, which start at
    // 1320 twips ≈ 186 px. This 3 px translucent line marks the band's top edge and is drawn after
    // the band, so it stays on top.
    p.fillRect(QRectF(0, y0, s.width(), 3), QColor(255, 224, 192, 90));
}

void classificareDeco2(QPainter& p, QSize s) {
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(255, 240, 228));
    g.setColorAt(1, QColor(246, 222, 214));
    p.fillRect(QRect(QPoint(0, 0), s), g);
    const QStringList people = {"🧑‍🌾", "👷",           "🧑‍🏫", "🧑‍⚕️",
                                "🧑‍🍳", "🧑‍🔧", "🎣",           "🧑‍💼"};
    // The cells form a grid of 4 columns and 2 rows, and the bottom 90 px is kept for the question
    // band. At 720 x 535 px each cell is 180 x 222.5 px before a 10 px margin is taken off each
    // side.
    const double cw = s.width() / 4.0, ch = (s.height() - 90) / 2.0;
    for (int i = 0; i < people.size(); ++i) {
        // Column is i % 4 and row is i / 4. Person 5 lands in column 1, row 1, at x 190 and y
        // 232.5, in a cell 160 x 202.5 px.
        const QRectF cell((i % 4) * cw + 10, 10 + (i / 4) * ch, cw - 20, ch - 20);
        panel(p, cell, QColor(255, 255, 255, 200), 22, QColor(220, 150, 150), 3);
        // The glyph is raised 10 px above the cell's centre, which leaves room for the "?" written
        // along the cell's bottom.
        emoji(p, cell.center() - QPointF(0, 10), ch * 0.5, people[i]);
        text(p, QRectF(cell.left(), cell.bottom() - 46, cell.width(), 40), "?", 36,
             QColor(200, 90, 90), true);
    }
    // The band runs from 455 to 525 px, so it keeps the same 10 px margin as the cells.
    const QRectF band(10, s.height() - 80, s.width() - 20, 70);
    panel(p, band, QColor(220, 128, 128), 20);
    text(p, band, "Primario, secondario o terziario?", 30, Qt::white, true);
}

void risultatiTorna(QPainter& p, QSize s) {
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(56, 40, 96));
    g.setColorAt(1, QColor(30, 26, 70));
    p.fillRect(QRect(QPoint(0, 0), s), g);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 192, 255, 90), 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(24, 18, s.width() - 48, s.height() - 36);
    // Qt measures arc angles in sixteenths of a degree. The arc starts at 200° and turns 300°
    // counter-clockwise to end at 140°, leaving a gap on the left side.
    p.drawArc(ring, 200 * 16, 300 * 16);
    p.restore();
    // The arrow runs from (58, 42.4) to (23.2, 76.3) at 290 x 212 px, so it falls in the ring's
    // gap on the left.
    arrow(p, QPointF(s.width() * 0.2, s.height() * 0.2),
          QPointF(s.width() * 0.08, s.height() * 0.36), QColor(255, 192, 255, 120), 10);
}

} // namespace

// Artworks are appended in a fixed order: eight backdrops first, then seven decorations. Each
// ScreenUse pairs a form size in twips with the texts that stand on it.
QVector<Artwork> screenArtworks() {
    const QColor white(255, 255, 255);
    QVector<Artwork> out;

    // The credit rectangle is listed twice, once in each of its two colours, so each state of that
    // label is recorded against the same background.
    out << backdropArt(
        "sfondo-nome.jpg",
        {QColor(176, 118, 136), QColor(150, 98, 118), {"📝", "📚", "✏️", "🎒"}, 11, 0.09},
        {{QSizeF(11910, 8595),
          {t(960, 840, 2895, 255, white, "Cognome"), t(960, 1680, 2895, 255, white, "2° cognome"),
           t(960, 2400, 2895, 255, white, "3° cognome"), t(960, 3360, 2895, 255, white, "Nome"),
           t(960, 4200, 2895, 255, white, "2° nome"), t(960, 5040, 2895, 255, white, "3° nome"),
           t(9000, 960, 2855, 6480, QColor(0, 0, 0), "credit (spento)"),
           t(9000, 960, 2855, 6480, QColor(255, 255, 192), "credit (acceso)")}}});

    out << backdropArt(
        "sfondo-menu.jpg",
        {QColor(112, 62, 88), QColor(84, 44, 70), {"🌾", "🏭", "🛒", "📚", "💶"}, 22, 0.09},
        {{QSizeF(11880, 8595),
          {t(1320, 2160, 3255, 255, QColor(255, 192, 128), "Le lezioni..."),
           t(4920, 720, 255, 5175, QColor(224, 224, 224), "Label3"),
           t(5280, 3120, 255, 4695, white, "Label4"),
           t(10320, 6120, 1215, 855, white, "LabNOMI")}}});

    // The lessons and questionnaire backdrops list no texts at all.
    out << backdropArt("sfondo-lezioni.jpg",
                       {QColor(104, 98, 170), QColor(70, 64, 130), {"📖", "💡", "🌍"}, 33, 0.09},
                       {{QSizeF(11880, 8595), {}}});

    out << backdropArt(
        "sfondo-questionario.jpg",
        {QColor(150, 150, 176), QColor(118, 118, 150), {"✅", "❓", "✏️"}, 44, 0.09},
        {{QSizeF(11880, 8481), {}}});

    // This backdrop is light, because every text on this form is dark: dark green, navy or black.
    out << backdropArt("sfondo-geoda.jpg",
                       {QColor(226, 224, 244), QColor(206, 204, 232), {"📊", "📈", "🔢"}, 55, 0.09},
                       {{QSizeF(12000, 8700),
                         {t(0, 5160, 6855, 375, QColor(0, 64, 0), "Label5"),
                          t(120, 4200, 6735, 615, QColor(0, 0, 128), "Labdomanda"),
                          t(0, 4800, 9495, 255, QColor(0, 64, 0), "Labinfo"),
                          t(5520, 7080, 1335, 735, QColor(0, 0, 96), "Label3"),
                          t(9480, 3480, 2535, 350, QColor(0, 0, 0), "Label7")}}});

    // The same picture serves two forms of different twip sizes, and each form lists its own
    // texts.
    out << backdropArt(
        "sfondo-schemi.jpg",
        {QColor(84, 40, 58), QColor(62, 28, 44), {"🌾", "🏭", "🏦", "🛒", "🏛️"}, 66, 0.09},
        {{QSizeF(11880, 8595),
          {t(9000, 1080, 2775, 1215, QColor(0xFF, 0xC0, 0xC0), "Label1"),
           t(9000, 2400, 2775, 1215, QColor(0xFF, 0xE0, 0xC0), "Label2"),
           t(8160, 6000, 240, 375, QColor(0xFF, 0xE0, 0xC0), "Risultato")}},
         {QSizeF(12000, 9000), {t(240, 75, 9615, 405, white, "Label9")}}});

    const QColor ly(0xFF, 0xFF, 0xC0), lo(0xFF, 0xE0, 0xC0);
    out << backdropArt(
        "sfondo-mercato.jpg",
        {QColor(74, 42, 78), QColor(52, 28, 58), {"💶", "🏦", "🛒", "🏭"}, 77, 0.09},
        {{QSizeF(11880, 8595),
          {t(240, 480, 8295, 615, ly, "Label3"), t(1080, 1200, 6855, 375, lo, "Label2"),
           t(8640, 600, 1455, 735, ly, "Consumatore"), t(9360, 1320, 1335, 855, lo, "Dipendente"),
           t(9240, 2400, 1215, 735, ly, "Finanza"), t(8640, 3120, 1335, 855, lo, "Imprenditore"),
           t(9240, 4440, 1335, 735, ly, "Macchinario"), t(8520, 5400, 1455, 735, lo, "Mercato"),
           t(8400, 6360, 1815, 735, ly, "Nuova merce"), t(9390, 7080, 1215, 735, lo, "Stato")}}});

    // Every label on the results screen is light blue, except "Menù", which is pink.
    const QColor lb(0xC0, 0xC0, 0xFF);
    out << backdropArt(
        "sfondo-risultati.jpg", {QColor(44, 46, 96), QColor(28, 28, 66), {"🏆", "📋", "⭐"}, 88, 0.09},
        {{QSizeF(11880, 9600),
          {t(240, 600, 1095, 255, lb, "Questionari"), t(240, 4200, 5295, 255, lb, "Label4"),
           t(240, 5760, 4455, 255, lb, "Label3"), t(240, 7080, 3735, 255, lb, "Label6"),
           t(9240, 960, 2295, 375, lb, "Label2"), t(9120, 1680, 2535, 495, lb, "Label9"),
           t(9240, 3240, 2295, 255, lb, "Label8"),
           t(9240, 7920, 2175, 375, QColor(0xFF, 0x80, 0xFF), "Menù")}}});

    out << decoration("menu-mercato.jpg", QSize(460, 600), QSizeF(3285, 4275),
                      {t(165, 1320, 2895, 1335, QColor(0, 0, 64), "Labschemi")}, menuMercato);
    out << decoration("questionario-area.jpg", QSize(1160, 980), QSizeF(9255, 7815),
                      {t(3120, 6240, 855, 255, white, "Totali"),
                       t(1200, 6600, 2775, 255, QColor(255, 255, 192), "Conoscenze"),
                       t(1200, 6960, 2775, 255, QColor(255, 192, 128), "Comprensione"),
                       t(1440, 7320, 2535, 255, QColor(255, 255, 0), "Totale")},
                      areaQuestionario);
    out << decoration("questionario-esercizio.jpg", QSize(420, 300), QSizeF(3000, 2145),
                      {t(960, 0, 1695, 255, white, "Questo esercizio:"),
                       t(1260, 960, 735, 255, white, "sbagliate"),
                       t(2100, 960, 735, 255, white, "giuste"),
                       t(1440, 1200, 1215, 255, QColor(255, 255, 192), "Conoscenze"),
                       t(1440, 1440, 1215, 255, QColor(255, 192, 128), "Comprensione"),
                       t(1440, 1680, 1215, 255, QColor(255, 255, 0), "Totale")},
                      esercizioQuestionario);
    out << decoration("geoda-decoro.jpg", QSize(320, 400), QSizeF(2220, 2760), {}, geodaDecoro);
    // Also the protagonists exercise's Image1, with its own counts at other places.
    out << decoration("classificare-deco1.jpg", QSize(432, 300), QSizeF(3075, 2130),
                      {t(0, 1320, 1095, 375, lo, "Risultato"),
                       count(1440, 1320, 375, 375, QColor(255, 0, 0), "LabSB"),
                       count(2280, 1320, 375, 375, lo, "LabGIU"),
                       count(1320, 1320, 615, 375, QColor(0xFF, 0xC0, 0xC0), "LabSB (mercato)"),
                       count(2160, 1320, 615, 375, white, "Labgiu (mercato)")},
                      [](QPainter& p, QSize s) {
                          // The lambda fixes this picture's glyphs and tint and leaves only the
                          // size to the caller.
                          scoreDeco(p, s, {"🌾", "🏭", "🛒"}, QColor(150, 90, 110));
                      });
    out << decoration("classificare-deco2.jpg", QSize(720, 535), QSizeF(5730, 4260), {},
                      classificareDeco2);
    // "TORNA" spans the full 2055-twip width of the box, between 520 and 980 twips from the top.
    // That is the middle band of the picture, inside the ring.
    out << decoration("risultati-torna.jpg", QSize(290, 212), QSizeF(2055, 1500),
                      {t(0, 520, 2055, 460, QColor(0xFF, 0xC0, 0xFF), "TORNA")}, risultatiTorna);
    return out;
}
