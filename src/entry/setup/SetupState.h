#pragma once

#include "profile/account/AccountSlotInfo.h"

namespace Tavelorin::DadaradAdid {

/// What the setup screen shows. The first three are the steps of a registration; a new profile in a free slot of a
/// known account goes through the last two of them.
enum class SetupView { Account, Gender, Details, Login, LoadingSlots, SlotOverview, ConfirmDelete };

/// Where the player is on the setup screen and what they have chosen. All that the screen draws follows from this.
struct SetupState {
    SetupView view = SetupView::Account;
    /// The steps under way add a profile to the account of `loginSlots` instead of registering a new account.
    bool creatingSlotForExistingAccount = false;
    AccountSlots loginSlots;
    int selectedSlotIndex = 1;
    PlayerGender selectedGender = PlayerGender::NotSpecified;

    bool IsLoginMode() const { return view >= SetupView::Login; }
    bool ShowsSlotCard() const { return view == SetupView::SlotOverview || view == SetupView::ConfirmDelete; }
    bool ShowsAvatarPicker() const { return view == SetupView::Gender || view == SetupView::Details; }
    /// The slot buttons show the account's profiles rather than bare numbers.
    bool HasAccountSlotOverview() const { return ShowsSlotCard() || creatingSlotForExistingAccount; }
    bool HasGender() const { return selectedGender == PlayerGender::Male || selectedGender == PlayerGender::Female; }
    const AccountSlotInfo& GetSlotInfo(int slotIndex) const { return loginSlots[slotIndex]; }
    const AccountSlotInfo& SelectedSlot() const { return GetSlotInfo(selectedSlotIndex); }
};

} // namespace Tavelorin::DadaradAdid
