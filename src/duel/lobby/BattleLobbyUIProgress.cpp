// The panel of duel progress and energy.

#include "characters/LobbyArt.h"
#include "duel/lobby/BattleLobbyUI.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "profile/EnergyService.h"
#include "profile/ProfileService.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

// Used for both finding and creating the panel, so one already placed in the scene under this name
// is adopted.
constexpr const char* PanelName = "BattleProgressPanel";

// Takes top as a distance downwards, hence the minus sign. Once the right anchor is moved to the
// panel's other edge, the width of -44 is relative to the panel: a panel 400 wide gives a row of
// 356, with 22 free on each side.
void PlaceRow(SceneObject& row, float top, float height) {
    row.Place(Align::TopLeft, {22, -top}, {-44, height});
    row.AnchorMax = Align::TopRight;
}

/// The part as it is set, or else the panel's child of that name.
template <class T>
bool FindPart(Ref<T>& part, const SceneObject& panel, std::string_view name) {
    // A part that is already set wins and no search is made. A child that lacks the wanted
    // component leaves the part null, so the caller then creates one.
    if (const SceneObject* child = part ? nullptr : panel.Find(name)) part = child->Get<T>();
    return part != nullptr;
}

void EnsureText(Ref<Label>& text, SceneObject& panel, const char* name, float top, float height, float size) {
    // A label that was found keeps its own size, alignment and place. The settings below are for
    // newly made ones.
    if (FindPart(text, panel, name)) return;
    text = AddLabel(panel, name, "", size, {0.90f, 0.96f, 1});
    text->FitBetween(14, size);
    text->Alignment = Align::Left;
    PlaceRow(text->Object(), top, height);
}

} // namespace

bool BattleLobbyUI::IsProgressPanelWanted() const {
    // A carousel root that hasn't been found counts as closed.
    const bool carouselOpen = characterCarouselRoot && characterCarouselRoot->IsActiveInScene();
    return !carouselOpen && Scenes::CurrentName() != battleGameSceneName;
}

/// Never reorders the panel: a refresh can come while a search or the shop lies over it.
void BattleLobbyUI::EnsureBattleProgressUi() {
    // Looked up before the visibility check, so that a panel placed in the scene can be hidden
    // too.
    if (!battleProgressRoot) battleProgressRoot = Scenes::FindObject(PanelName, Search::WithInactive);
    if (!IsProgressPanelWanted()) {
        if (battleProgressRoot) battleProgressRoot->SetActive(false);
        return;
    }
    const Canvas* canvas = Canvas::OfScene();
    // The option gates everything below, not just creation: with it off, an existing panel is
    // neither shown nor placed here, and gets no rows.
    if (!autoCreateBattleProgressUi || !canvas) return;

    if (!battleProgressRoot) {
        Image& ground = LobbyArt::Trim(AddImage(canvas->Object(), PanelName, Color{0.05f, 0.07f, 0.09f, 0.86f}));
        // Keeps the background from taking presses meant for what lies behind it.
        ground.TakesHits = false;
        battleProgressRoot = ground.Object();
    }
    SceneObject& panel = *battleProgressRoot;
    panel.SetActive(true);
    // Applied on every pass that shows the panel, so changed position or size fields take effect
    // at the next refresh.
    panel.Place(Align::TopRight, battleProgressPosition, battleProgressSize);

    // The numbers are top, height and largest font size. Each row must start no higher than the
    // last one ends: 18 + 42 = 60 stays above 62, and 142 + 34 = 176 just meets the hint's top.
    // The ad button ends at 218 + 46 = 264.
    EnsureText(battleLevelText, panel, "BattleLevelText", 18, 42, 32);
    EnsureText(battleExpText, panel, "BattleExpText", 62, 34, 22);
    EnsureText(battleStatsText, panel, "BattleStatsText", 102, 34, 22);
    EnsureText(energyText, panel, "BattleEnergyText", 142, 34, 24);
    EnsureText(energyHintText, panel, "BattleEnergyHintText", 176, 30, 18);
    if (!FindPart(energyAdButton, panel, "BattleEnergyAdButton")) {
        energyAdButton = AddButton(panel, "BattleEnergyAdButton", {}, "", 19);
        LobbyArt::Trim(ImageOf(*energyAdButton)).Tint = {0.18f, 0.24f, 0.16f, 0.96f};
        LabelOf(*energyAdButton).Object().Stretch(Edges::Symmetric(10, 4));
        PlaceRow(energyAdButton->Object(), 218, 46);
    }
    // Stands outside the creation branch, so a button found in the scene is bound as well.
    energyAdButton->Clicked.Add(this, &BattleLobbyUI::OnClickRewardedEnergyAd);
    ApplyFont(panel);
}

void BattleLobbyUI::RefreshBattleProgressUi() {
    EnsureBattleProgressUi();
    // Asked again because EnsureBattleProgressUi doesn't report that it hid the panel. The energy
    // refresh is skipped along with the rest.
    if (!IsProgressPanelWanted()) return;

    const PlayerProfile* profile = ProfileService::CurrentProfile();
    // Without a profile, a default record fills the panel.
    const MahjongBattleData battle = profile ? profile->Mahjong.Battle : MahjongBattleData();
    const int experience = std::max(0, battle.Experience), needed = battle.GetExperienceRequiredForNextLevel();
    SetText(battleLevelText, Compose(battleLevelFormat, std::max(1, battle.Level)));
    // The last value is what is still missing, and never falls below zero: 30 of 100 leaves 70,
    // and 120 of 100 leaves 0.
    SetText(battleExpText, Compose(battleExpFormat, experience, needed, std::max(0, needed - experience)));
    SetText(battleStatsText,
            Compose(battleStatsFormat, battle.Wins, battle.Losses, Clamp(battle.MvpRatePercent(), 0, 100)));
    RefreshEnergyUi();
}

void BattleLobbyUI::RefreshEnergyUi() {
    using namespace EnergyService;
    if (HasInfiniteEnergy()) {
        SetText(energyText, "Energy ∞");
        SetText(energyHintText, "Match -0 | Admin");
    } else {
        const int current = CurrentEnergy(), maximum = CurrentMaxEnergy();
        SetText(energyText, Compose(energyFormat, current, maximum));
        // Both formats receive the same two values, the match cost and the time to the next
        // energy. With 3 of 5 the refill text is chosen, with 5 of 5 the ready text.
        SetText(energyHintText, Compose(current < maximum ? energyRefillFormat : energyReadyFormat, MatchEnergyCost,
                                        FormatTimeUntilNextEnergy()));
    }
    // These stay pressable even without energy, since TrySpendMatchEnergy decides at the click.
    for (Button* button : {randomMatchButton, rankedBattleButton, localWifiBattleButton})
        if (button) button->Interactable = true;
    if (energyAdButton) {
        energyAdButton->Interactable = CanClaimRewardedAdEnergy();
        SetText(energyAdButton->Object().GetInChildren<Label>(), Compose(energyAdButtonFormat, RewardedAdEnergyAmount));
    }
    // The shop shows energy too, so it follows each change made here. Before the shop is built
    // this does nothing.
    RefreshBattleShopUi();
}

Routine BattleLobbyUI::KeepEnergyFresh() {
    // Refreshes at once and then after each second of real time. The loop has no end of its own
    // and runs until the routine is stopped.
    for (;; co_await RealSeconds(1)) RefreshEnergyUi();
}

} // namespace Tavelorin::DadaradAdid
