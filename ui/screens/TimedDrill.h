// The base of the two timed drills: the 150 ms clock, the STOP and GO pictures and the red
// time bar. The rules stay in each drill's plain class; this only shows and drives them.
#pragma once

#include "app/Screen.h"

class DataFolder;
class Dialogs;
class Picture;
class QProgressBar;
class QTimer;

class TimedDrill : public Screen {
    Q_OBJECT
public:
    TimedDrill(const QString& name, const QString& caption, QSizeF designTwips, Dialogs& dialogs,
               int intervalMs);

    QTimer* timer1() const { return timer1_; }

public slots:
    // A tick of the clock. While a dialog is open its event loop still delivers ticks: they are
    // dropped, so a message never costs the pupil an answer.
    void Timer1_Timer();
    virtual void ImageSTOP_Click() = 0;
    virtual void ImageGO_Click() = 0;

protected:
    // The drill's own tick.
    virtual void tick() = 0;

    // STOP and GO share one place of the layout; only one of them is shown at a time.
    void placeStopGo(double left, double top, double width, double height);
    void loadStopGo(DataFolder& folder);
    void showStopGo(bool stop, bool go);
    // Starts or stops the clock to match the rules.
    void runClock(bool running);
    // The red time bar from its fixed start to its moving end along one line, in twips.
    static void drawTimeBar(QPainter& painter, double start, double end, double line,
                            double penPixels);
    // The time bar as assistive technology knows it: an unpainted progress bar over the drawn
    // one, at a rectangle in twips, telling how much of the time has gone.
    void placeTimeBar(double left, double top, double width, double height);
    void showTime(double start, double full, double end);

    Picture* imageGO_ = nullptr;
    Picture* imageSTOP_ = nullptr;

private:
    Dialogs& dialogs_;
    QTimer* timer1_;
    QProgressBar* barraTempo_ = nullptr;
};
