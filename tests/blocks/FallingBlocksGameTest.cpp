/*
 * Runs the falling blocks game in the engine with real key presses and clicks. The first test
 * measures how far the piece moves while a key is held, by comparing the corner of the blocks
 * before and after. The second builds the scene and checks that the board fits into windows of two
 * shapes.
 */
#include "blocks/FallingBlocksGame.h"
#include "blocks/FallingBlocksScene.h"
#include "support/EngineTest.h"

namespace Tavelorin::DadaradAdid {
namespace {

using FallingBlocks = EngineTest;

/// The leftmost column and the lowest row that show a block.
BlockCell Corner(const BlockWell& well) {
    // Starts just outside the board, so the first block found replaces it. X and Y may come from
    // different blocks.
    BlockCell corner{BoardWidth, BoardHeight};
    for (int y = 0; y < BoardHeight; ++y)
        for (int x = 0; x < BoardWidth; ++x)
            if (well.ColorAt({x, y})) corner = {std::min(corner.X, x), std::min(corner.Y, y)};
    return corner;
}

TEST_F(FallingBlocks, BuildsItsOwnScreenAndRepeatsHeldKeys) {
    auto& game = SceneObject::Create("Game").Add<FallingBlocksGame>();
    EXPECT_TRUE(Shows("Нажми «Начать»"));
    const auto movedBy = [&](Key key, float seconds) {
        // Each measurement begins with a click on the start button, so the corner is that of a
        // fresh piece and not of blocks that have landed.
        Tap("Start Button");
        const BlockCell before = Corner(*game.Well());
        GetPlayer().Press(key, seconds);
        const BlockCell after = Corner(*game.Well());
        return std::pair(after.X - before.X, after.Y - before.Y);
    };
    EXPECT_EQ(movedBy(Key::A, 0.15f), std::pair(-1, 0));
    EXPECT_EQ(movedBy(Key::Left, 0.3f), std::pair(-3, 0));
    EXPECT_EQ(movedBy(Key::S, 0.2f), std::pair(0, -4));
    // Q does not shift the piece; the two rows are what gravity takes in 1.4 seconds.
    EXPECT_EQ(movedBy(Key::Q, 1.4f), std::pair(0, -2));
    EXPECT_EQ(game.Well()->Score(), 0);

    // No KeyUp follows, so Left stays down during the press of Right. The two cancel out until
    // Right is released.
    Input::Post({.What = InputEvent::Kind::KeyDown, .Pressed = Key::Left});
    EXPECT_EQ(movedBy(Key::Right, 0.3f).first, -1) << "only the step after Right is let go";
}

TEST_F(FallingBlocks, TheSceneShowsAllTwentyRows) {
    Restart({{"FallingBlocks", BuildFallingBlocksScene}});
    for (const Vec2 window : {Vec2(1600, 720), Vec2(1280, 800)}) {
        Screen::Resize(window);
        Step();
        const SceneObject& board = *Scenes::FindObject("Board Root");
        ASSERT_EQ(board.ChildCount(), BoardCellCount);
        // Y grows upwards: child 0 belongs to the top row and the last child to the bottom row.
        EXPECT_LE(board.Child(0).WorldBounds().Max.Y, window.Y);
        EXPECT_GE(board.Child(BoardCellCount - 1).WorldBounds().Min.Y, 0);
    }
}

} // namespace
} // namespace Tavelorin::DadaradAdid
