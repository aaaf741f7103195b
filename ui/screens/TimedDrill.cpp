#include "screens/TimedDrill.h"

#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Services.h"

#include <QPainter>
#include <QProgressBar>
#include <QTimer>

namespace {
// The drawn bar is the one the pupil sees; this one only speaks.
class BarraTempo : public QProgressBar {
public:
    explicit BarraTempo(QWidget* parent)
        : QProgressBar(parent) {
        setObjectName("BarraTempo");
        setAccessibleName("Tempo trascorso");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setRange(0, 100);
        setValue(0);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};
} // namespace

TimedDrill::TimedDrill(const QString& name, const QString& caption, QSizeF designTwips,
                       Dialogs& dialogs, int intervalMs)
    : Screen(name, caption, designTwips)
    , dialogs_(dialogs)
    , timer1_(new QTimer(this)) {
    timer1_->setObjectName("Timer1");
    timer1_->setInterval(intervalMs);
    connect(timer1_, &QTimer::timeout, this, &TimedDrill::Timer1_Timer);
}

void TimedDrill::Timer1_Timer() {
    if (dialogs_.isShowing())
        return;
    tick();
}

void TimedDrill::placeStopGo(double left, double top, double width, double height) {
    imageGO_ = place(new Picture("ImageGO", this), left, top, width, height);
    imageSTOP_ = place(new Picture("ImageSTOP", this), left, top, width, height);
    imageGO_->setAccessibleName("Via, riprendi");
    imageSTOP_->setAccessibleName("Stop, fermati");
    connect(imageGO_, &Picture::clicked, this, &TimedDrill::ImageGO_Click);
    connect(imageSTOP_, &Picture::clicked, this, &TimedDrill::ImageSTOP_Click);
}

void TimedDrill::loadStopGo(DataFolder& folder) {
    imageSTOP_->setPicture(folder.picture("stop.jpg"));
    imageGO_->setPicture(folder.picture("via.jpg"));
}

void TimedDrill::showStopGo(bool stop, bool go) {
    imageSTOP_->setVisible(stop);
    imageGO_->setVisible(go);
}

void TimedDrill::runClock(bool running) {
    if (running == timer1_->isActive())
        return;
    if (running)
        timer1_->start();
    else
        timer1_->stop();
}

void TimedDrill::drawTimeBar(QPainter& painter, double start, double end, double line,
                             double penPixels) {
    painter.setPen(
        QPen(QColor(0xFF, 0, 0), penPixels * TwipsPerPixel, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(start, line), QPointF(end, line));
}

void TimedDrill::placeTimeBar(double left, double top, double width, double height) {
    barraTempo_ = place(new BarraTempo(this), left, top, width, height);
}

void TimedDrill::showTime(double start, double full, double end) {
    if (!barraTempo_)
        return;
    const double gone = end > start ? (end - start) / (full - start) : 0.0;
    barraTempo_->setValue(qBound(0, qRound(gone * 100), 100));
}
