/*
 * Plays games on a BlockWell without a scene and compares the cells, score and speed that result.
 * WellOf fixes the order of the pieces, Drop places one, and Rows turns part of the board into
 * text. Row 0 is the floor, row 19 the top, and the falling piece shows up among the cells.
 */
#include "blocks/BlockWell.h"

#include <gtest/gtest.h>

namespace Tavelorin::DadaradAdid {
namespace {

/// A game whose pieces come in the given order, over and over.
BlockWell WellOf(std::string pieces) {
    return BlockWell([pieces, next = std::size_t{0}]() mutable {
        return static_cast<int>(std::string_view("IOTJLSZ").find(pieces[next++ % pieces.size()]));
    });
}

/// The rows from `top` down to `bottom`, each cell as its piece's letter.
std::string Rows(const BlockWell& well, int top, int bottom) {
    std::string text;
    for (int y = top; y >= bottom; --y) {
        // Colour 0 is an empty cell, so a piece's colour is its number plus one: T is piece 2 and
        // colour 3.
        for (int x = 0; x < BoardWidth; ++x) text += ".IOTJLSZ"[well.ColorAt({x, y})];
        text += y > bottom ? " " : "";
    }
    return text;
}

void Drop(BlockWell& well, int shift) {
    ASSERT_TRUE(well.TryMove({shift, 0}));
    well.HardDrop();
}

TEST(BlockWell, TurnsClockwiseAndKicksOneColumnOffAWall) {
    BlockWell well = WellOf("T");
    EXPECT_EQ(Rows(well, 19, 17), ".....T.... ....TTT... ..........");
    well.RotatePiece();
    EXPECT_EQ(Rows(well, 19, 17), ".....T.... .....TT... .....T....");
    ASSERT_TRUE(well.TryMove({-5, 0}));
    EXPECT_FALSE(well.TryMove({-1, 0}));
    // The turned T would cover columns -1 to 1, so it is pushed to columns 0 to 2.
    well.RotatePiece();
    EXPECT_EQ(Rows(well, 19, 17), ".......... TTT....... .T........");
}

TEST(BlockWell, DropsATurnThatFitsNowhere) {
    BlockWell well = WellOf("I");
    well.RotatePiece();
    ASSERT_TRUE(well.TryMove({-5, 0}));
    well.RotatePiece();
    EXPECT_EQ(Rows(well, 19, 16), "I......... I......... I......... I.........");
}

TEST(BlockWell, ScoresDroppedRowsAndTheSquareOfClearedLines) {
    BlockWell well = WellOf("O");
    // Two O pieces stack in columns 0 and 1, then four more fill columns 2 to 9. Rows 0 and 1
    // clear together and the upper O sinks to the floor. Five pieces drop 18 rows, the second one
    // 16, and two lines at once give 100 * 2 * 2.
    for (const int shift : {-5, -5, -3, -1, 1, 3}) Drop(well, shift);
    EXPECT_EQ(well.Lines(), 2);
    EXPECT_EQ(well.Score(), 5 * 18 + 16 + 400);
    EXPECT_EQ(Rows(well, 2, 0), ".......... OO........ OO........");
    EXPECT_FLOAT_EQ(well.FallInterval(), 0.62f);
}

TEST(BlockWell, GravityStopsQuickeningAfter36Lines) {
    BlockWell well = WellOf("O");
    for (int piece = 0; well.Lines() < 40; ++piece) Drop(well, piece % 5 * 2 - 5);
    EXPECT_FLOAT_EQ(well.FallInterval(), 0.12f);
}

TEST(BlockWell, NoMoveCountsOnceANewPieceHasNoRoom) {
    BlockWell well = WellOf("OOOOOOOOOOI");
    for (int piece = 0; piece < 10; ++piece) {
        EXPECT_FALSE(well.IsGameOver());
        well.HardDrop();
    }
    ASSERT_TRUE(well.IsGameOver());

    const std::string board = Rows(well, 19, 0);
    const int score = well.Score();
    EXPECT_FALSE(well.TryMove({-4, 0}));
    well.RotatePiece();
    well.StepDown();
    well.HardDrop();
    EXPECT_EQ(Rows(well, 19, 0), board);
    EXPECT_EQ(well.Score(), score);
    EXPECT_EQ(board.find('I'), std::string::npos);
}

} // namespace
} // namespace Tavelorin::DadaradAdid
