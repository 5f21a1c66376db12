/*
 * Runs one settings overlay that outlives scene changes. OnCreate builds or completes the
 * interface once and binds its buttons; after that each scene load closes the window and calls
 * Refresh, which fits buttons, skin and tints to the current scene name. Switch clicks go through
 * ToggleSwitch to AppSettings and then repaint. The ways out go through LeaveFor, which closes the
 * window and sets time running before it asks for another scene. The window being active is what
 * counts as open, and the pause hangs on that state.
 */
#include "hub/settings/SettingsMenuUI.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "engine/ui/Widgets.h"
#include "mahjong/MahjongSession.h"
#include "profile/ProfileService.h"
#include "shell/AppSettings.h"
#include "shell/DoorFx.h"
#include "shell/LanguageButton.h"
#include "shell/OptionalParts.h"
#include "shell/SceneChange.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid {
namespace {

constexpr int SortingOrder = 9999;

void SetTint(const Button* button, Color tint) {
    if (Image* image = button ? button->Object().Get<Image>() : nullptr) image->Tint = tint;
}

// An empty sprite never counts as shown; otherwise a language without a flag would match a button
// without a picture.
bool ShowsSprite(const Button* button, const Sprite& sprite) {
    const Image* image = button ? button->Object().Get<Image>() : nullptr;
    return image && sprite && image->Picture == sprite;
}

} // namespace

void SettingsMenuUI::BootstrapRuntimeInstance() {
    // The search takes in inactive objects, so a menu that a scene holds switched off still
    // prevents a second one.
    if (!Scenes::Find<SettingsMenuUI>(Search::WithInactive)) SceneObject::Create("SettingsMenu").Add<SettingsMenuUI>();
}

void SettingsMenuUI::OnCreate() {
    // A second instance stops here, before it can make another canvas.
    if (!ClaimInstance(instance, this)) return;
    SceneObject& persistentRoot = CreateCanvas("PersistentSettingsUI", {2400, 1080}, 0.5f, SortingOrder).Object();
    persistentRoot.KeepAlive();
    Object().SetParent(&persistentRoot);
    AppSettings::EnsureInstance();

    // The order matters. EnsureRuntimeUi leaves openButton and panelRoot set, the next three steps
    // fill gaps in a supplied interface, and BindUI comes last because it skips buttons that do
    // not exist yet.
    EnsureRuntimeUi();
    AutoResolveVisualTargets();
    EnsureProfileButtons();
    EnsureSurrenderButton();
    EnsureDefaultVisualStyles();
    panelRoot->SetActive(false);
    BindUI();
}

void SettingsMenuUI::OnEnable() {
    Scenes::Loaded.Add(this, &SettingsMenuUI::OnSceneLoaded);
    Refresh();
}

void SettingsMenuUI::OnDisable() { Scenes::Loaded.Remove(this, &SettingsMenuUI::OnSceneLoaded); }

void SettingsMenuUI::OnSceneLoaded() {
    // The window must not stay open over the new scene, nor a pause carry over into it.
    CloseInstant();
    Refresh();
}

void SettingsMenuUI::BindUI() {
    const auto bind = [this](Button* button, auto action) {
        if (button) button->Clicked.Add(this, action);
    };
    bind(openButton, &SettingsMenuUI::Open);
    bind(closeButton, &SettingsMenuUI::Close);
    bind(soundButton, &SettingsMenuUI::ToggleSound);
    bind(musicButton, &SettingsMenuUI::ToggleMusic);
    bind(vibrationButton, &SettingsMenuUI::ToggleVibration);
    // The language is copied into the handler, because the array from LanguageButtons() is a
    // temporary that ends with the loop.
    for (const auto& [button, language] : LanguageButtons())
        bind(button, [this, chosen = language] { SetLanguage(chosen); });
    bind(changeProfileButton, &SettingsMenuUI::ChangeProfile);
    bind(logoutButton, &SettingsMenuUI::LogoutProfile);
    bind(returnToMenuButton, &SettingsMenuUI::ReturnToMenu);
    bind(restartButton, &SettingsMenuUI::RestartScene);
    bind(surrenderButton, &SettingsMenuUI::SurrenderBattle);
}

void SettingsMenuUI::Refresh() {
    ApplySceneMode();
    ApplySceneVisualStyle();
    // Must follow the skin: ApplyButtonStyle may change enabledColor and disabledColor, and it
    // paints the switches as if they were on. This puts back the tint of their real state.
    RefreshButtons();
    RefreshOpenButtonVisibility();
    AppSettings::EnsureInstance().RefreshAndApplyAudio();
}

void SettingsMenuUI::RefreshButtons() {
    const AppSettings& settings = AppSettings::EnsureInstance();
    const auto tint = [this](bool on) { return on ? enabledColor : disabledColor; };
    SetTint(soundButton, tint(settings.SoundEnabled()));
    SetTint(musicButton, tint(settings.MusicEnabled()));
    SetTint(vibrationButton, tint(settings.VibrationEnabled()));
    // A button showing its flag stays white, so that the tint does not discolour the picture.
    // Without the flag the colour marks the chosen language.
    for (const auto& [button, language] : LanguageButtons())
        SetTint(button,
                ShowsSprite(button, LanguageFlag(language)) ? Color::White : tint(language == settings.Language()));
}

void SettingsMenuUI::ApplySceneMode() {
    const bool game = IsGameScene();
    SetActive(gameButtonsRoot, game);
    SetActive({returnToMenuButton, restartButton}, game);
    // The profile pair and the return and restart pair are never shown together, which lets the
    // layouts give both the same spots.
    SetActive({changeProfileButton, logoutButton}, !game);
    SetActive(surrenderButton, IsBattleGameScene());
}

void SettingsMenuUI::RefreshOpenButtonVisibility() {
    SetActive(openButton, !IsBlockedByIntro());
    // This runs on each update, so the IsOpen() test is needed: without it CloseInstant would
    // force the time scale to 1 for as long as the intro lasts.
    if (IsBlockedByIntro() && IsOpen()) CloseInstant();
}

void SettingsMenuUI::Open() {
    // Comes before the intro test, so the gear is hidden as well when the intro refuses the
    // opening.
    Refresh();
    if (IsBlockedByIntro()) return;
    if (IsGameScene() && pauseGameWhenOpened) {
        // An open window has paused the game already: saving that scale would leave it frozen for good.
        if (!IsOpen()) cachedTimeScale = Time::Scale();
        Time::SetScale(0);
    }
    panelRoot->SetActive(true);
    AppSettings::I->Vibrate();
}

void SettingsMenuUI::Close() {
    // IsOpen() has to be read before the panel is hidden. With a game running at 0.5, Open saves
    // 0.5 and sets 0, and this restores 0.5; a call on a closed window leaves the scale alone.
    if (IsOpen() && IsGameScene() && pauseGameWhenOpened) Time::SetScale(cachedTimeScale);
    panelRoot->SetActive(false);
}

void SettingsMenuUI::CloseInstant() {
    panelRoot->SetActive(false);
    // Uses 1 and not cachedTimeScale, since the saved value belongs to a scene that is being left
    // or has gone.
    Time::SetScale(1);
}

void SettingsMenuUI::ToggleSound() { ToggleSwitch(&AppSettings::SoundEnabled, &AppSettings::SetSoundEnabled); }

void SettingsMenuUI::ToggleMusic() { ToggleSwitch(&AppSettings::MusicEnabled, &AppSettings::SetMusicEnabled); }

void SettingsMenuUI::ToggleVibration() {
    ToggleSwitch(&AppSettings::VibrationEnabled, &AppSettings::SetVibrationEnabled);
}

void SettingsMenuUI::ToggleSwitch(bool (AppSettings::*isOn)() const, void (AppSettings::*set)(bool)) {
    AppSettings& settings = AppSettings::EnsureInstance();
    (settings.*set)(!(settings.*isOn)());
    RefreshButtons();
    settings.Vibrate();
}

void SettingsMenuUI::SetLanguage(GameLanguage language) {
    AppSettings& settings = AppSettings::EnsureInstance();
    settings.SetLanguage(language);
    settings.Vibrate();
    RefreshButtons();
}

void SettingsMenuUI::ChangeProfile() {
    LeaveFor(OrElse(entrySceneName, "Entry"), [] {
        if (ProfileService::I) ProfileService::I->ChangeProfile();
    });
}

void SettingsMenuUI::LogoutProfile() {
    LeaveFor(OrElse(entrySceneName, "Entry"), [] {
        if (ProfileService::I) ProfileService::I->Logout();
        AppSettings::EnsureInstance().ClearLanguagePreference();
    });
}

void SettingsMenuUI::ReturnToMenu() { LeaveFor(ResolveReturnSceneName(Scenes::CurrentName())); }

void SettingsMenuUI::RestartScene() { LeaveFor(Scenes::CurrentName()); }

void SettingsMenuUI::SurrenderBattle() {
    LeaveFor(battleLobbySceneName, [] {
        // ForfeitMatch may be empty, and calling an empty std::function throws. It runs before the
        // session is cleared.
        if (ForfeitMatch) ForfeitMatch();
        MahjongSession::Clear();
    });
}

void SettingsMenuUI::LeaveFor(std::string_view sceneName, void (*beforeLeaving)()) {
    // Comes before the door test, so the window closes and time runs on even when the change of
    // scene is dropped.
    CloseInstant();
    // Moving doors drop the change of scene, which would leave the player in the hub without a profile.
    if (DoorFx::AreDoorsMoving()) return;
    if (beforeLeaving) beforeLeaving();
    LoadSceneWithDoor(sceneName, "SettingsMenuUI");
}

// A duel returns to its own lobby and "GameOkey" to the Okey lobby. Any other scene, such as
// "Qurnel", goes to mahjongLobbySceneName, with the main menu scene as the fallback.
std::string SettingsMenuUI::ResolveReturnSceneName(const std::string& activeScene) const {
    if (activeScene == battleGameplaySceneName) return battleLobbySceneName;
    if (activeScene == "GameOkey") return okeyLobbySceneName;
    return OrElse(mahjongLobbySceneName, AppSettings::EnsureInstance().MainMenuSceneName());
}

bool SettingsMenuUI::IsGameplayScene(const std::string& name) const {
    // Keeps a blank entry in gameplaySceneNames from matching a scene without a name.
    if (IsBlank(name)) return false;
    return name == gameplaySceneName ||
           std::ranges::any_of(gameplaySceneNames, [&](const std::string& listed) { return Trim(listed) == name; });
}

bool SettingsMenuUI::IsGameScene() const { return IsGameplayScene(Scenes::CurrentName()); }

bool SettingsMenuUI::IsBattleGameScene() const { return Scenes::CurrentName() == battleGameplaySceneName; }

bool SettingsMenuUI::IsBlockedByIntro() const {
    return hideOpenButtonWhileIntroPanelActive && introPanel && introPanel->IsActiveInScene();
}

// The one table that binding, tinting and flags all walk. Another language needs a row here and a
// larger array size; the pointers may be null.
std::array<std::pair<Button*, GameLanguage>, 3> SettingsMenuUI::LanguageButtons() const {
    return {{{russianLanguageButton, GameLanguage::Russian},
             {englishLanguageButton, GameLanguage::English},
             {turkishLanguageButton, GameLanguage::Turkish}}};
}

} // namespace Tavelorin::DadaradAdid
