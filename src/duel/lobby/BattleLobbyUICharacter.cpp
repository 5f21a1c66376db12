// The way from the lobby into the character window and back.

#include "characters/BattleCharacterModelView.h"
#include "characters/BattleCharacterSelectionService.h"
#include "characters/BattleLobbyChar.h"
#include "characters/FindByName.h"
#include "characters/carousel/BattleCharacterCircularCarousel.h"
#include "duel/lobby/BattleLobbyUI.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid {
namespace {

// Both the search and the creation in CreateCharacterEntry use this name, so a later call finds
// the hit area made earlier.
constexpr const char* HitAreaName = "OpenCharacterHitArea";

// Tries the exact object name first, then the BattleLobbyChar component, then an image with
// roughly the given name, and last the model view. Inactive objects count as well, and null means
// that none of the four was there.
SceneObject* FindFigure(std::string_view name) {
    if (SceneObject* named = Scenes::FindObject(name, Search::WithInactive)) return named;
    const Component* figure = Scenes::Find<BattleLobbyChar>(Search::WithInactive);
    if (!figure) figure = FindByLooseName<Image>("PreviewLobbyImage");
    if (!figure) figure = Scenes::Find<BattleCharacterModelView>(Search::WithInactive);
    return figure ? &figure->Object() : nullptr;
}

} // namespace

void BattleLobbyUI::AutoResolveCharacterSelectionLinks() {
    if (!characterCarouselRoot)
        characterCarouselRoot = Scenes::FindObject(characterCarouselObjectName, Search::WithInactive);
    // Checked only after the carousel lookup: with automatic binding off, the carousel root is
    // still found, and only the button is left alone.
    if (!autoBindOpenCharacterButton) return;
    if (!openCharacterCarouselButton) openCharacterCarouselButton = CreateCharacterEntry();
    if (openCharacterCarouselButton)
        openCharacterCarouselButton->Clicked.Add(this, &BattleLobbyUI::OnClickOpenCharacterCarousel);
}

/// An invisible button over the character's figure or, without a figure, a plain one in the corner.
Button* BattleLobbyUI::CreateCharacterEntry() const {
    if (SceneObject* figure = FindFigure(openCharacterButtonObjectName)) {
        // Reusing the child keeps repeated calls from stacking hit areas on the figure.
        SceneObject* existing = figure->Find(HitAreaName);
        Button& hitArea = existing ? existing->GetOrAdd<Button>() : AddButton(*figure, HitAreaName, {});
        hitArea.Object().BringToFront();
        hitArea.Object().Stretch();
        hitArea.Colors = StateColors::None();
        // The image stays but is fully clear, so the button covers the figure without hiding its
        // art.
        hitArea.Object().GetOrAdd<Image>().Tint = Color::Clear;
        return &hitArea;
    }
    const Canvas* canvas = Canvas::OfScene();
    // The option governs only this corner button. A figure gets its hit area whatever the option
    // says.
    if (!canvas || !createOpenCharacterButtonIfMissing) return nullptr;
    Button& button = AddButton(canvas->Object(), "OpenCharacterCarouselButton", {}, openCharacterButtonText, 28);
    button.Object().Place(Align::BottomLeft, {32, 42}, {220, 64});
    ImageOf(button).Tint = {0.09f, 0.10f, 0.12f, 0.88f};
    return &button;
}

void BattleLobbyUI::OpenCharacterCarousel() {
    AutoResolveCharacterSelectionLinks();
    // Left before the HUD is hidden, so a scene without a carousel keeps its lobby controls.
    if (!characterCarouselRoot) return;
    SetLobbyHudVisibleWhileCarousel(false);
    characterCarouselRoot->SetActive(true);
    characterCarouselRoot->BringToFront();
    if (auto* carousel = characterCarouselRoot->GetInChildren<BattleCharacterCircularCarousel>()) {
        // When the window closes by itself, this signal brings the HUD back.
        // CloseCharacterCarousel makes the same call directly.
        carousel->Closed.Add(this, &BattleLobbyUI::RestoreLobbyHudAfterCharacterCarouselClosed);
        carousel->RefreshButtons();
    }
    Log("Character carousel opened.");
}

void BattleLobbyUI::CloseCharacterCarousel() {
    AutoResolveCharacterSelectionLinks();
    // Must come before the HUD is restored: IsProgressPanelWanted looks at whether this root is
    // active, and would keep the progress panel hidden while it is.
    if (characterCarouselRoot) characterCarouselRoot->SetActive(false);
    RestoreLobbyHudAfterCharacterCarouselClosed();
}

void BattleLobbyUI::RestoreLobbyHudAfterCharacterCarouselClosed() {
    // The window also closes when the whole scene goes.
    if (!IsActiveAndEnabled()) return;
    EnsureAndBindLobbyButtonsIfNeeded();
    SetLobbyHudVisibleWhileCarousel(true);
    RefreshBattleProgressUi();
    ApplyBattleLobbyVisuals();
}

void BattleLobbyUI::QueueAutoOpenCharacterCarouselIfNeeded() {
    if (IsLobbyScene() && openCharacterCarouselWhenNoCharacterSelected) StartRoutine(AutoOpenCharacterCarousel());
}

Routine BattleLobbyUI::AutoOpenCharacterCarousel() {
    // Waits a set number of frames first: 2 resumes on the second frame after the start, and 0 or
    // less skips the wait.
    for (int frame = 0; frame < autoOpenCharacterCarouselDelayFrames; ++frame) co_await NextFrame();
    // Unscaled time lets the deadline pass even while game time is paused. The wait ends at the
    // deadline even if the selection service never appears, and the selection is then asked for
    // all the same.
    const float deadline = Time::UnscaledNow() + autoOpenCharacterCarouselMaxWaitSeconds;
    while (!BattleCharacterSelectionService::HasInstance() && Time::UnscaledNow() < deadline) co_await NextFrame();
    // Read only after both waits, so a selection that arrives in the meantime keeps the window
    // closed.
    if (BattleCharacterSelectionService::Selected()) co_return;
    OpenCharacterCarousel();
    Log("Auto-opened character carousel because no battle character is selected.");
}

} // namespace Tavelorin::DadaradAdid
