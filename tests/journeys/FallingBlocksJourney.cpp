#include "blocks/FallingBlocksGame.h"
#include "support/Journey.h"

namespace Tavelorin::DadaradAdid {
namespace {

struct Move {
    int Turns = 0;
    int Shift = 0;
};

/// Low stacks without holes are best. The new piece at the top is left out.
int Untidiness(const BlockWell& well) {
    int sum = 0;
    for (int x = 0; x < BoardWidth; ++x)
        for (int y = BoardHeight - 3, covered = 0; y >= 0; --y) {
            covered |= well.ColorAt({x, y});
            sum += well.ColorAt({x, y}) ? y : covered ? 8 : 0;
        }
    return sum;
}

Move BestMove(const BlockWell& well) {
    Move best;
    int least = INT_MAX;
    for (int turns = 0; turns < 4; ++turns)
        for (int shift = -5; shift <= 4; ++shift) {
            BlockWell trial = well;
            for (int turn = 0; turn < turns; ++turn) trial.RotatePiece();
            if (!trial.TryMove({shift, 0})) continue;
            trial.HardDrop();
            if (const int untidiness = Untidiness(trial); untidiness < least) {
                least = untidiness;
                best = {turns, shift};
            }
        }
    return best;
}

TEST_F(Journey, FallingBlocksAreKeyedThroughALineToTheEndAndAgain) {
    Play(R"(
        signin Mira
        tap BlocksButton
        until-scene FallingBlocks
        tap Начать
    )");
    const FallingBlocksGame& game = *Scenes::Find<FallingBlocksGame>();

    Play("tap BtnOpenSettings\nwait 3\ntap BtnClose");
    EXPECT_NE(game.Well()->ColorAt({5, 18}), 0) << "the piece waits while the settings are open";

    for (int piece = 0; piece < 20 && game.Well()->Lines() == 0; ++piece) {
        // A little way down, the piece has room to turn.
        Play("key Down 0.08");
        const Move move = BestMove(*game.Well());
        for (int turn = 0; turn < move.Turns; ++turn) Play("key Up");
        for (int step = 0; step < std::abs(move.Shift); ++step) Play(move.Shift < 0 ? "key Left" : "key Right");
        Play("key Space");
    }
    EXPECT_FALSE(Shows("Линии: 0"));

    for (int piece = 0; piece < 20; ++piece) Play("key Space");
    EXPECT_TRUE(Shows("Игра окончена"));

    Tap("Заново");
    EXPECT_TRUE(Shows("Игра идёт"));
    EXPECT_TRUE(Shows("Счёт: 0"));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
