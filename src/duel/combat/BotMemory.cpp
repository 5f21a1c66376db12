/*
 * Stores which tiles were seen and under which id, and picks tiles from that record. Each query
 * takes the tiles that can be picked now, so a remembered tile outside that list is never chosen.
 */
#include "duel/combat/BotMemory.h"

#include "engine/core/Random.h"

namespace Tavelorin::DadaradAdid {

void BotMemory::Remember(BattleTile& tile) {
    // Keeps one entry for a tile: seeing it again refreshes its id and moves it to the end.
    Forget(tile);
    entries.push_back({tile, tile.id});
}

void BotMemory::Forget(const BattleTile& tile) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.Tile == &tile; });
}

const std::string* BotMemory::Recall(const BattleTile& tile) const {
    const auto found = std::ranges::find(entries, &tile, [](const Entry& entry) { return entry.Tile.Get(); });
    return found == entries.end() ? nullptr : &found->Id;
}

BattleTile* BotMemory::FirstOfKnownPair(Tiles closed) const {
    // Both halves of the pair must be remembered and still be among the closed tiles.
    for (BattleTile* tile : closed)
        if (Recall(*tile) && KnownMatch(closed, *tile)) return tile;
    return nullptr;
}

BattleTile* BotMemory::KnownMatch(Tiles closed, const BattleTile& first) const {
    // The first tile need not be remembered; its own id then serves.
    const std::string& wanted = Recall(first) ? *Recall(first) : first.id;
    // The first tile itself is passed over, since it would match its own id.
    for (BattleTile* tile : closed)
        if (const std::string* id = Recall(*tile); id && *id == wanted && tile != &first) return tile;
    return nullptr;
}

BattleTile* BotMemory::UnknownTile(Tiles closed) const {
    std::vector<BattleTile*> unknown;
    for (BattleTile* tile : closed)
        if (!Recall(*tile)) unknown.push_back(tile);
    if (!unknown.empty()) return Random::Pick(unknown);
    return closed.empty() ? nullptr : Random::Pick(closed);
}

} // namespace Tavelorin::DadaradAdid
