/*
 * Runs the start-up flow as a chain of routines. `OnCreate` builds the language panel if needed
 * and wires its buttons; `OnStart` launches `BootRoutine`, which plays the intro, obtains the
 * profile service and then waits for a language or goes straight on. Both ways lead through
 * `ContinueAfterLanguageSelection` to `RestoreProfile`, which shows the setup panel or starts
 * `LoadLobbyRoutine`. The setup screen joins in again at `ContinueAfterProfileSetup`.
 * `resolvingServerProfile` and `loadingNextScene` keep repeated clicks from starting a step twice.
 */
#include "entry/ProfileBootstrap.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interaction.h"
#include "entry/LanguagePanel.h"
#include "entry/cinematic/EntryCinematicIntro.h"
#include "profile/ProfileService.h"
#include "shell/AppSettings.h"
#include "shell/RuntimeFileLogger.h"
#include "social/SocialBootstrap.h"

namespace Tavelorin::DadaradAdid {
namespace {

// Frames to wait, with one check in each, for a service to turn up before one is created.
constexpr int ProfileServiceChecks = 12;

/// Outlives the entry scene, for the last steps of its flow, which belong in the lobby.
class LobbyArrival : public Component {
public:
    // The name is taken by value, because the routine runs on after the bootstrap that owns the
    // original string has gone with its scene.
    Routine Await(SceneLoad load, std::string sceneName) {
        co_await load;
        // Both calls work on the current scene, so they have to follow the load.
        GlobalChatBootstrap::EnsureForCurrentScene();
        FriendsBootstrap::EnsureForCurrentScene();
        ProfileBootstrap::LogRuntime("LoadLobbyRoutine done. Target=" + sceneName);
        Object().Destroy();
    }

private:
    // Without this the object and its routine would go with the entry scene. `Await` destroys the
    // object at the end.
    void OnCreate() override { Object().KeepAlive(); }
};

} // namespace

void ProfileBootstrap::LogRuntime(std::string_view message) {
    RuntimeFileLogger::Write(fmt::format("[ProfileFlow] {}", message));
    Files::Append("profile_flow.log", fmt::format("{} {}\n", FormatIso8601(Clock::UtcNow()), message));
}

void ProfileBootstrap::ReleaseActiveInputs() {
    if (InputField* field = InputField::Focused()) field->ReleaseFocus();
    Interaction::Select(nullptr);
}

void ProfileBootstrap::OnCreate() {
    LogRuntime("ProfileBootstrap creation begin");
    // Has to come before the wiring below, which skips buttons that are not set.
    EnsureLanguagePanel();
    LogRuntime("ProfileBootstrap language panel ensured");
    if (russianLanguageButton) russianLanguageButton->Clicked.Add(this, &ProfileBootstrap::SelectRussianLanguage);
    if (englishLanguageButton) englishLanguageButton->Clicked.Add(this, &ProfileBootstrap::SelectEnglishLanguage);
    if (turkishLanguageButton) turkishLanguageButton->Clicked.Add(this, &ProfileBootstrap::SelectTurkishLanguage);
    LogRuntime("ProfileBootstrap creation done");
}

void ProfileBootstrap::OnStart() {
    LogRuntime("ProfileBootstrap first frame");
    StartRoutine(BootRoutine());
}

void ProfileBootstrap::EnsureLanguagePanel() {
    const Canvas* canvas = Canvas::OfScene(Search::WithInactive);
    // A panel set from outside is kept together with its buttons, and without a canvas there is
    // nothing to build on.
    if (languageSelectionPanel || !autoCreateLanguagePanel || !canvas) return;
    const LanguagePanel panel = BuildLanguagePanel(canvas->Object());
    languageSelectionPanel = panel.Root;
    russianLanguageButton = panel.Russian;
    englishLanguageButton = panel.English;
    turkishLanguageButton = panel.Turkish;
}

// Missing panels are skipped before the comparison, so a null `panel` matches none and hides all
// three.
void ProfileBootstrap::ShowOnly(const SceneObject* panel) {
    for (SceneObject* candidate : {loadingPanel.Get(), languageSelectionPanel.Get(), profileSetupPanel.Get()})
        if (candidate) candidate->SetActive(candidate == panel);
}

// Without settings the choice is not stored, but the flow still goes on.
void ProfileBootstrap::SelectLanguage(GameLanguage language) {
    if (AppSettings::I)
        AppSettings::I->SetLanguage(language);
    else
        Log::Warning("[ProfileBootstrap] AppSettings not found. Language will use saved/default value.");
    ContinueAfterLanguageSelection();
}

void ProfileBootstrap::ContinueAfterLanguageSelection() {
    // A second click is dropped while the first is still being worked on, and so is one made after
    // the lobby load has begun.
    if (!loadingNextScene && !resolvingServerProfile.IsRunning())
        resolvingServerProfile = StartRoutine(RestoreProfile());
}

void ProfileBootstrap::ContinueAfterProfileSetup() {
    // `LoadLobbyRoutine` lowers this flag only when the scene cannot be loaded, so the setup
    // screen can then try again.
    if (loadingNextScene) return;
    LogRuntime("ContinueAfterProfileSetup");
    StartRoutine(LoadLobbyRoutine());
}

Routine ProfileBootstrap::BootRoutine() {
    LogRuntime("BootRoutine begin. ActiveScene=" + Scenes::CurrentName());
    ShowOnly(nullptr);
    if (fadeGroup) {
        fadeGroup->Alpha = 0;
        // The fade spans the whole canvas and could catch presses meant for the panels even while
        // transparent.
        fadeGroup->BlocksHits = fadeGroup->Interactable = false;
    }

    co_await PlayIntro();
    // `entryIntro` may still be unset when the intro was skipped; one that was assigned is
    // released even if it did not play.
    if (entryIntro) entryIntro->ReleaseHeavyReferences();
    LogRuntime("Entry intro finished");
    ShowOnly(loadingPanel);
    // Gives the loading panel a frame to appear before the work begins.
    co_await NextFrame();
    co_await Seconds(startDelay);

    co_await EnsureProfileService();
    LogRuntime(fmt::format("Profile service ready={}", BoolText(ProfileService::I)));
    if (!ProfileService::I) {
        Log::Error("[ProfileBootstrap] ProfileService not found.");
        ShowOnly(profileSetupPanel);
    } else if (!AppSettings::I || !AppSettings::I->HasLanguagePreference()) {
        LogRuntime("Showing language selection");
        // The routine ends here. A click on a language button carries on through `SelectLanguage`.
        ShowOnly(languageSelectionPanel);
    } else {
        LogRuntime("Language already selected, continuing");
        ContinueAfterLanguageSelection();
    }
}

Routine ProfileBootstrap::PlayIntro() {
    if (!playEntryIntro) co_return;
    if (Platform::IsMobile() && !playEntryIntroOnMobile) {
        LogRuntime("Entry intro skipped on mobile");
        co_return;
    }
    if (!entryIntro) entryIntro = Scenes::Find<EntryCinematicIntro>(Search::WithInactive);
    if (!entryIntro) entryIntro = Object().Add<EntryCinematicIntro>();
    co_await entryIntro->Play();
}

Routine ProfileBootstrap::EnsureProfileService() {
    for (int check = 0; check < ProfileServiceChecks && !ProfileService::I; ++check) {
        if (const auto* dormant = Scenes::Find<ProfileService>(Search::WithInactive)) {
            // There is no wait after this, so the test in `BootRoutine` counts on the activation
            // itself to set `ProfileService::I`.
            dormant->Object().SetActive(true);
            co_return;
        }
        co_await NextFrame();
    }
    if (ProfileService::I || !autoCreateProfileService) co_return;
    SceneObject::Create("ProfileService").Add<ProfileService>();
    co_await NextFrame();
}

Routine ProfileBootstrap::RestoreProfile() {
    const Ref<ProfileService> service = ProfileService::I;
    if (!service) {
        Log::Error("[ProfileBootstrap] ProfileService not found while continuing after language selection.");
        ShowOnly(profileSetupPanel);
        co_return;
    }
    // The server is asked only when no account is remembered and the service allows automatic
    // loading. A remembered account leads to the setup panel even if automatic loading is allowed.
    if (const bool remembered = service->HasRememberedAccount(); remembered || !service->CanAutoLoadProfile()) {
        LogRuntime(remembered ? "Remembered account found; showing slot picker"
                              : "No remembered profile; showing registration/login setup");
        ShowOnly(profileSetupPanel);
        co_return;
    }

    ShowOnly(loadingPanel);
    co_await service->LoadOrCreateServerProfile(AppSettings::LanguageOr(GameLanguage::Turkish));
    // `requireServerProfile` is on by default, so the cached profile is loaded here only where
    // that has been switched off.
    if (!service->Current() && !requireServerProfile && service->HasProfile()) {
        LogRuntime("Loading cached profile after server profile fallback");
        service->LoadProfile();
    }

    // Without a server the cached profile is still the current one, so a remembered player gets in offline.
    const PlayerProfile* profile = service->Current();
    // A profile that exists but was never completed also leads to the setup panel.
    const bool showSetup = !profile || !profile->IsProfileCompleted;
    if (profile)
        LogRuntime(fmt::format("ContinueAfterLanguageSelection. ShowSetup={}", BoolText(showSetup)));
    else
        Log::Warning("[ProfileBootstrap] Server profile was not loaded; showing registration/login setup. {}",
                     service->LastServerError());
    if (showSetup)
        ShowOnly(profileSetupPanel);
    else
        StartRoutine(LoadLobbyRoutine());
}

Routine ProfileBootstrap::LoadLobbyRoutine() {
    // Raised before the first wait, so that calls arriving during the fade are turned away.
    loadingNextScene = true;
    LogRuntime("LoadLobbyRoutine begin. Target=" + lobbySceneName);
    ReleaseActiveInputs();
    ShowOnly(loadingPanel);
    // By default focus is released once above and again in each of three frames, in case a field
    // takes it back meanwhile.
    for (int frame = 0; frame < inputSettleFramesBeforeSceneLoad; ++frame) {
        ReleaseActiveInputs();
        co_await NextFrame();
    }

    if (fadeGroup) {
        // The wait is the loop's step, so the alpha changes once per frame.
        for (auto tween = Tween::Scaled(fadeDuration); tween.Advance(); co_await NextFrame())
            fadeGroup->Alpha = tween.Progress();
        // Ends on full cover whatever progress the last pass saw.
        fadeGroup->Alpha = 1;
    }
    // Lets the covered screen be painted before the load starts.
    co_await NextFrame();

    if (!Scenes::CanLoad(lobbySceneName)) {
        LogRuntime("Scene not found in build settings: " + lobbySceneName);
        Log::Error("[ProfileBootstrap] Scene not found in build settings: {}", lobbySceneName);
        ShowOnly(nullptr);
        loadingNextScene = false;
        co_return;
    }
    auto& arrival = SceneObject::Create("LobbyArrival").Add<LobbyArrival>();
    // Started on `arrival`, since a routine of this component would not outlast the entry scene.
    arrival.StartRoutine(arrival.Await(Scenes::Load(lobbySceneName), lobbySceneName));
}

} // namespace Tavelorin::DadaradAdid
