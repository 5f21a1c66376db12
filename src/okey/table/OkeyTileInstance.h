#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "okey/rules/Tile.h"

namespace Tavelorin::DuveZuva {

inline constexpr Vec2 TileSize{95, 130};

/// One tile on the table. It stays the same object for a whole round, moving between deck, racks and piles.
class OkeyTileInstance : public Component {
public:
    TileColor Color = TileColor::Black;
    int Number = 1;
    bool IsJoker = false;
    Sprite FrontSprite;
    Sprite BackSprite;

    Tile Value() const { return {IsJoker ? TileColor::Joker : Color, Number, runtimeId}; }
    int RuntimeId() const { return runtimeId; }
    void SetRuntimeId(int id) { runtimeId = id; }
    void SetTileData(TileColor color, int number, bool isJoker, int id);
    void SetSprites(Sprite front, Sprite back);

    bool FaceVisible() const { return faceVisible; }
    void SetFaceVisible(bool visible);
    void SetFaceDown(bool value) { SetFaceVisible(!value); }
    void ShowFront() { SetFaceVisible(true); }
    void ShowBack() { SetFaceVisible(false); }
    /// Puts the sprites on the children "Back" and "Front", which it makes when they are missing.
    void RefreshVisuals();
    /// Shows the one face that `FaceVisible` selects.
    void ApplyFaceState();
    void SetFaceTint(Tavelorin::Color tint);
    const Sprite& ShownSprite() const { return faceVisible ? FrontSprite : BackSprite; }

    /// Shows the tile upright in the middle of `holder`.
    void LayIn(SceneObject& holder);
    /// Hides the tile and leaves it without a parent, until its next owner lays it somewhere.
    void Detach();
    /// Only an interactive tile takes hits and can be dragged. Either way the tile becomes opaque.
    void SetInteractive(bool interactive);
    /// Lets hits pass through the tile while it is carried, without ending the drag.
    void SetSeeThrough(float alpha);
    /// Lifts the tile above everything else on its canvas and centres it on a point of the screen.
    void CarryTo(Canvas& rootCanvas, Vec2 screenPoint);

private:
    void OnEnable() override { RefreshVisuals(); }
    Image& EnsureFace(Ref<Image>& face, const char* name);

    int runtimeId = -1;
    bool faceVisible = true;
    Ref<Image> frontImage;
    Ref<Image> backImage;
};

using TileList = std::vector<Ref<OkeyTileInstance>>;

inline bool Holds(const TileList& tiles, const OkeyTileInstance* tile) {
    return tile && std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

} // namespace Tavelorin::DuveZuva
