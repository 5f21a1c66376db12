/*
 * Arranges character cards in an endless ring that turns by swipe, tap, timer or a change of
 * selection. Input and events only move currentVirtualIndex, the target; UpdateMotion brings
 * visualVirtualIndex towards it, and Arrange derives positions, scale, fading and the centred card
 * from the visual value. Neither index is wrapped as the ring steps round, and WrapDelta folds the
 * difference when cards are placed. The isDragging and isSnapping flags decide who may move the
 * ring, and automatic selection waits until both are clear.
 */
#include "characters/carousel/BattleCharacterCircularCarousel.h"

#include "characters/BattleCharacterSelectionService.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace Tavelorin::DadaradAdid {

using Selection = BattleCharacterSelectionService;

// Folds a distance in slots into the shorter way round, from -count/2 up to but not including
// count/2. With 10 cards a distance of 9 becomes Repeat(14, 10) - 5 = -1, one slot to the left. An
// empty ring gives 0 without reaching Repeat.
float BattleCharacterCircularCarousel::WrapDelta(float value, int count) {
    const float half = count / 2.f;
    return count <= 0 ? 0 : Repeat(value + half, count) - half;
}

void BattleCharacterCircularCarousel::OnEnable() {
    Object().BringToFront();
    Selection::Follow(this, &BattleCharacterCircularCarousel::HandleSelectionChanged);
    BattleCharacterDatabase::CatalogChanged.Add(this, &BattleCharacterCircularCarousel::HandleCatalogChanged);
    // The cards must be collected before the snap, which searches them for the selected character.
    RefreshButtons();
    SnapToSelectedOrFirst(true);
    StartRoutine(Settle());
}

void BattleCharacterCircularCarousel::OnDisable() {
    // A drag cut short by closing would otherwise still count as running when the window opens
    // again.
    isDragging = false;
    Selection::Unfollow(this);
    BattleCharacterDatabase::CatalogChanged.RemoveAll(this);
    Closed.Raise();
}

/// The cards and the catalogue may finish their own set-up a frame or two after the window opens.
Routine BattleCharacterCircularCarousel::Settle() {
    for (int frame = 0; frame < 3; ++frame) {
        co_await NextFrame();
        RefreshButtons();
        // Only the first of the three frames jumps; after that a late change turns the ring
        // smoothly.
        SnapToSelectedOrFirst(frame == 0);
    }
}

void BattleCharacterCircularCarousel::HandleSelectionChanged() {
    // A new selection must not pull the ring from under the player's finger.
    if (!isDragging) SnapToSelectedOrFirst(false);
}

void BattleCharacterCircularCarousel::HandleCatalogChanged() {
    RefreshButtons();
    SnapToSelectedOrFirst(false);
}

void BattleCharacterCircularCarousel::CollectButtons() {
    auto cards = (buttonsRoot ? *buttonsRoot : Object()).GetAllInChildren<BattleCharacterButton>();
    if (cards.empty()) cards = Scenes::FindAll<BattleCharacterButton>(Search::WithInactive);
    buttons.assign(cards.begin(), cards.end());
    // The flag is set on the first empty result, so repeated refreshes log the warning once.
    if (buttons.empty() && !std::exchange(loggedEmptyButtons, true))
        Log::Warning("[BattleCharacterCircularCarousel] No BattleCharacterButton objects found for carousel.");
}

void BattleCharacterCircularCarousel::RefreshButtons() {
    if (autoCollectButtons) CollectButtons();
    for (BattleCharacterButton* card : buttons) {
        if (!card) continue;
        // The owner is set before the refresh because it decides whether the card hides its
        // statistics.
        card->SetOwnerCarousel(this);
        card->Refresh();
    }
    Arrange();
}

// Ignores a card that is not in the ring. Otherwise it ends a drag, restarts the idle count and
// turns to the card before trying to select it, so a refused purchase still leaves that card as
// the target.
void BattleCharacterCircularCarousel::FocusButton(BattleCharacterButton* button, bool selectCharacter) {
    const auto found = std::ranges::find(buttons, button, &Ref<BattleCharacterButton>::Get);
    if (!button || found == buttons.end()) return;
    idleTimer = autoStepTimer = 0;
    isDragging = false;
    TurnTo(static_cast<int>(found - buttons.begin()));
    if (selectCharacter) button->SelectDirectly();
}

void BattleCharacterCircularCarousel::SnapToSelectedOrFirst(bool instant) {
    const auto selected = std::ranges::find_if(buttons, [](const BattleCharacterButton* card) {
        return card && Selection::Selected() && card->CharacterId() == Selection::Instance->SelectedCharacterId();
    });
    // With no selection, or one that has no card here, the ring goes to the first card.
    TurnTo(selected == buttons.end() ? 0 : static_cast<int>(selected - buttons.begin()));
    if (instant) {
        visualVirtualIndex = currentVirtualIndex;
        isSnapping = false;
    }
    Arrange();
}

// The target may run past the last card. From 9 in a ring of 10 a step leads to 10, which
// WrapDelta shows as card 0, so the ring goes on by one slot instead of running back through nine.
void BattleCharacterCircularCarousel::Step(float slots) {
    currentVirtualIndex += slots;
    isSnapping = true;
}

void BattleCharacterCircularCarousel::OnDragBegin(PointerEvent& pointer) {
    if (buttons.empty()) return;
    isDragging = true;
    isSnapping = false;
    // The drag begins only once the pointer has left the engine's dead zone, and a swipe counts from the press.
    dragStartX = pointer.PressPosition.X;
    dragCurrentOffsetPixels = 0;
}

void BattleCharacterCircularCarousel::OnDrag(PointerEvent& pointer) {
    dragCurrentOffsetPixels = pointer.Position.X - dragStartX;
}

void BattleCharacterCircularCarousel::OnDragEnd(PointerEvent&) {
    // The drag may already have been ended by a focus or by closing, and must not cause a step
    // then.
    if (!std::exchange(isDragging, false)) return;
    const bool swiped = std::abs(dragCurrentOffsetPixels) >= swipeThresholdPixels;
    // Dragging left moves to the next card and dragging right to the previous one. A drag below
    // the threshold steps by 0, which still starts the snap back.
    Step(!swiped ? 0 : dragCurrentOffsetPixels < 0 ? 1 : -1);
    idleTimer = autoStepTimer = 0;
}

void BattleCharacterCircularCarousel::OnUpdate() {
    if (buttons.empty()) return;
    UpdateAutoScroll(Time::UnscaledDelta());
    UpdateMotion(Time::UnscaledDelta());
    Arrange();
    SelectCenteredCharacter();
}

void BattleCharacterCircularCarousel::UpdateAutoScroll(float delta) {
    idleTimer = isDragging ? 0 : idleTimer + delta;
    const bool waiting = autoScroll && !isDragging && !isSnapping && idleTimer >= autoScrollDelay;
    // A turn in progress resets the step timer, so the pause between steps begins once the ring
    // has come to rest.
    autoStepTimer = waiting ? autoStepTimer + delta : 0;
    if (waiting && autoStepTimer >= autoScrollStepDelay) Step(autoScrollToLeft ? 1 : -1);
}

void BattleCharacterCircularCarousel::UpdateMotion(float delta) {
    if (isDragging && !isSnapping && allowPreviewWhileDragging) {
        // The ring moves against the sign of the drag. With a factor of 1 and a spacing of 340,
        // dragging 170 pixels to the left adds half a slot.
        visualVirtualIndex = currentVirtualIndex - dragPreviewFactor * dragCurrentOffsetPixels / std::max(1.f, spacing);
        return;
    }
    const float before = visualVirtualIndex;
    visualVirtualIndex = Lerp(before, currentVirtualIndex, delta * snapSpeed);
    // Many turns from the start, a float is too coarse for the last small steps.
    const bool stalled = visualVirtualIndex == before && delta > 0;
    if (isSnapping && (stalled || std::abs(visualVirtualIndex - currentVirtualIndex) <= snapFinishThreshold)) {
        visualVirtualIndex = currentVirtualIndex;
        isSnapping = false;
        // The delay before automatic selection counts from this moment.
        snappedTime = Time::UnscaledNow();
    }
}

// Takes two passes, because the centred card must be known before any card can be told whether it
// is highlighted.
void BattleCharacterCircularCarousel::Arrange() {
    centeredButton = nullptr;
    for (int index = 0; index < Count(); ++index) {
        BattleCharacterButton* card = buttons[index];
        if (!card) continue;
        // With 10 cards, a spacing of 340 and a visual index of 9.5, card 0 lands at 170 and card
        // 9 at -170. In such a tie the lower index stays centred.
        const float x = card->Object().Position.X = spacing * WrapDelta(index - visualVirtualIndex, Count());
        if (!centeredButton || std::abs(x) < std::abs(centeredButton->Object().Position.X)) centeredButton = card;
    }
    for (BattleCharacterButton* card : buttons)
        if (card) ApplyVisualState(*card);
}

void BattleCharacterCircularCarousel::ApplyVisualState(BattleCharacterButton& card) const {
    SceneObject& object = card.Object();
    const float distance = std::abs(object.Position.X), offCentre = distance / std::max(1.f, spacing);
    // The extra half slot lets a card stay visible until it is halfway to the next place. With one
    // visible card a side and a spacing of 340, the limit is 510.
    const bool inRange = distance <= spacing * (visibleSideCount + 0.5f);

    if (animateScale) {
        const float scale = inRange ? Lerp(centerScale, sideScale, offCentre) : sideScale;
        object.Scale = Lerp(object.Scale, Vec2::All(scale), Time::UnscaledDelta() * scaleLerpSpeed);
    }
    const float alpha = !animateAlpha ? inRange : inRange ? Lerp(centerAlpha, sideAlpha, offCentre) : hiddenAlpha;
    CanvasGroup& group = object.GetOrAdd<CanvasGroup>();
    group.Alpha = Lerp(group.Alpha, alpha, Time::UnscaledDelta() * alphaLerpSpeed);
    // The approach alone never arrives, and a card that is all but invisible would still have its model drawn.
    if (std::abs(group.Alpha - alpha) < 0.004f) group.Alpha = alpha;
    // A card out of range stops taking taps at once, even while it is still fading.
    group.BlocksHits = group.Interactable = inRange;
    card.SetHighlighted(centeredButton == &card);
}

void BattleCharacterCircularCarousel::SelectCenteredCharacter() {
    const bool resting = !isDragging && !isSnapping && Time::UnscaledNow() - snappedTime >= selectDelayAfterSnap;
    if (!autoSelectCenteredCharacter || !resting || !centeredButton || !Selection::Instance) return;
    const std::string id = centeredButton->CharacterId();
    // The id is remembered only on success, so a refused character is tried again on the next
    // frame. This calls SelectCharacter, not the purchasing call that a tap uses.
    if (id != lastSelectedCenteredId && Selection::Instance->SelectCharacter(id)) lastSelectedCenteredId = id;
}

} // namespace Tavelorin::DadaradAdid
