#include "shooter/GameManager.h"

#include "engine/scene/Scenes.h"
#include "engine/world/TrailRenderer.h"
#include "shooter/LevelManager.h"
#include "shooter/ScreenShake2D.h"
#include "shooter/VoidGameUi.h"
#include "shooter/enemies/EnemyBase.h"
#include "shooter/player/PlayerController.h"
#include "shooter/player/PlayerHealth.h"
#include "shooter/player/PlayerShooter.h"

namespace Tavelorin::ZadoVadadadi {
namespace {

struct Jolt {
    float Duration;
    float Strength;
};

constexpr Jolt KillJolt{0.04f, 0.035f};
constexpr Jolt HitJolt{0.09f, 0.08f};

} // namespace

void GameManager::Bind(PlayerHealth& health, LevelManager& levels, VoidGameUi& gameUi, ScreenShake2D& shake) {
    playerHealth = health;
    levelManager = levels;
    ui = gameUi;
    screenShake = shake;
}

void GameManager::OnStart() {
    playerHealth->HealthChanged.Add(this, &GameManager::OnHealthChanged);
    playerHealth->Died.Add(this, &GameManager::LoseGame);
    ShowMainMenu();
}

void GameManager::ShowMainMenu() {
    EndPlay();
    ClearField();
    ui->ShowMainMenu();
}

void GameManager::ShowLevelSelect() {
    EndPlay();
    ClearField();
    ui->ShowLevelSelect();
}

void GameManager::StartLevel(int levelIndex) {
    ended = false;
    score = 0;
    currentLevelIndex = std::max(0, levelIndex);
    ClearField();

    playerHealth->Object().Position = {};
    if (auto* trail = playerHealth->Object().Get<TrailRenderer>()) trail->Clear();
    playerHealth->ResetHealth();
    SetShipControls(true);

    ui->ShowGameplay();
    ui->SetScore(score);
    levelManager->StartLevel(currentLevelIndex, [self = Ref<GameManager>(this)] { self->CompleteLevel(); });
}

void GameManager::StartNextLevel() { StartLevel(std::min(currentLevelIndex + 1, levelManager->LevelCount() - 1)); }

void GameManager::SetLevel(int level) {
    currentLevel = level;
    ui->SetLevel(level);
}

void GameManager::AddScore(int amount) {
    if (ended) return;
    score += std::max(0, amount);
    ui->SetScore(score);
    screenShake->Shake(KillJolt.Duration, KillJolt.Strength);
}

void GameManager::CompleteLevel() {
    if (ended) return;
    EndPlay();
    ClearField();
    ui->ShowLevelComplete(currentLevelIndex + 1 < levelManager->LevelCount());
}

void GameManager::WinGame() {
    if (ended) return;
    EndPlay();
    ui->ShowVictory();
}

void GameManager::LoseGame() {
    if (ended) return;
    EndPlay();
    ui->ShowDefeat();
}

void GameManager::OnHealthChanged(float current, float max) {
    ui->SetHealth(current, max);
    screenShake->Shake(HitJolt.Duration, HitJolt.Strength);
}

void GameManager::EndPlay() {
    ended = true;
    levelManager->Stop();
    SetShipControls(false);
}

void GameManager::SetShipControls(bool enabled) {
    SceneObject& ship = playerHealth->Object();
    ship.Get<PlayerController>()->SetEnabled(enabled);
    ship.Get<PlayerShooter>()->SetEnabled(enabled);
}

void GameManager::ClearField() {
    for (EnemyBase* enemy : Scenes::FindAll<EnemyBase>()) enemy->Kill(false);
}

} // namespace Tavelorin::ZadoVadadadi
