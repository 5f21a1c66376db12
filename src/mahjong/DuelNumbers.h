#pragma once

#include "engine/core/Random.h"

namespace Tavelorin::DadaradAdid {

/// Six digits, from which a duel's boards are laid.
inline int NewMatchSeed() { return Random::Int(100'000, 999'999); }

/// The level shown for an opponent of whom only the rank points are known.
constexpr int LevelForRankPoints(int rankPoints) { return rankPoints / 100 + 1; }

} // namespace Tavelorin::DadaradAdid
