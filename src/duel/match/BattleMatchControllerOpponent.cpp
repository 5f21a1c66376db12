#include "duel/match/BattleMatchController.h"

#include "characters/BattleCharacterDatabase.h"
#include "duel/combat/BattleBotController.h"
#include "duel/online/OnlineRankedBattleNetwork.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "mahjong/MahjongBattleBotService.h"
#include "mahjong/MahjongSession.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileService.h"

namespace Tavelorin::DadaradAdid {
namespace {

using enum MahjongBattleLobbyMode;
using Multiplayer::OnlineRankedBattleNetwork;

MahjongBattleLobbyMode ModeOrRandom() {
    return MahjongBattleLobbySession::SelectedMode == None ? RandomMatch : MahjongBattleLobbySession::SelectedMode;
}

int ResolvePlayerBattleRankPoints() {
    const PlayerProfile* profile = ProfileService::CurrentProfile();
    return profile ? std::max(0, profile->Mahjong.Battle.RankPoints) : 0;
}

/// Fills the launch record with a new bot, no stake and a fresh seed.
MahjongBattleOpponentData LaunchBotDuel() {
    const MahjongBattleOpponentData bot =
        MahjongBattleBotService::EnsureInstance().CreateOpponent(ModeOrRandom(), ResolvePlayerBattleRankPoints());
    MahjongSession::StartBattle(bot, 0, 0);
    return bot;
}

bool IsOnlineRankedBattleActive() {
    const MahjongBattleLobbyMode mode = MahjongBattleLobbySession::SelectedMode;
    return (mode == RandomMatch || mode == RankedMatch) && OnlineRankedBattleNetwork::I &&
           OnlineRankedBattleNetwork::I->IsInMatch();
}

} // namespace

void BattleMatchController::EnsureBattleOpponentSession() {
    if (MahjongSession::LaunchMode() == MahjongLaunchMode::Battle && !IsBlank(MahjongSession::BattleOpponentName()))
        return;
    const MahjongBattleOpponentData bot = LaunchBotDuel();
    Trace("Generated fallback bot profile | {0} | {1} {2}", bot.DisplayName, bot.RankTier, bot.RankPoints);
}

void BattleMatchController::EnsureOpponentBattleCharacter() {
    BattleCharacterDatabase* catalogue = BattleCharacterDatabase::Find();
    if (!catalogue) return;
    catalogue->RebuildCache();
    const BattleCharacterDatabase::Rows characters = catalogue->GetEnabledCharacters();
    if (characters.empty()) return;

    const int seed = MahjongSession::BattleMatchSeed();
    const int draw = seed > 0 ? seed : Random::Int(0, std::numeric_limits<int>::max());
    opponentBattleCharacterId = characters[draw % characters.size()]->Id;
    Trace("Opponent battle character selected | {}", opponentBattleCharacterId);
}

bool BattleMatchController::IsPeerLinked() const { return IsOnlineRankedBattleActive(); }

void BattleMatchController::EnsureMatchSync() {
    if (!IsPeerLinked() || !botController) return;
    botController->SetAutoStartOnEnable(false);
    botController->StopBot();
}

void BattleMatchController::ReportMatchFinished() {
    if (IsOnlineRankedBattleActive()) OnlineRankedBattleNetwork::I->SendMatchFinished();
}

void BattleMatchController::HandleLocalWifiRemoteRoundEnded(int senderRoundNumber, BattleBoardSide senderDeadSide) {
    if (senderRoundNumber == CurrentRoundNumber())
        FinishRoundByDeadSide(OtherSide(senderDeadSide));
    else
        Trace("Ignored remote Wi-Fi round end for round {0}; current round is {1}", senderRoundNumber,
              CurrentRoundNumber());
}

void BattleMatchController::StopBot() {
    if (botController) botController->StopBot();
}

void BattleMatchController::OnClickReturnToBattleLobby() {
    StopBot();
    Scenes::Load(battleLobbySceneName);
}

void BattleMatchController::OnClickFindNewMatch() {
    if (MahjongBattleLobbySession::SelectedMode == LocalWifiMatch) return OnClickReturnToBattleLobby();
    StopBot();
    MahjongBattleLobbySession::SetMode(ModeOrRandom());
    LaunchBotDuel();
    Scenes::Load(battleGameSceneName);
}

} // namespace Tavelorin::DadaradAdid
