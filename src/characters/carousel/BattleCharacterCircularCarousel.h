#pragma once

#include "characters/carousel/BattleCharacterButton.h"

namespace Tavelorin::DadaradAdid {

/// Lays character cards on an endless ring that turns by a swipe, by a tap or by itself. An unlocked character that
/// comes to rest at the centre becomes the selected one. All motion runs on unscaled time.
class BattleCharacterCircularCarousel : public Component, public DragHandler {
public:
    /// Where the cards are collected from; the carousel's own object unless set.
    Ref<SceneObject> buttonsRoot;
    bool autoCollectButtons = true;
    std::vector<Ref<BattleCharacterButton>> buttons;

    float spacing = 250;
    int visibleSideCount = 1;
    float swipeThresholdPixels = 40;
    float dragPreviewFactor = 0.18f;
    bool allowPreviewWhileDragging = true;
    float snapSpeed = 10;
    float snapFinishThreshold = 0.001f;

    bool autoScroll = true;
    /// The idle time after which the first step's delay begins to count.
    float autoScrollDelay = 2;
    float autoScrollStepDelay = 2.5f;
    bool autoScrollToLeft = true;

    bool animateScale = true;
    float centerScale = 1.32f, sideScale = 0.72f;
    float scaleLerpSpeed = 8;
    bool animateAlpha = true;
    float centerAlpha = 1, sideAlpha = 0.45f, hiddenAlpha = 0;
    float alphaLerpSpeed = 8;

    bool autoSelectCenteredCharacter = true;
    float selectDelayAfterSnap = 0.1f;

    /// Raised when the carousel is disabled, however its window came to close.
    Event<> Closed;

    void RefreshButtons();
    /// Turns to the card by the shorter way. The selection does not wait for the ring.
    void FocusButton(BattleCharacterButton* button, bool selectCharacter);
    void SnapToSelectedOrFirst(bool instant);
    BattleCharacterButton* CenteredButton() const { return centeredButton; }

    /// The shortest signed move on a ring of `count` slots; exactly half a turn is negative.
    static float WrapDelta(float value, int count);

    void OnDragBegin(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnDragEnd(PointerEvent&) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Routine Settle();
    void CollectButtons();
    void HandleSelectionChanged();
    void HandleCatalogChanged();

    int Count() const { return static_cast<int>(buttons.size()); }
    void Step(float slots);
    void TurnTo(int index) { Step(WrapDelta(index - currentVirtualIndex, Count())); }
    void UpdateAutoScroll(float delta);
    void UpdateMotion(float delta);
    void Arrange();
    void ApplyVisualState(BattleCharacterButton& card) const;
    void SelectCenteredCharacter();

    // Slots on an unbounded line, where card i stands at every i + k * Count().
    /// Where the ring rests or is heading.
    float currentVirtualIndex = 0;
    /// What is at the centre now.
    float visualVirtualIndex = 0;

    bool isDragging = false, isSnapping = false;
    float dragStartX = 0, dragCurrentOffsetPixels = 0;
    float idleTimer = 0, autoStepTimer = 0, snappedTime = 0;
    Ref<BattleCharacterButton> centeredButton;
    std::string lastSelectedCenteredId;
    bool loggedEmptyButtons = false;
};

} // namespace Tavelorin::DadaradAdid
