#include "server/duel/Matchmaker.h"

#include "mahjong/FreeTileRule.h"
#include "mahjong/LayoutPresets.h"
#include "mahjong/TileArt.h"
#include "server/ServerFixture.h"
#include "support/Waits.h"

#include <arpa/inet.h>
#include <future>
#include <httplib.h>
#include <limits>
#include <map>
#include <numeric>
#include <random>
#include <ranges>

namespace Tavelorin::Server {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Ticks Second = TicksPerSecond;

TEST(Deal, EveryBoardCanBeClearedByTheClientsRule) {
    using namespace DadaradAdid;
    std::set<std::string> firstKinds;
    for (int trial = 0; trial < 90; ++trial) {
        std::vector<LayoutSlot> slots = BattleLayoutPresets::GetByLevel(trial % 3 + 1);
        std::vector<BoardTile> board;
        for (const LayoutSlot& slot : slots) board.push_back({slot.X, slot.Y, slot.Z});
        Deal(board, DuelTable::Standard().Kinds);
        firstKinds.insert(board[0].Id);

        while (!board.empty()) {
            std::multiset<std::string> free;
            for (const BoardTile& tile : board)
                if (IsSlotFree({tile.X, tile.Y, tile.Z}, slots)) free.insert(tile.Id);
            ASSERT_GT(std::erase_if(board, [&](const BoardTile& tile) { return free.count(tile.Id) == 2; }), 0u);
            slots.clear();
            for (const BoardTile& tile : board) slots.push_back({tile.X, tile.Y, tile.Z});
        }
    }
    EXPECT_GT(firstKinds.size(), 1u);
}

/// Tiles apart from each other, all of them free.
std::vector<BoardTile> Row(int count) {
    std::vector<BoardTile> places;
    for (int place = 0; place < count; ++place) places.push_back({2 * place});
    return places;
}

class RefereeTest : public testing::Test {
protected:
    void AskForBoard(int player) { referee.RequestBoard(player, player == 1 ? 100 : 101); }

    void Begin() {
        AskForBoard(1);
        AskForBoard(2);
        News();
    }

    void Pass(Ticks span) { referee.Advance(now += span); }

    /// The tiles of the player's board, those of each kind together, so that each two make a pair.
    std::vector<int> InPairs(int player) const {
        const std::vector<BoardTile>& tiles = dealt[player - 1];
        std::vector<int> order(tiles.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, [&](int tile) { return tiles[tile].Id; });
        return order;
    }

    /// Each pair as soon as the pace allows.
    void MatchPairs(int player, int count) {
        const std::vector<int> order = InPairs(player);
        for (int pick = 0; pick < 2 * count; ++pick) {
            if (pick % 2 == 0) Pass(Referee::PairSettles);
            referee.Pick(player, order.at(pick));
        }
    }

    /// Picks two tiles of different kinds in turn at a finger's pace, and hears each reveal before the next pick.
    void Miss(int player, int picks) {
        const std::vector<int> order = InPairs(player);
        for (int pick = 0; pick < picks; ++pick) {
            Pass(Referee::PickSpacing);
            referee.Pick(player, order.at(pick % 2 * 15));
            HearAll(player);
        }
    }

    /// Polls on from the last event heard, as the client does, until the player has heard every one.
    void HearAll(int player) {
        int& last = told[player - 1];
        for (std::vector<DuelEvent> news; !(news = referee.Poll(player, last)).empty();) last = news.back().Seq;
    }

    /// What player 1 has not heard yet, a few words for each event.
    std::vector<std::string> News() {
        std::vector<std::string> news;
        for (std::vector<DuelEvent> events; !(events = referee.Poll(1, heard)).empty();)
            for (const DuelEvent& event : events) {
                EXPECT_EQ(event.Seq, ++heard);
                if (event.Type == "board") dealt[event.Actor - 1] = referee.Board(event.Actor);
                news.push_back(event.Type == "board"    ? fmt::format("board {} of {}", event.Actor, event.MaxHp)
                               : event.Type == "reveal" ? fmt::format("{} turns {}", event.Actor, event.TileIndex)
                               : event.Type == "damage" ? fmt::format("{} loses {}", event.Target, event.Amount)
                                                        : fmt::format("{} wins", event.Winner));
            }
        return news;
    }

    Ticks now = 0;
    /// Sixteen tiles in pairs of two kinds.
    const DuelTable row{.Layouts = {Row(16)}, .Kinds = {"a", "b"}};
    Referee referee{now, row};
    int heard = 0;
    /// What each player has heard through `HearAll`.
    std::array<int, 2> told{};
    std::array<std::vector<BoardTile>, 2> dealt;
};

TEST_F(RefereeTest, DealsWhenBothAreReadyAndTurnsOnlyClosedTiles) {
    AskForBoard(2);
    referee.Pick(2, 0);
    EXPECT_THAT(News(), IsEmpty());
    AskForBoard(1);
    EXPECT_THAT(News(), ElementsAre("board 1 of 100", "board 2 of 101"));

    const std::vector<int> order = InPairs(1);
    const auto turns = [](int tile) { return fmt::format("1 turns {}", tile); };
    for (const int tile : {-1, order[0], order[0], order[1], order[1], order[0]}) referee.Pick(1, tile);
    EXPECT_THAT(News(), ElementsAre(turns(order[0]), turns(order[1]), "2 loses 21"));

    referee.Pick(1, order[2]);
    for (int tap = 0; tap < 2; ++tap) referee.Pick(1, order[15]);
    EXPECT_THAT(News(), ElementsAre(turns(order[2]), turns(order[15])));
    referee.Pick(1, order[15]);
    EXPECT_THAT(News(), ElementsAre(turns(order[15])));
    EXPECT_EQ(referee.Poll(2, -5).size(), 8u);
    EXPECT_THAT(referee.Poll(2, 99), IsEmpty());
}

TEST_F(RefereeTest, OnItsOwnBoardTheRefereeKnowsTheKindsAndTheFreeTiles) {
    // Tile 3 lies on the middle of a row of three; 4 and 5 lie apart.
    const DuelTable stacked{.Layouts = {{{0}, {1}, {2}, {1, 0, 1}, {9}, {11}}}, .Kinds = {"a", "b", "c"}};
    referee = Referee(now, stacked);
    Begin();
    const std::vector<BoardTile> tiles = dealt[0];
    const int partner = tiles[4].Id == tiles[3].Id ? 4 : 5;
    ASSERT_EQ(tiles[partner].Id, tiles[3].Id);

    // Out of the board, covered, and hemmed in and covered.
    for (const int tile : {6, 1000, 0, 2, 1}) referee.Pick(1, tile);
    EXPECT_THAT(News(), IsEmpty());

    // The kinds are those that the referee dealt.
    referee.Pick(1, 3);
    referee.Pick(1, 9 - partner);
    EXPECT_THAT(News(), ElementsAre("1 turns 3", fmt::format("1 turns {}", 9 - partner)));
    referee.Pick(1, 3);
    referee.Pick(1, partner);
    EXPECT_THAT(News(), ElementsAre("1 turns 3", fmt::format("1 turns {}", partner), "2 loses 21"));
    EXPECT_EQ(referee.Poll(1, 0)[2].TileId, tiles[3].Id);

    // Taken, and still hemmed in; the two ends of the row are free now.
    for (const int tile : {3, partner, 1}) referee.Pick(1, tile);
    EXPECT_THAT(News(), IsEmpty());
    referee.Pick(1, 0);
    EXPECT_THAT(News(), ElementsAre("1 turns 0"));
}

TEST_F(RefereeTest, EachRoundIsPlayedOnBoardsDealtOnceBothHaveAskedForThem) {
    Begin();
    for (const int winner : {2, 1}) {
        MatchPairs(Referee::Other(winner), 4);
        MatchPairs(winner, 5);
        EXPECT_EQ(News().size(), 27u);

        // The last round's board counts for nothing, nor does the next one before both are dealt.
        Pass(5 * Second);
        MatchPairs(winner, 1);
        AskForBoard(winner);
        MatchPairs(winner, 1);
        EXPECT_THAT(News(), IsEmpty());
        referee.Poll(2, 0);
        AskForBoard(Referee::Other(winner));
        EXPECT_THAT(News(), ElementsAre("board 1 of 100", "board 2 of 101"));
        // The answer to player 2 was lost, and player 1 makes up places that this round's board does not have.
        MatchPairs(2, 1);
        for (int tile = 16; tile < 24; ++tile) referee.Pick(1, tile);
        EXPECT_THAT(News(), IsEmpty());
        referee.Poll(2, heard);
    }
    MatchPairs(2, 1);
    referee.Forfeit(2);
    EXPECT_THAT(News(), ElementsAre(_, _, "1 loses 20", "1 wins"));
}

TEST_F(RefereeTest, WhoeverClearsTheBoardBeforeTheRoundEndsIsDealtAnotherOne) {
    // Two pairs are fewer than it takes to end a round.
    const DuelTable small{.Layouts = {Row(4), Row(6)}, .Kinds = {"a", "b"}};
    referee = Referee(now, small);
    Begin();
    MatchPairs(1, 2);
    EXPECT_EQ(News().size(), 6u);

    AskForBoard(1);
    EXPECT_THAT(News(), ElementsAre("board 1 of 100"));
    EXPECT_EQ(referee.Board(1).size(), 4u);
    MatchPairs(1, 1);
    EXPECT_THAT(News(), ElementsAre(_, _, "2 loses 21"));
    // A board that still holds tiles is no reason to ask again.
    AskForBoard(1);
    EXPECT_THAT(News(), ElementsAre("2 wins"));
}

TEST(Referee, TakesOnlyTheRoundsOwnLayoutAndTheWholeCatalogue) {
    const DuelTable& table = DuelTable::Standard();
    std::vector<std::string> kinds = table.Kinds;
    std::ranges::reverse(kinds);
    std::vector<BoardTile> backwards = table.LayoutOfRound(1);
    std::ranges::reverse(backwards);

    Referee referee(0);
    EXPECT_TRUE(referee.IsRoundsBoard(table.LayoutOfRound(1), kinds));
    EXPECT_FALSE(referee.IsRoundsBoard({{{0}, {40}}}, std::vector<std::string>{"Koi"}));
    EXPECT_FALSE(referee.IsRoundsBoard(table.LayoutOfRound(1), std::vector<std::string>{"Koi"}));
    EXPECT_FALSE(referee.IsRoundsBoard(table.LayoutOfRound(1), std::span(kinds).first(11)));
    EXPECT_FALSE(referee.IsRoundsBoard(backwards, kinds));
    EXPECT_FALSE(referee.IsRoundsBoard(table.LayoutOfRound(2), kinds));

    // Five pairs end the first round.
    referee.RequestBoard(1, 10), referee.RequestBoard(2, 10);
    std::map<std::string, std::vector<int>> pairs;
    for (int tile = 0; const BoardTile& dealt : referee.Board(1)) pairs[dealt.Id].push_back(tile++);
    Ticks now = 0;
    for (const std::vector<int>& pair : pairs | std::views::values | std::views::take(5)) {
        referee.Advance(now += Referee::PairSettles);
        for (const int tile : pair) referee.Pick(1, tile);
        ASSERT_EQ(referee.Poll(1, 0).back().Type, "damage");
    }
    EXPECT_TRUE(referee.Board(1).empty());
    EXPECT_FALSE(referee.IsRoundsBoard(table.LayoutOfRound(1), kinds));
    EXPECT_TRUE(referee.IsRoundsBoard(table.LayoutOfRound(2), kinds));
    EXPECT_EQ(table.LayoutOfRound(3).size(), 24u);
}

TEST_F(RefereeTest, WhoeverLeavesOrLagsForfeits) {
    const std::function<void()> ways[] = {
        [&] { referee.Forfeit(2); },
        [&] { AskForBoard(2), AskForBoard(2); },
        [&] { Begin(), Pass(Second), News(), Pass(60 * Second); },
        [&] { AskForBoard(1), Pass(10 * Second), News(), referee.Poll(2, 0), Pass(10 * Second); },
        [&] { Begin(), MatchPairs(1, 5), AskForBoard(2), AskForBoard(2); },
        [&] {
            Begin(), Pass(5 * Second), MatchPairs(1, 5), News(), referee.Poll(2, 0), AskForBoard(1);
            Pass(10 * Second), News(), referee.Poll(2, 0), Pass(10 * Second);
        },
    };
    for (const auto& way : ways) {
        referee = Referee(now, row);
        heard = 0;
        told = {};
        way();
        ASSERT_TRUE(referee.FinishedAt()) << "way " << &way - ways << " of forfeiting, the duel goes on";
        EXPECT_EQ(News().back(), "1 wins") << "way " << &way - ways << " of forfeiting";
    }
}

TEST_F(RefereeTest, APairStrikesNoSoonerThanTheGameCouldHaveShownThoseBeforeIt) {
    Begin();
    const std::vector<int> order = InPairs(1);
    const auto turns = [](int tile) { return fmt::format("1 turns {}", tile); };
    const auto pair = [&](int nth) {
        for (const int tile : {order[2 * nth], order[2 * nth + 1]}) referee.Pick(1, tile);
    };
    pair(0);
    EXPECT_THAT(News(), ElementsAre(turns(order[0]), turns(order[1]), "2 loses 21"));

    // Too soon for the next pair, but not for a tile tapped before the last pair has shown, nor for a miss.
    Pass(Referee::PairSettles - Referee::PaceMargin - 1);
    for (const int tile : {order[2], order[3], order[15]}) referee.Pick(1, tile);
    EXPECT_THAT(News(), ElementsAre(turns(order[2]), turns(order[15])));
    Pass(1);
    pair(1);
    EXPECT_THAT(News(), ElementsAre(turns(order[2]), turns(order[3]), "2 loses 21"));

    // A player who took its time has it in hand: the third and fourth pairs may come at once.
    Pass(2 * Referee::PairSettles);
    pair(2), pair(3), pair(4);
    EXPECT_THAT(News(), ElementsAre(turns(order[4]), turns(order[5]), "2 loses 21", turns(order[6]), turns(order[7]),
                                    "2 loses 21", turns(order[8])));
}

TEST_F(RefereeTest, AScriptThatKnowsEveryTileWinsARoundNoSoonerThanFourPairsCouldLeaveTheBoard) {
    Begin();
    const std::vector<int> order = InPairs(1);
    const Ticks dealt = now;
    // It tries its next pair every millisecond, until the round has ended.
    for (int pair = 0; !referee.Board(1).empty(); Pass(Second / 1000)) {
        referee.Pick(1, order.at(2 * pair));
        referee.Pick(1, order.at(2 * pair + 1));
        const std::vector<std::string> news = News();
        pair += !news.empty() && news.back() == "2 loses 21";
    }
    const Ticks fastest = 4 * Referee::PairSettles - Referee::PaceMargin;
    EXPECT_GE(now - dealt, fastest);
    EXPECT_LT(now - dealt, fastest + Second / 100);
}

TEST_F(RefereeTest, ALeaverWhoNeverHeardOfTheDuelIsDealtItsRivalsHitPointsAndOneWhoHasHeardForfeits) {
    AskForBoard(1);
    referee.Leave(2);
    EXPECT_THAT(News(), ElementsAre("board 1 of 100", "board 2 of 100"));

    // Whoever has polled forfeits; when both leave unheard, nobody wins.
    for (const int polled : {1, 0}) {
        referee = Referee(now, row);
        heard = 0;
        if (polled) News();
        referee.Leave(1);
        referee.Leave(2);
        EXPECT_THAT(News(), ElementsAre(polled ? "2 wins" : "0 wins"))
            << (polled ? "player 1 had polled" : "neither had polled");
    }
}

TEST_F(RefereeTest, AClumsyTapperIsNeverForfeitedAndWinsARoundByChance) {
    // It remembers nothing, and taps a tile that it can tap every 0.2 s, as a quick finger does, until it has won the
    // round; its rival polls but never picks. Every tap is taken, however long it goes on.
    constexpr Ticks Tap = Second / 5;
    std::mt19937 random(7);
    int mostTaps = 0;
    for (int duel = 0; duel < 10; ++duel) {
        referee = Referee(now, DuelTable::Standard());
        heard = 0, told = {};
        Begin();
        std::set<int> matched;
        std::array<int, 2> lastTwo{};
        // The first of its two tiles, while it lies face up.
        std::optional<int> up;
        int taps = 0, taken = 0;
        for (int strikes = 0; strikes < Referee::PairsPerRound;) {
            ASSERT_LT(taps, 5000) << "the round does not end";
            Pass(Tap);
            HearAll(2);
            // It hears every reveal before its next tap.
            for (std::vector<DuelEvent> news; !(news = referee.Poll(1, heard)).empty();)
                for (const DuelEvent& event : news) {
                    heard = event.Seq;
                    if (event.Type == "reveal") ++taken, lastTwo = {lastTwo[1], event.TileIndex};
                    if (event.Type == "damage" && event.Actor == 1)
                        ++strikes, matched.insert(lastTwo.begin(), lastTwo.end());
                }
            ASSERT_FALSE(referee.FinishedAt()) << "duel " << duel << " ended: " << News().back();
            ASSERT_EQ(taken, taps) << "duel " << duel << ": of " << taps << " taps, one every 0.2 s, so many turned";

            std::vector<const BoardTile*> lying;
            for (int tile = 0; tile < std::ssize(dealt[0]); ++tile)
                if (!matched.contains(tile)) lying.push_back(&dealt[0][tile]);
            std::vector<int> free;
            for (int tile = 0; tile < std::ssize(dealt[0]); ++tile)
                if (!matched.contains(tile) && tile != up && IsFree(dealt[0][tile], lying)) free.push_back(tile);
            const int tile = free.at(std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random));
            referee.Pick(1, tile), ++taps;
            up = up ? std::nullopt : std::optional(tile);
        }
        mostTaps = std::max(mostTaps, taps);
    }
    // Far beyond four taps for each place, and beyond any burst.
    EXPECT_GT(mostTaps, 4 * 16);
}

TEST_F(RefereeTest, PicksFasterThanAFingerAreDroppedAndTheLogForgetsWhatBothHaveHeard) {
    Begin();
    HearAll(2);
    // Two tiles of different kinds, in turn.
    const std::vector<int> order = InPairs(1);
    const auto cycle = [&](int pick) { referee.Pick(1, order[pick % 2 * 15]); };
    for (int pick = 0; pick < 3 * Referee::PickBurst; ++pick) cycle(pick), HearAll(1);
    EXPECT_EQ(told[0], 2 + Referee::PickBurst);
    Pass(Referee::PickSpacing);
    for (const int pick : {Referee::PickBurst, Referee::PickBurst + 1}) cycle(pick), HearAll(1);
    EXPECT_EQ(told[0], 3 + Referee::PickBurst);

    // Both cycle 3,000 picks each, as fast as the referee takes them, and poll as the client does.
    for (int pick = 0; pick < 3000; ++pick) {
        Pass(Referee::PickSpacing / 2);
        cycle(pick);
        referee.Pick(2, InPairs(2)[pick % 2 * 15]);
        if (pick % 7 == 0) News(), HearAll(1), HearAll(2);
        ASSERT_LT(referee.LogSize(), 1000u);
    }
    EXPECT_FALSE(referee.FinishedAt()) << "the duel has ended: " << News().back();
    EXPECT_GT(heard, 1000);
}

TEST_F(RefereeTest, APollAnswersSoManyEventsAndTheNextGoesOnFromTheLast) {
    constexpr std::size_t Most = Referee::MaxEventsPerPoll;
    Begin();
    Miss(2, 120);
    const std::vector<DuelEvent> first = referee.Poll(1, heard);
    ASSERT_EQ(first.size(), Most);
    EXPECT_EQ(first.back().Seq, heard + int(Most));
    EXPECT_EQ(referee.Poll(1, first.back().Seq).size(), 120 - Most);
}

TEST_F(RefereeTest, APollFromAnyNumberIsAnsweredFromTheEventsThatTheLogHolds) {
    using Limits = std::numeric_limits<std::int64_t>;
    Begin();
    Miss(1, 6);
    // Player 2 has heard the first four of the eight, so that the log holds 5 to 8.
    referee.Poll(2, 4);
    ASSERT_EQ(referee.LogSize(), 4u);
    const struct {
        std::int64_t AfterSeq;
        int First, Count;
    } cases[] = {{Limits::min(), 5, 4},
                 {Limits::min() + 1, 5, 4},
                 {-1, 5, 4},
                 {0, 5, 4},
                 {4, 5, 4},
                 {6, 7, 2},
                 {8, 0, 0},
                 {9, 0, 0},
                 {std::int64_t(std::numeric_limits<int>::max()) + 1, 0, 0},
                 {Limits::max(), 0, 0}};
    for (const auto& [afterSeq, first, count] : cases) {
        const std::vector<DuelEvent> events = referee.Poll(1, afterSeq);
        EXPECT_EQ(std::ssize(events), count) << "after " << afterSeq;
        EXPECT_EQ(events.empty() ? 0 : events.front().Seq, first) << "after " << afterSeq;
    }
    // Player 1's asking from the start has not made it forget what it had heard.
    EXPECT_THAT(referee.Poll(1, 6), testing::SizeIs(2));
    EXPECT_EQ(referee.LogSize(), 4u);
}

class ServerDuels : public ServerFixture {
protected:
    static Json Seeking(const std::string& token) {
        return {{"token", token}, {"rankTier", "Gold"}, {"rankPoints", 250}};
    }
    Json Queue(const std::string& token, const std::string& queue = "ranked") {
        return Post("/battle/" + queue + "/queue", Seeking(token));
    }
    /// A queue post that waits for its answer meanwhile.
    HttpRequest Wait(const std::string& token, const std::string& queue = "ranked") {
        return Begin("/battle/" + queue + "/queue", Seeking(token));
    }
    void Cancel(const std::string& token, const std::string& queue = "ranked") {
        Post("/battle/" + queue + "/cancel", {{"token", token}});
    }

    /// Lin waits and is player 1, and Mira comes and is player 2. Both are told at once.
    std::string Pair() {
        HttpRequest waits = Wait(lin);
        const std::string matchId = Queue(mira)["matchId"];
        EXPECT_EQ(AnswerTo(std::move(waits))["matchId"], matchId);
        return matchId;
    }

    Json Poll(const std::string& token, const std::string& matchId, int afterSeq = 0) {
        return Get(fmt::format("/battle/ranked/events?afterSeq={}&token={}&matchId={}", afterSeq, token, matchId));
    }

    Json Send(const std::string& token, const std::string& matchId, Json event) {
        event.update({{"token", token}, {"matchId", matchId}});
        return Post("/battle/ranked/event", event);
    }

    /// The board that the game asks for in a round: the places of its layout and the kinds of its catalogue.
    static Json Board(int round = 1) {
        Json slots = Json::array(), pool = Json::array();
        for (const DadaradAdid::LayoutSlot& slot : DadaradAdid::BattleLayoutPresets::GetByLevel(round))
            slots.push_back({{"x", slot.X}, {"y", slot.Y}, {"z", slot.Z}});
        for (const std::string_view kind : std::span(DadaradAdid::TileArt::Faces).first(12)) pool.push_back(kind);
        return {{"type", "board"}, {"maxHp", 100}, {"slots", slots}, {"tilePool", pool}};
    }

    const std::string lin = Register("Lin"), mira = Register("Mira");
};

TEST_F(ServerDuels, PairsAPostThatWaitsWithTheNextToCome) {
    // Each post of an account answers the one before with no match, and so does a search in the other queue.
    const std::string linAgain = Post("/login", Registration("Lin"))["token"];
    HttpRequest older = Wait(linAgain);
    HttpRequest waits = Wait(lin);
    EXPECT_FALSE(AnswerTo(std::move(older))["matched"]);
    HttpRequest elsewhere = Wait(mira, "random");

    const Json first = Queue(mira), second = AnswerTo(std::move(waits));
    EXPECT_FALSE(AnswerTo(std::move(elsewhere))["matched"]);
    EXPECT_EQ(first["matchId"], second["matchId"]);
    EXPECT_EQ(first["seed"], second["seed"]);
    EXPECT_EQ(first["playerIndex"], 2);
    EXPECT_EQ(second["playerIndex"], 1);
    EXPECT_EQ(first["opponent"]["displayName"], "Lin");
    EXPECT_EQ(first["opponent"]["rankPoints"], 250);
    EXPECT_EQ(Queue(mira), first);
    for (const std::string& outsider : {linAgain, Register("Kai")})
        EXPECT_THAT(Poll(outsider, first["matchId"]), IsRefusedWith("no such match"));
}

TEST_F(ServerDuels, APostThatWaitsIsAnsweredWhenItsClientGoesOrTheServerStops) {
    // Lin's client gives up on its post and closes, and its route hears of it at once, reading the clock as it answers
    // again: nobody is paired with Lin.
    std::optional<HttpRequest> gone = Wait(lin);
    const int answered = clockReads;
    gone.reset();
    const auto patience = Waits::Clock::now() + Waits::Seconds(Timeout);
    while (clockReads == answered && Waits::Clock::now() < patience)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GT(clockReads, answered) << "the route never heard that Lin's client went";
    HttpRequest waits = Wait(mira);
    const Json kai = Queue(Register("Kai"));
    EXPECT_EQ(kai["opponent"]["displayName"], "Mira");
    EXPECT_EQ(AnswerTo(std::move(waits))["matchId"], kai["matchId"]);

    // A cancel answers a post that waits, and the stop answers every one.
    HttpRequest cancelled = Wait(lin);
    Cancel(lin);
    EXPECT_EQ(AnswerTo(std::move(cancelled)),
              Json({{"success", true}, {"error", ""}, {"matched", false}, {"status", "waiting"}}));
    HttpRequest stopped = Wait(lin, "random");
    Restart();
    const HttpRequest answer = Completed(std::move(stopped));
    EXPECT_EQ(answer.Status(), 503);
    EXPECT_THAT(Json::parse(answer.Body()), IsRefusedWith("The server is stopping"));
}

TEST_F(ServerDuels, ACancelOrANewSearchForfeitsAndTheLogIsKeptAMinute) {
    const std::string cancelled = Pair();
    Poll(lin, cancelled);
    Post("/battle/ranked/cancel", {{"token", lin}});
    EXPECT_THAT(Column(Poll(mira, cancelled)["events"], "winnerIndex"), ElementsAre(2));

    // Whoever leaves before it has heard of its match hands over nothing: a stand-in plays its seat.
    const std::string unheard = Pair();
    Post("/battle/ranked/cancel", {{"token", lin}});
    Send(mira, unheard, Board());
    EXPECT_THAT(Column(Poll(mira, unheard)["events"], "type"), ElementsAre("board", "board"));

    const std::string left = Pair();
    Poll(mira, left);
    HttpRequest again = Wait(mira);
    Cancel(mira);
    EXPECT_FALSE(AnswerTo(std::move(again))["matched"]);
    now += Matchmaker::KeptAfterEnd - 1;
    EXPECT_THAT(Column(Poll(lin, left)["events"], "winnerIndex"), ElementsAre(1));
    now += 1;
    EXPECT_THAT(Poll(lin, left), IsRefusedWith("no such match"));
}

TEST_F(ServerDuels, PairsThoseWhoComeWhileAnAnswerCanStillReachTheOneWhoWaits) {
    // Mira comes this long after Lin's first post, over a link that the server has not timed: Lin's answer must be
    // heard before its count-down ends, were its link the slowest that the game serves.
    const Ticks ms = Second / 1000;
    const struct {
        std::string Queue;
        Ticks MiraComes;
        bool Paired;
    } cases[] = {{"ranked", 7900 * ms, true},
                 {"ranked", 8100 * ms, false},
                 {"random", 2900 * ms, true},
                 {"random", 3100 * ms, false}};
    for (const auto& [queue, miraComes, paired] : cases) {
        const Ticks start = now;
        HttpRequest linWaits = Wait(lin, queue);
        now = start + miraComes;
        HttpRequest miraWaits = Wait(mira, queue);
        // Whoever still waits is answered by its cancel.
        for (const std::string& token : {lin, mira}) Cancel(token, queue);
        EXPECT_EQ(AnswerTo(std::move(linWaits))["matched"], paired) << queue << " " << miraComes;
        EXPECT_EQ(AnswerTo(std::move(miraWaits))["matched"], paired) << queue << " " << miraComes;
        now += Matchmaker::MaxQueueSilence;
    }
}

/// A client of its own from an address of the loopback network, 127.0.0.`host`.
httplib::Client From(const std::string& url, int host, float patience) {
    httplib::Client client(url);
    client.set_read_timeout(std::chrono::milliseconds(static_cast<int>(patience * 1000)));
    client.set_socket_options([host](socket_t socket) {
        sockaddr_in source{.sin_family = AF_INET};
        source.sin_addr.s_addr = htonl(INADDR_LOOPBACK + host);
        bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source);
    });
    return client;
}

TEST_F(ServerDuels, AFloodOfQueuePostsFromOneAddressHoldsNobodyUp) {
    // How busy the machine is with other work, before the flood adds to it.
    const double slowness = Slowness();
    // Many accounts at one address search over and over, each on a connection of its own, and meet each other.
    constexpr int Flooders = 32;
    std::vector<std::string> flooders;
    for (int flooder = 0; flooder < Flooders; ++flooder) flooders.push_back(Register(fmt::format("Flood{}", flooder)));
    std::atomic<bool> flooding = true;
    std::atomic<int> answers = 0, searching = Flooders;
    std::vector<std::jthread> flood;
    for (const std::string& token : flooders)
        flood.emplace_back([&, body = Seeking(token).dump()] {
            httplib::Client client = From(server->Url(), 9, Timeout);
            while (flooding) {
                const auto reply = client.Post("/battle/ranked/queue", body, "application/json");
                EXPECT_THAT(reply ? reply->status : 0, testing::AnyOf(200, 503)) << "a post of the flood";
                ++answers;
            }
            --searching;
        });
    while (answers < Flooders) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int answeredBefore = answers;

    // What a poll takes on this machine as it is during the flood, on a server that nobody else asks.
    const TempFolder twinFolder;
    const StandInServer twin({.DataFolder = twinFolder.Path(), .Passwords = PasswordCost::Minimal});
    httplib::Client flooded = From(server->Url(), 4, Timeout), idle = From(twin.Url(), 4, Timeout);
    std::vector<Waits::Seconds> polls, idlePolls;
    const auto poll = [](httplib::Client& client) {
        return Waits::TimeOf([&] {
            const auto reply = client.Get("/chat/global?channel=global&limit=10");
            EXPECT_EQ(reply ? reply->status : 0, 200);
        });
    };
    for (int round = 0; round < 6; ++round) {
        // Two players elsewhere choose the same match at the same moment.
        const auto search = [&](const std::string& token, int host) {
            return std::async(std::launch::async, [&, token, host] {
                httplib::Client client = From(server->Url(), host, Timeout);
                const auto reply = client.Post("/battle/random/queue", Seeking(token).dump(), "application/json");
                return reply && reply->status == 200 ? Json::parse(reply->body) : Json();
            });
        };
        auto linSearches = search(lin, 2), miraSearches = search(mira, 3);
        for (int each = 0; each < 3; ++each) polls.push_back(poll(flooded)), idlePolls.push_back(poll(idle));
        const Json linHears = linSearches.get(), miraHears = miraSearches.get();
        ASSERT_TRUE(linHears.value("matched", false) && miraHears.value("matched", false))
            << "round " << round << ": " << linHears << " and " << miraHears;
        EXPECT_EQ(linHears["matchId"], miraHears["matchId"]) << round;
        EXPECT_EQ(linHears["opponent"]["displayName"], "Mira") << round;
    }
    EXPECT_GT(answers - answeredBefore, Flooders) << "the flood met itself too seldom to be one";
    // Whoever of the flood still waits is answered by its cancel.
    for (flooding = false; searching > 0; std::this_thread::sleep_for(std::chrono::milliseconds(20)))
        for (const std::string& token : flooders) Cancel(token);

    // A poll waits for a worker and for the routes' turn, but for nobody's partner: it takes the flood's turns between
    // its own, about twice an idle poll's. Beside four busy programs a core, the thread that holds the turn is set
    // aside so often, with the flood waiting for it, that a poll took seven times an idle one; the bound makes room
    // for that as the machine is busy.
    EXPECT_LT(Waits::Median(polls), 5 * std::max(1.0, slowness / 2) * Waits::Median(idlePolls))
        << "a poll during the flood, against an idle server's, in seconds: " << Waits::Median(polls).count()
        << " against " << Waits::Median(idlePolls).count() << ", on a machine " << slowness
        << " times slower than idle";
}

TEST_F(ServerDuels, ATapAgainOnATileCountsOnlyOnceThePlayerHasHeardItsReveal) {
    const std::string matchId = Pair();
    for (const std::string& token : {lin, mira}) Send(token, matchId, Board());
    const auto pick = [&](int tile) { Send(lin, matchId, {{"type", "pick"}, {"tileIndex", tile}, {"tileId", "?"}}); };
    const auto revealsOf = [&](int tile, int afterSeq) {
        const Json events = Poll(lin, matchId, afterSeq)["events"];
        return std::ranges::count_if(
            events, [&](const Json& event) { return event["type"] == "reveal" && event["tileIndex"] == tile; });
    };
    // Two tiles that miss; every tile of the first round's board is free. A pair holds the next to the game's pace.
    int second = 1;
    for (pick(0), pick(second); Poll(lin, matchId, 2)["events"].back()["type"] == "damage";)
        now += Referee::PairSettles, pick(++second), pick(++second);
    const int heard = Poll(lin, matchId)["events"].back()["seq"];
    // The answer to that poll is lost, and the player taps the second tile again.
    Poll(lin, matchId, 2);
    pick(second);
    EXPECT_EQ(revealsOf(second, 2), 1);
    Poll(lin, matchId, heard);
    pick(second);
    EXPECT_EQ(revealsOf(second, 2), 2);
}

TEST_F(ServerDuels, AStepOfTheWallClockForfeitsNobody) {
    const std::string matchId = Pair();
    for (const std::string& token : {lin, mira}) Send(token, matchId, Board());
    for (const Ticks step : {16 * Second, -40 * Second}) {
        now += Second;
        for (const std::string& token : {lin, mira}) Poll(token, matchId);
        StepWallClock(step);
        EXPECT_THAT(Column(Poll(lin, matchId)["events"], "type"), ElementsAre("board", "board"))
            << "the wall clock stepped by " << step / Second << " s";
    }
    // The players' silence still counts.
    now += Referee::MaxSilence;
    EXPECT_EQ(Poll(lin, matchId)["events"].back()["type"], "finish");
}

TEST_F(ServerDuels, BadBoardsAndPostedDamageChangeNothing) {
    const std::string matchId = Pair();
    const auto post = [&](const std::string& token, const Json& changes) {
        Json body = Board();
        body.update(changes);
        return Send(token, matchId, body);
    };
    for (const char* changes : {R"({"maxHp":0})", R"({"slots":[{}]})", R"({"slots":[1,2]})", R"({"tilePool":[]})",
                                R"({"slots":[{"x":2147483647},{}]})", R"({"tilePool":"a"})", R"({"type":"pick"})"})
        EXPECT_THAT(post(lin, Json::parse(changes)), IsRefusedWith("Invalid")) << changes;

    for (const std::string& token : {lin, mira}) post(token, Json::object());
    post(lin, {{"type", "damage"}, {"amount", 5}});
    post(lin, {{"type", "pick"}, {"tileIndex", 0}, {"tileId", "forged"}});
    const Json events = Poll(mira, matchId)["events"];
    EXPECT_THAT(Column(events, "type"), ElementsAre("board", "board", "reveal"));
    EXPECT_NE(events[2]["tileId"], "forged");
}

TEST_F(ServerDuels, ABoardOfOtherPlacesOrKindsIsRefusedAndTheDuelGoesOn) {
    const std::string matchId = Pair();
    Json farApart = Board(), oneKind = Board();
    farApart.update({{"slots", Json::parse(R"([{"x":-40},{"x":40}])")}, {"tilePool", {"Koi"}}});
    oneKind["tilePool"] = {"Koi"};
    for (const Json& forged : {farApart, oneKind, Board(2)})
        EXPECT_THAT(Send(lin, matchId, forged), IsRefusedWith("not the round's")) << forged.dump();

    for (const std::string& token : {lin, mira}) EXPECT_EQ(Send(token, matchId, Board())["success"], true);
    const Json events = Poll(lin, matchId)["events"];
    EXPECT_THAT(Column(events, "type"), ElementsAre("board", "board"));
    for (const Json& board : events) EXPECT_EQ(Column(board["tiles"], "x"), Column(Board()["slots"], "x"));
}

TEST_F(ServerDuels, NoBoardTellsAFaceDownKindAndEveryRevealNamesTheDealtOne) {
    const std::string matchId = Pair();
    for (const std::string& token : {lin, mira}) Send(token, matchId, Board());
    const Json pool = Board()["tilePool"];

    for (const int player : {1, 2}) {
        const std::string& token = player == 1 ? lin : mira;
        const Json boards = Poll(token == lin ? mira : lin, matchId)["events"];
        const Json told = Column(boards.at(player - 1)["tiles"], "id");
        for (const Json& kind : told) EXPECT_NE(std::ranges::find(pool, kind), pool.end()) << kind;

        // Every tile turns once, two at a time; a pair that happens to come up strikes.
        for (int tile = 0; tile < 16; ++tile) {
            if (tile % 2 == 0) now += Referee::PairSettles;
            Send(token, matchId, {{"type", "pick"}, {"tileIndex", tile}, {"tileId", "?"}});
        }
        std::map<int, std::string> revealed;
        std::map<std::string, std::set<int>> tilesOfKind;
        int strikes = 0;
        const Json events = Poll(token, matchId, 2)["events"];
        for (const Json& event : events) {
            if (event["actorIndex"] != player) continue;
            strikes += event["type"] == "damage";
            if (event["type"] != "reveal") continue;
            revealed[event["tileIndex"]] = event["tileId"];
            tilesOfKind[event["tileId"]].insert(int(event["tileIndex"]));
        }
        ASSERT_GE(revealed.size(), 10u);
        const auto agreeing =
            std::ranges::count_if(revealed, [&](const auto& tile) { return told[tile.first] == tile.second; });
        EXPECT_LT(agreeing, std::ssize(revealed)) << "player " << player;

        // Two tiles that the reveals call one kind are a pair to the referee too.
        const auto apart = std::ranges::find_if(tilesOfKind, [](const auto& kind) {
            return kind.second.size() == 2 && *kind.second.begin() / 2 != *kind.second.rbegin() / 2;
        });
        if (strikes >= Referee::PairsPerRound - 1 || apart == tilesOfKind.end()) continue;
        now += Referee::PairSettles;
        for (const int tile : apart->second)
            Send(token, matchId, {{"type", "pick"}, {"tileIndex", tile}, {"tileId", "?"}});
        const Json last = Poll(token, matchId, 2)["events"].back();
        EXPECT_EQ(last["type"], "damage");
        EXPECT_EQ(last["actorIndex"], player);
    }
}

} // namespace
} // namespace Tavelorin::Server
