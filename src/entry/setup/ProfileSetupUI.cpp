/*
 * Runs the part of the setup screen that needs no server reply: it wires the buttons, starts
 * afresh on enable, switches views and takes slot, gender and avatar choices. Clicks change
 * `state` or `avatarPicker`, and Refresh then draws both through `window`. `continueInProgress`
 * marks a request under way; slot picks, deletion and Back are refused while it is set.
 * `cachedLogin` keeps the account's password while the delete confirmation has the field emptied,
 * and fills the field again afterwards.
 */
#include "entry/setup/ProfileSetupUI.h"

#include "engine/platform/Platform.h"
#include "entry/ProfileBootstrap.h"
#include "shell/AppSettings.h"

namespace Tavelorin::DadaradAdid {

using namespace SetupTexts;

void ProfileSetupUI::OnCreate() {
    window.Build(Object(), rules.maxNameLength);
    BindButtons();
}

// Handlers are registered with this component as their owner. Slot buttons sit in an array from 0
// while slots count from 1, so slot 1 is bound to `slotButtons[0]`.
void ProfileSetupUI::BindButtons() {
    const auto bind = [this](Button* button, auto handler) { button->Clicked.Add(this, handler); };
    for (GameLanguage language : {GameLanguage::Russian, GameLanguage::English, GameLanguage::Turkish})
        bind(window.languageButtons[static_cast<int>(language)], [language] {
            if (AppSettings::I) AppSettings::I->SetLanguage(language);
        });
    for (int slot = 1; slot <= ProfileSlotCount; ++slot)
        bind(window.slotButtons[slot - 1], [this, slot] { SelectSlot(slot); });
    bind(window.previousAvatarButton, &ProfileSetupUI::OnClickLeft);
    bind(window.nextAvatarButton, &ProfileSetupUI::OnClickRight);
    bind(window.corvethTabButton, &ProfileSetupUI::ShowRegisterMode);
    bind(window.profileTabButton, &ProfileSetupUI::ShowLoginMode);
    bind(window.maleButton, [this] { SelectGender(PlayerGender::Male); });
    bind(window.femaleButton, [this] { SelectGender(PlayerGender::Female); });
    bind(window.otherButton, [this] { SelectGender(PlayerGender::Other); });
    bind(window.continueButton, &ProfileSetupUI::OnClickContinue);
    bind(window.loginButton, &ProfileSetupUI::OnClickLogin);
    bind(window.forgotPasswordButton, &ProfileSetupUI::OnClickForgotPassword);
    bind(window.deleteSlotButton, &ProfileSetupUI::OnClickDeleteSlot);
    bind(window.backButton, &ProfileSetupUI::OnClickBack);
    window.nameInput->Changed.Add(this, &ProfileSetupUI::SanitizeNameInput);
}

// The order matters: the old state goes first, the buttons are freed next, and the remembered
// login comes last. Were it started before ResetContinueState, that call would lift the busy guard
// of a running request.
void ProfileSetupUI::OnEnable() {
    AppSettings::OnLanguageChanged.Add(this, &ProfileSetupUI::Refresh);
    state = SetupState();
    cachedLogin = {};
    cachedLoginCorvethName.clear();
    avatarPicker.Reset(state.selectedGender);
    for (InputField* field : Object().GetAllInChildren<InputField>()) field->SetTextSilently({});
    ProfileService* service = ProfileService::I;
    // Starts ticked for a player without a profile; otherwise it follows the choice kept by the
    // service.
    window.rememberToggle->SetOn(!service || !service->HasProfile() || service->RememberProfile());

    ResetContinueState();
    SetError({});
    Refresh();
    if (!Platform::IsMobile()) window.corvethInput->Focus();
    // The slot request goes through ProfileService, so it is not tried without one.
    if (service) TryStartRememberedAccountSlotPicker();
}

// The language event is static and outlives the screen, so the handler added in OnEnable has to be
// taken off here.
void ProfileSetupUI::OnDisable() {
    ProfileBootstrap::ReleaseActiveInputs();
    AppSettings::OnLanguageChanged.Remove(this, &ProfileSetupUI::Refresh);
}

// Does by hand what Perform does for a click: it sets the busy guard, disables the buttons and
// starts the routine. LoadAccountSlotsAndShow lifts the guard when it ends on this screen.
void ProfileSetupUI::TryStartRememberedAccountSlotPicker() {
    const auto remembered = AccountIdentity::TryGetRememberedAccountCredentials();
    if (!remembered) return;
    cachedLogin = *remembered;
    window.emailInput->SetTextSilently(cachedLogin.Email);
    window.passwordInput->SetTextSilently(cachedLogin.Password);
    window.rememberToggle->SetOn(true);
    // LoadAccountSlotsAndShow takes this view as the sign that the login was a remembered one,
    // which lets it go on with the stored profile when the server is out of reach.
    ShowView(SetupView::LoadingSlots);
    continueInProgress = true;
    SetAccountButtonsInteractable(false);
    StartRoutine(LoadAccountSlotsAndShow());
}

void ProfileSetupUI::Refresh() {
    ApplyResponsiveLayout();
    window.Show(state, avatarPicker);
}

void ProfileSetupUI::ApplyResponsiveLayout() {
    window.ApplyResponsiveLayout(Object().ActualSize(), state, layoutTuning);
}

void ProfileSetupUI::ShowView(SetupView view) {
    state.view = view;
    Refresh();
}

// An empty line is hidden, so a new text can change the room left for the rest and the layout is
// worked out again.
void ProfileSetupUI::SetError(std::string message) {
    window.errorText->Text = std::move(message);
    ApplyResponsiveLayout();
}

// Tabs, slots, genders, avatar arrows and languages stay clickable during a request, which is why
// SelectSlot checks the guard itself.
void ProfileSetupUI::SetAccountButtonsInteractable(bool value) {
    for (Button* button : {window.continueButton, window.loginButton, window.forgotPasswordButton,
                           window.deleteSlotButton, window.backButton})
        button->Interactable = value;
}

void ProfileSetupUI::ResetContinueState() {
    continueInProgress = false;
    SetAccountButtonsInteractable(true);
}

void ProfileSetupUI::ShowTab(SetupView view) {
    state.creatingSlotForExistingAccount = false;
    ShowView(view);
}

// Each gender has its own list of avatars, so the old index means nothing in the new one and the
// picker starts over.
void ProfileSetupUI::SelectGender(PlayerGender gender) {
    state.selectedGender = gender;
    avatarPicker.Reset(gender);
    SetError({});
    Refresh();
}

void ProfileSetupUI::StepAvatar(int direction) {
    SetError(avatarPicker.Step(direction) ? "" : NoAvatarsText());
    Refresh();
}

// Runs on each change of the field, so "Ana 2" becomes "Ana" as it is typed.
void ProfileSetupUI::SanitizeNameInput(const std::string& value) {
    window.nameInput->SetTextSilently(KeepLatinLetters(value));
}

void ProfileSetupUI::SelectSlot(int slotIndex) {
    // The request under way is about the selected slot.
    if (continueInProgress) return;
    if (state.creatingSlotForExistingAccount && state.GetSlotInfo(slotIndex).Occupied)
        return SetError(SlotOccupiedText());

    // Picking a slot while a deletion waits for its password cancels the deletion. The view is
    // then SlotOverview, so the new pick goes on as a normal one below.
    EndDeleteConfirmation();
    state.selectedSlotIndex = slotIndex;
    SetError({});
    Refresh();
    // On other views, such as Gender while a profile is being added, a click only changes the
    // target slot.
    if (state.view != SetupView::SlotOverview) return;
    if (state.SelectedSlot().InUseByOtherDevice)
        SetError(ProfileInUseText());
    else if (!state.SelectedSlot().Occupied)
        StartCreateProfileInSelectedLoginSlot();
}

// Enters registration at Gender, past the Account view, because ContinueRegistration takes the
// name and login from the cached account while the flag is set.
void ProfileSetupUI::StartCreateProfileInSelectedLoginSlot() {
    state.creatingSlotForExistingAccount = true;
    avatarPicker.Reset(state.selectedGender);
    window.nameInput->SetText({});
    window.ageInput->SetText({});
    SetError(CreateProfileInSlotText());
    ShowView(SetupView::Gender);
}

void ProfileSetupUI::OnClickDeleteSlot() {
    if (continueInProgress || state.view != SetupView::SlotOverview || !state.SelectedSlot().Occupied) return;
    if (state.SelectedSlot().InUseByOtherDevice) return SetError(ProfileInUseText());
    // Emptied so that the password must be typed again to confirm; EndDeleteConfirmation puts the
    // cached one back.
    window.passwordInput->SetText({});
    SetError(EnterPasswordToDeleteText());
    ShowView(SetupView::ConfirmDelete);
}

/// Entering a slot reads the password from its hidden field, which the confirmation has emptied.
void ProfileSetupUI::EndDeleteConfirmation() {
    if (state.view != SetupView::ConfirmDelete) return;
    window.passwordInput->SetText(cachedLogin.Password);
    ShowView(SetupView::SlotOverview);
}

void ProfileSetupUI::OnClickBack() {
    if (continueInProgress) return;
    ProfileBootstrap::ReleaseActiveInputs();
    SetError({});
    switch (state.view) {
        case SetupView::ConfirmDelete: return EndDeleteConfirmation();
        case SetupView::SlotOverview:
            // Leaving the overview drops the account's slots, so the login view does not keep
            // showing them.
            state.loginSlots = AccountSlots();
            state.selectedSlotIndex = 1;
            return ShowLoginMode();
        case SetupView::Details: return ShowView(SetupView::Gender);
        case SetupView::Gender:
            // The argument is worked out before ShowTab clears the flag, so Back still finds the
            // way to the overview.
            return ShowTab(state.creatingSlotForExistingAccount ? SetupView::SlotOverview : SetupView::Account);
        case SetupView::Account: return ShowLoginMode();
        case SetupView::Login:
        case SetupView::LoadingSlots: return ShowRegisterMode();
    }
}

} // namespace Tavelorin::DadaradAdid
