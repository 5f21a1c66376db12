#pragma once

#include "characters/BattleStatsSnapshot.h"
#include "duel/combat/DamageRules.h"

#include <string_view>

namespace Tavelorin::DadaradAdid {

/// The numbers of a duel: how strong each side starts a round and what a matched pair does.
struct CombatRules {
    /// Each maximum is overwritten with the one resolved for the round. The opponent's is also the base of the next
    /// round's, so a ranked opponent grows tougher from round to round until the cap holds it.
    int maxPlayerHp = 10;
    int maxOpponentHp = 10;
    int damagePerPair = 1;
    float minimumDamagePerPairHpFraction = 0.05f;
    /// Off: every strike does `damagePerPair`, and nothing is critical or parried.
    bool useCharacterDamageStats = true;

    float opponentArmor = 0.03f;
    float opponentParryChance = 0.1f;
    float opponentCritChance = 0.08f;
    float opponentCritDamageMultiplier = 1.5f;

    bool scaleOpponentStatsFromRank = true;
    int opponentRankHpStep = 100;
    int opponentHpPerStep = 4;
    int opponentRankAttackStep = 150;
    int opponentAttackPerStep = 1;

    bool clampOpponentStatsToPlayer = true;
    float maxOpponentHpPlayerFactor = 1.2f;
    float maxOpponentAttackPlayerFactor = 1.05f;

    /// The statistics of a player who has no character.
    BattleStatsSnapshot PlainPlayerStats() const;
    BattleStatsSnapshot NormalizePlayerStats(BattleStatsSnapshot raw) const;
    BattleStatsSnapshot BuildOpponentStats(const BattleStatsSnapshot& player, std::string_view rankTier,
                                           int rankPoints) const;

    DamageResult CalculateDamage(const BattleStatsSnapshot& attacker, float targetArmor, float targetParryChance,
                                 int targetMaxHp) const;
    int ResolveMinimumPairDamage(int baseDamage, int targetMaxHp) const;
    /// The most that one pair of a player with these statistics strikes for: a critical hit on a target without armour
    /// and with the largest max HP that the player may face.
    int LargestStrike(const BattleStatsSnapshot& character) const;
};

} // namespace Tavelorin::DadaradAdid
