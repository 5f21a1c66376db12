/*
 * Keeps one tile's reveal state and flags, and draws them with a back image, a face image and a
 * button. State changes pass through Changed, which refreshes the layers and raises StateChanged.
 * A click goes to the owner board when the tile is unblocked and to a short shake when it is
 * blocked. SetUpVisuals has to run before the layers can show anything, and runs again after new
 * sprites or data.
 */
#include "duel/board/BattleTile.h"

#include "duel/SceneLookup.h"
#include "duel/board/BattleBoard.h"
#include "engine/core/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace Tavelorin::DadaradAdid {

bool BattleTile::IsHidden() const { return !Object().IsActive(); }

void BattleTile::Setup(std::string_view newId, Ref<BattleBoard> boardOwner) {
    id = OrElse(newId, "");
    owner = boardOwner;
    ResetTileState();
    SetUpVisuals();
    Show();
}

void BattleTile::SetId(std::string_view newId) {
    id = OrElse(newId, "");
    Changed();
}

void BattleTile::SetSprites(Sprite newBack, Sprite newFace) {
    backSprite = std::move(newBack);
    faceSprite = std::move(newFace);
    SetUpVisuals();
    Changed();
}

void BattleTile::ApplyData(const BattleTileData& data) {
    // Only the art part is assigned, so reveal state, flags and owner survive. Without a template
    // the old art stays.
    if (data.Template) static_cast<BattleTileArt&>(*this) = *data.Template;
    SetUpVisuals();
    SetId(data.Id);
}

void BattleTile::SetBlocked(bool value) {
    if (blocked && !value) StopShake();
    SetFlag(blocked, value);
}

void BattleTile::Reveal() {
    if (IsClosed()) EnterState(BattleTileRevealState::Revealed);
}

void BattleTile::HideToBack() {
    if (IsRevealed()) EnterState(BattleTileRevealState::Closed);
}

void BattleTile::SetMatched() {
    if (IsMatched()) return;
    // Written directly rather than through SetFlag, so StateChanged goes out once, when all the
    // fields are set.
    selected = blocked = interactable = false;
    EnterState(BattleTileRevealState::Matched);
}

void BattleTile::ResetRevealState() {
    EnterState(startClosed ? BattleTileRevealState::Closed : BattleTileRevealState::Revealed);
}

void BattleTile::ResetTileState() {
    selected = blocked = false;
    interactable = true;
    ResetRevealState();
}

void BattleTile::Show() {
    Object().SetActive(true);
    Changed();
}

void BattleTile::HideNow() {
    ResetTileState();
    Object().SetActive(false);
    Changed();
}

void BattleTile::SetUpVisuals() {
    SceneObject& tile = Object();
    tile.Centre(tile.Position, size);
    tile.Scale = {1, 1};
    tile.Rotation = 0;

    backImage = EnsureChild(tile, "Back").GetOrAdd<Image>();
    backImage->Picture = backSprite;
    backImage->Object().Centre({}, size);

    faceImage = EnsureChild(tile, "Face").GetOrAdd<Image>();
    faceImage->Picture = faceSprite;
    faceImage->Fit = !faceIsFullTileArt && preserveFaceAspect ? ImageFit::KeepAspect : ImageFit::Stretch;
    faceImage->TakesHits = false;
    // The percent fields are fractions: a width of 100 and a faceWidthPercent of 0.8 give a face
    // 80 wide.
    faceImage->Object().Centre({}, faceIsFullTileArt ? size : size * Vec2(faceWidthPercent, faceHeightPercent));

    button = tile.GetOrAdd<Button>();
    button->Colors = StateColors::None();
    button->Clicked.Add(this, &BattleTile::HandleClick);

    // Also moves the face back to faceOffset, since Centre has just put it in the middle.
    StopShake();
    RefreshLayers();
}

void BattleTile::RefreshLayers() {
    if (!backImage || !faceImage || !button) return;
    // A face-up tile keeps its back visible as the ground behind a smaller face; full-tile art
    // replaces it.
    backImage->SetEnabled(backSprite && (IsClosed() || (IsRevealed() && !faceIsFullTileArt)));
    faceImage->SetEnabled(faceSprite && IsRevealed());
    backImage->Tint = faceImage->Tint = blocked ? blockedColor : selected ? selectedColor : normalColor;
    button->Interactable = interactable;
}

void BattleTile::Changed() {
    RefreshLayers();
    StateChanged.Raise(*this);
}

void BattleTile::SetFlag(bool& flag, bool value) {
    if (std::exchange(flag, value) != value) Changed();
}

void BattleTile::EnterState(BattleTileRevealState state) {
    revealState = state;
    Changed();
}

void BattleTile::HandleClick() {
    if (!CanBeClicked() || (owner && !owner->CanHandleTilePointerClick(this))) return;
    if (!blocked) {
        Clicked.Raise(*this);
        if (owner) owner->TrySelectTileProxy(this);
        return;
    }
    if (enableBlockedShake && Object().IsActiveInScene()) {
        StopShake();
        shake = StartRoutine(Shake());
    }
    BlockedClicked.Raise(*this);
}

Routine BattleTile::Shake() {
    // With 4 steps, an offset of 6 and 0.2 s, the layers stand at -6, 6, -6 and 6 for 0.05 s each,
    // then return to 0. Zero steps skip the loop and its division.
    for (int step = 0; step < blockedShakeSteps; ++step) {
        ShiftLayers(step % 2 == 0 ? -blockedShakeOffset : blockedShakeOffset);
        co_await Seconds(blockedShakeDuration / static_cast<float>(blockedShakeSteps));
    }
    ShiftLayers(0);
}

void BattleTile::StopShake() {
    shake.Stop();
    // A stopped routine can leave the layers to one side.
    ShiftLayers(0);
}

void BattleTile::ShiftLayers(float x) {
    if (!backImage || !faceImage) return;
    backImage->Object().Position = {x, 0};
    faceImage->Object().Position = Vec2(x, 0) + (faceIsFullTileArt ? Vec2() : faceOffset);
}

std::optional<BattleTilePair> FirstEqualPair(std::span<BattleTile* const> tiles) {
    for (auto first = tiles.begin(); first != tiles.end(); ++first) {
        // The earliest first tile decides: ids a, b, b, a give the two a's, not the adjacent b's.
        // Entries are dereferenced, so the list must hold no null.
        const auto second = std::ranges::find(first + 1, tiles.end(), (*first)->id, &BattleTile::id);
        if (second != tiles.end()) return BattleTilePair(*first, *second);
    }
    return std::nullopt;
}

} // namespace Tavelorin::DadaradAdid
