/*
 * Plays a list of levels by handing one at a time to the wave manager, together with a callback
 * for its end. StartFirstLevel rewinds, and StartNextLevel then passes itself along as that
 * callback. Bind must have supplied the wave manager before a level can start.
 */
#include "shooter/LevelManager.h"

#include "shooter/GameManager.h"
#include "shooter/WaveManager.h"

namespace Tavelorin::ZadoVadadadi {

void LevelManager::Bind(std::vector<VoidLevelConfig> levelConfigs, WaveManager* waves) {
    levels = std::move(levelConfigs);
    waveManager = waves;
}

int LevelManager::GetLevelNumber(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < LevelCount() ? levels[levelIndex].LevelNumber : levelIndex + 1;
}

void LevelManager::StartLevel(int levelIndex, std::function<void()> completed) {
    if (levels.empty()) {
        if (completed) completed();
        return;
    }
    currentIndex = Clamp(levelIndex, 0, LevelCount() - 1);
    if (GameManager::I) GameManager::I->SetLevel(CurrentLevelNumber());
    waveManager->PlayLevel(levels[currentIndex], std::move(completed));
}

void LevelManager::StartFirstLevel() {
    currentIndex = -1;
    StartNextLevel();
}

// With 3 levels the index goes from -1 through 0, 1 and 2; the call after that wins the game.
void LevelManager::StartNextLevel() {
    if (HasMoreLevels())
        StartLevel(currentIndex + 1, [self = Ref<LevelManager>(this)] { self->StartNextLevel(); });
    else if (GameManager::I)
        GameManager::I->WinGame();
}

void LevelManager::Stop() {
    if (waveManager) waveManager->Stop();
}

} // namespace Tavelorin::ZadoVadadadi
