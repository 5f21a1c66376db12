#pragma once

#include <string_view>

namespace Tavelorin::DadaradAdid {

/// Stored as its number.
enum class PlayerGender { NotSpecified = 0, Male = 1, Female = 2, Other = 3 };

/// A number read from a file may name no gender.
constexpr PlayerGender OrNotSpecified(PlayerGender gender) {
    return gender >= PlayerGender::Male && gender <= PlayerGender::Other ? gender : PlayerGender::NotSpecified;
}

constexpr std::string_view GenderName(PlayerGender gender) {
    constexpr std::string_view names[] = {"NotSpecified", "Male", "Female", "Other"};
    return names[static_cast<int>(OrNotSpecified(gender))];
}

} // namespace Tavelorin::DadaradAdid
