// The clock of a timed drill: the time gone on the item on show, one tick at a time until it
// passes the item's time (a time-out, whose cost each drill decides), whether the clock runs, and
// the STOP and GO pictures that pause and resume it. A pupil with extra time gets a slower clock,
// or none. The clock counts ticks, not the bar that shows them: each screen draws its own bar.
#pragma once

#include "archive/PreferenzeAlunno.h"

#include <QtGlobal>

#include <optional>

// Time gone on an item, in ticks at the usual pace, kept as an exact fraction: with extra time a
// tick counts for less than one.
struct TempoTrascorso {
    qint64 parti = 0;
    qint64 partiPerTick = 1;

    double tick() const { return double(parti) / double(partiPerTick); }
    // The time gone on something that moves perTick whole units a tick at the usual pace,
    // rounded down, as such a thing only moves in whole units.
    qint64 scala(qint64 perTick) const {
        const qint64 n = parti * perTick;
        return n / partiPerTick - (n % partiPerTick < 0 ? 1 : 0);
    }
};

// The extra time an answer was given, as a factor of the usual time; none without a limit.
inline std::optional<double> fattoreTempo(TempoDisteso tempo) {
    if (tempo == TempoDisteso::SenzaLimite)
        return std::nullopt;
    return mezziDiTempo(tempo) / 2.0;
}

// The time taken on an item by a clock that ticks every intervalloMs; none without a limit, where
// the clock does not move.
inline std::optional<int> millisecondi(const TempoTrascorso& trascorso, TempoDisteso tempo,
                                       int intervalloMs) {
    if (tempo == TempoDisteso::SenzaLimite)
        return std::nullopt;
    // A tick at the usual pace is mezzi / 2 ticks of the slower clock.
    return qMax(0, int(trascorso.tick() * mezziDiTempo(tempo) / 2.0 * intervalloMs + 0.5));
}

class OrologioEsercizio {
public:
    enum class Tick { Fermo, Avanza, Scaduto };

    // durata: the time of an item, in fractions of a tick at the usual pace, frazioni to a tick.
    constexpr OrologioEsercizio(int durata, int frazioni = 1)
        : durata_(durata)
        , frazioni_(frazioni) {}

    // One tick: nothing while stopped or without a limit; else a tick's time gone, shown while
    // the item's time has not run out.
    Tick tick() {
        if (!attivo_ || tempo_ == TempoDisteso::SenzaLimite)
            return Tick::Fermo;
        // A fraction of a tick is counted in as many parts as the item has halves of the usual
        // time, so 1.5 times the time is exact in whole ticks.
        parti_ += 2 * frazioni_;
        if (parti_ > qint64(durata_) * mezzi())
            return Tick::Scaduto;
        barra_ = trascorso();
        return Tick::Avanza;
    }

    // The time each item gets; the time gone keeps its share of a tick.
    void setTempo(TempoDisteso tempo) {
        const qint64 prima = mezzi();
        tempo_ = tempo;
        parti_ = TempoTrascorso{parti_ * mezzi(), prima}.scala(1);
    }
    TempoDisteso tempo() const { return tempo_; }

    void avvia() { attivo_ = true; }
    void ferma() { attivo_ = false; }
    bool attivo() const { return attivo_; }

    // Back at the start of the item, nothing shown.
    void riparti() {
        setTrascorso(0);
        barra_.reset();
    }
    void cancellaBarra() { barra_.reset(); }
    // The time gone, in fractions of a tick; below 0 the clock stands before the item's start.
    void setTrascorso(int frazioni) { parti_ = qint64(frazioni) * mezzi(); }
    TempoTrascorso trascorso() const { return {parti_, qint64(frazioni_) * mezzi()}; }
    // The time gone at the last tick that showed it, none since the bar was last cleared.
    std::optional<TempoTrascorso> barra() const { return barra_; }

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
    // The time per item in halves of the usual one (a clock without a limit never moves).
    int mezzi() const { return qMax(mezziDiTempo(tempo_), 1); }

    int durata_;
    int frazioni_;
    TempoDisteso tempo_ = TempoDisteso::Normale;
    qint64 parti_ = 0;
    std::optional<TempoTrascorso> barra_;
    bool attivo_ = false;
    bool stop_ = false;
    bool go_ = false;
};
