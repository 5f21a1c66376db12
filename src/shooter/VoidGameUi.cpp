/*
 * Runs the shooter's interface once its parts are bound. The setters store a value and redraw the
 * whole HUD from the stored ones, so a change of language can redraw it without new values. Every
 * change of screen goes through ShowOnly, which hides all the screens before it shows one. Buttons
 * pass their presses on to the game manager.
 */
#include "shooter/VoidGameUi.h"

#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"
#include "shell/OptionalParts.h"
#include "shooter/GameManager.h"

namespace Tavelorin::ZadoVadadadi {
namespace {

using DadaradAdid::AppSettings;
using DadaradAdid::GameLocalization::Format;

void Wire(Button* button, std::function<void(GameManager&)> action) {
    if (!button) return;
    // Binding again would otherwise make one press act twice.
    button->Clicked.Clear();
    button->Clicked.Add([action = std::move(action)] {
        if (GameManager::I) action(*GameManager::I);
    });
}

} // namespace

void VoidGameUi::Bind(Label* hp, Label* level, Label* score, SceneObject* victory, SceneObject* defeat,
                      Button* restartButton) {
    healthText = hp;
    levelText = level;
    scoreText = score;
    victoryRoot = victory;
    defeatRoot = defeat;
    Wire(restartButton, &GameManager::RestartGame);
    RefreshHud();
}

void VoidGameUi::BindFlow(Flow parts) {
    flow = std::move(parts);
    for (Button* button : {flow.startButton, flow.levelSelectButton, flow.defeatLevelSelectButton})
        Wire(button, &GameManager::ShowLevelSelect);
    Wire(flow.retryLevelButton, &GameManager::RestartGame);
    Wire(flow.nextLevelButton, &GameManager::StartNextLevel);
    // The index is copied into the handler, which outlives the loop.
    for (int index = 0; index < std::ssize(flow.levelButtons); ++index)
        Wire(flow.levelButtons[index], [index](GameManager& game) { game.StartLevel(index); });
}

void VoidGameUi::OnEnable() {
    AppSettings::OnLanguageChanged.Add(this, &VoidGameUi::RefreshHud);
    // Catches up with a language change that came while this was disabled.
    RefreshHud();
}

void VoidGameUi::OnDisable() { AppSettings::OnLanguageChanged.Remove(this, &VoidGameUi::RefreshHud); }

void VoidGameUi::SetHealth(float current, float max) {
    currentHealth = current;
    maxHealth = max;
    RefreshHud();
}

void VoidGameUi::SetLevel(int level) {
    currentLevel = level;
    RefreshHud();
}

void VoidGameUi::SetScore(int score) {
    currentScore = score;
    RefreshHud();
}

void VoidGameUi::RefreshHud() {
    // Rounded up, so that 0.2 health still shows as 1 and not as 0.
    SetText(healthText, Format("void.hp", CeilToInt(currentHealth), CeilToInt(maxHealth)));
    SetText(levelText, Format("void.level", currentLevel));
    SetText(scoreText, Format("void.score", currentScore));
}

void VoidGameUi::ShowGameplay() {
    ShowOnly(flow.gameplayRoot);
    // ShowOnly has hidden the HUD texts themselves, and showing their root does not bring them
    // back.
    SetHudVisible(true);
}

void VoidGameUi::ShowLevelComplete(bool hasNextLevel) {
    ShowOnly(flow.levelCompleteRoot);
    // Set both ways, because the button keeps its state from the level before.
    if (flow.nextLevelButton) flow.nextLevelButton->Object().SetActive(hasNextLevel);
}

void VoidGameUi::ShowOnly(SceneObject* screen) {
    HideAllScreens();
    SetActive(screen, true);
}

void VoidGameUi::HideAllScreens() {
    SetHudVisible(false);
    SetActive({flow.mainMenuRoot, flow.levelSelectRoot, flow.gameplayRoot, flow.levelCompleteRoot}, false);
    HideEndScreens();
}

void VoidGameUi::HideEndScreens() { SetActive({victoryRoot, defeatRoot}, false); }

void VoidGameUi::SetHudVisible(bool visible) {
    for (Label* text : {healthText, levelText, scoreText}) SetActive(text, visible);
}

} // namespace Tavelorin::ZadoVadadadi
