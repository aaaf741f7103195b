// The first paint: what start-up leaves until after it, and its measurement. When the
// environment variable ZANTORIA_FIRST_PAINT is set, the program prints "painted <peak resident
// kB>" once its first screen has been painted, then quits. bench/bench_startup reads that line;
// a normal run never sees it.
#pragma once

#include <functional>

class QObject;
class QWidget;

// Runs run once widget's first paint has been handled, on context's thread; at once (queued)
// when widget is null. What start-up can leave for later waits here, off the first paint's path.
void afterFirstPaint(QWidget* widget, QObject* context, std::function<void()> run);

bool firstPaintRequested();
// Watches widget; after its first paint has been handled, reports and quits the event loop.
void reportFirstPaint(QWidget* widget);
// Peak resident memory of this process in kB (VmHWM), 0 when unknown.
long peakResidentKb();
