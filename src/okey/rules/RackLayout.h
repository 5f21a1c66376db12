#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace Tavelorin::DuveZuva {

/// The cells of a rack, row after row. A default-constructed `Cell` is an empty one.
template <class Cell>
struct RackLayout {
    std::vector<Cell> Cells;
    int Columns = 1;

    /// Moves a block so that its tile number `anchor` lands on `slot`, wherever its tiles lay before. The first run of
    /// tiles in its way is pushed right by the block's length. When that does not fit the row, nothing changes.
    bool Insert(const std::vector<Cell>& block, int slot, int anchor) {
        const int length = static_cast<int>(block.size());
        const int column = slot % Columns - std::min(std::max(anchor, 0), length - 1);
        if (length == 0 || column < 0 || column + length > Columns) return false;

        std::vector<Cell> cells = Cells;
        for (const Cell& tile : block) std::ranges::replace(cells, tile, Cell{});

        const auto row = cells.begin() + slot / Columns * Columns;
        const auto rowEnd = row + Columns, start = row + column, end = start + length;
        if (const auto run = std::find_if_not(start, end, IsEmpty); run != end) {
            const auto runEnd = std::find_if(run, rowEnd, IsEmpty);
            if (std::find_if_not(runEnd, rowEnd, IsEmpty) - runEnd < length) return false;
            std::rotate(run, runEnd, runEnd + length);
        }
        std::ranges::copy(block, start);
        Cells = std::move(cells);
        return true;
    }

    /// The tiles that touch `tile` in its row, itself included, from left to right.
    std::vector<Cell> ConnectedGroup(const Cell& tile) const {
        const auto found = std::ranges::find(Cells, tile);
        if (IsEmpty(tile) || found == Cells.end()) return {};
        const auto row = found - (found - Cells.begin()) % Columns;
        const auto first = std::find_if(std::reverse_iterator(found), std::reverse_iterator(row), IsEmpty).base();
        return {first, std::find_if(found, row + Columns, IsEmpty)};
    }

    static bool IsEmpty(const Cell& cell) { return cell == Cell{}; }
};

} // namespace Tavelorin::DuveZuva
