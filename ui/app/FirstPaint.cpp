/*
 * Runs code just after a widget's first paint, and lets a benchmark measure memory at that moment.
 * afterFirstPaint installs a one-shot filter that queues its callback once a paint event reaches
 * the widget. reportFirstPaint, meant for runs where firstPaintRequested sees ZANTORIA_FIRST_PAINT
 * set, installs a probe that prints the peak resident size and exits the application after the
 * first paint.
 */
#include "app/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // seen_ makes the probe report once; the probe stays installed but ignores later paints.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so the report comes after this paint has been drawn and flushed.
            QTimer::singleShot(0, qApp, [] {
                std::printf("painted %ld\n", peakResidentKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

class AfterPaint : public QObject {
public:
    AfterPaint(QObject* context, std::function<void()> run, QObject* parent)
        : QObject(parent)
        , context_(context)
        , run_(std::move(run)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Removed at once so later paints do not queue run_ again. Being parented to the
            // widget, the filter is freed with it even if no paint ever comes.
            watched->removeEventFilter(this);
            // Queued, so the paint is drawn and flushed first.
            QTimer::singleShot(0, context_, std::move(run_));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QObject* context_;
    std::function<void()> run_;
};

} // namespace

void afterFirstPaint(QWidget* widget, QObject* context, std::function<void()> run) {
    // Without a widget, the callback simply waits for the next turn of the event loop.
    if (widget)
        widget->installEventFilter(new AfterPaint(context, std::move(run), widget));
    else
        QTimer::singleShot(0, context, std::move(run));
}

bool firstPaintRequested() {
    return qEnvironmentVariableIsSet("ZANTORIA_FIRST_PAINT");
}

void reportFirstPaint(QWidget* widget) {
    widget->installEventFilter(new FirstPaintProbe(widget));
}

long peakResidentKb() {
    // VmHWM in the Linux /proc status file is the peak resident size in kB: "VmHWM:   12345 kB"
    // gives 12345, and 0 is returned when the file or the line is absent.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}
