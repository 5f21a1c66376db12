#pragma once

#include "okey/rules/Tile.h"

namespace Tavelorin::DuveZuva {

enum class SortMode { ColorThenNumber = 0, NumberThenColor = 1 };

/// False jokers go last; the real okey sorts as the ordinary tile that it shows.
Tiles Sorted(Tiles hand, SortMode mode);

/// Pairs side by side, then the single tiles, then the wild ones.
Tiles SortedAsPairs(const Tiles& hand, const RoundOkey& okey);

} // namespace Tavelorin::DuveZuva
