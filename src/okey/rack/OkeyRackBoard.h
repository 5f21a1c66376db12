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

/// The tile holder in front of a seat. It fills its parent, builds its slots unless the scene has them all, and
/// knows nothing but which tile lies where. What it refuses changes nothing.
class OkeyRackBoard : public Component, public SlotGridShape {
public:
    Ref<OkeyTurnManager> TurnManager;
    Ref<OkeyPlayerSeat> OwnerSeat;
    /// The child "SlotGrid", unless set.
    Ref<SceneObject> SlotGrid;

    /// Fits the rack to its parent, and its grid to the rack's shape.
    void EnsureBoard();
    /// The old slots go with whatever they hold.
    void RebuildSlots();
    const std::vector<Ref<OkeyRackSlot>>& Slots();
    bool IsSlotTransform(const SceneObject& object) { return IndexOf(object.Get<OkeyRackSlot>()) >= 0; }

    /// In slot order. With `includeNulls` an empty slot gives an empty entry.
    TileList CollectTiles(bool includeNulls);
    TileList GetSlotLayout() { return CollectTiles(true); }
    TileList GetTilesInVisualOrder() { return CollectTiles(false); }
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
    void AdoptSlots();
    bool Insert(const TileList& block, OkeyRackSlot& slot, int anchorIndex);
    /// -1 for a slot of another rack.
    int IndexOf(const OkeyRackSlot* slot);
    void Fill(const TileList& layout);
    void Put(OkeyTileInstance& tile, OkeyRackSlot& slot) const;

    std::vector<Ref<OkeyRackSlot>> slots;
};

} // namespace Tavelorin::DuveZuva
