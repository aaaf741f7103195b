/*
 * Paints pictures with a QPainter: wrapped text, emoji glyphs, rounded panels, a lesson page
 * frame, arrows, line, bar and horizontal-bar charts, and seeded gradient backdrops, with numbers
 * in Italian format. Two file-scope values persist between calls: the smallest word size any
 * text() call asked for, and the box of the last lesson page source line. Each has a reset to call
 * before a picture whose record is wanted. The charts draw through axes(), legend(), text() and
 * panel(), so every chart label feeds the smallest-size record.
 */
#include "Art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace art {

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

namespace {
// Starts at 1e9, above any real size, so the first text() call lowers it; a value still at 1e9
// means nothing was drawn since the reset.
double smallest = 1e9;
QRectF sourceBox;
} // namespace

QRectF sourceLine() {
    return sourceBox;
}

void resetSourceLine() {
    sourceBox = QRectF();
}

double smallestText() {
    return smallest;
}

void resetSmallestText() {
    smallest = 1e9;
}

void text(QPainter& p, const QRectF& box, const QString& words, double pixels, const QColor& color,
          bool bold, int align) {
    // The size is recorded as asked, before rounding: 21.6 is recorded as 21.6 though the font
    // gets 22 pixels.
    smallest = std::min(smallest, pixels);
    QFont f("Liberation Sans");
    f.setPixelSize(int(std::lround(pixels)));
    f.setBold(bold);
    p.save();
    p.setFont(f);
    p.setPen(color);
    p.drawText(box, align | Qt::TextWordWrap, words);
    p.restore();
}

void emoji(QPainter& p, QPointF centre, double size, const QString& glyph, double opacity) {
    QFont f("Noto Color Emoji");
    // The glyph's box is taller than the drawing; this factor makes `size` the drawn height.
    f.setPixelSize(int(std::lround(size * 1.08)));
    p.save();
    p.setOpacity(p.opacity() * opacity);
    p.setFont(f);
    // Text is not drawn at all with no pen, colour glyphs included.
    p.setPen(Qt::black);
    // The box spans size in each direction around the centre, e.g. 60 by 60 for size 30, leaving
    // room for the enlarged font.
    const QRectF box(centre.x() - size, centre.y() - size, 2 * size, 2 * size);
    p.drawText(box, Qt::AlignCenter, glyph);
    p.restore();
}

void panel(QPainter& p, const QRectF& box, const QColor& fill, double radius, const QColor& border,
           double borderWidth) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A zero or negative borderWidth draws no outline, whatever border colour is given.
    if (borderWidth > 0)
        p.setPen(QPen(border, borderWidth));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, radius, radius);
    p.restore();
}

QRectF lessonPage(QPainter& p, QSize size, const QString& title, const QColor& band,
                  const QString& source) {
    p.fillRect(QRect(QPoint(0, 0), size), Paper);
    const QRectF head(0, 0, size.width(), 96);
    p.fillRect(head, band);
    text(p, head.adjusted(20, 6, -20, -6), title, 34, Qt::white, true);
    double bottom = size.height();
    if (!source.isEmpty()) {
        sourceBox = QRectF(20, size.height() - 40, size.width() - 40, 32);
        text(p, sourceBox, source, Small, Muted, false, Qt::AlignRight | Qt::AlignVCenter);
        bottom -= 40;
    }
    // Returns the free area 16 pixels below the band, 24 pixels from each side and 8 pixels above
    // the bottom edge or the source line. For a 720×540 page with a source, bottom is 500 and the
    // area runs from y 112 to 492.
    return QRectF(24, head.bottom() + 16, size.width() - 48, bottom - head.bottom() - 24);
}

void arrow(QPainter& p, QPointF a, QPointF b, const QColor& color, double width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QLineF line(a, b);
    // The head is 3.2 times the line width long, and the shaft stops that far short of b so its
    // round cap does not show through the tip. For width 5 on a 100-pixel line, the shaft ends 84%
    // of the way; max() keeps it from reversing when the line is shorter than the head.
    const double head = width * 3.2;
    const QLineF shaft(a, line.pointAt(std::max(0.0, 1.0 - head / line.length())));
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shaft);
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    const QPointF left = b - QPointF(std::cos(angle - 0.45) * head, std::sin(angle - 0.45) * head);
    const QPointF right = b - QPointF(std::cos(angle + 0.45) * head, std::sin(angle + 0.45) * head);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF({b, left, right}));
    p.restore();
}

QString number(double value, int decimals) {
    // Italian format uses '.' to group thousands and ',' to mark decimals, so 19991 gives "19.991"
    // and 0.06 with two decimals gives "0,06".
    return QLocale(QLocale::Italian, QLocale::Italy).toString(value, 'f', decimals);
}

namespace {

// Axes, horizontal grid and y labels; returns the plot area.
QRectF axes(QPainter& p, const QRectF& box, double yMax, double yStep, const QString& unit,
            int xLabelRows) {
    const QRectF plot = box.adjusted(78, 14, -12, -(32.0 * xLabelRows + 8));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The 1e-9 slack keeps a grid line at yMax itself when repeated steps such as 0.1 drift just
    // above it. yStep must be positive for the loop to end, and yMax non-zero for the scale.
    for (double y = 0; y <= yMax + 1e-9; y += yStep) {
        const double py = plot.bottom() - plot.height() * y / yMax;
        p.setPen(QPen(QColor(220, 212, 200), 1));
        p.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
        text(p, QRectF(box.left(), py - 14, 70, 28), number(y) + unit, Small, Muted, false,
             Qt::AlignRight | Qt::AlignVCenter);
    }
    p.setPen(QPen(Ink, 2));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.restore();
    return plot;
}

void legend(QPainter& p, const QRectF& box, const QVector<Series>& series) {
    const double w = box.width() / series.size();
    for (int i = 0; i < series.size(); ++i) {
        const QRectF cell(box.left() + i * w, box.top(), w, box.height());
        panel(p, QRectF(cell.left() + 8, cell.center().y() - 9, 18, 18), series[i].color, 4);
        text(p, cell.adjusted(32, 0, 0, 0), series[i].name, Small, Ink, true,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
}

} // namespace

void lineChart(QPainter& p, const QRectF& box, const QStringList& xLabels,
               const QVector<Series>& series, double yMax, double yStep, const QString& unit) {
    const QRectF chart = box.adjusted(0, 0, 0, -40);
    const QRectF plot = axes(p, chart, yMax, yStep, unit, 1);
    const int n = int(xLabels.size());
    auto at = [&](int i, double v) {
        // Points sit at the centres of n equal slots: with 6 labels, point 0 is at 1/12 of the
        // plot width.
        const double x = plot.left() + plot.width() * (i + 0.5) / n;
        return QPointF(x, plot.bottom() - plot.height() * v / yMax);
    };
    for (int i = 0; i < n; ++i)
        text(p, QRectF(at(i, 0).x() - 50, plot.bottom() + 4, 100, 30), xLabels[i], Small, Ink,
             true);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const Series& s : series) {
        QPolygonF line;
        for (int i = 0; i < s.values.size(); ++i)
            line << at(i, s.values[i]);
        p.setPen(QPen(s.color, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(s.color);
        for (const QPointF& pt : line)
            p.drawEllipse(pt, 7, 7);
    }
    // Values beside the first and last points, where they do not crowd the lines.
    for (const Series& s : series) {
        for (int i : {0, int(s.values.size()) - 1}) {
            const QPointF pt = at(i, s.values[i]);
            const bool first = i == 0;
            // The first value's box ends 8 pixels left of its point and is right-aligned, while
            // the last value's box starts 8 pixels right of its point.
            const QRectF r(first ? pt.x() - 78 : pt.x() + 8, pt.y() - 30, 70, 28);
            text(p, r, number(s.values[i]) + unit, Small, s.color.darker(130), true,
                 (first ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
    }
    p.restore();
    legend(p, QRectF(box.left(), box.bottom() - 32, box.width(), 32), series);
}

void barChart(QPainter& p, const QRectF& box, const QStringList& categories,
              const QVector<Series>& series, double yMax, double yStep, const QString& unit,
              int decimals, const QVector<double>& positions) {
    const bool withLegend = series.size() > 1;
    const QRectF chart = withLegend ? box.adjusted(0, 0, 0, -40) : box;
    const QRectF plot = axes(p, chart, yMax, yStep, unit, 1);
    const int n = int(categories.size());
    // Positions are used only with one per category and at least two of them. Otherwise groups are
    // spaced evenly in n slots, with bars filling 72% of each slot.
    const bool placed = positions.size() == n && n > 1;
    double slot = plot.width() / n, fill = 0.72;
    double lo = 0, hi = 1, step = 1;
    if (placed) {
        lo = positions.front();
        hi = positions.back();
        step = hi - lo;
        // step becomes the smallest gap between neighbours, and the plot width holds (hi - lo) /
        // step + 1 slots. For positions 1950, 1960, 1970 and 1990, the step is 10 and the width
        // holds 5 slots.
        for (int c = 1; c < n; ++c)
            step = std::min(step, positions[c] - positions[c - 1]);
        // The closest two groups just fit side by side.
        slot = plot.width() / ((hi - lo) / step + 1);
        fill = 0.9;
    }
    auto centre = [&](int c) {
        if (!placed)
            return plot.left() + slot * (c + 0.5);
        // Maps lo to half a slot from the left edge and hi to half a slot from the right edge,
        // linearly in between.
        return plot.left() + slot / 2 + (positions[c] - lo) / (hi - lo) * (plot.width() - slot);
    };
    if (placed) {
        p.save();
        p.setPen(QPen(Ink, 2));
        for (double t = lo; t <= hi + step / 100; t += step) {
            const double x = plot.left() + slot / 2 + (t - lo) / (hi - lo) * (plot.width() - slot);
            p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 8));
        }
        p.restore();
    }
    const double barW = slot * fill / series.size();
    for (int c = 0; c < n; ++c) {
        const double x0 = centre(c) - slot * fill / 2;
        for (int s = 0; s < series.size(); ++s) {
            const double v = series[s].values[c];
            const double h = plot.height() * v / yMax;
            const QRectF bar(x0 + s * barW + 2, plot.bottom() - h, barW - 4, h);
            panel(p, bar, series[s].color, 4);
            text(p, QRectF(bar.center().x() - 45, bar.top() - 28, 90, 28), number(v, decimals),
                 Small, series[s].color.darker(140), true);
        }
        text(p, QRectF(centre(c) - slot / 2, plot.bottom() + 8, slot, 30), categories[c], Small,
             Ink, true);
    }
    if (withLegend)
        legend(p, QRectF(box.left(), box.bottom() - 32, box.width(), 32), series);
}

void hbars(QPainter& p, const QRectF& box, const QVector<Row>& rows, double minValue,
           double maxValue, const QString& unit, int decimals) {
    // Rows share the height equally. The label column is 230 pixels wide when any row has a glyph,
    // with the glyph in its first 46 pixels, and 180 pixels otherwise; 110 pixels on the right are
    // kept for value texts.
    const double rowH = box.height() / rows.size();
    const bool glyphs =
        std::any_of(rows.begin(), rows.end(), [](const Row& r) { return !r.glyph.isEmpty(); });
    const double labelW = glyphs ? 230 : 180;
    const QRectF plot(box.left() + labelW, box.top(), box.width() - labelW - 110, box.height());
    const double span = maxValue - minValue;
    // x of value 0: at the plot's left edge when minValue is 0, and 200 pixels in for a -2 to 4
    // scale on a 600-pixel plot.
    const double zeroX = plot.left() + plot.width() * (-minValue) / span;
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const QRectF line(box.left(), box.top() + i * rowH, box.width(), rowH);
        if (glyphs)
            emoji(p, QPointF(line.left() + 20, line.center().y()), std::min(rowH * 0.5, 30.0),
                  r.glyph);
        text(p,
             QRectF(line.left() + (glyphs ? 46 : 0), line.top(), labelW - (glyphs ? 52 : 6), rowH),
             r.label, Small, Ink, true, Qt::AlignLeft | Qt::AlignVCenter);
        const double x = plot.left() + plot.width() * (r.value - minValue) / span;
        const QRectF bar = QRectF(QPointF(std::min(zeroX, x), line.top() + rowH * 0.18),
                                  QPointF(std::max(zeroX, x), line.bottom() - rowH * 0.18));
        panel(p, bar, r.color, 5);
        // A plus sign marks positive values only when the scale also has negatives, so 1.5 with
        // one decimal and unit "%" reads "+1,5%".
        const QString v =
            (r.value > 0 && minValue < 0 ? "+" : "") + number(r.value, decimals) + unit;
        // Zero and positive labels go right of the bar; negative labels go left of it,
        // right-aligned.
        if (r.value >= 0)
            text(p, QRectF(bar.right() + 6, line.top(), 110, rowH), v, Small, r.color.darker(140),
                 true, Qt::AlignLeft | Qt::AlignVCenter);
        else
            text(p, QRectF(bar.left() - 116, line.top(), 110, rowH), v, Small, r.color.darker(140),
                 true, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (minValue < 0) {
        p.save();
        p.setPen(QPen(Ink, 2));
        p.drawLine(QPointF(zeroX, box.top()), QPointF(zeroX, box.bottom()));
        p.restore();
    }
}

void backdrop(QPainter& p, QSize size, const Backdrop& b) {
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, b.top);
    g.setColorAt(1, b.bottom);
    p.fillRect(QRect(QPoint(0, 0), size), g);
    // The generator is seeded from b.seed, so the same Backdrop always paints the same discs and
    // glyph offsets. Both loops draw from it in turn, so changing the disc count shifts every
    // glyph.
    QRandomGenerator rng(b.seed);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const double r = size.height() * (0.15 + rng.generateDouble() * 0.3);
        const QPointF c(rng.generateDouble() * size.width(), rng.generateDouble() * size.height());
        p.setBrush(QColor(255, 255, 255, 9 + int(rng.bounded(6))));
        p.drawEllipse(c, r, r);
    }
    // Faint glyphs on a loose grid, shifted a little each, as a friendly texture.
    if (!b.glyphs.isEmpty()) {
        // Glyphs stand on a grid whose step is a fifth of the height. Every other row is shifted
        // half a step, and each glyph is moved by -20 to 19 pixels in x and y.
        const double step = size.height() / 5.0;
        int k = 0;
        for (double y = step * 0.4; y < size.height(); y += step) {
            for (double x = step * 0.4 + (int(y / step) % 2) * step / 2; x < size.width();
                 x += step) {
                const QPointF c(x + rng.bounded(40) - 20, y + rng.bounded(40) - 20);
                emoji(p, c, step * 0.34, b.glyphs[k++ % b.glyphs.size()], b.glyphOpacity);
            }
        }
    }
    p.restore();
}

} // namespace art
