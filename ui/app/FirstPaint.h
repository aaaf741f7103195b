// Start-up measurement: when the environment variable ZANTORIA_FIRST_PAINT is set, the program
// prints "painted <peak resident kB>" once its first screen has been painted, then quits.
// bench/bench_startup reads that line; a normal run never sees it.
#pragma once

class QWidget;

bool firstPaintRequested();
// Watches widget; after its first paint has been handled, reports and quits the event loop.
void reportFirstPaint(QWidget* widget);
// Peak resident memory of this process in kB (VmHWM), 0 when unknown.
long peakResidentKb();
