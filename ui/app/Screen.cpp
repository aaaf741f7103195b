#include "app/Screen.h"

#include "app/Accessibility.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/ScreenMaking.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <tuple>

namespace {
QSize makingSize;

// The scale and the offset that centre the design in a window of that size.
std::pair<double, QPointF> fitted(QSizeF design, QSize size) {
    const double designW = design.width() / Screen::TwipsPerPixel;
    const double designH = design.height() / Screen::TwipsPerPixel;
    const double scale = qMax(0.05, qMin(size.width() / designW, size.height() / designH));
    return {scale, QPointF((size.width() - designW * scale) / 2.0,
                           (size.height() - designH * scale) / 2.0)};
}
} // namespace

void setScreenMakingSize(const QSize& size) {
    makingSize = size;
}

Screen::Screen(const QString& name, const QString& caption, QSizeF designTwips, QWidget* parent)
    : QWidget(parent)
    , caption_(caption)
    , design_(designTwips)
    , back_(220, 192, 192)
    , focusFrame_(new FocusFrame(this)) {
    installAccessibility();
    setObjectName(name);
    setAccessibleName(caption.simplified());
    focusFollower_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            const bool framed = now && isAncestorOf(now) && !FocusFrame::drawsOwnMark(now);
            focusFrame_->follow(framed ? now : nullptr);
        });
    setMouseTracking(true);
    setAutoFillBackground(false);
    // paintEvent covers every pixel, so the window under a screen is never painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (makingSize.isValid())
        std::tie(scale_, offset_) = fitted(design_, makingSize);
}

Screen::~Screen() {
    // Focus moves while the children go: the frame must not follow it then.
    disconnect(focusFollower_);
    // The children outlive our members while QWidget deletes them: stop their notices first.
    for (auto it = placements_.cbegin(); it != placements_.cend(); ++it)
        disconnect(it.key(), nullptr, this, nullptr);
}

void Screen::setCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption.simplified());
    emit captionChanged(caption);
}

void Screen::placeWidget(QWidget* widget, const QRectF& twips) {
    if (widget->parentWidget() != this)
        widget->setParent(this);
    Placement& p = placements_[widget];
    p.twips = twips;
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this, widget] { placements_.remove(widget); });
    applyPlacement(widget, p);
}

CommandButton* Screen::placeButton(const char* name, const char* caption, const QColor& back,
                                   double left, double top, double width, double height) {
    auto* b = place(new CommandButton(QString::fromUtf8(name), QString::fromUtf8(caption), this),
                    left, top, width, height);
    b->setBackColor(back);
    setDesignFont(b, 8.25);
    return b;
}

void Screen::setPupilsTwips(QWidget* widget, const QRectF& twips) {
    Placement& p = placements_[widget];
    p.pupils = twips;
    applyPlacement(widget, p);
}

void Screen::setTwipsGeometry(QWidget* widget, const QRectF& twips) {
    auto it = placements_.find(widget);
    if (it == placements_.end()) {
        placeWidget(widget, twips);
        return;
    }
    it->twips = twips;
    it->pupils = QRectF();
    applyPlacement(widget, *it);
}

void Screen::tabInReadingOrder(QList<QWidget*> controls) {
    std::stable_sort(controls.begin(), controls.end(), [this](QWidget* a, QWidget* b) {
        const QRectF ra = placements_.value(a).twips;
        const QRectF rb = placements_.value(b).twips;
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    tabInOrder(controls);
}

void Screen::tabInOrder(const QList<QWidget*>& controls) {
    if (controls.isEmpty())
        return;
    // The controls take the place in the chain of the first of them that it holds.
    QWidget* first = nextInFocusChain();
    while (first != this && !controls.contains(first))
        first = first->nextInFocusChain();
    QWidget* previous = first->previousInFocusChain();
    for (QWidget* w : controls) {
        setTabOrder(previous, w);
        previous = w;
    }
}

QWidget* Screen::firstControl() const {
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!isAncestorOf(w) || !w->isVisibleTo(this) || !w->isEnabled() || w->focusProxy())
            continue;
        if (w->focusPolicy() & Qt::TabFocus)
            return w;
    }
    return nullptr;
}

void Screen::focusFirstControl() {
    QWidget* first = firstControl();
    (first ? first : this)->setFocus(Qt::OtherFocusReason);
}

QRectF Screen::twipsGeometry(QWidget* widget) const {
    return placements_.value(widget).current();
}

void Screen::setDesignFont(QWidget* widget, double points, bool bold, const QString& family) {
    Placement& p = placements_[widget];
    p.points = points;
    p.bold = bold;
    p.family = family;
    applyPlacement(widget, p);
}

void Screen::setBackColor(const QColor& color) {
    back_ = color;
    update();
}

void Screen::setBackgroundPicture(DataFolder& folder, const QString& name) {
    backgroundData_ = &folder;
    backgroundName_ = name;
    // Decoded now, so a missing file is told when the screen loads, not while it paints.
    background_ = folder.picture(name);
    update();
}

void Screen::setPicturesAtLoad(DataFolder& folder, const QStringList& names) {
    picturesData_ = &folder;
    picturesAtLoad_ = names;
}

bool Screen::prefetchPictures(bool room) {
    if (!picturesData_)
        return true;
    for (const QString& name : std::as_const(picturesAtLoad_))
        if (!picturesData_->prefetch(name, room ? DataFolder::Room::MakeRoom
                                                : DataFolder::Room::FreeOnly))
            return false;
    return true;
}

void Screen::readyFonts() {
    static const QString letters = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:!?'\"()%+-*/=<>"
        "\u00e0\u00e8\u00e9\u00ec\u00f2\u00f9\u00c8");
    // At the window's size, so the fonts are the ones the screen will show.
    if (parentWidget())
        resize(parentWidget()->size());
    relayout();
    QImage scratch(64, 16, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    QSet<QString> done;
    for (const QWidget* w : findChildren<QWidget*>()) {
        const QFont& font = w->font();
        if (!done.contains(font.key())) {
            done.insert(font.key());
            painter.setFont(font);
            painter.drawText(0, 12, letters);
        }
    }
}

void Screen::leadsTo(QWidget* control, ScreenId target) {
    leadsTo_.insert(control, target);
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this, control] { leadsTo_.remove(control); });
}

QTransform Screen::twipsTransform() const {
    const double f = scale_ / TwipsPerPixel;
    return QTransform(f, 0, 0, f, offset_.x(), offset_.y());
}

namespace {
// Whether the widget's text, in the font f, fits its box; true for widgets that wrap, scroll
// or fit their own text.
bool fits(const QWidget* widget, const QFont& f) {
    const QFontMetrics m(f);
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        return m.horizontalAdvance(text) <= widget->width() - 8;
    }
    if (auto* check = qobject_cast<const QCheckBox*>(widget)) {
        // As the box measures itself, in the font f.
        QStyleOptionButton option;
        option.initFrom(check);
        option.fontMetrics = m;
        option.text = check->text();
        const QSize text =
            check->style()
                ->itemTextRect(m, QRect(), Qt::TextShowMnemonic, false, check->text())
                .size();
        return check->style()
                   ->sizeFromContents(QStyle::CT_CheckBox, &option, text, check)
                   .width() <= widget->width();
    }
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return true;
        const QRect box = label->contentsRect();
        if (label->wordWrap()) {
            // A word longer than the line sticks out sideways.
            const QRect used = m.boundingRect(box, Qt::TextWordWrap, label->text());
            return used.width() <= box.width() && used.height() <= box.height();
        }
        // Lines broken by hand, and a face with tall ascents and descents, need the height too.
        const QRect used = m.boundingRect(box, 0, label->text());
        return used.width() <= box.width() && used.height() <= box.height();
    }
    return true;
}
} // namespace

void Screen::applyPlacement(QWidget* widget, const Placement& p) {
    widget->setGeometry(twipsTransform().mapRect(p.current()).toAlignedRect());
    if (p.points > 0)
        widget->setFont(placedFont(widget, p));
}

QFont Screen::placedFont(const QWidget* widget, const Placement& p) const {
    // Points at 96 dpi, so the layout keeps its proportions on any display.
    return letteredFont(widget, p.points * 96.0 / 72.0 * scale_, p.bold, p.family);
}

QFont Screen::letteredFont(const QWidget* widget, double design, bool bold, const QString& family) {
    QFont font(lettering_.family(family));
    font.setPixelSize(qMax(1, qRound(design * lettering_.factor())));
    font.setBold(bold);
    // A one-line text spaced out with blanks to line up with the controls over it keeps the
    // layout's face and size; a wrapped one only breathes, and takes the pupil's lettering.
    static const QRegularExpression spaziata(QStringLiteral("\\S {3,}\\S"));
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (lettering_.isDesign() ||
        (label && !label->wordWrap() && spaziata.match(label->text()).hasMatch())) {
        font.setFamily(Lettering{}.family(family));
        font.setPixelSize(qMax(1, qRound(design)));
        return font;
    }
    // Under the pupil's lettering a text shrinks until it fits its box; where the chosen face
    // would have to shrink well below the layout's size (a column of single letters, a tight
    // box) the layout's own face is kept.
    const int smallest = qMax(1, qRound(design * 0.8));
    while (font.pixelSize() > smallest && !fits(widget, font))
        font.setPixelSize(font.pixelSize() - 1);
    if (fits(widget, font))
        return font;
    // No smaller than the layout has it, which is how the layout itself shows a tight box.
    font.setFamily(Lettering{}.family(family));
    font.setPixelSize(qMax(1, qRound(design * lettering_.factor())));
    while (font.pixelSize() > qMax(1, qRound(design)) && !fits(widget, font))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void Screen::setLettering(const Lettering& lettering) {
    if (lettering == lettering_)
        return;
    lettering_ = lettering;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* screen = qobject_cast<Screen*>(w)) {
            screen->relayout();
            // A control that letters children of its own is asked to lay them out again.
            for (QWidget* child : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QEvent request(QEvent::LayoutRequest);
                QCoreApplication::sendEvent(child, &request);
            }
        }
}

void Screen::relayout() {
    std::tie(scale_, offset_) = fitted(design_, size());
    for (auto it = placements_.cbegin(); it != placements_.cend(); ++it)
        applyPlacement(it.key(), it.value());
}

void Screen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void Screen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isNull() && backgroundData_)
        background_ = backgroundData_->picture(backgroundName_);
    // The picture covers the whole window; the colour shows only without one.
    if (background_.isNull() || background_.hasAlphaChannel())
        painter.fillRect(rect(), back_);
    if (!background_.isNull()) {
        // Cover the whole window, cropping rather than distorting the picture.
        const QSizeF covered = background_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target((width() - covered.width()) / 2.0, (height() - covered.height()) / 2.0,
                            covered.width(), covered.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, background_, background_.rect());
    }
    painter.setTransform(twipsTransform());
    painter.setRenderHint(QPainter::Antialiasing);
    paintTwips(painter);
}

void Screen::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    // A move that a control let through reaches us too; only the bare background resets.
    if (childAt(event->position().toPoint()) == nullptr)
        pointerOverBackground();
}

void Screen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    background_ = QPixmap();
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    // Focus that arrives because the screen was shown is no sign; the Tab key is.
    const bool pointed = event->type() == QEvent::Enter ||
                         (event->type() == QEvent::FocusIn &&
                          static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason) ||
                         (event->type() == QEvent::FocusIn &&
                          static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason);
    if (pointed) {
        const auto target = leadsTo_.constFind(qobject_cast<QWidget*>(watched));
        if (target != leadsTo_.cend())
            emit aboutToOpen(*target);
    }
    if (event->type() == QEvent::MouseMove) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && placements_.contains(widget))
            pointerOverControl(widget);
    }
    // Texts change after placement: each is fitted again before it is drawn.
    if (event->type() == QEvent::Paint && !lettering_.isDesign()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto it = placements_.constFind(widget);
        if (widget && it != placements_.cend() && it->points > 0) {
            const QFont font = placedFont(widget, *it);
            if (font != widget->font())
                widget->setFont(font);
        }
    }
    return QWidget::eventFilter(watched, event);
}
