#pragma once

#include "okey/rules/Tile.h"

#include <algorithm>
#include <functional>

namespace Tavelorin::DuveZuva {

/// Splits tiles into buckets of equal key. Buckets and their tiles keep the order of first appearance.
template <class Key>
std::vector<Tiles> SplitBy(const Tiles& tiles, Key key) {
    std::vector<Tiles> buckets;
    for (const Tile& tile : tiles) {
        const auto bucket = std::ranges::find_if(
            buckets, [&](const Tiles& other) { return std::invoke(key, other.front()) == std::invoke(key, tile); });
        if (bucket == buckets.end())
            buckets.push_back({tile});
        else
            bucket->push_back(tile);
    }
    return buckets;
}

} // namespace Tavelorin::DuveZuva
