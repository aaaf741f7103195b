/*
 * Draws and drives the shared controls. Label and Picture become keyboard-operable buttons only
 * once something connects to their click signals. CommandButton paints its own bevel and shrinks a
 * caption's font until it fits. Shape outlines a rounded box or an oval. FocusFrame follows one
 * control's moves and resizes to draw a mark around it. Every control draws focus through
 * drawFocusMark, and Label and Picture call installAccessibility at each construction.
 */
#include "app/Controls.h"

#include "app/Accessibility.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

// Draws white solid and then black dotted on the same rectangle, so the mark reads on light and
// dark backgrounds. The inset is 1+pen on the top-left and 2+pen on the bottom-right. A control of
// 48 by 48 or more gets a 2-pixel pen, inset 3 and 4 pixels.
void drawFocusMark(QPainter& painter, const QRect& rect) {
    // Thicker on a large display, where one pixel is lost.
    const int pen = rect.height() >= 48 && rect.width() >= 48 ? 2 : 1;
    const QRect mark = rect.adjusted(1 + pen, 1 + pen, -2 - pen, -2 - pen);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, pen));
    painter.drawRect(mark);
    painter.setPen(QPen(Qt::black, pen, Qt::DotLine));
    painter.drawRect(mark);
    painter.restore();
}

bool isActivationKey(const QKeyEvent* event) {
    // Auto-repeat is ignored, so holding the key down activates only once.
    if (event->isAutoRepeat())
        return false;
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
           key == Qt::Key_Select;
}

Label::Label(const QString& name, const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {
    installAccessibility();
    setObjectName(name);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    applyColors();
}

void Label::setForeColor(const QColor& color) {
    fore_ = color;
    applyColors();
}

void Label::setBackColor(const QColor& color) {
    back_ = color;
    applyColors();
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    applyColors();
}

void Label::applyColors() {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, fore_);
    pal.setColor(QPalette::Window, back_);
    setPalette(pal);
    // A transparent label stops filling its background, so the parent shows through, while the
    // stored back colour is kept.
    setAutoFillBackground(!transparent_);
    update();
}

// The first connection to clicked, pressed or released turns the label into a button that takes
// focus. button_ is never reset, even if that connection is later removed.
void Label::connectNotify(const QMetaMethod& signal) {
    QLabel::connectNotify(signal);
    if (button_)
        return;
    if (signal == QMetaMethod::fromSignal(&Label::clicked) ||
        signal == QMetaMethod::fromSignal(&Label::pressed) ||
        signal == QMetaMethod::fromSignal(&Label::released)) {
        button_ = true;
        setFocusPolicy(Qt::StrongFocus);
    }
}

// Emits the same pressed, released, clicked sequence that a full mouse click inside the label
// produces.
void Label::activate() {
    emit pressed();
    emit released();
    emit clicked();
}

void Label::keyPressEvent(QKeyEvent* event) {
    if (button_ && isActivationKey(event)) {
        activate();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void Label::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter p(this);
        drawFocusMark(p, rect());
    }
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        down_ = true;
        emit pressed();
    }
    // Accepted for every mouse button, so a press on a label never reaches the widget under it.
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    // A release without an earlier left press is ignored. Once down, released is always emitted,
    // but clicked only when the pointer is still inside.
    if (event->button() != Qt::LeftButton || !down_)
        return;
    down_ = false;
    emit released();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

CommandButton::CommandButton(const QString& name, const QString& caption, QWidget* parent)
    : QAbstractButton(parent)
    , back_(palette().color(QPalette::Button)) {
    setObjectName(name);
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButton::setBackColor(const QColor& color) {
    back_ = color;
    update();
}

void CommandButton::setForeColor(const QColor& color) {
    fore_ = color;
    update();
}

void CommandButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // A checked button is drawn pressed too.
    const bool sunken = isDown() || isChecked();
    p.fillRect(r, back_);
    // A classic raised bevel: light top-left, dark bottom-right, swapped while pressed.
    const QColor light = sunken ? back_.darker(160) : back_.lighter(150);
    const QColor dark = sunken ? back_.lighter(150) : back_.darker(170);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(0, 0, 0));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(isEnabled() ? fore_ : QColor(128, 128, 128));
    // The caption moves one pixel right and down while sunken, matching the swapped bevel.
    const int shift = sunken ? 1 : 0;
    p.setFont(drawnFont());
    p.drawText(captionRect().translated(shift, shift), CaptionFlags, text());
    if (hasFocus())
        drawFocusMark(p, r.adjusted(1, 1, -1, -1));
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    // Space is the base class's; Enter presses the button too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        // click() gives the same pressed, released, clicked sequence as a mouse click, and honours
        // checkable state.
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

QRect CommandButton::captionRect() const {
    // A margin that grows with the button, so that a caption never runs into its edges.
    const int side = qMax(3, height() / 8);
    return rect().adjusted(side, 1, -side, -1);
}

QFont CommandButton::drawnFont() const {
    const QSize box = captionRect().size();
    // Measuring is most of a button's paint, and the answer changes only with these.
    if (box == fit_.box && text() == fit_.text && font() == fit_.base)
        return fit_.font;
    // A caption that does not fit its button is drawn a little smaller rather than clipped.
    QFont f = font();
    const QRect textRect(QPoint(0, 0), box);
    // Runs only for a font set in pixels; a point-sized font has pixelSize -1 and is drawn
    // unchanged. Sizes go down one pixel at a time and stop at 7 even if the caption still does
    // not fit.
    for (int px = f.pixelSize(); px > 6 && f.pixelSize() > 0; --px) {
        f.setPixelSize(px);
        const QRect needed = QFontMetrics(f).boundingRect(textRect, CaptionFlags, text());
        if (needed.width() <= textRect.width() && needed.height() <= textRect.height())
            break;
    }
    fit_ = {box, text(), font(), f};
    return f;
}

Shape::Shape(const QString& name, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    // Shape ignores the mouse, so clicks on its outline reach the controls beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorderColor(const QColor& color) {
    border_ = color;
    update();
}

void Shape::setOval(bool oval) {
    oval_ = oval;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(border_, 1.5));
    if (oval_) {
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        return;
    }
    // The corner radius is a tenth of the shorter side, so a 200 by 60 box gets 6-pixel corners.
    const double radius = qMin(width(), height()) / 10.0;
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
}

Picture::Picture(const QString& name, QWidget* parent)
    : QWidget(parent) {
    installAccessibility();
    setObjectName(name);
}

void Picture::connectNotify(const QMetaMethod& signal) {
    QWidget::connectNotify(signal);
    if (!button_ && signal == QMetaMethod::fromSignal(&Picture::clicked)) {
        button_ = true;
        setFocusPolicy(Qt::StrongFocus);
    }
}

void Picture::keyPressEvent(QKeyEvent* event) {
    if (button_ && isActivationKey(event)) {
        activate();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Picture::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void Picture::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!picture_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (stretch_) {
            p.drawPixmap(rect(), picture_);
        } else {
            // Without stretching, the picture keeps its aspect and is centred. A 100 by 50 picture
            // in a 200 by 200 control is drawn 200 by 100 at y 50.
            const QSize s = picture_.size().scaled(size(), Qt::KeepAspectRatio);
            p.drawPixmap(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s),
                         picture_);
        }
    }
    if (hasFocus())
        drawFocusMark(p, rect());
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    // Unlike Label there is no press tracking: any left release inside the picture counts as a
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

FocusFrame::FocusFrame(QWidget* parent)
    : QWidget(parent) {
    setObjectName("FocusFrame");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

bool FocusFrame::drawsOwnMark(const QWidget* control) {
    // TextGrid is matched by class name through inherits.
    return qobject_cast<const Label*>(control) || qobject_cast<const Picture*>(control) ||
           qobject_cast<const CommandButton*>(control) || control->inherits("TextGrid");
}

void FocusFrame::follow(QWidget* control) {
    // Following the same control again does nothing. A new control moves the event filter from the
    // old one, and null hides the frame.
    if (control == control_)
        return;
    if (control_)
        control_->removeEventFilter(this);
    control_ = control;
    if (control_)
        control_->installEventFilter(this);
    place();
}

void FocusFrame::place() {
    if (!control_ || !control_->isVisible()) {
        hide();
        return;
    }
    const int margin = 3;
    // mapTo needs the followed control to lie inside the frame's parent widget.
    const QPoint at = control_->mapTo(parentWidget(), QPoint(0, 0));
    // The frame is 3 pixels larger on every side than the control.
    setGeometry(QRect(at, control_->size()).adjusted(-margin, -margin, margin, margin));
    // Raised so that siblings created later do not cover the mark.
    raise();
    show();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Enlarging by 2 before drawFocusMark's inset puts the mark on the frame's own edge, outside
    // the control.
    drawFocusMark(p, rect().adjusted(-2, -2, 2, 2));
}

// A white hand with its index finger pointing left, for the start prompts of the two timed drills.
QCursor manoVersoSinistra() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath mano;
    mano.addRoundedRect(QRectF(2, 10, 18, 5), 2.5, 2.5);      // index finger
    mano.addRoundedRect(QRectF(13, 9, 16, 17), 4, 4);         // fist
    mano.addRoundedRect(QRectF(12, 15, 10, 3.5), 1.75, 1.75); // folded fingers
    mano.addRoundedRect(QRectF(12, 19, 10, 3.5), 1.75, 1.75);
    // Winding fill plus simplified merges the overlapping rounded rectangles into one outline, so
    // the overlaps are not stroked inside the hand.
    mano.setFillRule(Qt::WindingFill);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(mano.simplified());
    // The three lines separate the folded fingers inside the merged outline.
    p.drawLine(QPointF(14, 15), QPointF(21, 15));
    p.drawLine(QPointF(14, 19), QPointF(21, 19));
    p.drawLine(QPointF(14, 23), QPointF(21, 23));
    p.end();
    // The hotspot (2, 12) is the tip of the index finger, whose rectangle starts at x 2 and spans
    // y 10 to 15.
    return QCursor(pixmap, 2, 12);
}
