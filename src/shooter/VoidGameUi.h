#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Tavelorin::ZadoVadadadi {

class LevelManager;

/// An empty canvas of the shape that the screens are laid out for.
Canvas& CreateVoidCanvas();

/// The shooter's screens, of which one shows at a time, and the HUD. It lies on their canvas.
class VoidGameUi : public Component {
public:
    /// Makes the screens in the present language, reusing the elements of the same names that the canvas has.
    /// Without a sprite the buttons are plain blue.
    void Build(const LevelManager& levels, const Sprite& buttonSprite);

    void SetHealth(float current, float max);
    void SetLevel(int level);
    void SetScore(int score);

    void ShowMainMenu() { Show(mainMenuRoot); }
    void ShowLevelSelect() { Show(levelSelectRoot); }
    void ShowGameplay() { Show(gameplayRoot); }
    void ShowLevelComplete(bool hasNextLevel);
    void ShowVictory() { Show(victoryRoot); }
    void ShowDefeat() { Show(defeatRoot); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshHud();
    void Show(const SceneObject* screen);

    Ref<Label> healthText, levelText, scoreText;
    Ref<SceneObject> mainMenuRoot, levelSelectRoot, gameplayRoot, levelCompleteRoot, victoryRoot, defeatRoot;
    Ref<Button> nextLevelButton;
    float currentHealth = 0;
    float maxHealth = 100;
    int currentLevel = 1;
    int currentScore = 0;
};

} // namespace Tavelorin::ZadoVadadadi
