/*
 * Settles whom the player faces, which character that opponent shows and whether a peer is linked
 * to the match. The launch record in MahjongSession comes first, because the character may be
 * drawn from its seed. The lobby's selected mode steers both the making of bots and the use of a
 * Wi-Fi peer's choice. Round and match ends are reported to the network that is active, and the
 * two result buttons leave the scene after stopping the bot.
 */
#include "duel/match/BattleMatchController.h"

#include "characters/BattleCharacterDatabase.h"
#include "duel/combat/BattleBotController.h"
#include "duel/online/OnlineRankedBattleMatchSync.h"
#include "duel/online/OnlineRankedBattleNetwork.h"
#include "duel/wifi/LocalWifiBattleMatchSync.h"
#include "duel/wifi/LocalWifiBattleNetwork.h"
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
using Multiplayer::LocalWifiBattleNetwork;
using Multiplayer::OnlineRankedBattleNetwork;

// A scene entered without a choice in the lobby has no mode, and the bot service is given a random
// match instead.
MahjongBattleLobbyMode ModeOrRandom() {
    return MahjongBattleLobbySession::SelectedMode == None ? RandomMatch : MahjongBattleLobbySession::SelectedMode;
}

// A missing profile or a negative total counts as 0 points.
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

bool IsOnlineRankedBattleActive() { return OnlineRankedBattleMatchSync::IsOnlineRankedBattle(); }
bool IsLocalWifiBattleActive() { return LocalWifiBattleMatchSync::IsLocalWifiBattle(); }

/// The character that the Wi-Fi peer has chosen, if the catalogue here knows it.
const BattleCharacterData* FindLocalWifiOpponentCharacter(const BattleCharacterDatabase& catalogue) {
    const LocalWifiBattleNetwork* network = LocalWifiBattleNetwork::I;
    if (MahjongBattleLobbySession::SelectedMode != LocalWifiMatch || !network || !network->RemotePlayer())
        return nullptr;
    // The id comes from another device, so spaces around it are dropped. An unknown id gives null,
    // and the caller then draws a character instead.
    return catalogue.GetCharacterOrNull(Trim(network->RemotePlayer()->CharacterId));
}

} // namespace

void BattleMatchController::EnsureBattleOpponentSession() {
    // An opponent prepared before the scene was loaded is kept. A bot is made only if the session
    // is no battle or its opponent has no name.
    if (MahjongSession::LaunchMode() == MahjongLaunchMode::Battle && !IsBlank(MahjongSession::BattleOpponentName()))
        return;
    const MahjongBattleOpponentData bot = LaunchBotDuel();
    Trace("Generated fallback bot profile | {0} | {1} {2}", bot.DisplayName, bot.RankTier, bot.RankPoints);
}

void BattleMatchController::EnsureOpponentBattleCharacter() {
    BattleCharacterDatabase* catalogue = BattleCharacterDatabase::Find();
    if (!catalogue) return;
    // Comes before the lookups below, which search the catalogue.
    catalogue->RebuildCache();
    if (const BattleCharacterData* chosen = FindLocalWifiOpponentCharacter(*catalogue)) {
        opponentBattleCharacterId = chosen->Id;
        return Trace("Local Wi-Fi opponent battle character applied | {}", opponentBattleCharacterId);
    }
    const BattleCharacterDatabase::Rows characters = catalogue->GetEnabledCharacters();
    // Leaves the id as StartMatch cleared it, and keeps the remainder below from dividing by zero.
    if (characters.empty()) return;

    const int seed = MahjongSession::BattleMatchSeed();
    // A match seed makes the draw repeatable: seed 17 with 5 enabled characters gives 17 % 5 = 2,
    // the third one. The order and number of enabled characters therefore matter. Without a
    // positive seed the draw is random.
    const int draw = seed > 0 ? seed : Random::Int(0, std::numeric_limits<int>::max());
    opponentBattleCharacterId = characters[draw % characters.size()]->Id;
    Trace("Opponent battle character selected | {}", opponentBattleCharacterId);
}

// True for Wi-Fi and online ranked duels once EnsureMatchSync has run. ResolveRoundTransitionDelay
// uses it to lengthen the pause between rounds.
bool BattleMatchController::IsPeerLinked() const { return matchSync; }

// Called at set-up and again when the countdown ends. GetOrAdd reuses the component, so the second
// call just configures it anew. A bot duel leaves without touching matchSync.
void BattleMatchController::EnsureMatchSync() {
    if (IsLocalWifiBattleActive())
        matchSync = Object().GetOrAdd<LocalWifiBattleMatchSync>();
    else if (IsOnlineRankedBattleActive())
        matchSync = Object().GetOrAdd<OnlineRankedBattleMatchSync>();
    else
        return;
    matchSync->Configure(this, boards.Player, boards.Opponent, botController, combatSystem);
}

// The side is sent as this device sees it, and the receiver swaps it.
void BattleMatchController::ReportRoundEnded(BattleBoardSide deadSide) const {
    if (IsLocalWifiBattleActive()) LocalWifiBattleNetwork::I->SendRoundEnded(CurrentRoundNumber(), deadSide);
}

void BattleMatchController::ReportMatchFinished() {
    if (IsOnlineRankedBattleActive()) OnlineRankedBattleNetwork::I->SendMatchFinished();
}

void BattleMatchController::HandleLocalWifiRemoteRoundEnded(int senderRoundNumber, BattleBoardSide senderDeadSide) {
    // Each device calls its own fighter Player, so the sender's Opponent is the Player here. The
    // round number must match, or a late message about round 1 would end round 2.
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
    // Going on would start a duel with a bot, so a Wi-Fi player goes back to the lobby.
    if (MahjongBattleLobbySession::SelectedMode == LocalWifiMatch) return OnClickReturnToBattleLobby();
    StopBot();
    MahjongBattleLobbySession::SetMode(ModeOrRandom());
    // The launch record is filled before the scene loads, so that EnsureBattleOpponentSession can
    // find the new bot there.
    LaunchBotDuel();
    Scenes::Load(battleGameSceneName);
}

} // namespace Tavelorin::DadaradAdid
