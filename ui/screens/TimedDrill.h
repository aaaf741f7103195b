// The base of the two timed drills: the 150 ms clock, the STOP and GO pictures and the red
// time bar. The rules stay in each drill's plain class; this only shows and drives them.
#pragma once

#include "app/Screen.h"
#include "rules/OrologioEsercizio.h"

#include <optional>

class DataFolder;
class Dialogs;
class Picture;
class QProgressBar;
class QTimer;
struct Spot;

// A drill's red time bar, in twips of its design: its moving end starts at start and moves step
// a tick at the usual pace, the time runs out past full; it is drawn along line with a pen of
// penPixels pixels of the design display.
struct TimeBar {
    int start;
    int full;
    int step;
    double line;
    double penPixels;

    double end(const TempoTrascorso& gone) const { return double(start + gone.scala(step)); }
};

class TimedDrill : public Screen {
    Q_OBJECT
public:
    TimedDrill(const QString& name, const QString& caption, QSizeF designTwips, Dialogs& dialogs,
               int intervalMs);

    QTimer* clock() const { return clock_; }

public slots:
    // A tick of the clock. While a dialog is open its event loop still delivers ticks: they are
    // dropped, so a message never costs the pupil an answer.
    void tick();
    // STOP and GO.
    virtual void pausa() = 0;
    virtual void via() = 0;

protected:
    // The drill's own tick.
    virtual void passaTempo() = 0;

    // STOP and GO share one place of the layout; only one of them is shown at a time.
    void placeStopGo(const Spot& stop, const Spot& via);
    void loadStopGo(DataFolder& folder);
    void showStopGo(bool stop, bool go);
    // Starts or stops the clock to match the rules.
    void runClock(bool running);
    // The red time bar as far as the time gone it shows; nothing without one.
    static void drawTimeBar(QPainter& painter, const TimeBar& bar,
                            const std::optional<TempoTrascorso>& gone);
    // The time bar as assistive technology knows it: an unpainted progress bar over the drawn
    // one, telling how much of the time has gone.
    void placeTimeBar(const Spot& spot);
    void showTime(const TimeBar& bar, const std::optional<TempoTrascorso>& gone);

    Picture* via_ = nullptr;
    Picture* stop_ = nullptr;

private:
    Dialogs& dialogs_;
    QTimer* clock_;
    QProgressBar* barraTempo_ = nullptr;
};
