/*
 * Sets up the shared search overlay for random play: the constructor passes its names and texts to
 * the base, and the overrides start the random search and give the countdown its length.
 */
#include "duel/lobby/RandomBattleLobbyUI.h"

#include "duel/online/OnlineRankedBattleNetwork.h"

namespace Tavelorin::DadaradAdid {

RandomBattleLobbyUI::RandomBattleLobbyUI()
    : BattleSearchOverlay({
          .Mode = MahjongBattleLobbyMode::RandomMatch,
          .RootName = "RandomBattleLobbyOverlay",
          .PanelName = "RandomBattlePanel",
          .CanvasName = "RandomBattleCanvas",
          .Title = "Random Match",
          .Searching = "Searching opponent...",
          .EmptySlot = "Waiting for player",
          .FallbackOpponentId = "random_online_peer",
          .FallbackOpponentName = "Random Player",
      }) {}

RandomBattleLobbyUI& RandomBattleLobbyUI::Show(std::string_view battleSceneName) {
    return ShowOverlay<RandomBattleLobbyUI>("RandomBattleLobbyUI", battleSceneName);
}

void RandomBattleLobbyUI::JoinQueue() const {
    Multiplayer::OnlineRankedBattleNetwork::EnsureInstance().StartRandomSearch();
}

// The floor keeps a zero or negative setting from giving an empty countdown: 0 becomes 0.5, while
// the default of 5 stays as it is.
float RandomBattleLobbyUI::CountdownSeconds() const { return std::max(0.5f, onlineSearchSeconds); }

} // namespace Tavelorin::DadaradAdid
