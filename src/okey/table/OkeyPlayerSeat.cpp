/*
 * Holds a seat's hand as a list of tiles and keeps the rack in agreement with it. Adding, removing
 * and sorting change the list first and then the rack, while the slot order of a shown rack is
 * read back as the order of the list. A new tile must pass RegisterTile, which enforces the limit,
 * before it is placed. When direct placing fails, the whole hand is laid out again and the rack is
 * then searched to see whether the tile got a slot.
 */
#include "okey/table/OkeyPlayerSeat.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "okey/rack/OkeyRackBoard.h"
#include "okey/table/OkeyDiscardPile.h"
#include "okey/table/OkeyTableModule.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {

OkeyPlayerSeat* FindSeat(const std::vector<Ref<OkeyPlayerSeat>>& seats, int seatIndex) {
    for (OkeyPlayerSeat* seat : seats)
        if (seat && seat->SeatIndex == seatIndex && IsSeatIndex(seatIndex)) return seat;
    return nullptr;
}

Tiles OkeyPlayerSeat::Hand() const {
    DuveZuva::Tiles hand;
    for (const auto& tile : tiles) hand.push_back(tile->Value());
    return hand;
}

OkeyTileInstance* OkeyPlayerSeat::TileOf(const Tile& value) const {
    const auto found = std::ranges::find_if(tiles, [&](const auto& tile) { return tile->Value() == value; });
    return found == tiles.end() ? nullptr : found->Get();
}

void OkeyPlayerSeat::ClearHand() {
    tiles.clear();
    if (RackBoard) RackBoard->ClearBoard();
    if (DiscardPile) DiscardPile->ClearPile();
}

bool OkeyPlayerSeat::RegisterTile(OkeyTileInstance& tile) {
    // A tile that is already in the hand passes even when the hand is full, since it adds nothing
    // to the count. MoveTileToSlot needs this to move a tile within a full hand.
    if (!CanRegisterTile(tile)) {
        Log::Warning("[OkeyPlayerSeat] P{} cannot accept more than {} tiles.", SeatIndex, MaxHandTiles);
        return false;
    }
    if (!ContainsTile(&tile)) tiles.push_back(tile);
    tile.Object().SetActive(true);
    ApplyTileSeatVisual(tile);
    return true;
}

void OkeyPlayerSeat::AddToHand(OkeyTileInstance& tile) {
    if (!RegisterTile(tile)) return;
    // The sort lays out the whole rack from the list, so no single placement or reading back is
    // needed after it.
    if (AutoSortOnAdd) return SortHand();
    if (!TryPlaceTileRobust(tile)) WarnNotPlaced(tile);
    SafeSyncTilesFromRackVisual();
}

bool OkeyPlayerSeat::AddToHandAtSlot(OkeyTileInstance& tile, OkeyRackSlot& slot) {
    if (!AutoSortOnAdd) return AcceptExternalTileToSlot(tile, slot);
    // Here the sort decides where the tile goes and the slot is not used. The rack is tested
    // before registering, so a seat without one refuses the tile with its hand unchanged.
    if (!RackBoard || !RegisterTile(tile)) return false;
    SortHand();
    return true;
}

bool OkeyPlayerSeat::AcceptExternalTileToSlot(OkeyTileInstance& tile, OkeyRackSlot& slot) {
    // The order matters: the placing step uses RackBoard without testing it. A false from that
    // last step comes after the tile has joined the hand, unlike a false from the first two.
    return RackBoard && RegisterTile(tile) && TryPlaceTileIntoSlotRobust(tile, slot);
}

bool OkeyPlayerSeat::MoveTileToSlot(OkeyTileInstance& tile, OkeyRackSlot& slot) {
    if (!RackBoard) return false;
    if (ContainsTile(&tile)) return AcceptExternalTileToSlot(tile, slot);
    Log::Warning("[OkeyPlayerSeat] P{} rejected MoveTileToSlot for foreign tile {}.", SeatIndex, tile.Name());
    return false;
}

bool OkeyPlayerSeat::IsTileActuallyOnRack(const OkeyTileInstance& tile) const {
    return RackBoard && Holds(RackBoard->GetSlotLayout(), &tile);
}

bool OkeyPlayerSeat::TryPlaceTileRobust(OkeyTileInstance& tile) {
    if (RackBoard && RackBoard->PlaceTile(tile)) return true;
    RebuildRackVisual();
    return IsTileActuallyOnRack(tile);
}

/// When the slot is taken, the hand is packed from the first slot instead.
bool OkeyPlayerSeat::TryPlaceTileIntoSlotRobust(OkeyTileInstance& tile, OkeyRackSlot& slot) {
    if (!RackBoard->PlaceTileIntoSlot(tile, slot)) RebuildRackVisual();
    SafeSyncTilesFromRackVisual();
    return IsTileActuallyOnRack(tile);
}

void OkeyPlayerSeat::RemoveFromHand(OkeyTileInstance& tile) {
    // The tile must leave both the list and the rack before the two are compared. If it stayed on
    // the rack, a hand going from 15 to 14 would find 15 tiles shown, pass the size test and take
    // the tile back in.
    std::erase(tiles, &tile);
    if (IsTileActuallyOnRack(tile)) tile.Detach();
    if (ShouldUseManualLayout())
        SafeSyncTilesFromRackVisual();
    else
        RebuildRackVisual();
}

void OkeyPlayerSeat::SortHand() { Reorder(Sorted(Hand(), CurrentSortMode)); }

void OkeyPlayerSeat::SetSortModeAndSort(SortMode mode) {
    CurrentSortMode = mode;
    SortHand();
}

void OkeyPlayerSeat::ToggleSortModeAndSort() {
    using enum SortMode;
    SetSortModeAndSort(CurrentSortMode == ColorThenNumber ? NumberThenColor : ColorThenNumber);
}

void OkeyPlayerSeat::SortHandAsPairs(const OkeyTableModule& table) { Reorder(SortedAsPairs(Hand(), table.Okey())); }

void OkeyPlayerSeat::Reorder(const DuveZuva::Tiles& order) {
    TileList ordered;
    // TileOf returns the first tile with an equal value, so this needs the values in a hand to be
    // distinct. Two equal ones would list the same tile twice and lose the other.
    for (const Tile& value : order) ordered.push_back(TileOf(value));
    tiles = std::move(ordered);
    RebuildRackVisual();
}

const OkeyTableModule* OkeyPlayerSeat::ResolveTable() const {
    // The rack's own turn manager comes first, and the scene is searched only without one. Nothing
    // is cached, so a manager that is set later is picked up.
    const OkeyTurnManager* turns =
        RackBoard && RackBoard->TurnManager ? RackBoard->TurnManager.Get() : Scenes::Find<OkeyTurnManager>();
    return turns ? turns->Table.Get() : nullptr;
}

void OkeyPlayerSeat::ApplyTileSeatVisual(OkeyTileInstance& tile) const {
    if (const OkeyTableModule* table = ResolveTable())
        table->ApplyHandOrBoardVisual(tile);
    else
        tile.ShowFront();
}

bool OkeyPlayerSeat::IsRackShown() const { return RackBoard && RackBoard->Object().IsActiveInScene(); }

void OkeyPlayerSeat::SyncTilesFromRackVisual() {
    if (!IsRackShown()) return;
    // An empty reading is ignored, so a rack that has not been filled yet cannot wipe the hand.
    if (TileList shown = RackBoard->GetTilesInVisualOrder(); !shown.empty()) tiles = std::move(shown);
}

/// A tile that is being dragged lies in no slot, and must not drop out of the hand for that.
void OkeyPlayerSeat::SafeSyncTilesFromRackVisual() {
    // With 15 tiles in the hand and one being dragged, the rack shows 14, the test fails and the
    // list stays as it was.
    if (IsRackShown() && RackBoard->GetTilesInVisualOrder().size() >= tiles.size()) SyncTilesFromRackVisual();
}

void OkeyPlayerSeat::RebuildRackVisual() {
    if (!RackBoard) return;
    RackBoard->RestoreSlotLayout(tiles);
    for (int index = 0; index < HandCount(); ++index) {
        ApplyTileSeatVisual(*tiles[index]);
        // The tile at an index belongs in the slot of the same index, so those from TotalSlots()
        // onward have none. They stay in the hand and are only reported.
        if (index >= RackBoard->TotalSlots()) WarnNotPlaced(*tiles[index]);
    }
}

void OkeyPlayerSeat::WarnNotPlaced(const OkeyTileInstance& tile) const {
    Log::Warning("[OkeyPlayerSeat] P{} failed to place tile {} into rack.", SeatIndex, tile.Name());
}

} // namespace Tavelorin::DuveZuva
