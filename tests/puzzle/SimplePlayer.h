#pragma once

#include "puzzle/board/Board.h"
#include "puzzle/board/Tile.h"

#include <set>

namespace Tavelorin::DadaradAdid {

/// The free tiles, from the last drawn to the first.
inline std::vector<Tile*> FreeTiles(const Board& board) {
    std::vector<Tile*> free;
    for (const TileNode& node : board.Nodes())
        if (node.IsOnBoard() && !node.Tile->IsBlocked()) free.insert(free.begin(), node.Tile);
    return free;
}

/// Plays without looking ahead: completes a pair if it can, else starts one that lies open, else takes the top tile.
class SimplePlayer {
public:
    /// Null when the board is empty or the tray is full.
    Tile* Choose(const Board& board) {
        const std::vector<Tile*> free = FreeTiles(board);
        if (free.empty() || held.size() == 4) return nullptr;
        Tile* choice = std::ranges::max(free, {}, [&](const Tile* tile) {
            return held.contains(tile->KindId()) ? 2 : std::ranges::count(free, tile->KindId(), &Tile::KindId) > 1;
        });
        if (!held.erase(choice->KindId())) held.insert(choice->KindId());
        return choice;
    }

private:
    std::set<std::string> held;
};

} // namespace Tavelorin::DadaradAdid
