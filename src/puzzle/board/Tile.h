#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Tavelorin {
class Image;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

class Board;

/// One tile of the puzzle: a back and a face picture, dimmed while blocked. It hears the button on its own object.
/// Only the back takes hits, so a template that shows just its face needs a hit image of its own.
class Tile : public Component {
public:
    Sprite backSprite;
    Sprite faceSprite;
    /// The face picture is the whole tile, not a motif laid on the back.
    bool faceIsFullTileArt = true;
    Vec2 size{56, 76};
    float faceWidthPercent = 0.72f;
    float faceHeightPercent = 0.72f;
    Vec2 faceOffset;
    bool preserveFaceAspect = true;
    Color normalColor;
    Color blockedColor{0.62f, 0.62f, 0.62f, 1};
    bool enableBlockedShake = true;
    float blockedShakeDuration = 0.12f;
    float blockedShakeOffset = 4;
    int blockedShakeSteps = 6;

    void Setup(std::string kindId, Board* board);
    void SetSelected(bool value);
    void SetBlocked(bool value);

    /// Two tiles pair when these are equal.
    const std::string& KindId() const { return id; }
    Vec2 Size() const { return size; }
    bool IsBlocked() const { return blocked; }

private:
    void OnCreate() override;
    void OnEnable() override { Prepare(); }
    void OnDisable() override { StopShake(); }

    void Prepare();
    void BindButton();
    void RefreshTint();
    void OnTap();
    Routine Shake();
    void StopShake();
    void ShiftLayers(float x);

    std::string id;
    Ref<Image> backImage;
    Ref<Image> faceImage;
    bool selected = false;
    bool blocked = false;
    Ref<Board> owner;
    RoutineHandle blockedShakeRoutine;
};

} // namespace Tavelorin::DadaradAdid
