#include "shooter/VoidGameUi.h"

#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"
#include "shooter/GameManager.h"

namespace Tavelorin::ZadoVadadadi {
namespace {

using DadaradAdid::AppSettings;
using DadaradAdid::GameLocalization::Format;

void Wire(Button* button, std::function<void(GameManager&)> action) {
    if (!button) return;
    button->Clicked.Clear();
    button->Clicked.Add([action = std::move(action)] {
        if (GameManager::I) action(*GameManager::I);
    });
}

void SetShown(std::initializer_list<SceneObject*> screens, bool shown) {
    for (SceneObject* screen : screens)
        if (screen) screen->SetActive(shown);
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
    for (int index = 0; index < std::ssize(flow.levelButtons); ++index)
        Wire(flow.levelButtons[index], [index](GameManager& game) { game.StartLevel(index); });
}

void VoidGameUi::OnEnable() {
    AppSettings::OnLanguageChanged.Add(this, &VoidGameUi::RefreshHud);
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
    if (healthText) healthText->Text = Format("void.hp", CeilToInt(currentHealth), CeilToInt(maxHealth));
    if (levelText) levelText->Text = Format("void.level", currentLevel);
    if (scoreText) scoreText->Text = Format("void.score", currentScore);
}

void VoidGameUi::ShowGameplay() {
    ShowOnly(flow.gameplayRoot);
    SetHudVisible(true);
}

void VoidGameUi::ShowLevelComplete(bool hasNextLevel) {
    ShowOnly(flow.levelCompleteRoot);
    if (flow.nextLevelButton) flow.nextLevelButton->Object().SetActive(hasNextLevel);
}

void VoidGameUi::ShowOnly(SceneObject* screen) {
    HideAllScreens();
    SetShown({screen}, true);
}

void VoidGameUi::HideAllScreens() {
    SetHudVisible(false);
    SetShown({flow.mainMenuRoot, flow.levelSelectRoot, flow.gameplayRoot, flow.levelCompleteRoot}, false);
    HideEndScreens();
}

void VoidGameUi::HideEndScreens() { SetShown({victoryRoot, defeatRoot}, false); }

void VoidGameUi::SetHudVisible(bool visible) {
    for (Label* text : {healthText, levelText, scoreText})
        if (text) text->Object().SetActive(visible);
}

} // namespace Tavelorin::ZadoVadadadi
