#include "screens/TimedDrill.h"

#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Services.h"

#include <QPainter>
#include <QTimer>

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
