#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Tavelorin::ZadoVadadadi {

/// The shooter's screens, of which one shows at a time, and the HUD. Any part may be missing.
/// A button that is bound loses its other handlers, and acts on whichever game manager runs when it is pressed.
class VoidGameUi : public Component {
public:
    /// The screens and buttons that lead from one level to another.
    struct Flow {
        Ref<SceneObject> mainMenuRoot, levelSelectRoot, gameplayRoot, levelCompleteRoot;
        Ref<Button> startButton, retryLevelButton, nextLevelButton, levelSelectButton, defeatLevelSelectButton;
        /// In the order of the level list.
        std::vector<Ref<Button>> levelButtons;
    };

    void Bind(Label* hp, Label* level, Label* score, SceneObject* victory, SceneObject* defeat, Button* restartButton);
    void BindFlow(Flow parts);

    void SetHealth(float current, float max);
    void SetLevel(int level);
    void SetScore(int score);

    void ShowMainMenu() { ShowOnly(flow.mainMenuRoot); }
    void ShowLevelSelect() { ShowOnly(flow.levelSelectRoot); }
    void ShowGameplay();
    void ShowLevelComplete(bool hasNextLevel);
    void ShowVictory() { ShowOnly(victoryRoot); }
    void ShowDefeat() { ShowOnly(defeatRoot); }

    void HideAllScreens();
    void HideEndScreens();
    void SetHudVisible(bool visible);

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshHud();
    void ShowOnly(SceneObject* screen);

    Ref<Label> healthText, levelText, scoreText;
    Ref<SceneObject> victoryRoot, defeatRoot;
    Flow flow;
    float currentHealth = 0;
    float maxHealth = 100;
    int currentLevel = 1;
    int currentScore = 0;
};

} // namespace Tavelorin::ZadoVadadadi
