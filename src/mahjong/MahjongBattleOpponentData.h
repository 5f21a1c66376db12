#pragma once

#include <string>

namespace Tavelorin::DadaradAdid {

/// A duel opponent: a generated bot, or a person described by the server or the other phone.
struct MahjongBattleOpponentData {
    std::string Id;
    std::string DisplayName = "Opponent";
    int AvatarId = 0;
    std::string RankTier = "Unranked";
    int RankPoints = 0;
    int Level = 1;
    int Wins = 0;
    int Losses = 0;
    int TotalMatches = 0;
    int MvpCount = 0;
    bool IsBot = true;
    /// A bot's strength relative to the player.
    float DifficultyFactor = 1;
};

} // namespace Tavelorin::DadaradAdid
