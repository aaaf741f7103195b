// Drawing helpers shared by every picture of the generator: one palette, one type face for
// words, emoji glyphs as illustrations, and small chart builders with Italian number format.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace art {

// Sector colours are the same in every picture, so a pupil learns them once.
inline const QColor Primario{76, 160, 72};
inline const QColor Secondario{232, 128, 40};
inline const QColor Terziario{52, 124, 210};
inline const QColor Ink{43, 35, 64};
inline const QColor Paper{255, 249, 238};
inline const QColor Muted{120, 110, 130};
inline const QColor Good{46, 160, 80};
inline const QColor Bad{214, 56, 56};

QColor mix(const QColor& a, const QColor& b, double t);

// The smallest words a lesson picture may hold: the lesson screen shows a 720-pixel picture
// about 376 pixels wide in an 800×600 window, where this still reads as 11 pixels.
inline constexpr double Small = 22;

// Words in the program's sans face, wrapped in the box.
void text(QPainter& p, const QRectF& box, const QString& words, double pixels, const QColor& color,
          bool bold = false, int align = Qt::AlignCenter);
// The smallest word size drawn since the last reset, so a picture can be checked for it.
double smallestText();
void resetSmallestText();
// The source line of the last lesson page drawn since the last reset; empty when it has none.
QRectF sourceLine();
void resetSourceLine();
// An emoji glyph centred on a point, its height about the given size.
void emoji(QPainter& p, QPointF centre, double size, const QString& glyph, double opacity = 1.0);
void panel(QPainter& p, const QRectF& box, const QColor& fill, double radius = 18,
           const QColor& border = Qt::transparent, double borderWidth = 0);
// The cream page with a coloured title band shared by all lesson pictures.
// Drawing over its source line hides where the figures come from, so the line's box is kept
// for a check after the picture is done.
QRectF lessonPage(QPainter& p, QSize size, const QString& title, const QColor& band,
                  const QString& source = QString());
// An arrow from a to b with a filled head.
void arrow(QPainter& p, QPointF a, QPointF b, const QColor& color, double width);

QString number(double value, int decimals = 0);

struct Series {
    QString name;
    QColor color;
    QVector<double> values;
};

// Lines over labelled x positions, a dot and value at each point, legend under the plot.
void lineChart(QPainter& p, const QRectF& box, const QStringList& xLabels,
               const QVector<Series>& series, double yMax, double yStep, const QString& unit);
// Grouped vertical bars with their values written on top. With `positions` (years, say) the
// groups stand at those places on the axis, with a tick at each step of the smallest gap, so
// that uneven spacing shows; without, they are evenly spaced.
void barChart(QPainter& p, const QRectF& box, const QStringList& categories,
              const QVector<Series>& series, double yMax, double yStep, const QString& unit,
              int decimals = 0, const QVector<double>& positions = {});
// One horizontal bar per row, negative values to the left of a middle axis when minValue < 0.
struct Row {
    QString label;
    double value;
    QColor color;
    QString glyph;
};
void hbars(QPainter& p, const QRectF& box, const QVector<Row>& rows, double minValue,
           double maxValue, const QString& unit, int decimals = 0);

// Soft full-screen background: a gentle gradient, large faint discs and faint glyphs.
struct Backdrop {
    QColor top;
    QColor bottom;
    QStringList glyphs;
    unsigned seed = 1;
    double glyphOpacity = 0.07;
};
void backdrop(QPainter& p, QSize size, const Backdrop& b);

} // namespace art
