// What the lobby's buttons do.

#include "duel/lobby/BattleLobbyUI.h"
#include "duel/lobby/OnlineRankedBattleLobbyUI.h"
#include "duel/lobby/RandomBattleLobbyUI.h"
#include "duel/wifi/LocalWifiBattleLobbyUI.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "profile/EnergyService.h"
#include "shell/SceneChange.h"

namespace Tavelorin::DadaradAdid {

void BattleLobbyUI::OnClickRandomMatch() {
    // Energy is paid before the search opens, so a refused click opens nothing. No mode is set
    // here, unlike in the ranked and Wi-Fi handlers.
    if (!TrySpendMatchEnergy()) return;
    RandomBattleLobbyUI::Show(battleGameSceneName);
    Log("RandomMatch selected, online search opened with bot fallback.");
}

void BattleLobbyUI::OnClickRankedMatch() {
    if (!TrySpendMatchEnergy()) return;
    // Set after the energy check, so a refused click leaves the earlier mode in place.
    MahjongBattleLobbySession::SetMode(MahjongBattleLobbyMode::RankedMatch);
    OnlineRankedBattleLobbyUI::Show(battleGameSceneName);
    Log("RankedMatch selected, online matchmaking opened.");
}

void BattleLobbyUI::OnClickLocalWifiMatch() {
    if (!TrySpendMatchEnergy()) return;
    MahjongBattleLobbySession::SetMode(MahjongBattleLobbyMode::LocalWifiMatch);
    // A configured scene takes precedence: the return skips both the runtime lobby and its log
    // line.
    if (!IsBlank(localWifiSceneName)) return LoadScene(localWifiSceneName);
    LocalWifiBattleLobbyUI::Show(battleGameSceneName);
    Log("LocalWifiMatch selected, runtime Wi-Fi lobby opened.");
}

void BattleLobbyUI::OnClickFriendMatch() {
    // A friend match costs no energy, and the mode changes even when no scene is configured.
    MahjongBattleLobbySession::SetMode(MahjongBattleLobbyMode::FriendMatch);
    if (IsBlank(friendLobbySceneName))
        Log("FriendMatch selected, but friendLobbySceneName is empty.");
    else
        LoadScene(friendLobbySceneName);
}

void BattleLobbyUI::OnClickReturnToLobby() {
    if (IsBlank(mainLobbySceneName))
        Log("mainLobbySceneName is empty.");
    else
        LoadScene(mainLobbySceneName);
}

void BattleLobbyUI::OnClickRewardedEnergyAd() {
    // Claimed before the refresh, so that the panel shows the new energy and whether another ad
    // can be claimed.
    const bool claimed = EnergyService::TryClaimRewardedAdEnergy();
    RefreshEnergyUi();
    Log(claimed ? fmt::format("Rewarded energy ad claimed: +{}.", EnergyService::RewardedAdEnergyAmount)
                : "Rewarded energy ad is unavailable.");
}

bool BattleLobbyUI::TrySpendMatchEnergy() {
    const bool spent = EnergyService::TrySpendForMatch();
    // Runs on failure too, so the figures on screen agree with the refusal.
    RefreshEnergyUi();
    if (!spent)
        Log(fmt::format("Not enough energy. Need {}, have {}.", EnergyService::MatchEnergyCost,
                        EnergyService::CurrentEnergy()));
    return spent;
}

void BattleLobbyUI::LoadScene(const std::string& name) const {
    // Indexed by the enum's numeric value, so the names must keep the enum's order: value 2 prints
    // RankedMatch. A mode beyond value 4 needs its name added here, or the lookup reads past the
    // end.
    constexpr std::string_view ModeNames[] = {"None", "RandomMatch", "RankedMatch", "FriendMatch", "LocalWifiMatch"};
    LoadSceneWithDoor(name, "BattleLobbyUI");
    Log(fmt::format("LoadScene -> {} | Mode={}", name,
                    ModeNames[static_cast<int>(MahjongBattleLobbySession::SelectedMode)]));
}

void BattleLobbyUI::Log(std::string_view message) const {
    // A name before :: is looked up only among namespaces and types, so this doesn't call the
    // method itself.
    if (debugLogs) Log::Info("[BattleLobbyUI] {}", message);
}

} // namespace Tavelorin::DadaradAdid
