#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "hub/settings/SettingsSceneVisualStyle.h"
#include "shell/GameLanguage.h"

#include <functional>

namespace Tavelorin::DadaradAdid {

class AppSettings;

/// The gear in the corner of every scene, and the window behind it: switches, languages, and the ways out of a game or
/// a profile. While it is open over a game, the game is paused.
class SettingsMenuUI : public Component {
public:
    /// Ends a running duel as a loss. The duel is not known here, so the application supplies this.
    static inline std::function<void()> ForfeitMatch;

    // The interface is built unless a scene supplies `openButton` and `panelRoot`.
    Ref<SceneObject> panelRoot;
    Ref<SceneObject> windowRect;
    Ref<SceneObject> gameButtonsRoot;
    Ref<Button> openButton, closeButton;
    Ref<Button> soundButton, musicButton, vibrationButton;
    Ref<Button> russianLanguageButton, englishLanguageButton, turkishLanguageButton;
    Ref<Button> changeProfileButton, logoutButton;
    Ref<Button> returnToMenuButton, restartButton, surrenderButton;
    Color enabledColor;
    Color disabledColor{0.5f, 0.5f, 0.5f};

    std::string gameplaySceneName = "GameMahjong";
    std::vector<std::string> gameplaySceneNames{"GameMahjong", "GameMahjongBattle", "GameOkey", "Qurnel",
                                                "FallingBlocks"};
    std::string battleGameplaySceneName = "GameMahjongBattle";
    std::string battleLobbySceneName = "LobbyMahjongBattle";
    std::string okeyLobbySceneName = "LobbyOkey";
    std::string mahjongLobbySceneName = "LobbyMahjong";
    std::string entrySceneName = "Entry";
    bool pauseGameWhenOpened = true;
    /// While this is active, the gear is hidden and the window closed.
    Ref<SceneObject> introPanel;
    bool hideOpenButtonWhileIntroPanelActive = true;
    bool applyVisualOverrides = true;
    /// The built-in styles, when left empty.
    std::vector<SettingsSceneVisualStyle> sceneVisualStyles;

    /// Makes the one overlay, and with it the settings, unless a scene has placed one.
    static void BootstrapRuntimeInstance();

    bool IsOpen() const { return panelRoot && panelRoot->IsActive(); }
    void Open();
    void Close();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { RefreshOpenButtonVisibility(); }
    void OnDisable() override;
    void OnSceneLoaded();

    void BindUI();
    void Refresh();
    void RefreshButtons();
    void ApplySceneMode();
    void RefreshOpenButtonVisibility();
    void CloseInstant();

    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();
    void ToggleSwitch(bool (AppSettings::*isOn)() const, void (AppSettings::*set)(bool));
    void SetLanguage(GameLanguage language);
    void ChangeProfile();
    void LogoutProfile();
    void ReturnToMenu();
    void RestartScene();
    void SurrenderBattle();
    void LeaveFor(std::string_view sceneName, void (*beforeLeaving)() = nullptr);
    std::string ResolveReturnSceneName(const std::string& activeScene) const;

    bool IsGameplayScene(const std::string& name) const;
    bool IsGameScene() const;
    bool IsBattleGameScene() const;
    bool IsBlockedByIntro() const;
    std::array<std::pair<Button*, GameLanguage>, 3> LanguageButtons() const;

    // SettingsMenuUIBuild.cpp
    void EnsureRuntimeUi();
    void BuildWindow();
    void AutoResolveVisualTargets();
    void EnsureProfileButtons();
    void EnsureSurrenderButton();

    // SettingsMenuUISkins.cpp
    void EnsureDefaultVisualStyles();
    void ApplySceneVisualStyle();
    void ApplyFrameStyle(const SettingsSceneVisualStyle& style);
    void ApplyButtonStyle(const SettingsSceneVisualStyle& style);
    void ApplyLanguageButtonSprites();
    void ApplyMainSettingsVisuals(const std::string& sceneName);
    void ApplyBattleSettingsVisuals();
    void PlaceShadow();

    static inline Ref<SettingsMenuUI> instance;
    Ref<Image> windowShadow;
    float cachedTimeScale = 1;
};

} // namespace Tavelorin::DadaradAdid
