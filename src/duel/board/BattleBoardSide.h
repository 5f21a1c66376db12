#pragma once

#include <string_view>

namespace Tavelorin::DadaradAdid {

/// The two sides of a duel as this device sees them. The numbers travel between peers.
enum class BattleBoardSide { Player = 0, Opponent = 1 };

constexpr BattleBoardSide BothSides[] = {BattleBoardSide::Player, BattleBoardSide::Opponent};

constexpr BattleBoardSide OtherSide(BattleBoardSide side) {
    return side == BattleBoardSide::Player ? BattleBoardSide::Opponent : BattleBoardSide::Player;
}

constexpr std::string_view SideName(BattleBoardSide side) {
    return side == BattleBoardSide::Player ? "Player" : "Opponent";
}

template <class T>
constexpr const T& BySide(BattleBoardSide side, const T& player, const T& opponent) {
    return side == BattleBoardSide::Player ? player : opponent;
}

/// One value for each side of a duel.
template <class T>
struct PerSide {
    T Player{};
    T Opponent{};

    bool operator==(const PerSide&) const = default;
    constexpr T& operator[](BattleBoardSide side) { return side == BattleBoardSide::Player ? Player : Opponent; }
    constexpr const T& operator[](BattleBoardSide side) const {
        return side == BattleBoardSide::Player ? Player : Opponent;
    }
};

} // namespace Tavelorin::DadaradAdid
