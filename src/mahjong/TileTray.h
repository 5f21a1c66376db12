#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Tavelorin::DadaradAdid {

class TrayFX;

/// A row of slots that tiles fly into. Two landed tiles of one kind pair off; a full tray without a
/// pair loses. The slots are centred on the object's pivot.
class TileTray : public Component {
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

    /// Tiles held, flying or landed.
    int Count() const { return std::ssize(tiles); }
    bool IsFull() const { return Count() >= maxSlots; }
    /// Whether a tap should wait. By default it should while a tile is in flight.
    virtual bool IsBusy() const { return flyingCounter > 0; }
    /// Lays the slots out for the tray's present size.
    void RebuildSlots();
    /// Destroys the tiles, those in mid-break too, and the slot pictures.
    void ClearImmediate();

protected:
    /// The pictures behind the slots are called this, with the slot's number.
    explicit TileTray(std::string_view slotName) : slotName(slotName) {}

    /// Takes the tile from wherever it lies, or changes nothing and returns false.
    bool TryHold(SceneObject& tile, std::string kindId);

private:
    struct HeldTile {
        Ref<SceneObject> Piece;
        std::string KindId;
        bool Landed = false;
    };

    void OnCreate() override;
    virtual void OnPairedOff() {}
    virtual void OnCleared() {}

    void RefreshSlotBackgrounds();
    void DestroySlotBackgrounds();
    void Snap(SceneObject& tile, Vec2 position) const;
    void SnapTilesToSlots() const;
    HeldTile* FindHeld(const SceneObject* tile);

    Routine Fly(Ref<SceneObject> tile, Vec2 target);
    void RequestPairing();
    Routine ResolvePairs();
    std::optional<std::pair<int, int>> FindFirstPair() const;
    void PairOff(int first, int second);
    Routine Break(Ref<SceneObject> a, Ref<SceneObject> b);
    void Discard(Ref<SceneObject> a, Ref<SceneObject> b);

    std::string_view slotName;
    std::vector<HeldTile> tiles;
    std::vector<Ref<SceneObject>> breakingTiles;
    std::vector<Vec2> slotPositions;
    std::vector<Ref<SceneObject>> slotBackgrounds;
    Ref<TrayFX> trayFX;
    int flyingCounter = 0;
    RoutineHandle matchQueueRoutine;
    bool loseTriggered = false;
};

} // namespace Tavelorin::DadaradAdid
