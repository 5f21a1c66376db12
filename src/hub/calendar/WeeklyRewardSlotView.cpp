/*
 * Draws one day of the reward calendar. Setup fixes which day the slot shows, ConfigureVisuals
 * hands it the pictures and tints of four states, and Refresh asks WeeklyRewardService about that
 * day and passes the answer to Show. The slot holds no claim state of its own, so a change in the
 * profile appears only at the next Refresh.
 */
#include "hub/calendar/WeeklyRewardSlotView.h"

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "hub/calendar/CalendarParts.h"
#include "profile/calendar/WeeklyRewardService.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

using namespace CalendarParts;

std::string_view ClaimTypeWord(WeeklyRewardClaimType type) {
    return type == WeeklyRewardClaimType::Free ? "Free" : type == WeeklyRewardClaimType::Ad ? "Ad" : "";
}

} // namespace

void WeeklyRewardSlotView::Setup(int index) {
    // An index outside the calendar lands on the nearest day: -1 becomes 0 and reads "Day 1".
    dayIndex = Clamp(index, 0, WeeklyRewardData::DayCount - 1);
    SetText(dayText, Compose("Day {0}", dayIndex + 1));
}

void WeeklyRewardSlotView::ConfigureVisuals(Sprite locked, Sprite ready, Sprite current, Sprite claimed,
                                            Color lockedTint, Color readyTint, Color currentTint, Color claimedTint,
                                            bool keepAspect) {
    std::tie(lockedSprite, readySprite, currentSprite, claimedSprite) = std::tie(locked, ready, current, claimed);
    std::tie(lockedColor, readyColor, currentColor, claimedColor) =
        std::tie(lockedTint, readyTint, currentTint, claimedTint);
    preserveAspect = keepAspect;
    // The ready look holds only until the next Refresh picks the day's real state.
    ApplyImage(background, readySprite, readyColor, preserveAspect);
}

void WeeklyRewardSlotView::ApplyDefaultLayout() {
    Object().Scale = Vec2::All(1);
    if (background && &background->Object() != &Object()) background->Object().Stretch();
    PlaceText(dayText, {0, 54}, {140, 34}, 18, 28);
    PlaceText(stateText, {0, -28}, {140, 34}, 16, 26);
    PlaceText(claimTypeText, {0, -62}, {140, 30}, 14, 22);
}

void WeeklyRewardSlotView::Refresh(PlayerProfile* profile) {
    using namespace WeeklyRewardService;
    if (!profile) return;
    // The first test that holds decides, so a claimed day reads "Claimed" whatever the later tests
    // would say. Only the current day depends on CanClaimToday; other open days get the ready look
    // with no text.
    if (IsDayClaimed(profile, dayIndex))
        Show(claimedSprite, claimedColor, "Claimed", ClaimTypeWord(GetDayClaimType(profile, dayIndex)));
    else if (IsDayLocked(profile, dayIndex))
        Show(lockedSprite, lockedColor, "Locked");
    else if (!IsDayCurrent(profile, dayIndex))
        Show(readySprite, readyColor, "");
    else if (CanClaimToday(profile))
        Show(currentSprite, currentColor, "Ready");
    else
        Show(readySprite, readyColor, "Waiting");
}

void WeeklyRewardSlotView::Show(const Sprite& picture, Color tint, std::string_view state, std::string_view claimType) {
    ApplyImage(background, picture, tint, preserveAspect);
    SetText(stateText, state);
    SetText(claimTypeText, claimType);
}

} // namespace Tavelorin::DadaradAdid
