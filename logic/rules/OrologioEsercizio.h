// The clock of a timed drill: the moving end of the time bar, one step a tick until it passes
// its end (a time-out, whose cost each drill decides), whether the clock runs, and the STOP and
// GO pictures that pause and resume it.
#pragma once

#include <QtGlobal>

class OrologioEsercizio {
public:
    enum class Tick { Fermo, Avanza, Scaduto };

    constexpr OrologioEsercizio(qint16 inizio, qint16 fine, qint16 passo)
        : inizio_(inizio)
        , fine_(fine)
        , passo_(passo)
        , posizione_(inizio) {}

    // One tick: nothing while stopped; else a step, drawn while the bar is not past its end.
    Tick tick() {
        if (!attivo_)
            return Tick::Fermo;
        posizione_ = static_cast<qint16>(posizione_ + passo_);
        if (posizione_ > fine_)
            return Tick::Scaduto;
        barra_ = posizione_;
        return Tick::Avanza;
    }

    void avvia() { attivo_ = true; }
    void ferma() { attivo_ = false; }
    bool attivo() const { return attivo_; }

    // The bar back at its start, nothing drawn.
    void riparti() {
        posizione_ = inizio_;
        barra_ = 0;
    }
    void cancellaBarra() { barra_ = 0; }
    void setPosizione(qint16 posizione) { posizione_ = posizione; }
    qint16 posizione() const { return posizione_; }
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
    qint16 posizione_;
    qint16 barra_ = 0;
    bool attivo_ = false;
    bool stop_ = false;
    bool go_ = false;
};
