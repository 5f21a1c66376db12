#pragma once

#include "engine/scene/Component.h"

namespace Tavelorin::ZadoVadadadi {

class LevelManager;
class PlayerHealth;
class ScreenShake2D;
class VoidGameUi;

/// The shooter's flow from menu to level to result, and the score of the level being played.
class GameManager : public Component {
public:
    static inline Ref<GameManager> I;

    /// The flow runs without whichever of these is missing.
    void Bind(PlayerHealth* health, LevelManager* levels, VoidGameUi* gameUi, ScreenShake2D* shake);

    int Score() const { return score; }
    int CurrentLevel() const { return currentLevel; }

    void ShowMainMenu();
    void ShowLevelSelect();
    void StartLevel(int levelIndex);
    void RestartGame() { StartLevel(currentLevelIndex); }
    void StartNextLevel();
    void SetLevel(int level);

    // These count only while a level is being played.
    void AddScore(int amount);
    void CompleteLevel();
    void WinGame();
    void LoseGame();

private:
    void OnCreate() override { I = this; }
    void OnStart() override;
    void OnHealthChanged(float current, float max);
    void ResetShip();
    void EndPlay();
    void SetShipControls(bool enabled);
    static void ClearField();

    Ref<PlayerHealth> playerHealth;
    Ref<LevelManager> levelManager;
    Ref<VoidGameUi> ui;
    Ref<ScreenShake2D> screenShake;
    int score = 0;
    int currentLevel = 1;
    int currentLevelIndex = 0;
    bool ended = true;
};

} // namespace Tavelorin::ZadoVadadadi
