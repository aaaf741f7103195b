// The base of every screen: children placed by twips rectangles and scaled as one to the
// window, fonts included; a background colour and picture; drawings kept in twips; the
// mouse-over convention (a move over a control marks it, a move over the background resets).
#pragma once

#include "app/DesignFonts.h"
#include "app/ScreenId.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QTransform>
#include <QWidget>

class CommandButton;
class FocusFrame;
class DataFolder;

class Screen : public QWidget {
    Q_OBJECT
public:
    // Pixels per twip on a 96 dpi display, the layout's design resolution.
    static constexpr double TwipsPerPixel = 15.0;

    Screen(const QString& name, const QString& caption, QSizeF designTwips,
           QWidget* parent = nullptr);
    ~Screen() override;

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QSizeF designSize() const { return design_; }

    // Puts a child at a rectangle in twips; the font, if given, is in points.
    template <class W> W* place(W* widget, double left, double top, double width, double height) {
        placeWidget(widget, QRectF(left, top, width, height));
        return widget;
    }
    void placeWidget(QWidget* widget, const QRectF& twips);
    // Where the control stands instead under the pupil's lettering, when the layout's box is too
    // tight for a wider face or larger letters.
    void setPupilsTwips(QWidget* widget, const QRectF& twips);
    // A command button with its back colour, placed in twips, in the design's 8.25-point font.
    CommandButton* placeButton(const char* name, const char* caption, const QColor& back,
                               double left, double top, double width, double height);
    void setTwipsGeometry(QWidget* widget, const QRectF& twips);
    // Tab goes through these placed controls row by row, each row from the left, where they
    // stood in the order they were made.
    void tabInReadingOrder(QList<QWidget*> controls);
    // Tab goes through these controls in the order given.
    void tabInOrder(const QList<QWidget*>& controls);
    // The control the screen opens on: the first Tab reaches, unless the screen knows better;
    // none when nothing can take the focus.
    virtual QWidget* firstControl() const;
    // Gives the keyboard to the first control, or to the screen when it has none. A screen
    // reader hears the screen's name with it, as that control's container.
    void focusFirstControl();
    // Where the control stands under the lettering now in use.
    QRectF twipsGeometry(QWidget* widget) const;
    // Design font of a placed child: family mapped to the installed metric twin.
    void setDesignFont(QWidget* widget, double points, bool bold = false,
                       const QString& family = QStringLiteral("MS Sans Serif"));
    // The lettering of every screen, for the pupil now registered.
    static void setLettering(const Lettering& lettering);
    static const Lettering& lettering() { return lettering_; }
    // A control's font of the layout's size in pixels, in the pupil's lettering, fitted to the
    // control's box.
    static QFont letteredFont(const QWidget* widget, double designPixels, bool bold,
                              const QString& family);

    void setBackColor(const QColor& color);
    QColor backColor() const { return back_; }
    // The background is the data folder's picture of that name. It is decoded while the screen
    // is displayed and let go when hidden, so hidden screens cost no picture memory.
    void setBackgroundPicture(DataFolder& folder, const QString& name);
    // The data folder's pictures the load step shows, named ahead so that they can be decoded
    // before the screen is first used.
    void setPicturesAtLoad(DataFolder& folder, const QStringList& names);
    // Starts decoding them in a worker thread; when room is false, only into free memory.
    // False when a picture did not fit.
    bool prefetchPictures(bool room);
    // Readies the fonts of the screen's controls, their letters drawn once out of sight, so
    // that the first paint finds them ready.
    void readyFonts();
    // Pointing at the control (or giving it the keyboard) is a sign that the target is next.
    void leadsTo(QWidget* control, ScreenId target);

    // Twips to pixels of this widget, and the uniform factor (1 at 800 x 600).
    QTransform twipsTransform() const;
    double scale() const { return scale_; }

    // Called once after construction, when the screen is first used.
    virtual void load() {}
    // Called each time the screen becomes the displayed one.
    virtual void shown() {}
    // The pointer moved over the background, or over a placed control.
    virtual void pointerOverBackground() {}
    virtual void pointerOverControl(QWidget* control) { Q_UNUSED(control) }

signals:
    void captionChanged(const QString& caption);
    void aboutToOpen(ScreenId target);

protected:
    // Drawing in twips coordinates above the background, repeated at every repaint.
    virtual void paintTwips(QPainter& painter) { Q_UNUSED(painter) }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placement {
        QRectF twips;
        QRectF pupils; // empty: the same as twips
        QRectF current() const {
            return pupils.isEmpty() || lettering_.isDesign() ? twips : pupils;
        }
        double points = 0; // 0: no font of its own
        bool bold = false;
        QString family;
    };
    void relayout();
    void applyPlacement(QWidget* widget, const Placement& p);
    QFont placedFont(const QWidget* widget, const Placement& p) const;

    static inline Lettering lettering_;

    QString caption_;
    QSizeF design_;
    QColor back_;
    DataFolder* backgroundData_ = nullptr;
    QString backgroundName_;
    QPixmap background_;
    DataFolder* picturesData_ = nullptr;
    QStringList picturesAtLoad_;
    QHash<QWidget*, ScreenId> leadsTo_;
    double scale_ = 1.0;
    QPointF offset_;
    QHash<QWidget*, Placement> placements_;
    FocusFrame* focusFrame_;
    QMetaObject::Connection focusFollower_;
};
