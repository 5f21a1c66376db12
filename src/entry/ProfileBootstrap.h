#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/GameLanguage.h"

namespace Tavelorin {
class Button;
class CanvasGroup;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

class EntryCinematicIntro;

/// Leads the player from the start to the hub: the cinematic, the language, then a restored profile or the setup
/// screen. Any panel may be left out; its step is then skipped.
class ProfileBootstrap : public Component {
public:
    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> languageSelectionPanel;
    Ref<SceneObject> profileSetupPanel;
    Ref<CanvasGroup> fadeGroup;
    Ref<Button> russianLanguageButton;
    Ref<Button> englishLanguageButton;
    Ref<Button> turkishLanguageButton;
    std::string lobbySceneName = "Main";
    float startDelay = 0.15f;
    float fadeDuration = 0.2f;
    int inputSettleFramesBeforeSceneLoad = 3;
    bool playEntryIntro = true;
    bool playEntryIntroOnMobile = true;
    /// Found, or added to this object, when not set.
    Ref<EntryCinematicIntro> entryIntro;
    bool autoCreateLanguagePanel = true;
    bool autoCreateProfileService = true;
    /// Off: when the server restores nothing, the profile file is loaded instead.
    bool requireServerProfile = true;

    /// Writes to the runtime log and to "profile_flow.log", by which a failed start on a player's device is traced.
    static void LogRuntime(std::string_view message);
    /// Ends all text editing, so that no on-screen keyboard outlives the screen that opened it.
    static void ReleaseActiveInputs();

    void SelectLanguage(GameLanguage language);
    void SelectRussianLanguage() { SelectLanguage(GameLanguage::Russian); }
    void SelectEnglishLanguage() { SelectLanguage(GameLanguage::English); }
    void SelectTurkishLanguage() { SelectLanguage(GameLanguage::Turkish); }

    void ContinueAfterLanguageSelection();
    /// For the setup screen, once the player is signed in.
    void ContinueAfterProfileSetup();

private:
    void OnCreate() override;
    void OnStart() override;

    void EnsureLanguagePanel();
    /// Shows this panel, or none, and hides the others.
    void ShowOnly(const SceneObject* panel);

    Routine BootRoutine();
    Routine PlayIntro();
    Routine EnsureProfileService();
    Routine RestoreProfile();
    Routine LoadLobbyRoutine();

    RoutineHandle resolvingServerProfile;
    bool loadingNextScene = false;
};

} // namespace Tavelorin::DadaradAdid
