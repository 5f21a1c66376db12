/*
 * Orders a hand by comparing tuples of tile traits, either as one list or grouped into pairs,
 * singles and wild tiles.
 */
#include "okey/rules/HandOrder.h"

#include <algorithm>
#include <tuple>

namespace Tavelorin::DuveZuva {
namespace {

/// On a rack blue comes before red, unlike in the enumeration.
int GetColorOrder(TileColor color) {
    switch (color) {
        case TileColor::Black: return 0;
        case TileColor::Blue: return 1;
        case TileColor::Red: return 2;
        case TileColor::Yellow: return 3;
        case TileColor::Joker: break;
    }
    return 99;
}

} // namespace

Tiles Sorted(Tiles hand, SortMode mode) {
    // The id comes last in the key so that two copies of one kind get a fixed order, which this
    // unstable sort would not give otherwise.
    std::ranges::sort(hand, {}, [mode](const Tile& tile) {
        const int color = GetColorOrder(tile.Color);
        return mode == SortMode::ColorThenNumber ? std::tuple(tile.IsFalseJoker(), color, tile.Number, tile.RuntimeId)
                                                 : std::tuple(tile.IsFalseJoker(), tile.Number, color, tile.RuntimeId);
    });
    return hand;
}

Tiles SortedAsPairs(const Tiles& hand, const RoundOkey& okey) {
    std::vector<Tiles> kinds = SplitByKind(Sorted(okey.OrdinaryTiles(hand), SortMode::NumberThenColor));
    std::ranges::stable_partition(kinds, [](const Tiles& copies) { return copies.size() > 1; });
    // The wild tiles join after the partition; two of them added earlier would have been moved up
    // among the pairs.
    std::ranges::sort(kinds.emplace_back(okey.WildTiles(hand)), {}, &Tile::RuntimeId);

    Tiles ordered;
    for (const Tiles& copies : kinds) ordered.insert(ordered.end(), copies.begin(), copies.end());
    return ordered;
}

} // namespace Tavelorin::DuveZuva
