#pragma once

#include "duel/wifi/WifiProtocol.h"

#include <vector>

namespace Tavelorin::DadaradAdid::Multiplayer {

/// The rooms that a search has heard, in the order first heard. No room leaves by age, however long ago it was heard;
/// but a new room takes the place of the one heard longest ago, of its own address when that holds
/// `MaxGamesPerAddress`, or else of the whole list when it is full. So one machine cannot keep everyone else out.
class DiscoveredGames {
public:
    static constexpr std::size_t MaxGames = 64;
    static constexpr std::size_t MaxGamesPerAddress = 8;

    /// A room is known by its address, whatever its letter case, and its port. One heard again keeps its place.
    void Upsert(const DiscoveredGame& game, float now);
    void Clear() { games.clear(); }
    const std::vector<DiscoveredGame>& All() const { return games; }

private:
    std::vector<DiscoveredGame> games;
};

} // namespace Tavelorin::DadaradAdid::Multiplayer
