/*
 * Base for timed drills. A QTimer running every intervalMs drives tick, which skips while a dialog
 * is showing and otherwise calls the drill's passaTempo. The STOP and GO pictures are placed at
 * their spots, loaded from the data folder and swapped so that the focus moves between them. The
 * red time bar is painted with drawTimeBar, and an unpainted progress bar placed over it reports
 * the same share of time through showTime.
 */
#include "screens/TimedDrill.h"

#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Services.h"
#include "app/Spot.h"

#include <QPainter>
#include <QProgressBar>
#include <QTimer>

namespace {
// The drawn bar is the one the pupil sees; this one only speaks.
class BarraTempo : public QProgressBar {
public:
    explicit BarraTempo(QWidget* parent)
        : QProgressBar(parent) {
        setAccessibleName("Tempo trascorso");
        // Mouse clicks go through to the screen below, and the bar never takes the focus, so it
        // cannot change how the drill is used.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setRange(0, 100);
        setValue(0);
    }

protected:
    // Painting nothing keeps the bar out of sight, while its value and accessible name still reach
    // assistive technology.
    void paintEvent(QPaintEvent*) override {}
};
} // namespace

TimedDrill::TimedDrill(const QString& name, const QString& caption, QSizeF designTwips,
                       Dialogs& dialogs, int intervalMs)
    : Screen(name, caption, designTwips)
    , dialogs_(dialogs)
    , clock_(new QTimer(this)) {
    clock_->setObjectName("clock");
    clock_->setInterval(intervalMs);
    connect(clock_, &QTimer::timeout, this, &TimedDrill::tick);
}

void TimedDrill::tick() {
    if (dialogs_.isShowing())
        return;
    passaTempo();
}

void TimedDrill::placeStopGo(const Spot& stop, const Spot& via) {
    // Each Picture is created with an empty image; loadStopGo fills them in, so it must be called
    // after placeStopGo.
    via_ = ::place(*this, new Picture({}, this), via);
    stop_ = ::place(*this, new Picture({}, this), stop);
    via_->setAccessibleName("Via, riprendi");
    stop_->setAccessibleName("Stop, fermati");
    connect(via_, &Picture::clicked, this, &TimedDrill::via);
    connect(stop_, &Picture::clicked, this, &TimedDrill::pausa);
}

void TimedDrill::loadStopGo(DataFolder& folder) {
    stop_->setPicture(folder.picture("stop.jpg"));
    via_->setPicture(folder.picture("via.jpg"));
}

void TimedDrill::showStopGo(bool stop, bool go) {
    // One takes the other's place, the keyboard too: hidden with the focus, it would pass the
    // focus on to the next control in the chain, out of the drill.
    if (stop_->hasFocus() && !stop && go) {
        via_->show();
        via_->setFocus(Qt::OtherFocusReason);
    } else if (via_->hasFocus() && !go && stop) {
        stop_->show();
        stop_->setFocus(Qt::OtherFocusReason);
    }
    stop_->setVisible(stop);
    via_->setVisible(go);
}

void TimedDrill::runClock(bool running) {
    // QTimer::start on an active timer restarts its interval; this check keeps repeated calls from
    // pushing the next tick back.
    if (running == clock_->isActive())
        return;
    if (running)
        clock_->start();
    else
        clock_->stop();
}

void TimedDrill::drawTimeBar(QPainter& painter, const TimeBar& bar,
                             const std::optional<TempoTrascorso>& gone) {
    if (!gone)
        return;
    painter.setPen(
        QPen(QColor(0xFF, 0, 0), bar.penPixels * TwipsPerPixel, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(bar.start, bar.line), QPointF(bar.end(*gone), bar.line));
}

void TimedDrill::placeTimeBar(const Spot& spot) {
    barraTempo_ = ::place(*this, new BarraTempo(this), spot);
}

void TimedDrill::showTime(const TimeBar& bar, const std::optional<TempoTrascorso>& gone) {
    if (!barraTempo_)
        return;
    const double end = gone ? bar.end(*gone) : 0.0;
    // For example, with start 100, full 1100 and an end at 600, the share is 500 / 1000 = 0.5 and
    // the value is 50. An end at or before start gives 0, and an end past full is capped at 100 by
    // qBound.
    const double share = end > bar.start ? (end - bar.start) / (bar.full - bar.start) : 0.0;
    barraTempo_->setValue(qBound(0, qRound(share * 100), 100));
}
