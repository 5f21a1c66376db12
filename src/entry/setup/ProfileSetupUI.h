#pragma once

#include "entry/setup/AvatarPicker.h"
#include "entry/setup/SetupInputRules.h"
#include "entry/setup/SetupTexts.h"
#include "entry/setup/SetupWindow.h"
#include "profile/ProfileService.h"

namespace Tavelorin::DadaradAdid {

class ProfileBootstrap;

/// The screen where a player registers, logs in, and picks, adds or deletes one of the account's profiles. It starts
/// afresh whenever it is enabled, and runs one server action at a time.
class ProfileSetupUI : public Component {
public:
    /// Looked up in the scene when not set.
    Ref<ProfileBootstrap> bootstrap;
    SetupInputRules rules;
    AvatarPicker avatarPicker;
    LayoutTuningSettings layoutTuning;

private:
    /// What a button does behind the busy guard. It returns whether it has started a server action, which then
    /// lifts the guard itself.
    struct Action {
        bool (ProfileSetupUI::*Run)();
        std::string_view FlowLogPrefix;
        std::string_view ErrorLogPrefix;
        SetupTexts::ProfileUiText FailureText;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnResize() override { ApplyResponsiveLayout(); }

    void BindButtons();
    void TryStartRememberedAccountSlotPicker();

    void Refresh();
    void ApplyResponsiveLayout();
    void ShowView(SetupView view);
    /// Shows an error or a notice; the empty text hides the line.
    void SetError(std::string message);
    /// Shows the message of a check that failed.
    template <class T>
    std::optional<T> Accept(Checked<T> checked);
    void SetAccountButtonsInteractable(bool value);
    void ResetContinueState();

    void ShowRegisterMode() { ShowTab(SetupView::Account); }
    void ShowLoginMode() { ShowTab(SetupView::Login); }
    /// Also ends the making of a profile in a free slot.
    void ShowTab(SetupView view);
    void SelectGender(PlayerGender gender);
    void SelectSlot(int slotIndex);
    void OnClickLeft() { StepAvatar(-1); }
    void OnClickRight() { StepAvatar(1); }
    void StepAvatar(int direction);
    void SanitizeNameInput(const std::string& value);
    void StartCreateProfileInSelectedLoginSlot();
    void EndDeleteConfirmation();
    void OnClickDeleteSlot();
    void OnClickBack();

    // The buttons that may call the server, and what they start: ProfileSetupUIActions.cpp.

    void OnClickContinue();
    void OnClickLogin();
    void OnClickForgotPassword();
    void Perform(const Action& action);
    bool FindBootstrap();
    std::optional<AccountCredentials> ReadCredentials();

    bool ContinueRegistration();
    bool SubmitRegistration(std::string corvethName, AccountCredentials credentials);
    bool StartLoginFlow();
    bool StartDeleteSelectedSlotFlow();
    bool StartPasswordRecovery();

    Routine CompleteProfileOnServerAndContinue(ProfileRegistration registration);
    Routine LoadAccountSlotsAndShow();
    Routine LoginOnServerAndContinue();
    Routine RequestPasswordRecoveryAndShow(std::string email);
    Routine DeleteSelectedSlotAndRefresh(AccountCredentials credentials);
    Routine ContinueAfterInputSettles();
    void TakeSlotsFromService();

    SetupWindow window;
    SetupState state;
    /// The account whose slots are shown. The screen holds it in memory only.
    AccountCredentials cachedLogin;
    std::string cachedLoginCorvethName;
    bool continueInProgress = false;
};

template <class T>
std::optional<T> ProfileSetupUI::Accept(Checked<T> checked) {
    if (!checked.Value) SetError(std::move(checked.Message));
    return std::move(checked.Value);
}

} // namespace Tavelorin::DadaradAdid
