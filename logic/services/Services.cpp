/*
 * The system random source: the state is filled once from the system generator and each next()
 * steps it, scaling the top 53 bits by 2^-53 into a double in [0, 1).
 */
#include "services/Services.h"

#include <QRandomGenerator>

namespace {
quint64 rotl(quint64 x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

// xoshiro256**, seeded once from the system's true random source.
SystemRandom::SystemRandom() {
    QRandomGenerator::system()->fillRange(state_);
}

double SystemRandom::next() {
    const quint64 result = rotl(state_[1] * 5, 7) * 9;
    const quint64 t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}
