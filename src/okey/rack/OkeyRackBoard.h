#pragma once

#include "okey/rack/SlotGrid.h"

namespace Tavelorin::DuveZuva {

class OkeyPlayerSeat;
class OkeyTurnManager;

/// One place on a rack. The tile that lies in it is its child.
class OkeyRackSlot : public Component {
public:
    OkeyTileInstance* HeldTile() const { return Object().GetInChildren<OkeyTileInstance>(); }
};

/// The tile holder in front of a seat. It fills its parent, builds its slots when they are first needed, and knows
/// nothing but which tile lies where. What it refuses changes nothing.
class OkeyRackBoard : public Component, public SlotGridShape {
public:
    Ref<OkeyTurnManager> TurnManager;
    Ref<OkeyPlayerSeat> OwnerSeat;

    const std::vector<Ref<OkeyRackSlot>>& Slots();
    /// One entry for each slot, none for an empty one.
    TileList GetSlotLayout();
    TileList GetTilesInVisualOrder();
    /// The tiles that touch this one in its row, itself included, from left to right.
    TileList GetConnectedGroup(OkeyTileInstance& centerTile);

    /// Detaches every tile.
    void ClearBoard();
    void RestoreSlotLayout(const TileList& layout);
    /// Into the first empty slot.
    bool PlaceTile(OkeyTileInstance& tile);
    /// Only into a slot that holds no other tile.
    bool PlaceTileIntoSlot(OkeyTileInstance& tile, OkeyRackSlot& slot);
    /// Pushes the tiles in the way to the right.
    bool InsertTileIntoSlot(OkeyTileInstance& tile, OkeyRackSlot& slot) { return Insert({tile}, slot, 0); }
    /// The same for two or more tiles of one row, of which tile number `anchorIndex` lands on the slot.
    bool InsertGroupIntoSlot(const TileList& group, OkeyRackSlot& slot, int anchorIndex = 0);

private:
    void OnStart() override { Slots(); }
    void RebuildSlots();
    bool Insert(const TileList& block, OkeyRackSlot& slot, int anchorIndex);
    /// -1 for a slot of another rack.
    int IndexOf(const OkeyRackSlot* slot);
    void Fill(const TileList& layout);
    void Put(OkeyTileInstance& tile, OkeyRackSlot& slot) const;

    std::vector<Ref<OkeyRackSlot>> slots;
};

} // namespace Tavelorin::DuveZuva
