/*
 * Sets up the shared search overlay for ranked play: the constructor hands over its names and
 * texts, and the two overrides supply the queue to join and the length of the countdown.
 */
#include "duel/lobby/OnlineRankedBattleLobbyUI.h"

#include "duel/online/OnlineRankedBattleNetwork.h"

namespace Tavelorin::DadaradAdid {

OnlineRankedBattleLobbyUI::OnlineRankedBattleLobbyUI()
    : BattleSearchOverlay({
          .Mode = MahjongBattleLobbyMode::RankedMatch,
          .RootName = "OnlineRankedBattleLobbyOverlay",
          .PanelName = "OnlineRankedBattlePanel",
          .CanvasName = "OnlineRankedCanvas",
          .Title = "Ranked Match",
          .Searching = "Searching ranked opponent...",
          .EmptySlot = "Ranked opponent slot",
          .FallbackOpponentId = "ranked_online_peer",
          .FallbackOpponentName = "Ranked Player",
      }) {}

OnlineRankedBattleLobbyUI& OnlineRankedBattleLobbyUI::Show(std::string_view battleSceneName) {
    return ShowOverlay<OnlineRankedBattleLobbyUI>("OnlineRankedBattleLobbyUI", battleSceneName);
}

void OnlineRankedBattleLobbyUI::JoinQueue() const {
    // ResolveBattleBoardSeed reads this mode, and under RankedMatch it derives the boards from the
    // match seed.
    MahjongBattleLobbySession::SetMode(MahjongBattleLobbyMode::RankedMatch);
    Multiplayer::OnlineRankedBattleNetwork::EnsureInstance().StartRankedSearch();
}

float OnlineRankedBattleLobbyUI::CountdownSeconds() const {
    // The inner max keeps the upper bound from falling below 1. With the defaults the result is
    // 10; a maximum of 5 would cut it to 5.
    return Clamp(botFallbackSeconds, 1, std::max(1.f, maxOnlineSearchSeconds));
}

} // namespace Tavelorin::DadaradAdid
