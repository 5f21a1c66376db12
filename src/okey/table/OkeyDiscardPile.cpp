/*
 * Keeps one seat's discards in a list whose back is the top tile, and hides each tile as another
 * covers it. Taking the top one uncovers the next by placing it again. A dropped tile is offered
 * to the turn manager, which accepts or refuses the discard; the drop handler does not add it to
 * the list itself.
 */
#include "okey/table/OkeyDiscardPile.h"

#include "engine/scene/Scenes.h"
#include "okey/rack/OkeyDrawDragSource.h"
#include "okey/rack/OkeyTileDrag.h"
#include "okey/table/OkeyPlayerSeat.h"
#include "okey/table/OkeyTurnManager.h"

namespace Tavelorin::DuveZuva {

void OkeyDiscardPile::OnEnable() {
    if (!TurnManager) TurnManager = Scenes::Find<OkeyTurnManager>();
    auto& source = Object().GetOrAdd<OkeyDiscardPileDragSource>();
    if (!source.DiscardPile) source.DiscardPile = this;
    if (!source.TurnManager) source.TurnManager = TurnManager;
}

void OkeyDiscardPile::PlaceDiscardedTile(OkeyTileInstance& tile) {
    // Erasing first lets a tile that is already in the pile be placed again without a second
    // entry. TakeTopTile relies on this: the uncovered tile leaves the list, the one below it is
    // hidden, and it returns to the back.
    std::erase(pileTiles, &tile);
    if (OkeyTileInstance* covered = TopTile()) covered->Object().SetActive(false);
    pileTiles.push_back(tile);
    tile.LayIn(VisualRoot ? *VisualRoot : Object());
    tile.ShowFront();
    tile.SetInteractive(false);
}

OkeyTileInstance* OkeyDiscardPile::TakeTopTile() {
    OkeyTileInstance* taken = TopTile();
    if (!taken) return nullptr;
    pileTiles.pop_back();
    taken->Detach();
    if (OkeyTileInstance* uncovered = TopTile()) PlaceDiscardedTile(*uncovered);
    return taken;
}

void OkeyDiscardPile::ClearPile() {
    for (const auto& tile : std::exchange(pileTiles, {})) tile->Detach();
}

void OkeyDiscardPile::OnDrop(PointerEvent& pointer) {
    if (!TurnManager || OwnerSeatIndex != TurnManager->LocalSeatIndex || !TurnManager->MustLocalPlayerDiscard()) return;
    OkeyTileInstance* tile = pointer.Dragged ? pointer.Dragged->GetInParents<OkeyTileInstance>() : nullptr;
    if (TurnManager->LocalSeat->ContainsTile(tile) && TurnManager->TryDiscardForLocalPlayer(tile))
        tile->Object().Get<OkeyTileDrag>()->MarkDropHandled();
}

} // namespace Tavelorin::DuveZuva
