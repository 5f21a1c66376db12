/*
 * Builds a tile's two picture layers, tints them by its blocked state and turns a tap into a
 * selection on the board or a short shake. Prepare redoes the whole layout and can be run again,
 * since it looks for the layers by name before creating them. Taps have no effect until Setup has
 * handed over a board. The shake moves the layers only, so the tile's own position is left alone.
 */
#include "puzzle/board/Tile.h"

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "puzzle/board/Board.h"

namespace Tavelorin::DadaradAdid {
namespace {

Image& Layer(SceneObject& tile, const std::string& name, int siblingIndex) {
    SceneObject* found = tile.Find(name);
    SceneObject& layer = found ? *found : tile.CreateChild(name);
    layer.SetSiblingIndex(siblingIndex);
    return layer.GetOrAdd<Image>();
}

// Only the position survives: fields not named here, such as the rotation, fall back to their
// defaults.
void ResetRect(Rect& rect, Vec2 size) { rect = {.Position = rect.Position, .Size = size}; }

void Show(Image& layer, const Sprite& picture, Vec2 size, ImageFit fit) {
    layer.Picture = picture;
    layer.Fit = fit;
    layer.SetEnabled(static_cast<bool>(picture));
    ResetRect(layer.Object(), size);
}

} // namespace

void Tile::OnCreate() {
    Prepare();
    BindButton();
}

void Tile::Setup(std::string kindId, Board* board) {
    id = std::move(kindId);
    owner = board;
    selected = blocked = false;
    Prepare();
    BindButton();
    Object().SetActive(true);
}

void Tile::SetSelected(bool value) {
    selected = value;
    RefreshTint();
}

void Tile::SetBlocked(bool value) {
    blocked = value;
    RefreshTint();
    if (!blocked) StopShake();
}

void Tile::Prepare() {
    ResetRect(Object(), size);
    backImage = Layer(Object(), "Back", 0);
    faceImage = Layer(Object(), "Face", 1);
    faceImage->TakesHits = false;

    // Full art takes the place of the back, whose empty sprite disables it; if the face sprite is
    // missing, the back is shown after all.
    Show(*backImage, faceIsFullTileArt && faceSprite ? Sprite() : backSprite, size, ImageFit::Stretch);
    if (faceIsFullTileArt)
        Show(*faceImage, faceSprite, size, ImageFit::Stretch);
    else
        Show(*faceImage, faceSprite, size * Vec2(faceWidthPercent, faceHeightPercent),
             preserveFaceAspect ? ImageFit::KeepAspect : ImageFit::Stretch);
    RefreshTint();
    StopShake();
}

void Tile::BindButton() {
    Button* button = Object().Get<Button>();
    if (!button) return;
    button->Clicked.Add(this, &Tile::OnTap);
    button->Colors = StateColors::None();
}

void Tile::RefreshTint() {
    for (Image* layer : {backImage, faceImage})
        if (layer) layer->Tint = blocked ? blockedColor : normalColor;
}

void Tile::OnTap() {
    if (!owner || !Object().IsActiveInScene()) return;
    if (!blocked) return owner->Select(*this);
    if (!enableBlockedShake) return;
    // A quick second tap restarts the shake from rest instead of running two at once.
    StopShake();
    blockedShakeRoutine = StartRoutine(Shake());
}

Routine Tile::Shake() {
    for (int step = 0; step < blockedShakeSteps; ++step) {
        // Even steps go left and odd ones right: by default six steps of 0.02 seconds swing
        // between -4 and 4.
        ShiftLayers(step % 2 == 0 ? -blockedShakeOffset : blockedShakeOffset);
        co_await Seconds(blockedShakeDuration / blockedShakeSteps);
    }
    ShiftLayers(0);
}

void Tile::StopShake() {
    blockedShakeRoutine.Stop();
    ShiftLayers(0);
}

// Always counted from the rest positions, so that a shake cut short by the next leaves no drift.
void Tile::ShiftLayers(float x) {
    if (backImage) backImage->Object().Position = {x, 0};
    if (faceImage) faceImage->Object().Position = Vec2(x, 0) + (faceIsFullTileArt ? Vec2() : faceOffset);
}

} // namespace Tavelorin::DadaradAdid
