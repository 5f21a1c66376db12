#include "hub/calendar/WeeklyRewardButton.h"

#include "engine/core/Strings.h"
#include "engine/ui/Widgets.h"
#include "profile/ProfileService.h"
#include "profile/calendar/WeeklyRewardService.h"

namespace Tavelorin::DadaradAdid {

void WeeklyRewardButton::OnCreate() {
    button = Object().Get<Button>();
    button->Clicked.Add(this, &WeeklyRewardButton::OpenWindow);
}

void WeeklyRewardButton::OnEnable() {
    ProfileService::ProfileChanged.Add(this, &WeeklyRewardButton::Refresh);
    Refresh();
}

void WeeklyRewardButton::OnDisable() { ProfileService::ProfileChanged.RemoveAll(this); }

void WeeklyRewardButton::Refresh() {
    PlayerProfile* profile = ProfileService::CurrentProfile();
    button->Interactable = profile != nullptr;
    if (!profile)
        Show(blocked, "No Profile");
    else if (WeeklyRewardService::IsTimeBlocked(profile))
        Show(blocked, "Time Error");
    else if (!WeeklyRewardService::CanClaimToday(profile))
        Show(claimed, "Claimed");
    else
        Show(available, Compose("Reward\nDay {0}", WeeklyRewardService::GetCurrentDayNumber(profile)));
}

void WeeklyRewardButton::OpenWindow() {
    if (window) window->Open(ProfileService::CurrentProfile());
    Refresh();
}

void WeeklyRewardButton::Show(const ImageLook& look, std::string text) {
    look.ApplyTo(ImageOf(*button), preserveAspect);
    if (labelText) labelText->Text = std::move(text);
    if (statusDot) statusDot->Tint = look.Tint;
}

} // namespace Tavelorin::DadaradAdid
