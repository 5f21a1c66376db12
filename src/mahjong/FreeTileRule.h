#pragma once

#include "mahjong/LayoutSlot.h"

#include <span>

namespace Tavelorin::DadaradAdid {

/// Whether the tile at `slot` may be taken while tiles lie at `blockers` (which may include itself): none lies one
/// layer up on it or on any of its eight neighbours, and at least one of its two sides is open.
bool IsSlotFree(const LayoutSlot& slot, std::span<const LayoutSlot> blockers);

} // namespace Tavelorin::DadaradAdid
