#pragma once

#include "mahjong/TileTray.h"

namespace Tavelorin::DadaradAdid {

class Tile;

/// The puzzle's tray: its pairs score and build the combo, and clearing it ends the combo.
class TrayUI : public TileTray {
public:
    TrayUI() : TileTray("TraySlotBg") {}

    bool TryAdd(Tile& tile);
    /// Several tiles may fly at once.
    bool IsBusy() const override { return false; }

private:
    void OnPairedOff() override;
    void OnCleared() override;
};

} // namespace Tavelorin::DadaradAdid
