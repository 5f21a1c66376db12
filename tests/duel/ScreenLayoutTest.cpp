/*
 * Checks the duel screen's layout arithmetic on plain numbers, without a scene. BoardPlacement
 * turns a container's size into two boards, and the HudLayout functions turn a canvas and its
 * boards into places for cards, bars and texts.
 */
#include "duel/screen/BoardPlacement.h"
#include "duel/screen/HudLayout.h"

#include <gmock/gmock.h>

namespace Tavelorin::DadaradAdid {
namespace {

// The expected numbers are rounded to two decimals, hence the tolerance.
MATCHER_P2(IsAt, x, y, fmt::format("is ({}, {})", x, y)) {
    *result_listener << "(" << arg.X << ", " << arg.Y << ")";
    return Distance(arg, Vec2(x, y)) < 0.02f;
}

// The canvas is centred on the origin: 1920x1080 reaches from -960 to 960 and from -540 to 540.
HudFrame FrameOf(Vec2 size, PerSide<std::optional<Box>> boards = {}) { return {size, Box::Around({}, size), boards}; }

TEST(BoardPlacement, HeightDecidesUntilTheScreenIsWide) {
    const struct {
        Vec2 Container, Board;
        float LeftX, RightX;
    } cases[] = {
        {{2400, 1080}, {1120.54f, 766.18f}, 65.06f, 1214.4f},
        {{1920, 1440}, {900, 615.38f}, 48, 972},
        {{1920, 1080}, {819.76f, 560.52f}, 128.24f, 972},
        {{1280, 720}, {546.26f, 373.51f}, 81.74f, 652},
    };
    // The boards keep a gap about the centre: at 1920x1080 the left one ends at 128.24 + 819.76 =
    // 948 and the right one starts at 972.
    for (const auto& c : cases) {
        const PerSide<Box> boards = BoardPlacement().PlaceBoards(c.Container).value();
        EXPECT_THAT(boards.Player.Size(), IsAt(c.Board.X, c.Board.Y));
        EXPECT_THAT(boards.Player.Min, IsAt(c.LeftX, 0));
        EXPECT_THAT(boards.Opponent.Min, IsAt(c.RightX, 0));
    }
    // Too low or too narrow a container gives no boards at all.
    EXPECT_FALSE(BoardPlacement().PlaceBoards({1920, 180}));
    EXPECT_FALSE(BoardPlacement().PlaceBoards({20, 1080}));
}

TEST(HudLayout, CardsHangOverTheirBoards) {
    const CardsLayout cards =
        LayOutCards(FrameOf({1920, 1080}, {Box{{-900, -540}, {-20, 100}}, Box{{20, -540}, {900, 100}}}));
    EXPECT_THAT(cards.Card.Player.Position, IsAt(-780.32f, 540));
    EXPECT_THAT(cards.Card.Opponent.Position, IsAt(146.72f, 540));
    // The height of 440 is the room between the board's top at 100 and the canvas's top at 540.
    EXPECT_THAT(cards.Card.Opponent.Size, IsAt(633.6f, 440));
    EXPECT_THAT(cards.Art.Opponent.Position, IsAt(-111.77f, -52));
    EXPECT_THAT(cards.Name.Place.Size, IsAt(456.19f, 30));
    EXPECT_THAT(cards.Rank.Place.Position, IsAt(0, -34));
    // The distance between the two cards' positions: 146.72 + 780.32.
    EXPECT_NEAR(cards.FighterGap, 927.04f, 0.01f);
}

TEST(HudLayout, CardsFlankTheTopCentreUnlessBothBoardsAreKnown) {
    // The player's board is left empty, so even the opponent's card does not follow its known
    // board.
    const CardsLayout cards = LayOutCards(FrameOf({1280, 800}, {.Opponent = Box{{20, -400}, {600, 200}}}));
    EXPECT_THAT(cards.Card.Player.Position, IsAt(-56, -16));
    EXPECT_THAT(cards.Card.Player.Size, IsAt(363.6f, 158));
    EXPECT_THAT(cards.Art.Player.Size, IsAt(116, 116));
}

TEST(HudLayout, SmallScreensGetSmallerPieces) {
    const auto bar = [](Vec2 canvas, float boardHeight) {
        return LayOutHpBar(FrameOf(canvas, {Box::At(-400, 0, 380, boardHeight)}), BattleBoardSide::Player, {});
    };
    // A board of 100 still gets a bar of 120, while 700 gives 420. One unit less than 900 in width
    // makes the bar thinner.
    EXPECT_THAT(bar({900, 720}, 100).Size, IsAt(18, 120));
    EXPECT_THAT(bar({900, 720}, 700).Size, IsAt(18, 420));
    EXPECT_THAT(bar({899, 720}, 500).Size, IsAt(16, 300));
    EXPECT_THAT(bar({900, 719}, 500).Position, IsAt(-38, 250));

    const HudFrame narrow = FrameOf({300, 600});
    EXPECT_THAT(LayOutRoundTexts(narrow, LayOutCards(narrow)).State.Place.Size, IsAt(268, 24));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
