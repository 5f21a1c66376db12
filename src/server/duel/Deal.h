#pragma once

#include <span>
#include <string>
#include <vector>

namespace Tavelorin::Server {

/// A place on a board, and the kind of tile that lies there.
struct BoardTile {
    int X = 0, Y = 0, Z = 0;
    std::string Id;
};

/// The clients' rule: nothing lies on the tile or over one of its neighbours, and its left or right side is open.
/// `lying` may hold the tile itself.
bool IsFree(const BoardTile& tile, std::span<const BoardTile* const> lying);

/// Gives the places, an even number of them, pairs of the kinds in `pool`. They lie at random, but so that the board
/// can be cleared: two players who were both stuck would never finish their round.
void Deal(std::vector<BoardTile>& board, std::vector<std::string> pool);

} // namespace Tavelorin::Server
