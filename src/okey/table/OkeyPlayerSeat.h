#pragma once

#include "okey/rules/HandOrder.h"
#include "okey/table/OkeyTileInstance.h"

namespace Tavelorin::DuveZuva {

class OkeyDiscardPile;
class OkeyRackBoard;
class OkeyRackSlot;
class OkeyTableModule;

/// One of the four places at the table: a hand of tiles, kept in step with its rack. While the rack shows, the order
/// of its slots is the order of the hand.
class OkeyPlayerSeat : public Component {
public:
    int SeatIndex = 0;
    Ref<OkeyRackBoard> RackBoard;
    Ref<OkeyDiscardPile> DiscardPile;
    SortMode CurrentSortMode = SortMode::ColorThenNumber;
    bool AutoSortOnAdd = false;
    bool PreserveManualLayout = true;
    int MaxHandTiles = FullHandSize;

    const TileList& Tiles() const { return tiles; }
    /// The hand as the rules see it.
    DuveZuva::Tiles Hand() const;
    OkeyTileInstance* TileOf(const Tile& value) const;
    int HandCount() const { return static_cast<int>(tiles.size()); }
    bool ContainsTile(const OkeyTileInstance* tile) const { return Holds(tiles, tile); }
    bool Contains(const OkeyTileInstance* tile) const { return ContainsTile(tile); }
    bool CanAcceptOneMoreTile() const { return HandCount() < MaxHandTiles; }

    /// Empties the hand, the rack and the seat's own discard pile.
    void ClearHand();
    /// Into the first empty slot. A full hand refuses the tile.
    void AddToHand(OkeyTileInstance& tile);
    bool AddToHandAtSlot(OkeyTileInstance& tile, OkeyRackSlot& slot);
    bool AcceptExternalTileToSlot(OkeyTileInstance& tile, OkeyRackSlot& slot);
    bool MoveTileToSlot(OkeyTileInstance& tile, OkeyRackSlot& slot);
    /// Every other tile keeps its slot.
    void RemoveFromHand(OkeyTileInstance& tile);
    void SyncTilesFromRackVisual();

    /// Every sort packs the rack from its first slot.
    void SortHand();
    void SetSortModeAndSort(SortMode mode);
    void ToggleSortModeAndSort();
    void SortHandAsPairs(const OkeyTableModule& table);

private:
    bool CanRegisterTile(const OkeyTileInstance& tile) const { return ContainsTile(&tile) || CanAcceptOneMoreTile(); }
    bool RegisterTile(OkeyTileInstance& tile);
    const OkeyTableModule* ResolveTable() const;
    void ApplyTileSeatVisual(OkeyTileInstance& tile) const;
    bool IsRackShown() const;
    bool ShouldUseManualLayout() const { return PreserveManualLayout && IsRackShown(); }
    void SafeSyncTilesFromRackVisual();
    void RebuildRackVisual();
    void Reorder(const DuveZuva::Tiles& order);
    bool IsTileActuallyOnRack(const OkeyTileInstance& tile) const;
    bool TryPlaceTileRobust(OkeyTileInstance& tile);
    bool TryPlaceTileIntoSlotRobust(OkeyTileInstance& tile, OkeyRackSlot& slot);
    void WarnNotPlaced(const OkeyTileInstance& tile) const;

    TileList tiles;
};

/// By `SeatIndex`, whatever the order of the list. None for an index that the table does not have.
OkeyPlayerSeat* FindSeat(const std::vector<Ref<OkeyPlayerSeat>>& seats, int seatIndex);

} // namespace Tavelorin::DuveZuva
