#pragma once

#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid {

/// Runs the menu's cloud routines on the overlay, where hiding a panel cannot stop them.
class CloudFxRunner : public Component {};

/// The puzzle's mode menu: Story with its list of levels, Battle and Reset. A cloud flies by and swallows the pressed
/// button; until it has gone, every button is ignored. The scene binds the buttons to the `OnClick` operations.
class MahjongMenuUI : public Component {
public:
    Ref<SceneObject> mainPanel;
    Ref<SceneObject> levelSelectPanel;
    Ref<SceneObject> storyButtonRoot;
    Ref<SceneObject> battleButtonRoot;
    Ref<SceneObject> resetProgressButtonRoot;
    Ref<Button> storyButton;
    Ref<Button> battleButton;
    Ref<Button> backButton;
    Ref<Button> resetButton;
    std::string gameSceneName = "GameMahjong";
    std::string battleLobbySceneName = "LobbyMahjongBattle";
    bool showResetProgressButton = true;
    bool debugLogs = true;

    bool useCloudEffect = true;
    /// The closest canvas above the menu unless set.
    Ref<Canvas> rootCanvas;
    /// Without it every button acts at once.
    Sprite cloudSprite;
    Vec2 cloudStartSize{260, 140};
    Vec2 cloudAbsorbSize{420, 220};
    /// How far beyond the screen's edges the flights begin and end.
    float cloudStartOffsetX = 220;
    float cloudExitOffsetX = 900;
    float cloudRevealStartOffsetX = 900;
    float cloudRevealExitOffsetX = 220;
    float cloudYOffset = 0;
    float cloudFlyInTime = 0.28f;
    float absorbTime = 0.18f;
    float cloudHoldTime = 0.04f;
    float cloudFlyOutTime = 0.55f;
    float revealFlyInTime = 0.32f;
    float revealTime = 0.2f;
    float revealFlyOutTime = 0.38f;
    bool useUnscaledTime = true;
    bool rotateCloudWhileMoving = true;
    /// Degrees a second, clockwise.
    float cloudRotateSpeed = 360;
    bool reverseRotationOnBackFlight = false;
    std::string overlayName = "CloudEffectOverlay";
    int overlaySortingOrder = 9999;

    void OnClickStory();
    void OnClickBattle();
    /// Every level is open to every player.
    void OnClickLevel(int level);
    void OnClickBackFromLevels();
    /// Forgets the unlocked level and the launch record. Scores and the profile stay.
    void OnClickResetProgress();

    void RefreshButtons();

private:
    using Action = std::function<void()>;

    void OnCreate() override;
    void OnEnable() override { ShowFreshMenu(); }
    void OnStart() override { ShowFreshMenu(); }

    // MahjongMenuUI.cpp
    /// Logs the click, and says whether to act on it.
    bool Accept(std::string_view message) const;
    void ShowFreshMenu();
    void ShowMainPanel();
    void ShowLevelSelect();
    void RestoreMainButtons();
    void Trace(std::string_view message) const;

    // MahjongMenuUIClouds.cpp
    void EnsureOverlay();
    bool PrepareCloudFor(const Button* button);
    /// Runs `onReveal` when the button has vanished and `onComplete` when the cloud has left; without a cloud, at once.
    void Swallow(Button* button, Action onReveal, Action onComplete);
    Routine PlaySwallow(Ref<SceneObject> button, Action onReveal, Action onComplete);
    Routine PlayStoryReveal();
    SceneObject& CreateCloud(std::string name, Vec2 position, Vec2 size) const;
    Vec2 CloudPositionOf(const SceneObject& button) const;
    Routine Fly(Ref<SceneObject> cloud, Vec2 to, Vec2 endSize, float seconds, float direction) const;
    Routine Morph(Ref<SceneObject> cloud, Vec2 endSize, Ref<SceneObject> button, float endScale, float seconds) const;
    Tween TweenOf(float seconds) const;

    Ref<SceneObject> overlayRoot;
    Ref<CloudFxRunner> fxRunner;
    RoutineHandle transitionPlaying;
};

} // namespace Tavelorin::DadaradAdid
