#pragma once

#include "duel/board/BattleTile.h"
#include "mahjong/TileTray.h"

namespace Tavelorin::DadaradAdid {

/// A tray for duel tiles. The duel's own boards feed it nothing: it acts only on the tiles that a caller hands it.
class BattleTrayUI : public TileTray {
public:
    BattleTrayUI() : TileTray("BattleTraySlotBg") {}

    bool TryAdd(BattleTile& tile) { return TryHold(tile.Object(), tile.id); }
};

} // namespace Tavelorin::DadaradAdid
