/*
 * Names the three heights at which a blow is aimed or guarded, draws one at random, and settles a
 * parry by comparing the attacker's choice with the defender's.
 */
#pragma once

#include "engine/core/Random.h"

#include <string_view>

namespace Tavelorin::DadaradAdid {

enum class BattleHitZone { Top, Middle, Bottom };

// Has to grow with the enum, since it sizes the name table and bounds the random draw.
inline constexpr int ZoneCount = 3;

// The enumerator's value is the index, so the names must stay in declaration order.
constexpr std::string_view ZoneName(BattleHitZone zone) {
    constexpr std::string_view names[ZoneCount] = {"Top", "Middle", "Bottom"};
    return names[static_cast<int>(zone)];
}

inline BattleHitZone RandomZone() { return static_cast<BattleHitZone>(Random::Int(0, ZoneCount)); }

/// Where the attacker aimed and where the defender guarded.
struct ZoneDuel {
    BattleHitZone AttackZone = BattleHitZone::Middle;
    BattleHitZone ParryZone = BattleHitZone::Middle;

    bool IsParried() const { return AttackZone == ParryZone; }
};

} // namespace Tavelorin::DadaradAdid
