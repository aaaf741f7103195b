#include "screens/schema/SchemaBox.h"

#include "rules/schema/Schema.h"

#include <QPainter>

namespace {
constexpr double TwipsPerPixel = 15.0;
}

SchemaBox::SchemaBox(const Schema& schema, QSizeF designTwips, QWidget* parent)
    : QWidget(parent)
    , schema_(schema)
    , design_(designTwips) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SchemaBox::~SchemaBox() {
    // The children die after our members; they must not reach back into them.
    for (auto it = children_.cbegin(); it != children_.cend(); ++it)
        disconnect(it.key(), &QObject::destroyed, this, nullptr);
}

QTransform SchemaBox::twipsTransform() const {
    const double f = width() / design_.width();
    return QTransform::fromScale(f, f);
}

void SchemaBox::placeChild(QWidget* widget, const QRectF& twips, double points, bool bold) {
    if (widget->parentWidget() != this)
        widget->setParent(this);
    Child& c = children_[widget];
    c.twips = twips;
    c.points = points;
    c.bold = bold;
    connect(widget, &QObject::destroyed, this, [this, widget] { children_.remove(widget); });
    apply(widget, c);
}

void SchemaBox::moveChild(QWidget* widget, QPointF topLeft) {
    auto it = children_.find(widget);
    if (it == children_.end())
        return;
    it->twips.moveTopLeft(topLeft);
    apply(widget, *it);
}

void SchemaBox::apply(QWidget* widget, const Child& c) {
    widget->setGeometry(twipsTransform().mapRect(c.twips).toAlignedRect());
    if (c.points > 0) {
        const double scale = width() / design_.width() * TwipsPerPixel;
        widget->setFont(Screen::letteredFont(widget, c.points * 96.0 / 72.0 * scale, c.bold,
                                             QStringLiteral("MS Sans Serif")));
    }
}

void SchemaBox::applyAll() {
    lettering_ = Screen::lettering();
    for (auto it = children_.cbegin(); it != children_.cend(); ++it)
        apply(it.key(), it.value());
}

void SchemaBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyAll();
}

bool SchemaBox::event(QEvent* event) {
    // The screen asks after the pupil's lettering has changed.
    if (event->type() == QEvent::LayoutRequest && !(lettering_ == Screen::lettering()))
        applyAll();
    return QWidget::event(event);
}

void SchemaBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x50, 0, 0));
    painter.setTransform(twipsTransform());
    paintSchema(painter, schema_);
}

void SchemaBox::paintSchema(QPainter& painter, const Schema& schema) {
    painter.setRenderHint(QPainter::Antialiasing);
    // A dot is as wide as the pen in pixels of the 800 x 600 design; it grows with the box.
    const double twipsPerDesignPixel = TwipsPerPixel;
    for (const Schema::Run& run : schema.runs()) {
        if (run.points.isEmpty())
            continue;
        QPen pen(QColor::fromRgb(run.colour), run.pen * twipsPerDesignPixel, Qt::SolidLine,
                 Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        // The points of a run lie on one straight line, one twip apart: the stroke from the
        // first to the last covers every dot, at the cost of one call.
        const QPointF first = run.points.first();
        const QPointF last = run.points.last();
        if (first == last)
            painter.drawPoint(first);
        else
            painter.drawLine(first, last);
    }
    // The fixed arrow from the consumers down to the market.
    painter.setPen(
        QPen(QColor(0xC0, 0xC0, 0xC0), 3 * twipsPerDesignPixel, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(7560, 2520), QPointF(7560, 3000));
    painter.drawLine(QPointF(7440, 3000), QPointF(7560, 3240));
    painter.drawLine(QPointF(7680, 3000), QPointF(7560, 3240));
    painter.drawLine(QPointF(7440, 3000), QPointF(7680, 3000));
}
