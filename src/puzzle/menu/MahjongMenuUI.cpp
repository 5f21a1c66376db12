/*
 * Turns clicks in the menu into panel switches, scene loads and a reset of the progress. Each
 * handler passes Accept first and then, except for Back, hands its effect to Swallow. Panel
 * changes go in as the reveal step, so they happen behind the cloud, while scene loads wait for
 * the cloud to leave. A swallowed button ends up hidden and shrunk to nothing, so each panel has
 * its buttons restored when it is shown.
 */
#include "puzzle/menu/MahjongMenuUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Interaction.h"
#include "mahjong/MahjongSession.h"
#include "puzzle/screen/Visibility.h"
#include "puzzle/story/MahjongProgress.h"
#include "shell/SceneChange.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// Undoes whatever a cloud has done to the button.
void Restore(Button* button) {
    if (!button) return;
    SetShown(button, true);
    button->Object().Scale = {1, 1};
    button->Interactable = true;
    for (Graphic* graphic : button->Object().GetAllInChildren<Graphic>()) graphic->Tint.A = 1;
}

void RestoreButtonsUnder(SceneObject* panel) {
    if (panel) std::ranges::for_each(panel->GetAllInChildren<Button>(), Restore);
}

auto SceneLoader(std::string sceneName) {
    // The closure owns its copy of the name, as it may run long after this call has returned.
    return [sceneName = std::move(sceneName)] { LoadSceneWithDoor(sceneName, "MahjongMenuUI"); };
}

} // namespace

void MahjongMenuUI::OnCreate() {
    if (!rootCanvas) rootCanvas = Object().GetInParents<Canvas>();
    EnsureOverlay();
}

void MahjongMenuUI::OnClickStory() {
    if (!Accept("Story button clicked")) return;
    const Action showLevels = [this] { ShowLevelSelect(); };
    Swallow(storyButton, showLevels, nullptr);
}

void MahjongMenuUI::OnClickBattle() {
    if (!Accept("Battle button clicked")) return;
    // Cleared before the lobby loads, so that no earlier story launch is still on record there.
    MahjongSession::Clear();
    Swallow(battleButton, nullptr, SceneLoader(battleLobbySceneName));
}

void MahjongMenuUI::OnClickLevel(int level) {
    if (!Accept(fmt::format("Level button clicked: {0}", level))) return;
    MahjongSession::StartStory(level, 1);
    // The levels share this handler, so the pressed button is taken from the current selection.
    // With none, Swallow gets null and loads the scene at once.
    const SceneObject* pressed = Interaction::Selected();
    Swallow(pressed ? pressed->Get<Button>() : nullptr, nullptr, SceneLoader(gameSceneName));
}

void MahjongMenuUI::OnClickBackFromLevels() {
    if (!Accept("Back button clicked")) return;
    // This brings the story button back at full size, which is enough without a cloud. With one,
    // PlayStoryReveal shrinks it to zero again and lets the cloud grow it.
    ShowMainPanel();
    if (PrepareCloudFor(storyButton)) transitionPlaying = fxRunner->StartRoutine(PlayStoryReveal());
}

void MahjongMenuUI::OnClickResetProgress() {
    if (!Accept("Reset button clicked")) return;
    // Runs in mid-flight: the fresh menu brings back the reset button that the cloud has just
    // swallowed.
    const Action reset = [this] {
        MahjongProgress::ResetAll();
        MahjongSession::Clear();
        ShowFreshMenu();
    };
    Swallow(resetButton, reset, nullptr);
}

void MahjongMenuUI::RefreshButtons() {
    RestoreMainButtons();
    RestoreButtonsUnder(levelSelectPanel);
    Trace("Menu ready | StoryScene=" + gameSceneName + " | BattleLobbyScene=" + battleLobbySceneName);
}

bool MahjongMenuUI::Accept(std::string_view message) const {
    // Logged before the check, so ignored clicks show up in the log too.
    Trace(message);
    return !transitionPlaying.IsRunning();
}

void MahjongMenuUI::ShowFreshMenu() {
    RefreshButtons();
    ShowMainPanel();
}

void MahjongMenuUI::ShowMainPanel() {
    RestoreMainButtons();
    SetShown(mainPanel, true);
    SetShown(levelSelectPanel, false);
}

void MahjongMenuUI::ShowLevelSelect() {
    SetShown(mainPanel, false);
    RestoreButtonsUnder(levelSelectPanel);
    SetShown(levelSelectPanel, true);
}

void MahjongMenuUI::RestoreMainButtons() {
    RestoreButtonsUnder(mainPanel);
    // The linked buttons are restored on their own as well, since the scene may keep them outside
    // the main panel.
    for (Button* button : {storyButton, battleButton, backButton, resetButton}) Restore(button);
    SetShown(storyButtonRoot, true);
    SetShown(battleButtonRoot, true);
    SetShown(resetProgressButtonRoot, showResetProgressButton);
}

void MahjongMenuUI::Trace(std::string_view message) const {
    if (debugLogs) Log::Info("[MahjongMenuUI] {}", message);
}

} // namespace Tavelorin::DadaradAdid
