#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <span>

namespace Tavelorin {
class Button;
class Image;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

class BattleBoard;
struct BattleTileData;

enum class BattleTileRevealState { Closed, Revealed, Matched };

/// What one kind of tile looks like.
struct BattleTileArt {
    static constexpr Vec2 DefaultSize{56, 76};

    Sprite backSprite;
    Sprite faceSprite;
    Vec2 size = DefaultSize;
    /// Off: the face is a symbol laid on the back, placed by the fields below.
    bool faceIsFullTileArt = true;
    float faceWidthPercent = 0.72f;
    float faceHeightPercent = 0.72f;
    Vec2 faceOffset;
    bool preserveFaceAspect = true;
};

/// One tile of a duel board: it shows its back, its face or nothing, and hands clicks to its board.
class BattleTile : public Component, public BattleTileArt {
public:
    /// The tile's kind.
    std::string id;
    bool startClosed = true;
    Color normalColor;
    Color blockedColor{0.62f, 0.62f, 0.62f};
    Color selectedColor;
    bool enableBlockedShake = true;
    float blockedShakeDuration = 0.12f;
    float blockedShakeOffset = 4;
    int blockedShakeSteps = 6;

    Event<BattleTile&> Clicked;
    Event<BattleTile&> BlockedClicked;
    Event<BattleTile&> StateChanged;

    Vec2 Size() const { return size; }
    Ref<BattleBoard> Owner() const { return owner; }
    BattleTileRevealState RevealState() const { return revealState; }
    bool IsClosed() const { return revealState == BattleTileRevealState::Closed; }
    bool IsRevealed() const { return revealState == BattleTileRevealState::Revealed; }
    bool IsMatched() const { return revealState == BattleTileRevealState::Matched; }
    bool Selected() const { return selected; }
    bool IsBlocked() const { return blocked; }
    bool IsInteractable() const { return interactable; }
    bool IsHidden() const;
    /// Still in play, whichever side is up.
    bool IsLive() const { return !IsHidden() && !IsMatched(); }
    bool CanBeClicked() const { return IsLive() && interactable; }

    /// Makes a fresh, visible tile of this one.
    void Setup(std::string_view newId, Ref<BattleBoard> boardOwner);
    void SetOwner(Ref<BattleBoard> boardOwner) { owner = boardOwner; }
    void SetId(std::string_view newId);
    void SetSprites(Sprite newBack, Sprite newFace);
    /// Takes the row's id and art, and keeps the state.
    void ApplyData(const BattleTileData& data);

    void SetSelected(bool value) { SetFlag(selected, value); }
    void SetInteractable(bool value) { SetFlag(interactable, value); }
    void SetBlocked(bool value);

    void Reveal();
    void HideToBack();
    /// The tile stops showing, but its object stays active until the board is done with the pair.
    void SetMatched();
    void ResetRevealState();
    void ResetTileState();

    void Show();
    void HideNow();

private:
    void OnEnable() override { SetUpVisuals(); }
    void OnDisable() override { StopShake(); }

    void SetUpVisuals();
    void RefreshLayers();
    void Changed();
    void SetFlag(bool& flag, bool value);
    void EnterState(BattleTileRevealState state);

    void HandleClick();
    Routine Shake();
    void StopShake();
    void ShiftLayers(float x);

    BattleTileRevealState revealState = BattleTileRevealState::Closed;
    bool selected = false;
    bool blocked = false;
    bool interactable = true;
    Ref<BattleBoard> owner;
    Ref<Button> button;
    Ref<Image> backImage;
    Ref<Image> faceImage;
    RoutineHandle shake;
};

using BattleTilePair = std::pair<BattleTile*, BattleTile*>;

/// The first tile that has a later one of its kind, and the first such.
std::optional<BattleTilePair> FirstEqualPair(std::span<BattleTile* const> tiles);

} // namespace Tavelorin::DadaradAdid
