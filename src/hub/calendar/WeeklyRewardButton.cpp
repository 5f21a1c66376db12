/*
 * Keeps the calendar button in step with the player's profile and opens the reward window on a
 * click. Refresh picks one of four states and passes its look to Show. It runs on enabling, on
 * every profile change while enabled, and after the window is opened.
 */
#include "hub/calendar/WeeklyRewardButton.h"

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "hub/calendar/CalendarParts.h"
#include "profile/ProfileService.h"
#include "profile/calendar/WeeklyRewardService.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {

void WeeklyRewardButton::OnCreate() {
    // A reference that is already set is kept, and only an empty one is looked up on this object.
    if (!button) button = Object().Get<Button>();
    if (!buttonImage) buttonImage = Object().Get<Image>();
    if (button) button->Clicked.Add(this, &WeeklyRewardButton::OpenWindow);
}

void WeeklyRewardButton::OnEnable() {
    ProfileService::ProfileChanged.Add(this, &WeeklyRewardButton::Refresh);
    // Catches up with profile changes that were missed while the button was disabled.
    Refresh();
}

// Undoes the subscription from OnEnable. Without it, a disabled button would go on refreshing, and
// enabling it again would subscribe a second time.
void WeeklyRewardButton::OnDisable() { ProfileService::ProfileChanged.RemoveAll(this); }

void WeeklyRewardButton::Refresh() {
    PlayerProfile* profile = ProfileService::CurrentProfile();
    // Only a missing profile disables the button. In the "Time Error" and "Claimed" states it can
    // still be pressed to open the window.
    if (button) button->Interactable = profile != nullptr;
    if (!profile)
        Show(blockedSprite, blockedColor, "No Profile");
    else if (WeeklyRewardService::IsTimeBlocked(profile))
        Show(blockedSprite, blockedColor, "Time Error");
    else if (!WeeklyRewardService::CanClaimToday(profile))
        Show(claimedSprite, claimedColor, "Claimed");
    else
        Show(availableSprite, availableColor,
             Compose("Reward\nDay {0}", WeeklyRewardService::GetCurrentDayNumber(profile)));
}

void WeeklyRewardButton::OpenWindow() {
    if (window) window->Open(ProfileService::CurrentProfile());
    Refresh();
}

void WeeklyRewardButton::Show(const Sprite& picture, Color tint, std::string_view text) {
    CalendarParts::ApplyImage(buttonImage, picture, tint, preserveAspect);
    SetText(labelText, text);
    if (statusDot) statusDot->Tint = tint;
}

} // namespace Tavelorin::DadaradAdid
