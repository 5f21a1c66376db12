#include "shooter/VoidGameUi.h"

#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"

namespace Tavelorin::ZadoVadadadi {

using DadaradAdid::AppSettings;
using DadaradAdid::GameLocalization::Format;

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
    if (!gameplayRoot) return;
    healthText->Text = Format("void.hp", CeilToInt(currentHealth), CeilToInt(maxHealth));
    levelText->Text = Format("void.level", currentLevel);
    scoreText->Text = Format("void.score", currentScore);
}

void VoidGameUi::ShowLevelComplete(bool hasNextLevel) {
    Show(levelCompleteRoot);
    nextLevelButton->Object().SetActive(hasNextLevel);
}

void VoidGameUi::Show(const SceneObject* screen) {
    for (SceneObject* root : {mainMenuRoot, levelSelectRoot, gameplayRoot, levelCompleteRoot, victoryRoot, defeatRoot})
        root->SetActive(root == screen);
}

} // namespace Tavelorin::ZadoVadadadi
