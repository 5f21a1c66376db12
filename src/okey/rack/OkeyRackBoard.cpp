#include "okey/rack/OkeyRackBoard.h"

#include "engine/ui/Widgets.h"
#include "okey/rack/OkeyRackSlotDropTarget.h"
#include "okey/rules/RackLayout.h"

namespace Tavelorin::DuveZuva {
namespace {

using Cells = std::vector<OkeyTileInstance*>;

Cells CellsOf(const TileList& tiles) { return {tiles.begin(), tiles.end()}; }
TileList ListOf(const Cells& cells) { return {cells.begin(), cells.end()}; }

} // namespace

const std::vector<Ref<OkeyRackSlot>>& OkeyRackBoard::Slots() {
    if (std::ssize(slots) != TotalSlots()) RebuildSlots();
    return slots;
}

void OkeyRackBoard::RebuildSlots() {
    Object().Stretch();
    SceneObject* grid = Object().Find("SlotGrid");
    if (!grid) grid = &Object().CreateChild("SlotGrid");
    grid->Centre({}, GridSize());
    grid->DestroyChildren();
    BuildSlots(*grid);

    slots.clear();
    for (SceneObject* slot : grid->Children()) {
        // Reaches halfway to the neighbours, so that no drop falls between two slots.
        AddImage(*slot, "HitArea", Color::Clear).Object().Stretch(Edges::Symmetric(-Spacing.X / 2, -Spacing.Y / 2));
        slots.push_back(slot->Add<OkeyRackSlot>());
        slot->Add<OkeyRackSlotDropTarget>();
    }
}

int OkeyRackBoard::IndexOf(const OkeyRackSlot* slot) {
    const auto& all = Slots();
    const auto found = std::find(all.begin(), all.end(), slot);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

TileList OkeyRackBoard::GetSlotLayout() {
    TileList layout;
    for (const auto& slot : Slots()) layout.push_back(slot->HeldTile());
    return layout;
}

TileList OkeyRackBoard::GetTilesInVisualOrder() {
    TileList tiles = GetSlotLayout();
    std::erase(tiles, nullptr);
    return tiles;
}

TileList OkeyRackBoard::GetConnectedGroup(OkeyTileInstance& centerTile) {
    return ListOf(RackLayout{CellsOf(GetSlotLayout()), Columns}.ConnectedGroup(&centerTile));
}

void OkeyRackBoard::ClearBoard() {
    for (const auto& tile : GetTilesInVisualOrder()) tile->Detach();
}

void OkeyRackBoard::RestoreSlotLayout(const TileList& layout) {
    ClearBoard();
    Fill(layout);
}

bool OkeyRackBoard::PlaceTile(OkeyTileInstance& tile) {
    return std::ranges::any_of(Slots(),
                               [&](const auto& slot) { return !slot->HeldTile() && PlaceTileIntoSlot(tile, *slot); });
}

bool OkeyRackBoard::PlaceTileIntoSlot(OkeyTileInstance& tile, OkeyRackSlot& slot) {
    if (IndexOf(&slot) < 0 || (slot.HeldTile() && slot.HeldTile() != &tile)) return false;
    Put(tile, slot);
    return true;
}

bool OkeyRackBoard::InsertGroupIntoSlot(const TileList& group, OkeyRackSlot& slot, int anchorIndex) {
    const auto rowOf = [this](const Ref<OkeyTileInstance>& tile) {
        const int index = IndexOf(tile->Object().GetInParents<OkeyRackSlot>());
        return index < 0 ? -1 : index / Columns;
    };
    if (group.size() < 2 || rowOf(group.front()) < 0) return false;
    return std::ranges::count(group, rowOf(group.front()), rowOf) == std::ssize(group) &&
           Insert(group, slot, anchorIndex);
}

bool OkeyRackBoard::Insert(const TileList& block, OkeyRackSlot& slot, int anchorIndex) {
    RackLayout layout{CellsOf(GetSlotLayout()), Columns};
    const int index = IndexOf(&slot);
    if (index < 0 || !layout.Insert(CellsOf(block), index, anchorIndex)) return false;
    Fill(ListOf(layout.Cells));
    return true;
}

void OkeyRackBoard::Fill(const TileList& layout) {
    for (std::size_t index = 0; index < std::min(layout.size(), Slots().size()); ++index)
        if (layout[index]) Put(*layout[index], *slots[index]);
}

void OkeyRackBoard::Put(OkeyTileInstance& tile, OkeyRackSlot& slot) const {
    tile.Object().Size = CellSize;
    tile.LayIn(slot.Object());
    tile.SetInteractive(true);
}

} // namespace Tavelorin::DuveZuva
