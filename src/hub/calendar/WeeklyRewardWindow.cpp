#include "hub/calendar/WeeklyRewardWindow.h"

#include "hub/HubWidgets.h"
#include "profile/ProfileService.h"
#include "profile/calendar/WeeklyRewardService.h"

namespace Tavelorin::DadaradAdid {

namespace Rewards = WeeklyRewardService;

void WeeklyRewardWindow::OnCreate() {
    Object().Centre({}, visual.WindowSize);
    if (SceneObject* parent = Object().Parent()) {
        backdropImage = AddImage(*parent, "WeeklyRewardBackdrop", visual.BackdropColor);
        backdropImage->Object().Stretch();
    }

    Image& panel = AddImage(Object(), "Panel");
    visual.Panel.ApplyTo(panel, visual.PanelPreserveAspect);
    windowRoot = panel.Object();
    windowRoot->Stretch();

    todayRewardText = AddHubCaption(*windowRoot, "TodayRewardText", visual.TitlePosition, visual.TitleSize, 54, 30);
    statusText = AddHubCaption(*windowRoot, "StatusText", visual.StatusPosition, visual.StatusSize, 32, 18);
    statusText->Tint = {1, 0.92f, 0.68f};
    BuildSlots();
    BuildButtons();
    Close();
}

void WeeklyRewardWindow::BuildSlots() {
    for (int day = 0; day < WeeklyRewardData::DayCount; ++day) {
        SceneObject& slot = windowRoot->CreateChild(fmt::format("Day{}", day + 1));
        slot.Centre(visual.SlotsStartPosition + Vec2(visual.SlotSpacing * day, 0), visual.SlotSize);
        slots.emplace_back(slot.Add<WeeklyRewardSlotView>())->Setup(day, visual.Slots);
    }
}

void WeeklyRewardWindow::BuildButtons() {
    constexpr float LabelShare = 0.86f;

    freeButton = AddWindowButton("FreeButton", visual.FreeButtonPosition, visual.FreeButtonSize);
    freeButton->Clicked.Add(this, [this] { Claim(&Rewards::ClaimFree); });
    freeButtonText =
        AddHubCaption(freeButton->Object(), "FreeButtonText", {}, visual.FreeButtonSize * LabelShare, 34, 18);

    adButton = AddWindowButton("AdButton", visual.AdButtonPosition, visual.AdButtonSize);
    adButton->Clicked.Add(this, [this] { Claim(&Rewards::ClaimAd); });
    adButtonText = AddHubCaption(adButton->Object(), "AdButtonText", {}, visual.AdButtonSize * LabelShare, 32, 16);

    Button& closeButton = AddWindowButton("CloseCalendarButton", visual.CloseButtonPosition, visual.CloseButtonSize);
    closeButton.Clicked.Add(this, &WeeklyRewardWindow::Close);
    visual.CloseButton.ApplyTo(ImageOf(closeButton), visual.CloseButtonPreserveAspect);
}

Button& WeeklyRewardWindow::AddWindowButton(std::string name, Vec2 position, Vec2 size) {
    Button& button = AddButton(*windowRoot, std::move(name), {});
    button.Object().Centre(position, size);
    button.Colors.Disabled = Color::White;
    return button;
}

void WeeklyRewardWindow::Open(PlayerProfile* targetProfile) {
    profile = targetProfile;
    if (!profile) return;
    if (backdropImage) backdropImage->Object().BringToFront();
    Object().BringToFront();
    SetShown(true);
    RefreshUI();
}

void WeeklyRewardWindow::SetShown(bool shown) {
    windowRoot->SetActive(shown);
    if (backdropImage) backdropImage->Object().SetActive(shown && visual.UseBackdrop);
}

void WeeklyRewardWindow::RefreshUI() {
    if (!profile) return;
    for (const auto& slot : slots) slot->Refresh(*profile);
    todayRewardText->Text = Compose("Day {0} Reward", Rewards::GetCurrentDayNumber(profile));
    freeButtonText->Text = Compose("{0} Altın", Rewards::GetFreeAltin(profile));
    adButtonText->Text =
        Compose("{0} Altın + {1} Ametist", Rewards::GetAdAltin(profile), Rewards::GetAdAmetist(profile));

    const bool claimable = Rewards::CanClaimToday(profile);
    const Color tint = claimable ? visual.ActiveButtonColor : visual.DisabledButtonColor;
    freeButton->Interactable = adButton->Interactable = claimable;
    ImageLook{tint, visual.FreeButtonSprite}.ApplyTo(ImageOf(*freeButton), visual.ButtonPreserveAspect);
    ImageLook{tint, visual.AdButtonSprite}.ApplyTo(ImageOf(*adButton), visual.ButtonPreserveAspect);

    statusText->Text = Rewards::IsTimeBlocked(profile) ? "Time error detected"
                       : claimable                     ? "Reward available"
                                                       : "Reward already claimed today";
}

void WeeklyRewardWindow::Claim(bool (*claim)(PlayerProfile*)) {
    if (!claim(profile)) return;
    ProfileService::SaveAndNotify();
    RefreshUI();
    StartRoutine(RefreshExternalTargets());
}

Routine WeeklyRewardWindow::RefreshExternalTargets() {
    co_await NextFrame();
    externalRefreshTargets.Raise();
}

} // namespace Tavelorin::DadaradAdid
