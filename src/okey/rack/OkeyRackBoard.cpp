/*
 * Keeps a rack's slots and moves tiles between them. Where a tile lies is stored only in the
 * scene, as parent and child; a layout is a list read from it, one entry per slot, with null for
 * an empty one. Insertions are worked out on such a list by RackLayout and written back by Fill.
 * Nearly everything reaches the slots through Slots(), which adopts or builds them on first use.
 */
#include "okey/rack/OkeyRackBoard.h"

#include "engine/scene/EnsureChild.h"
#include "okey/HitArea.h"
#include "okey/rack/OkeyRackSlotDropTarget.h"
#include "okey/rules/RackLayout.h"

namespace Tavelorin::DuveZuva {
namespace {

using Cells = std::vector<OkeyTileInstance*>;

Cells CellsOf(const TileList& tiles) { return {tiles.begin(), tiles.end()}; }
TileList ListOf(const Cells& cells) { return {cells.begin(), cells.end()}; }

std::vector<SceneObject*> SlotsOf(const SceneObject& grid) {
    std::vector<SceneObject*> slots = grid.Children();
    // Grid children with other names are neither counted as slots nor destroyed in a rebuild.
    std::erase_if(slots, [](const SceneObject* child) { return !child->Name.starts_with("Slot_"); });
    return slots;
}

} // namespace

void OkeyRackBoard::EnsureBoard() {
    Object().Stretch();
    if (!SlotGrid) SlotGrid = EnsureChild(Object(), "SlotGrid");
    SlotGrid->Centre({}, GridSize());
    ConfigureGrid(*SlotGrid);
}

const std::vector<Ref<OkeyRackSlot>>& OkeyRackBoard::Slots() {
    // If the rack's shape changes so that the total differs, the cached list no longer matches and
    // the slots are looked up again.
    if (std::ssize(slots) == TotalSlots()) return slots;
    EnsureBoard();
    // The scene's slots are used only when their number is exactly right. One too few or too many,
    // and all are rebuilt.
    if (std::ssize(SlotsOf(*SlotGrid)) == TotalSlots())
        AdoptSlots();
    else
        RebuildSlots();
    return slots;
}

void OkeyRackBoard::RebuildSlots() {
    EnsureBoard();
    for (SceneObject* slot : SlotsOf(*SlotGrid)) slot->Destroy();
    for (int index = 0; index < TotalSlots(); ++index) SlotGrid->CreateChild(SlotName(index));
    AdoptSlots();
}

void OkeyRackBoard::AdoptSlots() {
    slots.clear();
    for (SceneObject* slot : SlotsOf(*SlotGrid)) {
        Image& background = slot->GetOrAdd<Image>();
        background.Tint = SlotColor();
        background.TakesHits = true;
        // Reaches halfway to the neighbours, so that no drop falls between two slots.
        SceneObject& margin = EnsureChild(*slot, "HitArea");
        // Negative insets push the edges outwards: with a spacing of 8, by 4 on each side, so
        // neighbouring areas meet.
        margin.Stretch(Edges::Symmetric(-Spacing.X / 2, -Spacing.Y / 2));
        MakeHitArea(margin.GetOrAdd<Image>());

        slots.push_back(slot->GetOrAdd<OkeyRackSlot>());
        slot->GetOrAdd<OkeyRackSlotDropTarget>();
    }
}

int OkeyRackBoard::IndexOf(const OkeyRackSlot* slot) {
    const auto& all = Slots();
    const auto found = std::find(all.begin(), all.end(), slot);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

TileList OkeyRackBoard::CollectTiles(bool includeNulls) {
    TileList tiles;
    for (const auto& slot : Slots())
        if (OkeyTileInstance* tile = slot->HeldTile(); tile || includeNulls) tiles.push_back(tile);
    return tiles;
}

TileList OkeyRackBoard::GetConnectedGroup(OkeyTileInstance& centerTile) {
    return ListOf(RackLayout{CellsOf(GetSlotLayout()), Columns}.ConnectedGroup(&centerTile));
}

void OkeyRackBoard::ClearBoard() {
    // Walks a separate list, so detaching tiles does not disturb the loop.
    for (const auto& tile : GetTilesInVisualOrder()) tile->Detach();
}

void OkeyRackBoard::RestoreSlotLayout(const TileList& layout) {
    // Fill skips empty entries, so without this a tile missing from the layout would stay in its
    // slot.
    ClearBoard();
    Fill(layout);
}

bool OkeyRackBoard::PlaceTile(OkeyTileInstance& tile) {
    // Stops at the first slot that accepts the tile. On a full rack nothing moves and the result
    // is false.
    return std::ranges::any_of(Slots(),
                               [&](const auto& slot) { return !slot->HeldTile() && PlaceTileIntoSlot(tile, *slot); });
}

bool OkeyRackBoard::PlaceTileIntoSlot(OkeyTileInstance& tile, OkeyRackSlot& slot) {
    // A slot that already holds this same tile is accepted, and the tile is simply laid in again.
    if (!IsSlotTransform(slot.Object()) || (slot.HeldTile() && slot.HeldTile() != &tile)) return false;
    Put(tile, slot);
    return true;
}

bool OkeyRackBoard::InsertGroupIntoSlot(const TileList& group, OkeyRackSlot& slot, int anchorIndex) {
    const auto rowOf = [this](const Ref<OkeyTileInstance>& tile) {
        const int index = IndexOf(tile->Object().GetInParents<OkeyRackSlot>());
        // With 10 columns, slot 13 is in row 1. A tile outside this rack gives -1.
        return index < 0 ? -1 : index / Columns;
    };
    if (group.size() < 2 || rowOf(group.front()) < 0) return false;
    // Every tile must share the first one's row, or Insert is not called.
    return std::ranges::count(group, rowOf(group.front()), rowOf) == std::ssize(group) &&
           Insert(group, slot, anchorIndex);
}

bool OkeyRackBoard::Insert(const TileList& block, OkeyRackSlot& slot, int anchorIndex) {
    // The layout is a copy, so a refused insertion leaves the tiles where they are.
    RackLayout layout{CellsOf(GetSlotLayout()), Columns};
    const int index = IndexOf(&slot);
    if (index < 0 || !layout.Insert(CellsOf(block), index, anchorIndex)) return false;
    Fill(ListOf(layout.Cells));
    return true;
}

void OkeyRackBoard::Fill(const TileList& layout) {
    // A short layout leaves the remaining slots alone, and the surplus of a long one is ignored.
    // Calling Slots() here also makes sure that `slots` is filled before it is indexed.
    for (std::size_t index = 0; index < std::min(layout.size(), Slots().size()); ++index)
        if (layout[index]) Put(*layout[index], *slots[index]);
}

void OkeyRackBoard::Put(OkeyTileInstance& tile, OkeyRackSlot& slot) const {
    tile.Object().Size = CellSize;
    tile.LayIn(slot.Object());
    tile.SetInteractive(true);
}

} // namespace Tavelorin::DuveZuva
