/*
 * Separates wild tiles from ordinary ones, counts pairs and names tiles for text output. The pair
 * count rests on the split by kind, which it applies to the ordinary tiles only, so wild tiles are
 * counted apart and never as a pair or single.
 */
#include "okey/rules/Tile.h"

#include "okey/rules/SplitBy.h"

#include <fmt/core.h>

namespace Tavelorin::DuveZuva {

Tiles RoundOkey::WildTiles(const Tiles& tiles) const {
    Tiles wild = tiles;
    std::erase_if(wild, [this](const Tile& tile) { return !IsWildTile(tile); });
    return wild;
}

Tiles RoundOkey::OrdinaryTiles(const Tiles& tiles) const {
    Tiles ordinary = tiles;
    std::erase_if(ordinary, [this](const Tile& tile) { return IsWildTile(tile); });
    return ordinary;
}

std::vector<Tiles> SplitByKind(const Tiles& tiles) {
    // The id stays out of the key, so the copies of a kind fall into one bucket.
    return SplitBy(tiles, [](const Tile& tile) { return std::pair(tile.Color, tile.Number); });
}

PairCount CountPairs(const Tiles& tiles, const RoundOkey& okey) {
    PairCount count{.Wilds = static_cast<int>(okey.WildTiles(tiles).size())};
    for (const Tiles& copies : SplitByKind(okey.OrdinaryTiles(tiles))) {
        // Three copies of a kind give one pair and one single.
        count.Pairs += static_cast<int>(copies.size() / 2);
        count.Singles += static_cast<int>(copies.size() % 2);
    }
    return count;
}

std::string_view ColorName(TileColor color) {
    switch (color) {
        case TileColor::Black: return "Black";
        case TileColor::Red: return "Red";
        case TileColor::Blue: return "Blue";
        case TileColor::Yellow: return "Yellow";
        case TileColor::Joker: break;
    }
    return "Joker";
}

std::string DescribeTile(const Tile& tile) {
    return tile.IsFalseJoker() ? "SAHTE_OKEY" : fmt::format("{}-{}", ColorName(tile.Color), tile.Number);
}

std::string DescribeTiles(const Tiles& tiles) {
    std::string text;
    // The separator goes in only once there is text, so an empty list gives an empty string.
    for (const Tile& tile : tiles) text += (text.empty() ? "" : ", ") + DescribeTile(tile);
    return text;
}

} // namespace Tavelorin::DuveZuva
