/*
 * Holds the rules of the falling-block game without any input, timing or drawing. Moves, turns and
 * new pieces all pass through TryPlace, which changes the piece only if its four cells are free
 * and inside the board. A piece that cannot go down is written into the board, full rows are
 * removed and scored, and the next piece is spawned; if that one does not fit, the game is over.
 */
#include "blocks/BlockWell.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid {
namespace {

// Offsets in Shapes reach from -1 to 2 across and 0 to 1 up, so a new piece lies within columns 4
// to 7 and rows 18 and 19, the top two.
constexpr BlockCell SpawnPosition{5, 18};
constexpr BlockCell Down{0, -1};
constexpr int LineScore = 100;
constexpr float SlowestFall = 0.65f;
constexpr float FastestFall = 0.12f;
constexpr float FallGainPerLine = 0.015f;

} // namespace

BlockWell::BlockWell(std::function<int()> pickShape) : pickShape(std::move(pickShape)) { SpawnPiece(); }

bool BlockWell::TryMove(BlockCell delta) { return TryPlace(currentShape, currentPosition + delta); }

void BlockWell::RotatePiece() {
    BlockShape turned = currentShape;
    // Turns about the cell at offset {0, 0}: with rows counting up, the right neighbour {1, 0}
    // becomes {0, -1}, the one below.
    for (BlockCell& cell : turned) cell = {cell.Y, -cell.X};
    for (const int shift : {0, -1, 1})
        if (TryPlace(turned, currentPosition + BlockCell{shift, 0})) return;
}

void BlockWell::StepDown() {
    if (!TryMove(Down)) LockPiece();
}

void BlockWell::HardDrop() {
    while (TryMove(Down)) ++score;
    // Locks at once, without waiting for the next gravity step. Each row fallen has earned one
    // point.
    LockPiece();
}

int BlockWell::ColorAt(BlockCell cell) const {
    const auto covers = [&](BlockCell offset) { return currentPosition + offset == cell; };
    // Once the game is over, only the board counts: the shape is still that of the piece locked
    // last, while the colour index already belongs to the piece that did not fit.
    return !isGameOver && std::ranges::any_of(currentShape, covers) ? currentColorIndex : board[cell.Y][cell.X];
}

float BlockWell::FallInterval() const {
    return std::max(FastestFall, SlowestFall - FallGainPerLine * static_cast<float>(lines));
}

bool BlockWell::CanPlace(const BlockShape& shape, BlockCell position) const {
    return std::ranges::all_of(shape, [&](BlockCell offset) {
        const auto [x, y] = position + offset;
        // The range checks come first, so the board is never read outside its bounds.
        return x >= 0 && x < BoardWidth && y >= 0 && y < BoardHeight && board[y][x] == 0;
    });
}

bool BlockWell::TryPlace(const BlockShape& shape, BlockCell position) {
    if (isGameOver || !CanPlace(shape, position)) return false;
    currentShape = shape;
    currentPosition = position;
    return true;
}

void BlockWell::LockPiece() {
    if (isGameOver) return;
    for (const BlockCell offset : currentShape) {
        const auto [x, y] = currentPosition + offset;
        board[y][x] = currentColorIndex;
    }
    const int cleared = ClearLines();
    // Clearing rows together pays more: one gives 100, two give 400, four give 1600.
    score += cleared * cleared * LineScore;
    lines += cleared;
    SpawnPiece();
}

int BlockWell::ClearLines() {
    // Surviving rows keep their order and slide towards row 0. If rows 0 and 2 are full, row 1
    // moves to 0 and row 3 to 1, and the two rows left over at the top are then emptied.
    const auto vacated = std::ranges::remove_if(board, [](const Row& row) { return std::ranges::count(row, 0) == 0; });
    std::ranges::fill(vacated, Row{});
    return static_cast<int>(vacated.size());
}

void BlockWell::SpawnPiece() {
    const int shape = pickShape();
    currentColorIndex = shape + 1;
    isGameOver = !TryPlace(Shapes[shape], SpawnPosition);
}

} // namespace Tavelorin::DadaradAdid
