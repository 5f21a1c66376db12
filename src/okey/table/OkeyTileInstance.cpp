/*
 * Keeps a tile's value apart from its picture: setters store the data, the sprites or the side to
 * show, and a refresh carries these to two child images made on first use. A tile changes owner by
 * reparenting its one scene object, never by copying. Hits and opacity are governed by a canvas
 * group on that object, where the latest call wins.
 */
#include "okey/table/OkeyTileInstance.h"

#include "engine/scene/EnsureChild.h"
#include "okey/rack/OkeyTileDrag.h"

namespace Tavelorin::DuveZuva {

void OkeyTileInstance::SetTileData(TileColor color, int number, bool isJoker, int id) {
    Color = isJoker ? TileColor::Joker : color;
    Number = Clamp(number, 1, HighestNumber);
    IsJoker = isJoker;
    runtimeId = id;
}

void OkeyTileInstance::SetSprites(Sprite front, Sprite back) {
    FrontSprite = std::move(front);
    BackSprite = std::move(back);
    RefreshVisuals();
}

void OkeyTileInstance::SetFaceVisible(bool visible) {
    faceVisible = visible;
    ApplyFaceState();
}

void OkeyTileInstance::RefreshVisuals() {
    EnsureFace(backImage, "Back").Picture = BackSprite;
    EnsureFace(frontImage, "Front").Picture = FrontSprite;
    ApplyFaceState();
}

void OkeyTileInstance::ApplyFaceState() {
    // Until both images exist only the flag is kept; RefreshVisuals applies it once it has made
    // them.
    if (!frontImage || !backImage) return;
    // A side without a sprite stays disabled even when it is the chosen one.
    backImage->SetEnabled(!faceVisible && BackSprite);
    frontImage->SetEnabled(faceVisible && FrontSprite);
}

void OkeyTileInstance::SetFaceTint(Tavelorin::Color tint) {
    EnsureFace(backImage, "Back").Tint = tint;
    EnsureFace(frontImage, "Front").Tint = tint;
}

Image& OkeyTileInstance::EnsureFace(Ref<Image>& face, const char* name) {
    if (!face) {
        SceneObject& object = EnsureChild(Object(), name);
        object.Stretch();
        face = object.GetOrAdd<Image>();
        face->TakesHits = false;
    }
    return *face;
}

void OkeyTileInstance::LayIn(SceneObject& holder) {
    SceneObject& tile = Object();
    tile.SetParent(&holder);
    // Assigning a fresh Rect that carries over only the size drops any placement left from the
    // last holder or a drag.
    static_cast<Rect&>(tile) = {.Size = tile.Size};
    tile.SetActive(true);
}

void OkeyTileInstance::Detach() {
    Object().SetActive(false);
    Object().SetParent(nullptr);
}

void OkeyTileInstance::SetInteractive(bool interactive) {
    CanvasGroup& group = Object().GetOrAdd<CanvasGroup>();
    group.Alpha = 1;
    group.BlocksHits = interactive;
    Object().GetOrAdd<OkeyTileDrag>().SetEnabled(interactive);
}

void OkeyTileInstance::SetSeeThrough(float alpha) {
    CanvasGroup& group = Object().GetOrAdd<CanvasGroup>();
    group.Alpha = alpha;
    group.BlocksHits = false;
}

void OkeyTileInstance::CarryTo(Canvas& rootCanvas, Vec2 screenPoint) {
    LayIn(rootCanvas.Object());
    // Must follow LayIn, which resets the position.
    Object().SetWorldPosition(screenPoint);
}

} // namespace Tavelorin::DuveZuva
