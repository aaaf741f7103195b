// The clock of a timed drill: the moving end of the time bar, one step a tick until it passes
// its end (a time-out, whose cost each drill decides), whether the clock runs, and the STOP and
// GO pictures that pause and resume it. A pupil with extra time gets a slower bar, or none.
#pragma once

#include "archive/PreferenzeAlunno.h"

#include <QtGlobal>

class OrologioEsercizio {
public:
    enum class Tick { Fermo, Avanza, Scaduto };

    constexpr OrologioEsercizio(qint16 inizio, qint16 fine, qint16 passo)
        : inizio_(inizio)
        , fine_(fine)
        , passo_(passo)
        , parti_(inizio * 2) {}

    // One tick: nothing while stopped or without a limit; else a step, drawn while the bar is
    // not past its end.
    Tick tick() {
        if (!attivo_ || tempo_ == TempoDisteso::SenzaLimite)
            return Tick::Fermo;
        // Counted in parts of a twip, so 1.5 times the time is exact in whole ticks.
        parti_ += 2 * passo_;
        if (parti_ > fine_ * parti())
            return Tick::Scaduto;
        barra_ = posizione();
        return Tick::Avanza;
    }

    // The time each item gets; the bar keeps its place.
    void setTempo(TempoDisteso tempo) {
        const qint16 at = posizione();
        tempo_ = tempo;
        setPosizione(at);
    }
    TempoDisteso tempo() const { return tempo_; }

    void avvia() { attivo_ = true; }
    void ferma() { attivo_ = false; }
    bool attivo() const { return attivo_; }

    // The bar back at its start, nothing drawn.
    void riparti() {
        setPosizione(inizio_);
        barra_ = 0;
    }
    void cancellaBarra() { barra_ = 0; }
    void setPosizione(qint16 posizione) { parti_ = posizione * parti(); }
    qint16 posizione() const { return static_cast<qint16>(parti_ / parti()); }
    // The drawn bar's moving end, 0 while nothing is drawn.
    qint16 barra() const { return barra_; }

    // STOP: the clock stands still and GO is offered.
    void pausa() {
        stop_ = false;
        go_ = true;
        attivo_ = false;
    }
    // GO: the clock runs again and STOP is offered.
    void riprendi() {
        stop_ = true;
        go_ = false;
        attivo_ = true;
    }
    // STOP offered, the clock left as it is.
    void offriStop() {
        stop_ = true;
        go_ = false;
    }
    void nascondiStopGo() { stop_ = go_ = false; }
    bool stopVisibile() const { return stop_; }
    bool goVisibile() const { return go_; }

private:
    qint16 inizio_;
    qint16 fine_;
    qint16 passo_;
    // How many parts of a twip the position is counted in: the time per item in halves of
    // the usual one (a bar without a limit never moves).
    int parti() const { return qMax(mezziDiTempo(tempo_), 1); }

    TempoDisteso tempo_ = TempoDisteso::Normale;
    int parti_;
    qint16 barra_ = 0;
    bool attivo_ = false;
    bool stop_ = false;
    bool go_ = false;
};
