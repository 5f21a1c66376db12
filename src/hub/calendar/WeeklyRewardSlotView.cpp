#include "hub/calendar/WeeklyRewardSlotView.h"

#include "hub/HubWidgets.h"
#include "profile/calendar/WeeklyRewardService.h"

namespace Tavelorin::DadaradAdid {
namespace {

std::string_view ClaimTypeWord(WeeklyRewardClaimType type) {
    return type == WeeklyRewardClaimType::Free ? "Free" : type == WeeklyRewardClaimType::Ad ? "Ad" : "";
}

} // namespace

void WeeklyRewardSlotView::Setup(int index, const WeeklyRewardSlotLooks& slotLooks) {
    dayIndex = Clamp(index, 0, WeeklyRewardData::DayCount - 1);
    looks = slotLooks;
    background = AddIcon(Object(), "Background", {});
    background->Object().Stretch();

    AddHubCaption(Object(), "DayText", {0, 54}, {140, 34}, 28, 18).Text = Compose("Day {0}", dayIndex + 1);
    stateText = AddHubCaption(Object(), "StateText", {0, -28}, {124, 34}, 26, 16);
    claimTypeText = AddHubCaption(Object(), "ClaimTypeText", {0, -62}, {140, 30}, 22, 14);
}

void WeeklyRewardSlotView::Refresh(PlayerProfile& profile) {
    using namespace WeeklyRewardService;
    if (IsDayClaimed(&profile, dayIndex))
        Show(looks.Claimed, "Claimed", ClaimTypeWord(GetDayClaimType(&profile, dayIndex)));
    else if (IsDayLocked(&profile, dayIndex))
        Show(looks.Locked, "Locked");
    else if (!IsDayCurrent(&profile, dayIndex))
        Show(looks.Ready, "");
    else if (CanClaimToday(&profile))
        Show(looks.Current, "Ready");
    else
        Show(looks.Ready, "Waiting");
}

void WeeklyRewardSlotView::Show(const ImageLook& look, std::string_view state, std::string_view claimType) {
    look.ApplyTo(*background, looks.PreserveAspect);
    stateText->Text = state;
    claimTypeText->Text = claimType;
}

} // namespace Tavelorin::DadaradAdid
