#include "server/duel/Deal.h"

#include "server/data/Secrets.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace Tavelorin::Server {
namespace {

/// An order of removal can strand the last tiles on top of each other.
constexpr int Attempts = 20;

template <class Item>
void Shuffle(std::vector<Item>& items) {
    for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
        std::swap(items[last], items[RandomBetween(0, last + 1)]);
}

/// Takes the board apart two tiles at a time and makes each two a pair. Tells whether all of them were free.
bool TryDeal(std::vector<BoardTile>& board, const std::vector<std::string>& pool) {
    std::vector<BoardTile*> lying;
    for (BoardTile& tile : board) lying.push_back(&tile);

    bool allFree = true;
    for (std::size_t pair = 0; lying.size() >= 2; ++pair) {
        Shuffle(lying);
        std::vector<BoardTile*> free;
        std::ranges::copy_if(lying, std::back_inserter(free),
                             [&](const BoardTile* tile) { return IsFree(*tile, lying); });
        allFree &= free.size() >= 2;
        // This attempt has failed, and any two will do for the rest of it.
        if (!allFree) free = lying;

        BoardTile* const first = free[0];
        BoardTile* const second = free[1];
        first->Id = second->Id = pool[pair % pool.size()];
        std::erase_if(lying, [&](const BoardTile* tile) { return tile == first || tile == second; });
    }
    return allFree;
}

} // namespace

bool IsFree(const BoardTile& tile, std::span<const BoardTile* const> lying) {
    const auto anyAt = [&](int dx, int dy, int dz, int reach) {
        return std::ranges::any_of(lying, [&](const BoardTile* other) {
            return other->Z == tile.Z + dz && std::abs(other->X - tile.X - dx) <= reach &&
                   std::abs(other->Y - tile.Y - dy) <= reach;
        });
    };
    return !anyAt(0, 0, 1, 1) && !(anyAt(-1, 0, 0, 0) && anyAt(1, 0, 0, 0));
}

void Deal(std::vector<BoardTile>& board, std::vector<std::string> pool) {
    Shuffle(pool);
    for (int attempt = 0; attempt < Attempts; ++attempt)
        if (TryDeal(board, pool)) return;
}

} // namespace Tavelorin::Server
