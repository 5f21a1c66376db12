/*
 * Runs the weekly reward window, from wiring its buttons to claiming and redrawing. OnCreate fills
 * in unset references, binds the buttons, numbers the slots and leaves the window closed. Open
 * takes the profile that RefreshUI and Claim then work on, and applies places, look and live state
 * in that order. The reward rules stay in WeeklyRewardService; the window asks it again at each
 * refresh and keeps no answers.
 */
#include "hub/calendar/WeeklyRewardWindow.h"

#include "engine/core/Strings.h"
#include "engine/ui/Widgets.h"
#include "hub/calendar/CalendarParts.h"
#include "profile/ProfileService.h"
#include "profile/calendar/WeeklyRewardService.h"
#include "shell/OptionalParts.h"
#include "shell/ScreenParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

namespace Rewards = WeeklyRewardService;
using namespace CalendarParts;

constexpr Color StatusColor{1, 0.92f, 0.68f};
/// The part of a button that its label takes.
constexpr float LabelShare = 0.86f;

void PlaceButton(Button* button, Image* image, Vec2 position, Vec2 size) {
    if (!button) return;
    button->Object().Centre(position, size);
    // An image on the button's own object is skipped, since stretching it would undo the placing
    // just done.
    if (image && &image->Object() != &button->Object()) image->Object().Stretch();
}

} // namespace

void WeeklyRewardWindow::OnCreate() {
    ResolveReferences();
    if (freeButton) freeButton->Clicked.Add(this, [this] { Claim(&Rewards::ClaimFree); });
    if (adButton) adButton->Clicked.Add(this, [this] { Claim(&Rewards::ClaimAd); });
    if (closeButton) closeButton->Clicked.Add(this, &WeeklyRewardWindow::Close);
    for (int day = 0; day < std::ssize(slots); ++day)
        if (slots[day]) slots[day]->Setup(day);
    // The backdrop has to exist before Close, which hides it along with the window root.
    EnsureBackdrop();
    Close();
}

void WeeklyRewardWindow::ResolveReferences() {
    // This one cannot stay null, which is why ApplyLayout uses windowRect unchecked. The panel
    // parts can, if the scene gives no windowRoot either.
    if (!windowRect) windowRect = Object();
    if (!panelRect) panelRect = windowRoot;
    if (!panelImage && windowRoot) panelImage = windowRoot->Get<Image>();
    if (!freeButtonImage && freeButton) freeButtonImage = freeButton->Object().Get<Image>();
    if (!adButtonImage && adButton) adButtonImage = adButton->Object().Get<Image>();
    if (!closeButtonImage && closeButton) closeButtonImage = closeButton->Object().Get<Image>();
}

void WeeklyRewardWindow::EnsureBackdrop() {
    // The backdrop goes under the window's parent, so without a parent there is none. Hiding
    // windowRoot does not hide it, and Close must switch it off separately. Its white tint lasts
    // until ApplyLook.
    if (backdropImage || !Object().Parent()) return;
    backdropImage = AddBackdrop(*Object().Parent(), "WeeklyRewardBackdrop", Color::White);
}

void WeeklyRewardWindow::ApplyLayout() {
    windowRect->Centre({}, visual.WindowSize);
    if (panelRect) panelRect->Stretch();
    PlaceText(todayRewardText, visual.TitlePosition, visual.TitleSize, 30, 54);
    PlaceText(statusText, visual.StatusPosition, visual.StatusSize, 18, 32, StatusColor);
    PlaceButton(freeButton, freeButtonImage, visual.FreeButtonPosition, visual.FreeButtonSize);
    PlaceButton(adButton, adButtonImage, visual.AdButtonPosition, visual.AdButtonSize);
    PlaceButton(closeButton, closeButtonImage, visual.CloseButtonPosition, visual.CloseButtonSize);
    // Labels share the button's centre but take 0.86 of its size: a 280 x 92 button gives its
    // label about 241 x 79.
    PlaceText(freeButtonText, visual.FreeButtonPosition, visual.FreeButtonSize * LabelShare, 18, 34);
    PlaceText(adButtonText, visual.AdButtonPosition, visual.AdButtonSize * LabelShare, 16, 32);
    for (int day = 0; day < std::ssize(slots); ++day) {
        if (!slots[day]) continue;
        // The place follows from the index, so a missing slot leaves a gap and does not shift the
        // others. With the default visual, day 0 sits at x = -510 and day 6 at -510 + 170 * 6 =
        // 510, which centres the row.
        slots[day]->Object().Centre(visual.SlotsStartPosition + Vec2(visual.SlotSpacing * day, 0), visual.SlotSize);
        slots[day]->ApplyDefaultLayout();
    }
}

void WeeklyRewardWindow::ApplyLook() {
    if (backdropImage) backdropImage->Tint = visual.BackdropColor;
    ApplyImage(panelImage, visual.PanelSprite, visual.PanelColor, visual.PanelPreserveAspect);
    ApplyImage(closeButtonImage, visual.CloseButtonSprite, visual.CloseButtonColor, visual.CloseButtonPreserveAspect);
    for (WeeklyRewardSlotView* slot : slots) {
        if (!slot) continue;
        slot->ConfigureVisuals(visual.LockedSlotSprite, visual.ReadySlotSprite, visual.CurrentSlotSprite,
                               visual.ClaimedSlotSprite, visual.LockedSlotColor, visual.ReadySlotColor,
                               visual.CurrentSlotColor, visual.ClaimedSlotColor, visual.SlotPreserveAspect);
    }
}

void WeeklyRewardWindow::Open(PlayerProfile* targetProfile) {
    profile = targetProfile;
    // A null profile leaves the window as it was, open or closed, and later RefreshUI calls do
    // nothing.
    if (!profile) return;
    if (windowRoot) windowRoot->SetActive(true);
    if (backdropImage && visual.UseBackdrop) {
        backdropImage->Object().SetActive(true);
        // The backdrop comes forward first and the window after it. The other way round, the
        // backdrop would cover the window.
        backdropImage->Object().BringToFront();
    }
    Object().BringToFront();
    if (visual.ApplyLayout) ApplyLayout();
    // ApplyLook must run before RefreshUI, because ConfigureVisuals paints each slot as ready and
    // RefreshUI then puts the real states back.
    ApplyLook();
    RefreshUI();
}

void WeeklyRewardWindow::Close() {
    if (windowRoot) windowRoot->SetActive(false);
    if (backdropImage) backdropImage->Object().SetActive(false);
}

void WeeklyRewardWindow::RefreshUI() {
    if (!profile) return;
    for (WeeklyRewardSlotView* slot : slots)
        if (slot) slot->Refresh(profile);
    SetText(todayRewardText, Compose("Day {0} Reward", Rewards::GetCurrentDayNumber(profile)));
    SetText(freeButtonText, Compose("{0} Altın", Rewards::GetFreeAltin(profile)));
    SetText(adButtonText,
            Compose("{0} Altın + {1} Ametist", Rewards::GetAdAltin(profile), Rewards::GetAdAmetist(profile)));

    // One answer drives both buttons, their tint and the status line, so the free and the ad claim
    // are open or shut together.
    const bool claimable = Rewards::CanClaimToday(profile);
    for (Button* button : {freeButton, adButton})
        if (button) button->Interactable = claimable;
    const Color tint = claimable ? visual.ActiveButtonColor : visual.DisabledButtonColor;
    ApplyImage(freeButtonImage, visual.FreeButtonSprite, tint, visual.ButtonPreserveAspect);
    ApplyImage(adButtonImage, visual.AdButtonSprite, tint, visual.ButtonPreserveAspect);

    // The time block is tested first, so its message wins over both others.
    SetText(statusText, Rewards::IsTimeBlocked(profile) ? "Time error detected"
                        : claimable                     ? "Reward available"
                                                        : "Reward already claimed today");
}

// Takes the service function for the chosen button, so both ways to claim share the same steps. A
// refused claim returns false and then nothing is saved, redrawn or raised.
void WeeklyRewardWindow::Claim(bool (*claim)(PlayerProfile*)) {
    if (!claim(profile)) return;
    ProfileService::SaveAndNotify();
    RefreshUI();
    StartRoutine(RefreshExternalTargets());
}

// Runs as a routine so that the listeners are called one frame after the claim, when the profile
// has been saved and this window redrawn.
Routine WeeklyRewardWindow::RefreshExternalTargets() {
    co_await NextFrame();
    externalRefreshTargets.Raise();
}

} // namespace Tavelorin::DadaradAdid
