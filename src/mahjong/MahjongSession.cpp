/*
 * Holds the launch data that passes from a menu to the game scene in one static record. Each start
 * replaces the whole record, so nothing of an earlier launch shows through, and input is corrected
 * on the way in so that readers needn't check it. When the engine stops, the record and the
 * lobby's chosen mode are both cleared.
 */
#include "mahjong/MahjongSession.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "mahjong/DuelNumbers.h"
#include "mahjong/MahjongBattleLobbySession.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid {
namespace {

MahjongBattleOpponentData Corrected(MahjongBattleOpponentData opponent) {
    opponent.Id = OrElse(opponent.Id, "bot_unknown");
    opponent.DisplayName = OrElse(opponent.DisplayName, "Opponent");
    opponent.RankTier = OrElse(opponent.RankTier, "Unranked");
    opponent.Level = std::max(1, opponent.Level);
    for (int* number : {&opponent.AvatarId, &opponent.RankPoints, &opponent.Wins, &opponent.Losses, &opponent.MvpCount})
        *number = std::max(0, *number);
    return opponent;
}

void ForgetLaunch() {
    MahjongSession::Clear();
    MahjongBattleLobbySession::Clear();
}

// Exists for its side effect: initialising it subscribes the cleanup before anything is launched.
[[maybe_unused]] const bool forgetsWithEngine = (Engine::Stopped.Add(ForgetLaunch), true);

} // namespace

MahjongSession::Record MahjongSession::record;

void MahjongSession::StartStory(int level, int stage) {
    record = {.Mode = MahjongLaunchMode::Story, .Level = std::max(1, level), .Stage = std::max(1, stage)};
}

void MahjongSession::StartBattle(const std::optional<MahjongBattleOpponentData>& opponent, int stakePot,
                                 int matchSeed) {
    // A missing opponent becomes a default one and goes through the same correction.
    record = {.Mode = MahjongLaunchMode::Battle,
              .Opponent = Corrected(opponent.value_or(MahjongBattleOpponentData())),
              .StakePot = std::max(0, stakePot),
              .MatchSeed = matchSeed >= 1 ? matchSeed : NewMatchSeed()};
}

} // namespace Tavelorin::DadaradAdid
