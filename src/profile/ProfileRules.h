#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <string_view>

namespace Tavelorin::DadaradAdid {

inline constexpr int ProfileSlotCount = 3;
inline constexpr int MaxPlayerAge = 120;
inline constexpr std::string_view DefaultPlayerName = "Player";
inline constexpr std::string_view UnrankedTier = "Unranked";

constexpr int ClampSlotIndex(int slotIndex) { return Clamp(slotIndex, 1, ProfileSlotCount); }
constexpr int ClampAge(int age) { return Clamp(age, 0, MaxPlayerAge); }

/// Raises each of the values to at least `floor`.
template <class... Values>
constexpr void RaiseTo(int floor, Values&... values) {
    ((values = std::max(values, floor)), ...);
}

/// What it takes to leave `level`, for the account level and the duel level alike.
constexpr std::int64_t ExperienceToLeave(int level) { return (std::max(level, 1) - 1) * std::int64_t{50} + 100; }

/// Adds experience and turns as much of it into levels as it pays for.
constexpr void GainExperience(int& level, int& experience, int amount) {
    level = std::max(level, 1);
    experience = SaturatingAdd(std::max(experience, 0), amount);
    for (; experience >= ExperienceToLeave(level); ++level) experience -= Saturate(ExperienceToLeave(level));
}

} // namespace Tavelorin::DadaradAdid
