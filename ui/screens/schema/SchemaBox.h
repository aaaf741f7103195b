// The dark schema box: it lays out its protagonist buttons and arrow pictures in its own twips
// coordinates and paints the fixed grey arrow and the schema's flows, so the drawings survive
// every repaint and resize.
#pragma once

#include "app/Spot.h"

#include <QHash>
#include <QRectF>
#include <QWidget>

class Schema;

class SchemaBox : public QWidget {
    Q_OBJECT
public:
    SchemaBox(const Schema& schema, QSizeF designTwips, QWidget* parent = nullptr);
    ~SchemaBox() override;

    // Puts a child at a rectangle in the box's twips; a font size in points, 0 for none.
    void placeChild(QWidget* widget, const QRectF& twips, double points = 0, bool bold = false);
    // Puts a child at its spot in the box, named after it.
    template <class W> W* place(W* widget, const Spot& spot) {
        widget->setObjectName(QString::fromLatin1(spot.name.data(), qsizetype(spot.name.size())));
        placeChild(widget, spot.twips, spot.points, spot.bold);
        return widget;
    }
    void moveChild(QWidget* widget, QPointF topLeft);
    QRectF childTwips(QWidget* widget) const { return children_.value(widget).twips; }

    // The box's twips to its pixels.
    QTransform twipsTransform() const;
    // Paints the whole box in twips on any painter (the screen, a benchmark, a picture).
    static void paintSchema(QPainter& painter, const Schema& schema);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Child {
        QRectF twips;
        double points = 0;
        bool bold = false;
    };
    void apply(QWidget* widget, const Child& c);
    void applyAll();

    const Schema& schema_;
    QSizeF design_;
    QHash<QWidget*, Child> children_;
    Lettering lettering_;
};
