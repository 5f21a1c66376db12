#pragma once

#include <array>
#include <functional>

namespace Tavelorin::DadaradAdid {

inline constexpr int BoardWidth = 10;
inline constexpr int BoardHeight = 20;
inline constexpr int BoardCellCount = BoardWidth * BoardHeight;

/// A cell of the board, or an offset between two. Rows count up from the bottom.
struct BlockCell {
    int X = 0;
    int Y = 0;

    BlockCell operator+(BlockCell other) const { return {X + other.X, Y + other.Y}; }
    bool operator==(const BlockCell&) const = default;
};

using BlockShape = std::array<BlockCell, 4>;

/// I, O, T, J, L, S and Z. A piece's colour index is its place here plus one; 0 is an empty cell.
inline constexpr std::array<BlockShape, 7> Shapes{{
    {{{-1, 0}, {0, 0}, {1, 0}, {2, 0}}},
    {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    {{{-1, 0}, {0, 0}, {1, 0}, {0, 1}}},
    {{{-1, 0}, {0, 0}, {1, 0}, {-1, 1}}},
    {{{-1, 0}, {0, 0}, {1, 0}, {1, 1}}},
    {{{-1, 0}, {0, 0}, {0, 1}, {1, 1}}},
    {{{0, 0}, {1, 0}, {-1, 1}, {0, 1}}},
}};

/// One game of falling blocks: the settled cells, the falling piece and the score. Once it is over, no move counts.
class BlockWell {
public:
    /// Starts with the first piece at the top. `pickShape` names each new piece by its place in `Shapes`.
    explicit BlockWell(std::function<int()> pickShape);

    bool TryMove(BlockCell delta);
    /// A quarter turn clockwise: in place, else one column to the left, else one to the right.
    void RotatePiece();
    /// Moves the piece down a row, or settles it where it cannot move.
    void StepDown();
    void HardDrop();

    /// The colour index to show for a cell, the falling piece included.
    int ColorAt(BlockCell cell) const;
    int Score() const { return score; }
    int Lines() const { return lines; }
    bool IsGameOver() const { return isGameOver; }
    /// Seconds between two steps of gravity.
    float FallInterval() const;

private:
    using Row = std::array<int, BoardWidth>;

    bool CanPlace(const BlockShape& shape, BlockCell position) const;
    bool TryPlace(const BlockShape& shape, BlockCell position);
    void LockPiece();
    int ClearLines();
    void SpawnPiece();

    std::function<int()> pickShape;
    std::array<Row, BoardHeight> board{};
    BlockCell currentPosition;
    BlockShape currentShape;
    int currentColorIndex = 0;
    int score = 0;
    int lines = 0;
    bool isGameOver = false;
};

} // namespace Tavelorin::DadaradAdid
