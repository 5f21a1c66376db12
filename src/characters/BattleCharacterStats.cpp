/*
 * Brings a character's catalogue statistics into range, both on construction and whenever Sanitize
 * is called on members that were filled in directly.
 */
#include "characters/BattleCharacterStats.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid {

int BattleCharacterStats::NormalizeLegacyMaxHp(int hp) {
    constexpr int FirstTenfoldValue = 300;
    // 299 stays 299, but 300 becomes 30. Zero and negative values become 1.
    return hp < FirstTenfoldValue ? std::max(1, hp) : RoundToInt(static_cast<float>(hp) / 10);
}

BattleCharacterStats::BattleCharacterStats(int maxHp, int attack, float armor, float parryChance, float critChance,
                                           float critDamageMultiplier)
    : MaxHp(maxHp), Attack(attack), Armor(armor), ParryChance(parryChance), CritChance(critChance),
      CritDamageMultiplier(critDamageMultiplier) {
    Sanitize();
}

void BattleCharacterStats::Sanitize() {
    MaxHp = NormalizeLegacyMaxHp(MaxHp);
    Attack = std::max(0, Attack);
    // Armour and both chances are fractions: 1.2 becomes 1 and -0.1 becomes 0.
    Armor = Clamp01(Armor);
    ParryChance = Clamp01(ParryChance);
    CritChance = Clamp01(CritChance);
    CritDamageMultiplier = std::max(1.f, CritDamageMultiplier);
}

} // namespace Tavelorin::DadaradAdid
