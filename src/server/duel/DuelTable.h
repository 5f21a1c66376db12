#pragma once

#include "server/duel/Deal.h"

#include <algorithm>

namespace Tavelorin::Server {

/// What a duel is laid with: a layout for each round, and the catalogue of tile kinds. The referee deals from these
/// alone, so that a client cannot choose the board that it is to clear.
struct DuelTable {
    /// From the first round on, and from the first again when they run out. Their kinds are blank.
    std::vector<std::vector<BoardTile>> Layouts;
    std::vector<std::string> Kinds;

    /// Counted from 1.
    const std::vector<BoardTile>& LayoutOfRound(int round) const {
        return Layouts[static_cast<std::size_t>(std::max(round, 1) - 1) % Layouts.size()];
    }

    /// The game's own: the places of its three duel layouts in the order in which its boards lay their tiles, and the
    /// kinds of its duel catalogue.
    static const DuelTable& Standard();
};

} // namespace Tavelorin::Server
