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

/// How soon a tile ought to go: high layers and long rows hold the most others back.
inline std::pair<int, std::ptrdiff_t> Urgency(const Board& board, const Tile* tile) {
    const LayoutSlot slot = std::ranges::find(board.Nodes(), tile, [](auto& node) { return node.Tile.Get(); })->Slot;
    return {slot.Z, std::ranges::count_if(board.Nodes(), [&](const TileNode& node) {
                return node.Slot.Z == slot.Z && node.Slot.Y == slot.Y && node.IsOnBoard();
            })};
}

/// Plays without looking ahead: completes a pair if it can, else starts one that lies open, the most urgent first.
class SimplePlayer {
public:
    /// Null when the board is empty or the tray is full.
    Tile* Choose(const Board& board) {
        const std::vector<Tile*> free = FreeTiles(board);
        if (free.empty() || held.size() == 4) return nullptr;
        Tile* choice = std::ranges::max(free, {}, [&](const Tile* tile) {
            const bool twinIsFree = std::ranges::count(free, tile->KindId(), &Tile::KindId) > 1;
            return std::tuple(held.contains(tile->KindId()), twinIsFree, Urgency(board, tile));
        });
        if (!held.erase(choice->KindId())) held.insert(choice->KindId());
        return choice;
    }

private:
    std::set<std::string> held;
};

} // namespace Tavelorin::DadaradAdid
