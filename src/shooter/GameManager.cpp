/*
 * Switches the shooter between menus, play and results, and keeps the score. One flag, ended,
 * gates the flow: StartLevel clears it, EndPlay sets it, and while it is set, points and results
 * are ignored, so the first result of a level stands. EndPlay also stops the level manager and
 * turns off the ship's controls.
 */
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

// Has to run before OnStart, which subscribes once to the health bound by then.
void GameManager::Bind(PlayerHealth* health, LevelManager* levels, VoidGameUi* gameUi, ScreenShake2D* shake) {
    playerHealth = health;
    levelManager = levels;
    ui = gameUi;
    screenShake = shake;
}

void GameManager::OnStart() {
    if (playerHealth) {
        playerHealth->HealthChanged.Add(this, &GameManager::OnHealthChanged);
        playerHealth->Died.Add(this, &GameManager::LoseGame);
    }
    ShowMainMenu();
}

void GameManager::ShowMainMenu() {
    EndPlay();
    ClearField();
    if (!ui) return;
    ui->SetScore(score);
    ui->SetLevel(currentLevel);
    ui->ShowMainMenu();
}

void GameManager::ShowLevelSelect() {
    EndPlay();
    ClearField();
    if (ui) ui->ShowLevelSelect();
}

void GameManager::StartLevel(int levelIndex) {
    ended = false;
    score = 0;
    currentLevelIndex = std::max(0, levelIndex);
    ClearField();
    ResetShip();
    SetShipControls(true);
    if (ui) {
        ui->ShowGameplay();
        ui->SetScore(score);
    }
    // Comes after ClearField, which would otherwise remove enemies that the new level had already
    // put out.
    if (levelManager)
        levelManager->StartLevel(currentLevelIndex, [self = Ref<GameManager>(this)] { self->CompleteLevel(); });
}

void GameManager::StartNextLevel() {
    // Past the last level this plays the last one again: with 5 levels, index 4 gives min(5, 4) =
    // 4. With no levels the -1 is raised to 0 by StartLevel.
    if (levelManager) StartLevel(std::min(currentLevelIndex + 1, levelManager->LevelCount() - 1));
}

void GameManager::SetLevel(int level) {
    // Only the number on show; restarting and moving on go by currentLevelIndex.
    currentLevel = level;
    if (ui) ui->SetLevel(level);
}

void GameManager::AddScore(int amount) {
    if (ended) return;
    // A negative amount counts as 0, so the score never falls during a level.
    score += std::max(0, amount);
    if (ui) ui->SetScore(score);
    if (screenShake) screenShake->Shake(KillJolt.Duration, KillJolt.Strength);
}

void GameManager::CompleteLevel() {
    if (ended) return;
    EndPlay();
    ClearField();
    // Tells the screen whether another level follows: of 5 levels, index 3 gives true and index 4
    // false.
    if (ui) ui->ShowLevelComplete(levelManager && currentLevelIndex + 1 < levelManager->LevelCount());
}

void GameManager::WinGame() {
    if (ended) return;
    EndPlay();
    if (ui) ui->ShowVictory();
}

void GameManager::LoseGame() {
    if (ended) return;
    // Unlike CompleteLevel, a defeat leaves the enemies on the field; the next menu or level start
    // clears them.
    EndPlay();
    if (ui) ui->ShowDefeat();
}

void GameManager::OnHealthChanged(float current, float max) {
    if (ui) ui->SetHealth(current, max);
    if (screenShake) screenShake->Shake(HitJolt.Duration, HitJolt.Strength);
}

void GameManager::ResetShip() {
    if (!playerHealth) return;
    playerHealth->Object().Position = {};
    // Cleared after the move, so that no streak is left from the ship's old place to the centre.
    if (auto* trail = playerHealth->Object().Get<TrailRenderer>()) trail->Clear();
    playerHealth->ResetHealth();
}

void GameManager::EndPlay() {
    // Set before the level manager is stopped, so a completion reported during Stop would be
    // ignored.
    ended = true;
    if (levelManager) levelManager->Stop();
    SetShipControls(false);
}

void GameManager::SetShipControls(bool enabled) {
    if (!playerHealth) return;
    if (auto* steering = playerHealth->Object().Get<PlayerController>()) steering->SetEnabled(enabled);
    if (auto* gun = playerHealth->Object().Get<PlayerShooter>()) gun->SetEnabled(enabled);
}

void GameManager::ClearField() {
    for (EnemyBase* enemy : Scenes::FindAll<EnemyBase>()) enemy->Kill(false);
}

} // namespace Tavelorin::ZadoVadadadi
