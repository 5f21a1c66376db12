#pragma once

#include "engine/ui/Pointer.h"
#include "okey/table/OkeyTileInstance.h"

namespace Tavelorin::DuveZuva {

class OkeyTurnManager;

/// A seat's discards, of which only the top one shows. The local player discards by dropping a tile on their own.
class OkeyDiscardPile : public Component, public DropHandler {
public:
    int OwnerSeatIndex = 0;
    Ref<OkeyTurnManager> TurnManager;
    /// Where the tiles lie: the pile's own object, unless set.
    Ref<SceneObject> VisualRoot;

    bool HasTile() const { return !pileTiles.empty(); }
    OkeyTileInstance* TopTile() const { return HasTile() ? pileTiles.back().Get() : nullptr; }
    OkeyTileInstance* PeekTopTile() const { return TopTile(); }
    bool IsTopTile(const OkeyTileInstance* tile) const { return tile && tile == TopTile(); }
    /// The oldest first.
    TileList GetDiscardedTilesSnapshot() const { return pileTiles; }

    void PlaceDiscardedTile(OkeyTileInstance& tile);
    /// The tile is left without a parent.
    OkeyTileInstance* TakeTopTile();
    void RestoreTopTile(OkeyTileInstance& tile) { PlaceDiscardedTile(tile); }
    void ClearPile();

    void OnDrop(PointerEvent& pointer) override;

private:
    void OnEnable() override;

    TileList pileTiles;
};

} // namespace Tavelorin::DuveZuva
