// The small controls the screens are made of: a label that can act as a button, a command
// button with a back colour and wrapped caption, a rounded outline, and a picture.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QCursor>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

class QKeyEvent;
class QPainter;

// Draws the keyboard focus mark inside a control's rectangle: dots of black on white, so that
// it shows on any back colour or picture.
void drawFocusMark(QPainter& painter, const QRect& rect);

// A label with a text colour, an optional opaque back colour, and click, press and release.
// A label whose click, press or release is connected acts as a button: it takes the keyboard
// focus, shows the focus mark, answers Enter and Space, and is a button to assistive technology.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& name, const QString& caption = QString(),
                   QWidget* parent = nullptr);

    void setForeColor(const QColor& color);
    QColor foreColor() const { return fore_; }
    void setBackColor(const QColor& color);
    QColor backColor() const { return back_; }
    // Transparent labels show what is under them; opaque ones fill with the back colour.
    void setTransparent(bool transparent);

    bool actsAsButton() const { return button_; }
    // A whole click, as from the keyboard or assistive technology.
    void activate();

signals:
    void clicked();
    void pressed();
    void released();

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColors();

    QColor fore_{Qt::black};
    QColor back_{Qt::white};
    bool transparent_ = true;
    bool down_ = false;
    bool button_ = false;
};

// A command button filled with its back colour, its caption wrapped over several lines.
class CommandButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& name, const QString& caption = QString(),
                           QWidget* parent = nullptr);

    void setBackColor(const QColor& color);
    QColor backColor() const { return back_; }
    void setForeColor(const QColor& color);
    QColor foreColor() const { return fore_; }

    QSize sizeHint() const override { return {120, 30}; }
    // The caption's box and the font it is drawn in there, shrunk to fit when it must.
    QRect captionRect() const;
    QFont drawnFont() const;
    static constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor back_;
    QColor fore_{Qt::black};
    mutable struct Fit {
        QSize box;
        QString text;
        QFont base;
        QFont font;
    } fit_;
};

// A rounded outline drawn around a group of controls; the pointer passes through it.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(const QString& name, QWidget* parent = nullptr);
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return border_; }
    // An oval outline instead of the rounded rectangle.
    void setOval(bool oval);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_{Qt::black};
    bool oval_ = false;
};

// A picture, stretched to its box or drawn at its own proportions, that can be clicked. Like a
// label, a picture whose click is connected acts as a button.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(const QString& name, QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }
    // The file name the picture came from, for tests and for swapping versions.
    void setSource(const QString& source) { source_ = source; }
    QString source() const { return source_; }
    void setStretch(bool stretch);

    bool actsAsButton() const { return button_; }
    void activate() { emit clicked(); }

signals:
    void clicked();

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
    QString source_;
    bool stretch_ = true;
    bool button_ = false;
};

// Whether a key press is one that activates a focused control: Enter, Return or Space.
bool isActivationKey(const QKeyEvent* event);

// The focus mark around a control that draws none the eye finds easily (a tick box, a text box,
// a drop-down list): a frame just outside it, above its neighbours, that the pointer passes
// through. The controls of this file draw their own.
class FocusFrame : public QWidget {
    Q_OBJECT
public:
    explicit FocusFrame(QWidget* parent);
    // Frames the control, or hides when there is none.
    void follow(QWidget* control);
    QWidget* followed() const { return control_.data(); }
    // Whether a control draws its own focus mark.
    static bool drawsOwnMark(const QWidget* control);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QPointer<QWidget> control_;
};

// A white hand with its index finger pointing left.
QCursor manoVersoSinistra();
