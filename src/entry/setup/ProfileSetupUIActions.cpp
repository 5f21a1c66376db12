/*
 * Carries out the actions that may call the server: registration, login, deletion and password
 * recovery. A click goes through Perform, which sets the busy guard and runs a Start or Continue
 * method; that checks the fields and either starts a routine or returns false. The routine waits
 * for ProfileService and then shows the message and lifts the guard, or hands over to the
 * bootstrap with the guard still set. Requests for slots and login read `cachedLogin`, so it has
 * to be filled before they start.
 */
#include "entry/setup/ProfileSetupUI.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "entry/ProfileBootstrap.h"
#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"

namespace Tavelorin::DadaradAdid {
namespace {

using namespace SetupTexts;

// The server is told this language with registration and recovery requests; Turkish is the
// fallback.
GameLanguage RequestLanguage() { return AppSettings::LanguageOr(GameLanguage::Turkish); }

} // namespace

void ProfileSetupUI::OnClickContinue() {
    // Perform has the same guard, but this one also keeps repeated clicks out of the log.
    if (continueInProgress) return;
    ProfileBootstrap::LogRuntime("ProfileSetup continue clicked");
    if (!ProfileService::I) ProfileBootstrap::LogRuntime("ProfileService missing on continue");
    Perform({&ProfileSetupUI::ContinueRegistration,
             "ProfileSetup continue exception: ", "[ProfileSetupUI] Continue failed: ", ServerErrorText});
}

// One button serves three purposes: it confirms a deletion, loads the account's slots or enters
// the selected slot. The view decides which.
void ProfileSetupUI::OnClickLogin() {
    if (state.view == SetupView::ConfirmDelete)
        Perform({&ProfileSetupUI::StartDeleteSelectedSlotFlow,
                 "ProfileSetup delete slot exception: ", "[ProfileSetupUI] Delete slot failed: ", DeleteFailedText});
    else
        Perform({&ProfileSetupUI::StartLoginFlow,
                 "ProfileSetup login exception: ", "[ProfileSetupUI] Login failed: ", LoginFailedText});
}

void ProfileSetupUI::OnClickForgotPassword() {
    Perform({&ProfileSetupUI::StartPasswordRecovery, "ProfileSetup password recovery exception: ",
             "[ProfileSetupUI] Password recovery failed: ", PasswordRecoveryFailedText});
}

// Holds the guard for exactly as long as the action lasts. True from the action means that a
// routine is running and will lift the guard; false or an exception means that nothing is pending,
// so the guard is lifted here.
void ProfileSetupUI::Perform(const Action& action) {
    if (continueInProgress) return;
    ProfileBootstrap::ReleaseActiveInputs();
    if (!ProfileService::I) return SetError(GameLocalization::Text("profile.error.service_missing"));

    continueInProgress = true;
    // Continue often only turns to the next view, so just its own button is disabled; the others
    // still meet the guard.
    if (action.Run == &ProfileSetupUI::ContinueRegistration)
        window.continueButton->Interactable = false;
    else
        SetAccountButtonsInteractable(false);
    try {
        if ((this->*action.Run)()) return;
    } catch (const std::exception& failure) {
        ProfileBootstrap::LogRuntime(fmt::format("{}{}", action.FlowLogPrefix, failure.what()));
        Log::Error("{}{}", action.ErrorLogPrefix, failure.what());
        SetError(action.FailureText());
    }
    ResetContinueState();
}

// Keeps what it finds for later calls. On failure it leaves the message on the error line, so
// callers only need to stop.
bool ProfileSetupUI::FindBootstrap() {
    if (!bootstrap) bootstrap = Scenes::Find<ProfileBootstrap>();
    if (!bootstrap) SetError(GameLocalization::Text("profile.error.bootstrap_missing"));
    return bootstrap;
}

/// Every check runs, so the message is that of the last one to fail.
std::optional<AccountCredentials> ProfileSetupUI::ReadCredentials() {
    const auto email = Accept(rules.ValidateAndNormalizeEmail(window.emailInput->Text()));
    const auto password = Accept(rules.ValidatePassword(window.passwordInput->Text()));
    if (!email || !password) return std::nullopt;
    return AccountCredentials{*email, *password};
}

// Moves one view per click, Account to Gender to Details, and submits from Details. It returns
// true only when the submission has started, so Perform frees the buttons after a mere change of
// view.
bool ProfileSetupUI::ContinueRegistration() {
    // These cached values serve a profile added to a known account. For a new account the fields
    // replace them, and are checked again on every click, whichever view is open.
    std::optional<std::string> corvethName = cachedLoginCorvethName;
    std::optional<AccountCredentials> credentials = cachedLogin;
    if (!state.creatingSlotForExistingAccount) {
        corvethName = Accept(rules.ValidateAndNormalizeCorvethName(window.corvethInput->Text()));
        credentials = ReadCredentials();
    }
    if (!corvethName || !credentials) return false;
    if (state.view == SetupView::Details) return SubmitRegistration(*corvethName, *credentials);

    if (state.view == SetupView::Gender && !state.HasGender()) {
        SetError(ChooseMaleOrFemaleText());
        return false;
    }
    // Whatever the line complained of has been put right.
    SetError({});
    ShowView(state.view == SetupView::Account ? SetupView::Gender : SetupView::Details);
    return false;
}

// Stops at the first check that fails, so the message concerns the nickname before the age.
bool ProfileSetupUI::SubmitRegistration(std::string corvethName, AccountCredentials credentials) {
    const auto nickname = Accept(rules.ValidateAndNormalizeName(window.nameInput->Text()));
    if (!nickname) return false;
    const auto age = Accept(rules.TryValidateAge(window.ageInput->Text()));
    // Tests whether there is a value, not whether it is zero: a blank age comes back as 0 and
    // passes.
    if (!age) return false;
    // Looked up before the request, because ContinueAfterInputSettles uses the bootstrap without a
    // check once the server has accepted the profile.
    if (!FindBootstrap()) {
        ProfileBootstrap::LogRuntime("Bootstrap missing after profile complete");
        return false;
    }

    const int avatarId = avatarPicker.GetSelectedAvatarId();
    ProfileBootstrap::LogRuntime(fmt::format("CompleteProfileOnServer start. Avatar={}, Age={}, Gender={}", avatarId,
                                             *age, GenderName(state.selectedGender)));
    StartRoutine(CompleteProfileOnServerAndContinue({.CorvethName = std::move(corvethName),
                                                     .Credentials = std::move(credentials),
                                                     .Nickname = *nickname,
                                                     .SlotIndex = state.selectedSlotIndex,
                                                     .AvatarId = avatarId,
                                                     .Age = *age,
                                                     .Gender = state.selectedGender}));
    return true;
}

// From the login view it loads the slots; from the overview it enters the selected one. A free
// slot leads to making a profile, which is no request yet, hence false.
bool ProfileSetupUI::StartLoginFlow() {
    const auto credentials = ReadCredentials();
    if (!credentials) return false;
    // Both routines below read the login from here, not from the fields.
    cachedLogin = *credentials;
    if (!FindBootstrap()) return false;

    if (state.view != SetupView::SlotOverview) {
        StartRoutine(LoadAccountSlotsAndShow());
    } else if (state.SelectedSlot().InUseByOtherDevice) {
        SetError(ProfileInUseText());
        return false;
    } else if (!state.SelectedSlot().Occupied) {
        StartCreateProfileInSelectedLoginSlot();
        return false;
    } else {
        StartRoutine(LoginOnServerAndContinue());
    }
    return true;
}

bool ProfileSetupUI::StartDeleteSelectedSlotFlow() {
    if (const AccountSlotInfo& slot = state.SelectedSlot(); !slot.Occupied || slot.InUseByOtherDevice) {
        SetError(slot.Occupied ? ProfileInUseText() : ChooseOccupiedSlotText());
        return false;
    }
    const auto password = Accept(rules.ValidatePassword(window.passwordInput->Text()));
    // The email is that of the loaded account, and the password is the one just typed, so the
    // server judges the confirmation.
    if (password) StartRoutine(DeleteSelectedSlotAndRefresh({cachedLogin.Email, *password}));
    return password.has_value();
}

// Needs only the email; the password field may be empty.
bool ProfileSetupUI::StartPasswordRecovery() {
    const auto email = Accept(rules.ValidateAndNormalizeEmail(window.emailInput->Text()));
    if (email) StartRoutine(RequestPasswordRecoveryAndShow(*email));
    return email.has_value();
}

// The registration is taken by value, so the coroutine owns it across the wait. Success leaves
// without ResetContinueState, which keeps the buttons blocked until the scene changes.
Routine ProfileSetupUI::CompleteProfileOnServerAndContinue(ProfileRegistration registration) {
    const AccountResult result = co_await ProfileService::I->CompleteProfileOnServer(registration, RequestLanguage(),
                                                                                     window.rememberToggle->IsOn());
    if (result.Ok) {
        ProfileBootstrap::LogRuntime("CompleteProfileOnServer done");
        co_await ContinueAfterInputSettles();
        co_return;
    }
    ProfileBootstrap::LogRuntime("CompleteProfileOnServer failed: " + result.Message);
    SetError(FormatRegisterError(result.Message));
    ResetContinueState();
}

Routine ProfileSetupUI::LoadAccountSlotsAndShow() {
    const AccountResult result = co_await ProfileService::I->LoadAccountSlotsOnServer(cachedLogin);
    // Read after the wait: if the player has left the loading view for a tab, the offline way in
    // below no longer applies.
    const bool remembered = state.view == SetupView::LoadingSlots;
    const PlayerProfile* cached = ProfileService::CurrentProfile();
    // FindBootstrap stands last because it writes an error when it fails, and should run only when
    // all else allows going on.
    if (result.Unreachable && remembered && cached && cached->IsProfileCompleted && FindBootstrap()) {
        ProfileBootstrap::LogRuntime("Server unreachable; continuing with the remembered profile");
        co_await ContinueAfterInputSettles();
        co_return;
    }

    if (result.Ok) {
        cachedLoginCorvethName = cachedLogin.Email.substr(0, cachedLogin.Email.find('@'));
        TakeSlotsFromService();
    }
    // The player may have gone over to the Register tab meanwhile.
    if (state.IsLoginMode()) state.view = result.Ok ? SetupView::SlotOverview : SetupView::Login;
    SetError(result.Ok ? "" : FormatLoginError(result.Message));
    Refresh();
    ResetContinueState();
}

Routine ProfileSetupUI::LoginOnServerAndContinue() {
    const AccountResult result =
        co_await ProfileService::I->LoginOnServer(cachedLogin, state.selectedSlotIndex, window.rememberToggle->IsOn());
    if (result.Ok) {
        co_await ContinueAfterInputSettles();
        co_return;
    }
    SetError(FormatLoginError(result.Message));
    ResetContinueState();
}

Routine ProfileSetupUI::RequestPasswordRecoveryAndShow(std::string email) {
    const AccountResult result = co_await ProfileService::I->RequestPasswordRecovery(email, RequestLanguage());
    SetError(result.Ok ? PasswordRecoverySentText() : FormatPasswordRecoveryError(result.Message));
    ResetContinueState();
}

// On failure the confirmation stays open with its message, so the player can type the password
// again.
Routine ProfileSetupUI::DeleteSelectedSlotAndRefresh(AccountCredentials credentials) {
    const AccountResult result =
        co_await ProfileService::I->DeleteProfileSlotOnServer(credentials, state.selectedSlotIndex);
    if (result.Ok) {
        // The slots are replaced first, because EndDeleteConfirmation redraws the overview and
        // would otherwise show the deleted profile.
        TakeSlotsFromService();
        EndDeleteConfirmation();
    }
    SetError(result.Ok ? ProfileDeletedText() : FormatLoginError(result.Message));
    ResetContinueState();
}

/// The screen stays busy from here until the scene changes.
Routine ProfileSetupUI::ContinueAfterInputSettles() {
    // Input is released both before and after the wait, so a field that took focus again in
    // between does not hold it into the next scene.
    ProfileBootstrap::ReleaseActiveInputs();
    co_await NextFrame();
    co_await EndOfFrame();
    ProfileBootstrap::ReleaseActiveInputs();
    ProfileBootstrap::LogRuntime("ProfileSetup input settled, continuing to lobby");
    // Every path to this point has had FindBootstrap succeed first; a new caller must do the same.
    bootstrap->ContinueAfterProfileSetup();
}

// Selects the first occupied slot, so an earlier choice does not survive a reload or a deletion.
void ProfileSetupUI::TakeSlotsFromService() {
    state.loginSlots = ProfileService::I->LastAccountSlots();
    state.selectedSlotIndex = state.loginSlots.FindFirstOccupiedSlot();
    cachedLoginCorvethName = OrElse(ProfileService::I->LastAccountCorvethName(), cachedLoginCorvethName);
}

} // namespace Tavelorin::DadaradAdid
