/*
 * Keeps the list of heard games bounded. Upsert refreshes the entry with the same address and
 * port, and once an address or the whole list has reached its limit, a new game replaces an old
 * entry instead of adding one.
 */
#include "duel/wifi/DiscoveredGames.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <utility>

namespace Tavelorin::DadaradAdid::Multiplayer {

void DiscoveredGames::Upsert(const DiscoveredGame& game, float now) {
    const auto fromSameAddress = [&](const DiscoveredGame& other) {
        return EqualsIgnoringCase(other.Address, game.Address);
    };
    // Gives the end of the list if nothing matches; among equal times the earlier entry wins.
    const auto heardLongestAgo = [this](auto&& among) {
        auto oldest = games.end();
        for (auto room = games.begin(); room != games.end(); ++room)
            if (among(*room) && (oldest == games.end() || room->LastSeen < oldest->LastSeen)) oldest = room;
        return oldest;
    };

    auto place = std::ranges::find_if(
        games, [&](const DiscoveredGame& other) { return fromSameAddress(other) && other.Port == game.Port; });
    // The limit per address is tested first, so an address announcing many ports replaces its own
    // entries and not those of others.
    if (place == games.end() &&
        std::cmp_greater_equal(std::ranges::count_if(games, fromSameAddress), MaxGamesPerAddress))
        place = heardLongestAgo(fromSameAddress);
    else if (place == games.end() && games.size() >= MaxGames)
        place = heardLongestAgo([](const DiscoveredGame&) { return true; });

    if (place == games.end())
        games.push_back(game.WithLastSeen(now));
    else
        *place = game.WithLastSeen(now);
}

} // namespace Tavelorin::DadaradAdid::Multiplayer
