/*
 * Works out the statistics both sides start with and the damage a matched pair does. The player's
 * numbers are normalized, the opponent's are derived from them and from the rank, and each strike
 * is then rolled by RollStrike and turned into whole hit points here. Every method is const and
 * works on copies, so the rules themselves change only from outside.
 */
#include "duel/combat/CombatRules.h"

#include "characters/BattleCharacterStats.h"
#include "duel/bot/RankFactors.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <climits>

namespace Tavelorin::DadaradAdid {
namespace {

/// The opponent's least attack, as a share of the player's.
float ResolveOpponentAttackFactor(std::string_view rankTier, int rankPoints) {
    return RankFactors{.Bronze = 0.9f, .Silver = 0.96f, .Gold = 1.02f, .Jade = 1.07f, .Master = 1.12f}.For(rankTier,
                                                                                                           rankPoints);
}

/// Rank points come from a peer or the server and may be anything, so the sum saturates.
int WithRankBonus(int base, int rankPoints, int pointsPerStep, int bonusPerStep) {
    // A step below 1 switches the bonus off and keeps the division below from dividing by zero.
    if (pointsPerStep < 1) return base;
    // Only whole steps count: 250 points at 100 a step and 4 a step add 8. Negative points or
    // bonuses count as 0, and the 64-bit product cannot overflow.
    const std::int64_t bonus = std::int64_t{std::max(0, bonusPerStep)} * (std::max(0, rankPoints) / pointsPerStep);
    return Saturate(base + bonus);
}

float Times(float factor, int value) { return factor * static_cast<float>(value); }

} // namespace

BattleStatsSnapshot CombatRules::PlainPlayerStats() const { return {maxPlayerHp, damagePerPair, 0, 0, 0.05f, 1.5f}; }

BattleStatsSnapshot CombatRules::NormalizePlayerStats(BattleStatsSnapshot raw) const {
    raw.MaxHp = BattleCharacterStats::NormalizeLegacyMaxHp(raw.MaxHp);
    // Without this a character with no attack would never land a strike, as CalculateDamage gives
    // 0 for it.
    if (raw.Attack <= 0) raw.Attack = std::max(0, damagePerPair);
    return raw;
}

BattleStatsSnapshot CombatRules::BuildOpponentStats(const BattleStatsSnapshot& player, std::string_view rankTier,
                                                    int rankPoints) const {
    int hp = maxOpponentHp;
    int attack = damagePerPair;
    if (scaleOpponentStatsFromRank) {
        hp = WithRankBonus(hp, rankPoints, opponentRankHpStep, opponentHpPerStep);
        attack = WithRankBonus(attack, rankPoints, opponentRankAttackStep, opponentAttackPerStep);
    }
    // The tier sets a floor, not a replacement: the higher of this share and the rank's attack
    // stands.
    if (useCharacterDamageStats)
        attack = std::max(attack, RoundToInt(Times(ResolveOpponentAttackFactor(rankTier, rankPoints), player.Attack)));
    // Comes last, so the cap beats both the rank bonus and the floor. With the default rules, 500
    // points raise 10 HP to 30, and a player with 12 HP brings that down to 15, which is 14.4
    // rounded up.
    if (clampOpponentStatsToPlayer) {
        hp = std::min(hp, CeilToInt(Times(maxOpponentHpPlayerFactor, player.MaxHp)));
        attack = std::min(attack, CeilToInt(Times(maxOpponentAttackPlayerFactor, player.Attack)));
    }
    return {hp, attack, opponentArmor, opponentParryChance, opponentCritChance, opponentCritDamageMultiplier};
}

DamageResult CombatRules::CalculateDamage(const BattleStatsSnapshot& attacker, float targetArmor,
                                          float targetParryChance, int targetMaxHp) const {
    // Nothing is rolled in this mode, but the floor for the target's HP still applies.
    if (!useCharacterDamageStats) return {.FinalDamage = ResolveMinimumPairDamage(damagePerPair, targetMaxHp)};

    const RawStrike strike = RollStrike(attacker, targetArmor, targetParryChance);
    // The attack is tested here because the minimum of 1 below would otherwise give a powerless
    // attacker some damage.
    const bool lands = !strike.IsParried && attacker.Attack > 0;
    // Rounded up, so a strike of 7.5 does 8, and one that lands does at least 1 even against full
    // armour.
    const int damage = lands ? ResolveMinimumPairDamage(std::max(1, CeilToInt(strike.Damage)), targetMaxHp) : 0;
    return {damage, strike.IsCritical, strike.IsParried};
}

int CombatRules::ResolveMinimumPairDamage(int baseDamage, int targetMaxHp) const {
    if (baseDamage <= 0) return 0;
    // With a fraction of 0.05, a target of 90 max HP takes at least 5, which is 4.5 rounded up.
    // The zero case has returned already, so a parried strike is not lifted to this floor.
    return std::max(baseDamage, CeilToInt(Times(minimumDamagePerPairHpFraction, std::max(1, targetMaxHp))));
}

int CombatRules::LargestStrike(const BattleStatsSnapshot& character) const {
    BattleStatsSnapshot attacker = NormalizePlayerStats(character);
    attacker.CritChance = 1;
    // The least strike is a share of the target's max HP, and an opponent's grows with its rank up to the cap.
    const int largestTarget = std::max(attacker.MaxHp, BuildOpponentStats(attacker, "", INT_MAX).MaxHp);
    // A critical chance of 1 and a parry chance of 0 are both certain, so the result is repeatable
    // and uses up no random numbers.
    return CalculateDamage(attacker, 0, 0, largestTarget).FinalDamage;
}

} // namespace Tavelorin::DadaradAdid
