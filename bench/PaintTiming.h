// Timing a change of the window until it is on screen, for the benchmarks of screens.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <algorithm>

class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Runs change, then the event loop until target has been painted; milliseconds.
template <class F> inline double timeUntilPainted(QWidget* target, F change) {
    PaintWatch watch;
    QElapsedTimer t;
    t.start();
    change();
    if (!target)
        return -1;
    target->installEventFilter(&watch);
    while (!watch.painted && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = t.nsecsElapsed() / 1e6;
    target->removeEventFilter(&watch);
    return watch.painted ? ms : -1;
}

inline double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// Runs the event loop for a while, as a program does while the user reads or points.
inline void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

inline void settle() {
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
