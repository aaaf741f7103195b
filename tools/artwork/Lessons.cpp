// The lesson pictures: each one teaches the idea of its page, with real figures for Italy
// (rounded) where the page is about numbers.
#include "Art.h"
#include "Artwork.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

using namespace art;

namespace {

const QSize LessonSize(720, 870);
// Figures the lessons and the statistics exercise already give: the pictures repeat them, so a
// pupil never meets two different numbers for the same thing.
const QString LessonData = QStringLiteral("Dati: le tabelle della lezione e degli esercizi");

// A labelled tile: a big glyph over one or two lines of words.
void tile(QPainter& p, const QRectF& r, const QString& glyph, const QString& words,
          const QColor& fill, double glyphSize = 0) {
    panel(p, r, fill, 16);
    const double g = glyphSize > 0 ? glyphSize : std::min(r.width(), r.height()) * 0.46;
    emoji(p, QPointF(r.center().x(), r.top() + 10 + g * 0.6), g, glyph);
    text(p, QRectF(r.left() + 6, r.top() + g * 1.2 + 8, r.width() - 12, r.height() - g * 1.2 - 12),
         words, 20, Ink, true);
}

void note(QPainter& p, const QRectF& r, const QString& words, const QColor& tint, double px = 21) {
    panel(p, r, mix(tint, Qt::white, 0.82), 14, tint, 2);
    text(p, r.adjusted(14, 6, -14, -6), words, px, Ink, true);
}

void lavoro(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Lavoro, beni e bisogni", QColor(128, 128, 255));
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
    const QStringList links = {"si soddisfano con", "si producono con il", "dà un",
                               "serve a soddisfare i"};
    for (int i = 0; i < 4; ++i) {
        const QPointF a = nodes[i].at, b = nodes[(i + 1) % 4].at;
        const QPointF from = a + (b - a) * 0.3, to = a + (b - a) * 0.7;
        arrow(p, from, to, QColor(150, 130, 170), 7);
        const QPointF mid = (a + b) / 2;
        // Inside the ring, where nothing else is drawn.
        const QPointF in = (c - mid) * 0.32;
        text(p, QRectF(mid.x() + in.x() - 74, mid.y() + in.y() - 28, 148, 56), links[i], 19, Muted,
             true);
    }
    for (const Node& n : nodes) {
        const QRectF r(n.at.x() - 100, n.at.y() - 78, 200, 156);
        panel(p, r, n.color, 22);
        emoji(p, QPointF(r.center().x(), r.top() + 46), 62, n.glyph);
        text(p, QRectF(r.left(), r.top() + 84, r.width(), 30), n.name, 21, Ink, true);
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
    const QRectF area = lessonPage(p, s, "I tre settori", QColor(128, 128, 255), LessonData);
    struct Sector {
        QString name, what, glyphs;
        QColor color;
        double share;
    };
    const QVector<Sector> sectors = {
        {"PRIMARIO", "agricoltura, allevamento, pesca, boschi, miniere", "🌾🚜🐄", Primario, 6},
        {"SECONDARIO", "industria, costruzioni, energia", "🏭🏗️⚡", Secondario, 29},
        {"TERZIARIO", "commercio, trasporti, scuola, sanità, banche", "🛒🚆🏥", Terziario,
         65},
    };
    const double h = (area.height() - 60) / 3;
    for (int i = 0; i < 3; ++i) {
        const Sector& sec = sectors[i];
        const QRectF r(area.left(), area.top() + i * h, area.width(), h - 16);
        panel(p, r, mix(sec.color, Qt::white, 0.8), 20, sec.color, 3);
        QFont f("Noto Color Emoji");
        f.setPixelSize(52);
        p.setFont(f);
        p.drawText(QRectF(r.left() + 10, r.top() + 10, 250, 90), Qt::AlignCenter, sec.glyphs);
        text(p, QRectF(r.left() + 270, r.top() + 14, r.width() - 290, 40), "Settore " + sec.name,
             30, sec.color.darker(150), true, Qt::AlignLeft);
        text(p, QRectF(r.left() + 270, r.top() + 54, r.width() - 290, 56), sec.what, 20, Ink, false,
             Qt::AlignLeft | Qt::AlignTop);
        // Share of the employed, as a bar of 100 places.
        const QRectF track(r.left() + 20, r.bottom() - 62, r.width() - 150, 34);
        panel(p, track, Qt::white, 10, sec.color.lighter(120), 2);
        panel(p, QRectF(track.left(), track.top(), track.width() * sec.share / 100, track.height()),
              sec.color, 10);
        text(p, QRectF(track.right() + 8, track.top() - 8, 120, 50), number(sec.share) + " su 100",
             22, sec.color.darker(150), true);
        text(p, QRectF(track.left(), track.bottom() + 2, track.width(), 24),
             "lavoratori italiani nel 2000", 16, Muted, false, Qt::AlignLeft);
    }
    text(p, QRectF(area.left(), area.bottom() - 50, area.width(), 50),
         "Ogni lavoro appartiene a uno dei tre settori.", 22, Ink, true);
}

void hills(QPainter& p, double baseY, double amp, double waves, double phase, double width,
           double bottom, const QColor& color) {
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
    const QRectF r(centre.x() - 90, centre.y() - 19, 180, 38);
    panel(p, r, QColor(255, 255, 255, 235), 19, Ink, 2);
    text(p, r, words, 20, Ink, true);
}

void agricoltura(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Il settore primario", QColor(76, 140, 72));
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
    p.drawPolygon(QPolygonF({QPointF(380, area.top() + 250), QPointF(560, area.top() + 40),
                             QPointF(760, area.top() + 250)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(520, area.top() + 88), QPointF(560, area.top() + 40),
                             QPointF(602, area.top() + 90), QPointF(560, area.top() + 80)}));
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
    emoji(p, QPointF(250, fy + 70), 86, "🚜");
    emoji(p, QPointF(560, fy - 20), 70, "🐄");
    emoji(p, QPointF(640, fy - 12), 50, "🐑");
    emoji(p, QPointF(420, area.bottom() - 90), 78, "🚤");
    emoji(p, QPointF(200, area.bottom() - 60), 44, "🐟");
    emoji(p, QPointF(300, area.bottom() - 40), 38, "🐟");

    pill(p, QPointF(560, area.top() + 270), "miniere");
    pill(p, QPointF(130, area.top() + 300), "boschi");
    pill(p, QPointF(250, fy + 140), "agricoltura");
    pill(p, QPointF(590, fy + 60), "allevamento");
    pill(p, QPointF(580, area.bottom() - 70), "pesca");
}

void industria(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Il settore secondario: l'industria", Secondario);
    const QColor light = mix(Secondario, Qt::white, 0.8);
    QRectF top(area.left(), area.top(), area.width(), 170);
    panel(p, top, light, 20);
    text(p, QRectF(top.left(), top.top() + 8, top.width(), 34), "MATERIE PRIME", 26, Ink, true);
    const QStringList raw = {"🪵", "⛏️", "🌾", "🛢️", "🐑"};
    const QStringList rawNames = {"legno", "minerali", "grano", "petrolio", "lana"};
    for (int i = 0; i < raw.size(); ++i) {
        const double x = top.left() + top.width() * (i + 0.5) / raw.size();
        emoji(p, QPointF(x, top.top() + 86), 56, raw[i]);
        text(p, QRectF(x - 60, top.top() + 122, 120, 30), rawNames[i], 18, Ink);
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
        text(p, QRectF(x - 60, bottom.top() + 122, 120, 30), madeNames[i], 18, Ink);
    }
    note(p,
         QRectF(area.left(), bottom.bottom() + 14, area.width(),
                area.bottom() - bottom.bottom() - 14),
         "Fanno parte del secondario anche le costruzioni 🏗️ e la produzione di energia ⚡",
         Secondario, 20);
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
    const QRectF area =
        lessonPage(p, s, "Come è cambiato il lavoro in Italia", QColor(128, 128, 255), LessonData);
    text(p, QRectF(area.left(), area.top(), area.width(), 56),
         "Occupati per settore, su 100 lavoratori", 24, Ink, true);
    const QStringList years = {"1950", "1960", "1970", "1980", "1990", "2000"};
    lineChart(p, QRectF(area.left(), area.top() + 60, area.width(), 470), years,
              {{"primario", Primario, {55, 40, 20, 12, 8, 6}},
               {"secondario", Secondario, {20, 30, 43, 40, 36, 29}},
               {"terziario", Terziario, {25, 30, 37, 48, 56, 65}}},
              70, 10, "");
    const double y = area.top() + 548;
    note(p, QRectF(area.left(), y, area.width(), area.bottom() - y),
         "Nel 1950 più di metà degli occupati lavorava nei campi 🌾.\nNel 2000 quasi 2 su 3 "
         "lavorano nei servizi 🏥",
         QColor(128, 128, 255), 21);
}

void produttivita(QPainter& p, QSize s) {
    const QRectF area =
        lessonPage(p, s, "La produttività del lavoro", QColor(128, 128, 255),
                   "Grafico: prodotto per ora lavorata in Italia, stima arrotondata");
    const QRectF formula(area.left(), area.top(), area.width(), 120);
    panel(p, formula, QColor(255, 236, 200), 18, QColor(220, 160, 80), 3);
    text(p, formula.adjusted(12, 8, -12, -8), "PRODUTTIVITÀ = quantità prodotta ÷ ore di lavoro",
         27, Ink, true);
    // The lesson's example: two workers, one day each, 10 chairs against 20.
    const double y0 = formula.bottom() + 14;
    const QRectF before(area.left(), y0, area.width(), 164);
    panel(p, before, QColor(245, 238, 225), 16);
    for (int row = 0; row < 2; ++row) {
        const int chairs = row == 0 ? 10 : 20;
        const double y = before.top() + 14 + row * 76;
        emoji(p, QPointF(before.left() + 36, y + 30), 44, row == 0 ? "🧑‍🔧" : "👷");
        text(p, QRectF(before.left() + 64, y, 140, 60), QString("%1 sedie al giorno").arg(chairs),
             19, Ink, true, Qt::AlignLeft | Qt::AlignVCenter);
        for (int k = 0; k < chairs; ++k)
            emoji(p, QPointF(before.left() + 222 + k * 22.5, y + 30), 26, "🪑");
    }
    const double y1 = before.bottom() + 16;
    text(p, QRectF(area.left(), y1, area.width(), 34), "Quanto si produce in un'ora (1950 = 100)",
         22, Ink, true);
    barChart(p, QRectF(area.left(), y1 + 40, area.width(), area.bottom() - y1 - 130),
             {"1950", "1960", "1970", "1980", "1990", "2000"},
             {{"Italia", QColor(128, 128, 255), {100, 165, 290, 370, 440, 490}}}, 500, 100, "");
    note(p, QRectF(area.left(), area.bottom() - 82, area.width(), 82),
         "Macchine, energia, scuola e buona organizzazione: in un'ora si produce 5 volte di più.",
         QColor(128, 128, 255), 20);
}

void pil(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Il PIL per abitante", QColor(128, 128, 255), LessonData);
    const QRectF formula(area.left(), area.top(), area.width(), 140);
    panel(p, formula, QColor(255, 236, 200), 18, QColor(220, 160, 80), 3);
    text(p, formula.adjusted(14, 8, -14, -8),
         "PIL per abitante = valore dei beni e servizi prodotti in un anno ÷ numero degli "
         "abitanti",
         24, Ink, true);
    text(p, QRectF(area.left(), formula.bottom() + 12, area.width(), 60),
         "PIL per abitante, in dollari", 22, Ink, true);
    const QColor rich(60, 150, 90), mid(230, 160, 50), poor(210, 80, 70);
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
                                   QColor(128, 128, 255), LessonData);
    struct Block {
        QString glyph, title;
        double max;
        int decimals;
        QStringList countries, flags;
        QVector<double> values;
    };
    // The better value first; mortality is better when lower.
    const QVector<Block> blocks = {
        {"🎂",
         "Speranza di vita alla nascita (anni)",
         90,
         0,
         {"Italia", "Brasile", "Nigeria"},
         {"🇮🇹", "🇧🇷", "🇳🇬"},
         {78, 66, 50}},
        {"👶",
         "Mortalità infantile (morti su 1000 nati)",
         100,
         0,
         {"Italia", "Brasile", "Nigeria"},
         {"🇮🇹", "🇧🇷", "🇳🇬"},
         {7, 58, 84}},
        {"🩺",
         "Medici ogni 1000 abitanti",
         2,
         1,
         {"Italia", "Egitto", "India"},
         {"🇮🇹", "🇪🇬", "🇮🇳"},
         {1.7, 0.7, 0.4}},
    };
    const QVector<QColor> colors = {QColor(60, 150, 90), QColor(230, 160, 50), QColor(210, 80, 70)};
    const double h = area.height() / 3;
    for (int b = 0; b < 3; ++b) {
        const QRectF r(area.left(), area.top() + b * h, area.width(), h - 14);
        panel(p, r, QColor(240, 236, 250), 18);
        emoji(p, QPointF(r.left() + 44, r.top() + 40), 50, blocks[b].glyph);
        text(p, QRectF(r.left() + 84, r.top() + 8, r.width() - 96, 62), blocks[b].title, 22, Ink,
             true, Qt::AlignLeft | Qt::AlignVCenter);
        QVector<Row> rows;
        for (int c = 0; c < 3; ++c)
            rows.append(
                {blocks[b].countries[c], blocks[b].values[c], colors[c], blocks[b].flags[c]});
        hbars(p, QRectF(r.left() + 10, r.top() + 74, r.width() - 20, r.height() - 84), rows, 0,
              blocks[b].max, "", blocks[b].decimals);
    }
}

void agricolturaIntro(QPainter& p, QSize s) {
    const QRectF area =
        lessonPage(p, s, "L'agricoltura in Italia", QColor(76, 140, 72), LessonData);
    const QVector<QPair<QString, QString>> items = {
        {"🌾", "cereali"}, {"🍇", "uva e vino"}, {"🫒", "olive e olio"},
        {"🍎", "frutta"},  {"🍅", "ortaggi"},    {"🐄", "latte e carne"}};
    const double gap = 12, tw = (area.width() - 2 * gap) / 3, th = 140;
    for (int i = 0; i < items.size(); ++i)
        tile(p,
             QRectF(area.left() + (i % 3) * (tw + gap), area.top() + (i / 3) * (th + gap), tw, th),
             items[i].first, items[i].second, mix(Primario, Qt::white, 0.8), 64);
    const double y = area.top() + 2 * (th + gap) + 10;
    text(p, QRectF(area.left(), y, area.width(), 34), "Occupati in agricoltura, su 100 lavoratori",
         23, Ink, true);
    barChart(p, QRectF(area.left(), y + 44, area.width(), area.bottom() - y - 130),
             {"1950", "1960", "1970", "1980", "1990", "2000"},
             {{"occupati", Primario, {55, 40, 20, 12, 8, 6}}}, 60, 20, "");
    note(p, QRectF(area.left(), area.bottom() - 80, area.width(), 80),
         "Sempre meno agricoltori 🧑‍🌾, ma con le macchine producono più di prima.",
         Primario, 21);
}

void paesaggi(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Montagna, collina, pianura", QColor(76, 140, 72),
                                   "Fonte: ISTAT, territorio italiano");
    const double w = s.width();
    const QRectF scene(0, area.top() - 16, w, 360);
    p.save();
    p.setClipRect(scene);
    QLinearGradient sky(0, scene.top(), 0, scene.bottom());
    sky.setColorAt(0, QColor(150, 205, 250));
    sky.setColorAt(1, QColor(230, 244, 255));
    p.fillRect(scene, sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // From the mountains on the left down to the plain and the sea on the right.
    QPainterPath land(QPointF(0, scene.bottom()));
    const QVector<QPointF> profile = {{0, 120},   {60, 40},   {120, 110}, {170, 60},  {230, 150},
                                      {280, 175}, {330, 160}, {380, 205}, {430, 190}, {480, 240},
                                      {560, 255}, {640, 258}, {720, 262}};
    for (const QPointF& pt : profile)
        land.lineTo(pt.x(), scene.top() + pt.y());
    land.lineTo(w, scene.bottom());
    land.closeSubpath();
    p.setBrush(QColor(110, 170, 95));
    p.drawPath(land);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(40, scene.top() + 64), QPointF(60, scene.top() + 40),
                             QPointF(80, scene.top() + 66)}));
    p.drawPolygon(QPolygonF({QPointF(152, scene.top() + 80), QPointF(170, scene.top() + 60),
                             QPointF(188, scene.top() + 82)}));
    p.restore();
    emoji(p, QPointF(70, scene.top() + 180), 46, "🌲");
    emoji(p, QPointF(150, scene.top() + 200), 46, "🐄");
    emoji(p, QPointF(300, scene.top() + 230), 46, "🍇");
    emoji(p, QPointF(380, scene.top() + 260), 46, "🫒");
    emoji(p, QPointF(560, scene.top() + 300), 46, "🌽");
    emoji(p, QPointF(640, scene.top() + 305), 46, "🍅");

    struct Zone {
        QString name, crops;
        double share;
        QColor color;
        QString icons;
    };
    const QVector<Zone> zones = {
        {"MONTAGNA", "boschi e pascoli", 35, QColor(120, 110, 150), "🌲 🐄"},
        {"COLLINA", "vigneti, oliveti, frutteti", 42, QColor(100, 160, 80), "🍇 🫒"},
        {"PIANURA", "cereali, ortaggi, allevamenti", 23, QColor(210, 170, 60), "🌽 🐖"}};
    const double y = scene.bottom() + 20;
    text(p, QRectF(area.left(), y, area.width(), 34), "Il territorio italiano: su 100 km²", 23, Ink,
         true);
    const QRectF bar(area.left(), y + 44, area.width(), 70);
    double x = bar.left();
    for (const Zone& z : zones) {
        const QRectF part(x, bar.top(), bar.width() * z.share / 100, bar.height());
        p.fillRect(part.adjusted(1, 0, -1, 0), z.color);
        text(p, part, number(z.share), 32, Qt::white, true);
        x = part.right();
    }
    const double cy = bar.bottom() + 20;
    const double cw = (area.width() - 24) / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF r(area.left() + i * (cw + 12), cy, cw, area.bottom() - cy);
        panel(p, r, mix(zones[i].color, Qt::white, 0.8), 16, zones[i].color, 3);
        text(p, QRectF(r.left(), r.top() + 10, r.width(), 36), zones[i].name, 23,
             zones[i].color.darker(150), true);
        text(p, QRectF(r.left() + 8, r.top() + 50, r.width() - 16, 60), zones[i].crops, 20, Ink,
             false, Qt::AlignHCenter | Qt::AlignTop);
        const QStringList icons = zones[i].icons.split(' ');
        for (int k = 0; k < icons.size(); ++k)
            emoji(p, QPointF(r.left() + r.width() * (k + 0.5) / icons.size(), r.bottom() - 50), 50,
                  icons[k]);
    }
}

void proprieta(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Le aziende agricole", QColor(76, 140, 72),
                                   "Fonte: ISTAT, censimento dell'agricoltura 2000 (arrotondato)");
    text(p, QRectF(area.left(), area.top(), area.width(), 60),
         "Aziende e terra coltivata per ampiezza dell'azienda, su 100", 22, Ink, true);
    barChart(p, QRectF(area.left(), area.top() + 66, area.width(), 440),
             {"< 2 ha", "2-5 ha", "5-20 ha", "20-50 ha", "> 50 ha"},
             {{"aziende", QColor(220, 150, 60), {57, 20, 17, 4, 2}},
              {"terra coltivata", Primario, {8, 12, 27, 18, 35}}},
             60, 10, "");
    const double y = area.top() + 526;
    note(p, QRectF(area.left(), y, area.width(), 110),
         "Molte aziende sono piccolissime, ma più di metà della terra è nelle aziende grandi.",
         Primario, 21);
    const QRectF fam(area.left(), y + 124, area.width(), area.bottom() - y - 124);
    panel(p, fam, QColor(245, 238, 225), 16);
    emoji(p, QPointF(fam.left() + 60, fam.center().y()), 60, "🧑‍🌾");
    text(p, fam.adjusted(120, 6, -10, -6),
         "Quasi tutte sono aziende di famiglia: il coltivatore lavora la sua terra. 1 ettaro (ha) "
         "= 10.000 m²",
         19, Ink, false, Qt::AlignLeft | Qt::AlignVCenter);
}

void industriaOccupati(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Più prodotti, meno operai", Secondario,
                                   "Fonte: ISTAT, indici (valori arrotondati)");
    text(p, QRectF(area.left(), area.top(), area.width(), 56),
         "Industria italiana, indici con 1970 = 100", 24, Ink, true);
    lineChart(p, QRectF(area.left(), area.top() + 60, area.width(), 470),
              {"1970", "1980", "1990", "2000"},
              {{"prodotti", Secondario, {100, 150, 170, 190}},
               {"occupati", QColor(120, 100, 160), {100, 97, 88, 80}}},
              200, 50, "");
    const double y = area.top() + 546;
    panel(p, QRectF(area.left(), y, area.width(), area.bottom() - y), QColor(255, 238, 220), 16);
    emoji(p, QPointF(area.left() + 70, y + (area.bottom() - y) / 2), 84, "🤖");
    text(p, QRectF(area.left() + 130, y + 8, area.width() - 140, area.bottom() - y - 16),
         "Robot, macchine e organizzazione: si produce quasi il doppio con meno lavoratori.", 21,
         Ink, true, Qt::AlignLeft | Qt::AlignVCenter);
}

// Italy's outline from rounded coordinates (latitude, longitude), enough to be recognised.
QVector<QPolygonF> italy(const QRectF& box) {
    const QVector<QVector<QPointF>> shapes = {
        {{43.79, 7.53},  {44.15, 7.67},  {44.42, 6.90},  {45.13, 6.65},  {45.83, 6.90},
         {46.45, 8.10},  {46.00, 8.90},  {46.50, 9.30},  {46.35, 10.10}, {46.90, 10.50},
         {47.05, 11.20}, {47.00, 12.20}, {46.65, 13.70}, {46.20, 13.60}, {45.65, 13.80},
         {45.78, 13.45}, {45.67, 13.38}, {45.43, 12.33}, {44.95, 12.50}, {44.42, 12.28},
         {44.06, 12.57}, {43.62, 13.52}, {42.46, 14.21}, {42.00, 15.00}, {41.92, 16.18},
         {41.63, 15.90}, {41.12, 16.87}, {40.64, 17.94}, {40.15, 18.49}, {39.80, 18.36},
         {40.05, 17.99}, {40.47, 17.24}, {40.37, 16.80}, {39.75, 16.50}, {39.08, 17.13},
         {38.90, 17.10}, {38.69, 16.55}, {37.93, 16.05}, {38.11, 15.65}, {38.25, 15.72},
         {38.68, 15.90}, {38.73, 16.16}, {39.36, 16.04}, {39.90, 15.78}, {40.07, 15.63},
         {40.03, 15.28}, {40.68, 14.77}, {40.63, 14.37}, {40.85, 14.25}, {41.21, 13.57},
         {41.28, 13.25}, {41.45, 12.62}, {41.73, 12.28}, {42.09, 11.80}, {42.44, 11.20},
         {42.93, 10.50}, {43.55, 10.30}, {44.10, 9.82},  {44.41, 8.93},  {44.30, 8.48},
         {43.89, 8.03}},
        {{38.27, 15.65},
         {38.22, 15.24},
         {38.04, 14.02},
         {38.12, 13.36},
         {38.02, 12.51},
         {37.80, 12.43},
         {37.65, 12.59},
         {37.50, 13.08},
         {37.26, 13.58},
         {37.06, 14.25},
         {36.69, 15.10},
         {37.07, 15.29},
         {37.50, 15.09},
         {37.85, 15.29},
         {38.19, 15.55}},
        {{41.24, 9.19},
         {40.92, 9.50},
         {40.38, 9.70},
         {39.94, 9.70},
         {39.10, 9.52},
         {39.22, 9.11},
         {38.87, 8.64},
         {39.00, 8.40},
         {39.90, 8.50},
         {40.56, 8.16},
         {40.95, 8.22},
         {40.91, 8.71}},
    };
    QVector<QPolygonF> out;
    const double lonMin = 6.5, lonMax = 18.6, latMin = 36.6, latMax = 47.1;
    const double k = std::cos(42.0 * M_PI / 180.0);
    const double sx = box.width() / ((lonMax - lonMin) * k), sy = box.height() / (latMax - latMin);
    const double sc = std::min(sx, sy);
    for (const auto& shape : shapes) {
        QPolygonF poly;
        for (const QPointF& ll : shape)
            poly << QPointF(box.left() + (ll.y() - lonMin) * k * sc,
                            box.top() + (latMax - ll.x()) * sc);
        out << poly;
    }
    return out;
}

QPointF onItaly(const QRectF& box, double lat, double lon) {
    const double lonMin = 6.5, lonMax = 18.6, latMin = 36.6, latMax = 47.1;
    const double k = std::cos(42.0 * M_PI / 180.0);
    const double sc =
        std::min(box.width() / ((lonMax - lonMin) * k), box.height() / (latMax - latMin));
    return {box.left() + (lon - lonMin) * k * sc, box.top() + (latMax - lat) * sc};
}

void industriaItalia(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "L'industria in Italia", Secondario,
                                   "Fonte: ISTAT, censimento 2001 (valori arrotondati)");
    const QRectF mapBox(area.left() - 10, area.top(), 440, 520);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 140, 160), 2));
    p.setBrush(QColor(236, 230, 214));
    for (const QPolygonF& poly : italy(mapBox))
        p.drawPolygon(poly);
    // The industrial triangle of the first factories.
    const QPointF mi = onItaly(mapBox, 45.46, 9.19), to = onItaly(mapBox, 45.07, 7.69),
                  ge = onItaly(mapBox, 44.41, 8.93);
    p.setPen(QPen(Secondario.darker(130), 3));
    p.setBrush(QColor(232, 128, 40, 120));
    p.drawPolygon(QPolygonF({mi, to, ge}));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (const QPointF& c : {mi, to, ge})
        p.drawEllipse(c, 5, 5);
    p.restore();
    text(p, QRectF(mi.x() + 6, mi.y() - 30, 80, 24), "Milano", 17, Ink, true, Qt::AlignLeft);
    text(p, QRectF(to.x() - 84, to.y() - 12, 78, 24), "Torino", 17, Ink, true, Qt::AlignRight);
    text(p, QRectF(ge.x() - 40, ge.y() + 4, 80, 24), "Genova", 17, Ink, true);
    emoji(p, onItaly(mapBox, 45.3, 11.9), 40, "🏭");
    emoji(p, onItaly(mapBox, 43.6, 12.9), 36, "🏭");
    emoji(p, onItaly(mapBox, 40.6, 17.0), 32, "🏭");
    emoji(p, onItaly(mapBox, 40.95, 14.3), 32, "🏭");

    const QRectF legend(area.left() + 400, area.top() + 10, area.width() - 400, 300);
    note(p, QRectF(legend.left(), legend.top(), legend.width(), 140),
         "Il triangolo industriale: qui sono nate le grandi fabbriche", Secondario, 19);
    note(p, QRectF(legend.left(), legend.top() + 156, legend.width(), 150),
         "Nord-Est e Centro: tante piccole e medie imprese (distretti)", QColor(120, 100, 160), 19);
    const double y = area.top() + 530;
    text(p, QRectF(area.left(), y, area.width(), 30), "Occupati nell'industria, su 100 lavoratori",
         21, Ink, true);
    hbars(p, QRectF(area.left(), y + 36, area.width(), area.bottom() - y - 36),
          {{"Nord-Ovest", 36, Secondario, ""},
           {"Nord-Est", 37, Secondario, ""},
           {"Centro", 28, Secondario.lighter(115), ""},
           {"Sud e Isole", 25, Secondario.lighter(125), ""}},
          0, 40, "");
}

void serviziOggi(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "La società dei servizi", Terziario, LessonData);
    const QStringList glyphs = {"💻", "🏥", "🎓", "✈️", "🎭"};
    for (int i = 0; i < glyphs.size(); ++i)
        emoji(p, QPointF(area.left() + area.width() * (i + 0.5) / glyphs.size(), area.top() + 44),
              64, glyphs[i]);
    text(p, QRectF(area.left(), area.top() + 92, area.width(), 60),
         "Informazione, salute, istruzione, viaggi, tempo libero", 21, Muted, true);
    text(p, QRectF(area.left(), area.top() + 160, area.width(), 34),
         "Occupati nei servizi, su 100 lavoratori", 23, Ink, true);
    const QColor c = Terziario;
    hbars(p, QRectF(area.left(), area.top() + 204, area.width(), 380),
          {{"USA", 73, c, "🇺🇸"},
           {"Tunisia", 62, c, "🇹🇳"},
           {"Italia", 61, QColor(30, 90, 170), "🇮🇹"},
           {"India", 19, c.lighter(125), "🇮🇳"},
           {"Cina", 16, c.lighter(125), "🇨🇳"},
           {"Tanzania", 10, c.lighter(125), "🇹🇿"}},
          0, 80, "");
    note(p, QRectF(area.left(), area.top() + 600, area.width(), area.bottom() - area.top() - 600),
         "Nei paesi post-industriali la maggior parte delle persone lavora nei servizi; nei paesi "
         "poveri la maggior parte lavora nei campi.",
         Terziario, 21);
}

void bilance(QPainter& p, QSize s) {
    const QRectF area =
        lessonPage(p, s, "La bilancia commerciale", QColor(128, 128, 255),
                   "Fonte: ISTAT, commercio estero 2001 (miliardi di euro, arrotondati)");
    // A scale almost level: in 2001 Italy sold abroad a little more than it bought.
    const double cx = area.center().x(), top = area.top() + 20;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, top + 10), QPointF(cx, top + 230));
    p.drawLine(QPointF(cx - 90, top + 240), QPointF(cx + 90, top + 240));
    const double tilt = 6;
    const QPointF l(cx - 220, top + 40 + tilt), r(cx + 220, top + 40 - tilt);
    p.drawLine(l, r);
    p.setPen(QPen(Ink, 2));
    for (const QPointF& end : {l, r}) {
        p.drawLine(end, end + QPointF(-70, 90));
        p.drawLine(end, end + QPointF(70, 90));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Good);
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
    text(p, QRectF(cx - 110, top + 246, 220, 28), "saldo: +9", 22, Ink, true);
    const double y = area.top() + 296;
    text(p, QRectF(area.left(), y, area.width(), 30), "Saldo per tipo di merce", 22, Ink, true);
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
         "Saldo = esportazioni − importazioni. La bilancia dei pagamenti aggiunge servizi "
         "(turismo), redditi e capitali.",
         QColor(128, 128, 255), 18);
}

void sommerso(QPainter& p, QSize s) {
    const QRectF area = lessonPage(p, s, "Il sommerso", QColor(128, 128, 255),
                                   "Fonte: stime ISTAT, intorno al 2000");
    const double sea = area.top() + 230;
    QLinearGradient sky(0, area.top(), 0, sea);
    sky.setColorAt(0, QColor(170, 215, 250));
    sky.setColorAt(1, QColor(225, 242, 255));
    p.fillRect(QRectF(0, area.top() - 16, s.width(), sea - area.top() + 16), sky);
    QLinearGradient water(0, sea, 0, area.bottom());
    water.setColorAt(0, QColor(60, 130, 200));
    water.setColorAt(1, QColor(20, 60, 120));
    p.fillRect(QRectF(0, sea, s.width(), area.bottom() - sea + 40), water);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 253, 255));
    const double cx = area.center().x();
    p.drawPolygon(QPolygonF({QPointF(cx - 120, sea), QPointF(cx - 40, area.top() + 60),
                             QPointF(cx + 10, area.top() + 20), QPointF(cx + 70, area.top() + 80),
                             QPointF(cx + 130, sea)}));
    p.setBrush(QColor(190, 225, 245, 235));
    p.drawPolygon(
        QPolygonF({QPointF(cx - 120, sea), QPointF(cx - 250, sea + 140),
                   QPointF(cx - 210, area.bottom() - 60), QPointF(cx - 20, area.bottom() - 10),
                   QPointF(cx + 200, area.bottom() - 80), QPointF(cx + 260, sea + 120),
                   QPointF(cx + 130, sea)}));
    p.restore();
    text(p, QRectF(cx - 340, area.top() + 20, 220, 120), "VISIBILE: lavoro regolare, tasse pagate",
         20, Ink, true);
    emoji(p, QPointF(cx + 210, area.top() + 90), 70, "🧾");
    const QRectF hidden(cx - 200, sea + 40, 400, 300);
    text(p, QRectF(hidden.left(), hidden.top(), hidden.width(), 70),
         "SOMMERSO: circa 1/6 della ricchezza prodotta", 24, Ink, true);
    const QVector<QPair<QString, QString>> facts = {{"🕶️", "lavoro nero, senza contratto"},
                                                    {"💶", "tasse e contributi non pagati"},
                                                    {"⚠️", "niente pensione, niente tutele"}};
    for (int i = 0; i < facts.size(); ++i) {
        const double y = hidden.top() + 90 + i * 70;
        emoji(p, QPointF(hidden.left() + 40, y + 26), 46, facts[i].first);
        text(p, QRectF(hidden.left() + 80, y, hidden.width() - 80, 54), facts[i].second, 21, Ink,
             true, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The iceberg exaggerates the hidden part: the coins give the real proportion.
    const QRectF coins(area.left() + 20, area.bottom() - 112, area.width() - 40, 100);
    panel(p, coins, QColor(255, 255, 255, 235), 18, Ink, 2);
    for (int k = 0; k < 6; ++k)
        emoji(p, QPointF(coins.left() + 40 + k * 50, coins.center().y()), 40, "🪙",
              k < 5 ? 1.0 : 0.3);
    text(p, QRectF(coins.left() + 330, coins.top() + 6, coins.width() - 340, coins.height() - 12),
         "Ogni 6 € di ricchezza prodotta, circa 1 € è sommerso", 20, Ink, true);
}

Artwork lesson(const QString& file, std::function<void(QPainter&, QSize)> draw) {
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
    };
}
