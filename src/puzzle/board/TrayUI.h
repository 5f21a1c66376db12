#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Tavelorin::DadaradAdid {

class Tile;
class TrayFX;

/// The row of slots that tapped tiles fly into. Two landed tiles of one kind pair off and score; a full tray without a
/// pair loses. The slots are centred on the object's pivot.
class TrayUI : public Component {
public:
    /// A tile has set off, landed or paired.
    Event<> Changed;
    /// Raised once, until the tray is cleared.
    Event<> LoseTriggered;

    /// The parents of the slot pictures and of the held tiles: the tray itself unless set.
    Ref<SceneObject> slotsRoot;
    Ref<SceneObject> tilesRoot;
    int maxSlots = 4;
    Vec2 tileSize{110, 150};
    float sidePadding = 20;
    /// Shrinks for good when the slots do not fit.
    float spacing = 12;
    bool useTrayHeightAsTileHeight = true;
    Sprite slotBackgroundSprite;
    Color slotBackgroundColor;
    Vec2 slotBackgroundExtraSize{14, 14};

    /// Takes the tile from wherever it lies, or changes nothing and returns false.
    bool TryAdd(Tile& tile);
    /// Tiles held, flying or landed.
    int Count() const { return std::ssize(tiles); }
    /// Destroys the held tiles and the slot pictures, and ends the combo. Tiles that are just breaking are left to
    /// whoever placed them.
    void ClearImmediate();

private:
    struct HeldTile {
        Ref<Tile> Piece;
        bool Landed = false;
    };

    void OnCreate() override;

    void LayOutSlots();
    void RefreshSlotBackgrounds();
    void DestroySlotBackgrounds();
    void Snap(Tile& tile, Vec2 position) const;
    void SnapTilesToSlots() const;
    HeldTile* FindHeld(const Tile* tile);

    Routine Fly(Ref<Tile> tile, Vec2 target);
    void RequestPairing();
    Routine ResolvePairs();
    std::optional<std::pair<int, int>> FindFirstPair() const;
    void PairOff(int first, int second);
    Routine Break(Ref<Tile> a, Ref<Tile> b);
    void Discard(Ref<Tile> a, Ref<Tile> b);

    std::vector<HeldTile> tiles;
    std::vector<Ref<Tile>> breakingTiles;
    std::vector<Vec2> slotPositions;
    std::vector<Ref<SceneObject>> slotBackgrounds;
    Ref<TrayFX> trayFX;
    int flyingCounter = 0;
    RoutineHandle matchQueueRoutine;
    bool loseTriggered = false;
};

} // namespace Tavelorin::DadaradAdid
