/*
 * Draws repeatable numbers from a ring of 55 cells: the constructor fills and mixes them, and each
 * draw replaces one cell with its difference from another.
 */
#include "duel/board/SeededOrder.h"

#include <cstdlib>
#include <limits>

namespace Tavelorin::DadaradAdid {
namespace {

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161803398;
constexpr std::size_t Lag = 55;

/// Seeds above MSEED push the state out of range, and then the difference really does wrap.
std::int32_t Subtract(std::int32_t a, std::int32_t b) { return static_cast<std::int32_t>(std::int64_t{a} - b); }

std::int32_t Lifted(std::int32_t value) { return value < 0 ? value + MBIG : value; }

} // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // The lowest 32-bit integer has no positive counterpart, so abs cannot take it.
    std::int32_t mj = MSEED - (seed == std::numeric_limits<std::int32_t>::min() ? MBIG : std::abs(seed));
    std::int32_t mk = 1;
    state[Lag] = mj;
    for (std::size_t i = 1; i < Lag; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each of the cells 1 to 54 once: 21,
        // 42, 8 and so on.
        std::int32_t& cell = state[21 * i % Lag];
        cell = mk;
        mk = Lifted(Subtract(mj, mk));
        mj = cell;
    }
    for (int pass = 0; pass < 4; ++pass)
        for (std::size_t i = 1; i <= Lag; ++i) state[i] = Lifted(Subtract(state[i], state[1 + (i + 30) % Lag]));
}

std::int32_t SeededRandom::Draw() {
    // Both indexes run up to 55 and then return to 1, so cell 0 stays unused.
    inext = inext % Lag + 1;
    inextp = inextp % Lag + 1;
    const std::int32_t difference = Subtract(state[inext], state[inextp]);
    // A draw of MBIG would scale to about 1 and could make Next return its excluded max.
    return state[inext] = difference == MBIG ? MBIG - 1 : Lifted(difference);
}

int SeededRandom::Next(int min, int max) {
    const double sample = Draw() * (1.0 / MBIG);
    return min + static_cast<int>(sample * (max - min));
}

} // namespace Tavelorin::DadaradAdid
