#pragma once

#include "duel/board/BattleTile.h"

namespace Tavelorin::DadaradAdid {

/// The tiles that the bot remembers having seen, and the picks that follow from them. `closed` is always the tiles
/// that can be picked, in spawn order; every choice is null when there is none to make.
class BotMemory {
public:
    using Tiles = std::span<BattleTile* const>;

    void Remember(BattleTile& tile);
    void Forget(const BattleTile& tile);
    void Clear() { entries.clear(); }
    int Count() const { return static_cast<int>(entries.size()); }

    BattleTile* FirstOfKnownPair(Tiles closed) const;
    BattleTile* KnownMatch(Tiles closed, const BattleTile& first) const;
    /// A random tile that is not remembered or, when all are, any.
    BattleTile* UnknownTile(Tiles closed) const;

private:
    struct Entry {
        Ref<BattleTile> Tile;
        std::string Id;
    };

    const std::string* Recall(const BattleTile& tile) const;

    std::vector<Entry> entries;
};

} // namespace Tavelorin::DadaradAdid
