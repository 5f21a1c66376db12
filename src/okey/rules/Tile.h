#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelorin::DuveZuva {

inline constexpr int HighestNumber = 13;
inline constexpr int SeatCount = 4;
/// Tiles in a hand between turns, and between a draw and its discard.
inline constexpr int RestingHandSize = 14;
inline constexpr int FullHandSize = 15;

enum class TileColor : std::int32_t { Black = 0, Red = 1, Blue = 2, Yellow = 3, Joker = 99 };

/// A tile as the rules see it. The id tells the copies of one kind apart.
struct Tile {
    TileColor Color = TileColor::Black;
    int Number = 1;
    int RuntimeId = -1;

    bool IsFalseJoker() const { return Color == TileColor::Joker; }
    bool IsSameKind(const Tile& other) const { return Color == other.Color && Number == other.Number; }
    bool operator==(const Tile&) const = default;
};

using Tiles = std::vector<Tile>;

constexpr bool IsSeatIndex(int index) { return index >= 0 && index < SeatCount; }
constexpr int NextNumber(int number) { return number >= HighestNumber ? 1 : number + 1; }

/// Which tiles are wild in a round: the false jokers and the real okey, but none before an indicator is turned up.
struct RoundOkey {
    bool HasIndicator = false;
    TileColor Color = TileColor::Black;
    int Number = 1;

    static RoundOkey Following(const Tile& indicator) { return {true, indicator.Color, NextNumber(indicator.Number)}; }

    bool IsFake(const Tile& tile) const { return HasIndicator && tile.IsFalseJoker(); }
    bool IsReal(const Tile& tile) const { return HasIndicator && tile.Color == Color && tile.Number == Number; }
    bool IsWildTile(const Tile& tile) const { return IsFake(tile) || IsReal(tile); }

    Tiles WildTiles(const Tiles& tiles) const;
    Tiles OrdinaryTiles(const Tiles& tiles) const;
};

/// The tiles split by colour and number, kinds and copies both in the order given.
std::vector<Tiles> SplitByKind(const Tiles& tiles);

/// How near a hand is to seven pairs.
struct PairCount {
    int Pairs = 0;
    int Singles = 0;
    int Wilds = 0;
};

PairCount CountPairs(const Tiles& tiles, const RoundOkey& okey);

std::string_view ColorName(TileColor color);
std::string DescribeTile(const Tile& tile);
std::string DescribeTiles(const Tiles& tiles);

} // namespace Tavelorin::DuveZuva
