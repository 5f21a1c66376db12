#include "server/duel/Referee.h"

#include "duel/DuelFixture.h"
#include "duel/board/BattleBoard.h"
#include "duel/bot/RankFactors.h"
#include "duel/match/BattleMatchSettings.h"
#include "engine/core/Time.h"
#include "mahjong/LayoutPresets.h"
#include "mahjong/MahjongSession.h"
#include "mahjong/TileArt.h"
#include "server/ServerFixture.h"

#include <map>
#include <numeric>
#include <ranges>
#include <set>

namespace Tavelorin::Server {
namespace {

constexpr Ticks Second = TicksPerSecond;
constexpr Ticks Step = Second / 20;
constexpr Ticks PollsEvery = 7 * Step;
/// The game asks for the next round's board this long after the last round's end.
constexpr Ticks NextRoundAfter = 22 * Second / 10;

/// What the present player, 2, saw of a duel against the stand-in of player 1.
struct Seen {
    /// A reveal or a strike of the stand-in's, since the present player's first board; none when it never came.
    std::optional<Ticks> FirstRivalMove;
    std::optional<Ticks> FinishedAt;
    int Winner = -1;
    std::array<int, 2> Strikes{}, RoundsWon{};
    /// The most times that one two of the stand-in's tiles were turned together, on one board, without a pair.
    int MostMissesOfOneTwo = 0;
    /// The stand-in's boards, reveals and strikes, as stamped.
    std::vector<DuelEvent> RivalMoves;
    /// The moments at which the referee was brought up to date.
    std::set<Ticks> UpdatedAt;
};

/// How a present player plays.
struct Rival {
    /// It makes a pair of its board this often, or none when it is 0.
    Ticks PairEvery = 0;
    int MaxHp = 100;
    /// That of its rank, which the stand-in plays at.
    float Speed = 1;
    const DuelTable* Table = &DuelTable::Standard();
};

/// Player 1 leaves unheard; player 2 polls as the game does, asks for each round's board when the game would, and
/// makes its pairs. As on the server, the referee is brought up to date only when the player asks something of it. The
/// duel is played until it ends, or for 300 s. The wall clock is the steady one.
Seen PlayAgainstAStandIn(std::uint64_t seed, const Rival& rival) {
    Ticks now = 0;
    Referee referee(now, *rival.Table, seed);
    referee.Leave(1, rival.Speed);
    Seen seen;
    int heard = 0, pairsMade = 0;
    std::optional<Ticks> dealtAt, boardDueAt = 0, nextPairAt;
    std::vector<int> order;
    std::map<std::pair<int, int>, int> missesOfTwo;
    std::optional<DuelEvent> open;
    const auto request = [&] {
        referee.Advance(now, now);
        seen.UpdatedAt.insert(now);
    };

    for (; now < 300 * Second && !seen.FinishedAt; now += Step) {
        if (boardDueAt && now >= *boardDueAt) {
            request();
            referee.RequestBoard(2, rival.MaxHp);
            boardDueAt.reset();
        }
        if (nextPairAt && now >= *nextPairAt && pairsMade < std::ssize(order) / 2) {
            for (const int pick : {0, 1}) request(), referee.Pick(2, order[2 * pairsMade + pick]);
            ++pairsMade;
            *nextPairAt += rival.PairEvery;
        }
        if (now % PollsEvery != 0) continue;
        request();
        for (std::vector<DuelEvent> events; !(events = referee.Poll(2, heard)).empty();)
            for (const DuelEvent& event : events) {
                heard = event.Seq;
                const bool rivals = event.Actor == 1;
                if (rivals && event.Type != "finish") seen.RivalMoves.push_back(event);
                if (event.Type == "board" && !rivals) {
                    // The tiles of each kind together, so that each two make a pair.
                    const std::vector<BoardTile>& tiles = referee.Board(2);
                    order.resize(tiles.size());
                    std::iota(order.begin(), order.end(), 0);
                    std::ranges::stable_sort(order, {}, [&](int tile) { return tiles[tile].Id; });
                    pairsMade = 0;
                    dealtAt = dealtAt.value_or(now);
                    if (rival.PairEvery > 0) nextPairAt = now + rival.PairEvery;
                }
                if (event.Type == "board" && rivals) missesOfTwo.clear(), open.reset();
                if (event.Type == "damage" && event.HpAfter == 0) open.reset();
                if ((event.Type == "reveal" || event.Type == "damage") && rivals && !seen.FirstRivalMove)
                    seen.FirstRivalMove = now - dealtAt.value_or(now);
                if (event.Type == "reveal" && rivals && !open) {
                    open = event;
                } else if (event.Type == "reveal" && rivals) {
                    if (open->TileId != event.TileId) {
                        const int misses = ++missesOfTwo[std::minmax(open->TileIndex, event.TileIndex)];
                        seen.MostMissesOfOneTwo = std::max(seen.MostMissesOfOneTwo, misses);
                    }
                    open.reset();
                }
                if (event.Type == "damage") {
                    ++seen.Strikes[event.Actor - 1];
                    if (event.HpAfter > 0) continue;
                    ++seen.RoundsWon[event.Actor - 1];
                    boardDueAt = now + NextRoundAfter;
                    nextPairAt.reset();
                }
                if (event.Type == "finish") seen.FinishedAt = now, seen.Winner = event.Winner;
            }
    }
    return seen;
}

TEST(StandIn, PlaysTheAbsentSeatToTheDuelsEndAndNeverTriesOneTwoOverAndOver) {
    const struct {
        const char* Rival;
        Ticks PairEvery, FinishesWithin;
    } cases[] = {{"idle", 0, 300 * Second},
                 {"at the game's reference pace", 6 * Second, 150 * Second},
                 {"quick", 3 * Second, 150 * Second}};
    for (const auto& [rival, pairEvery, finishesWithin] : cases) {
        std::array<int, 2> roundsWon{};
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            const Seen seen = PlayAgainstAStandIn(seed, {.PairEvery = pairEvery});
            const std::string duel = fmt::format("{} rival, seed {}", rival, seed);
            ASSERT_TRUE(seen.FirstRivalMove) << duel;
            EXPECT_LE(*seen.FirstRivalMove, 15 * Second) << duel;
            // On a board with few free tiles left the game's bot tries one two again now and then: 5 times at most in
            // 1,500 duels.
            EXPECT_LE(seen.MostMissesOfOneTwo, 7) << duel;
            ASSERT_TRUE(seen.FinishedAt) << duel;
            EXPECT_LE(*seen.FinishedAt, finishesWithin) << duel;
            EXPECT_EQ(seen.RoundsWon[0] + seen.RoundsWon[1], Referee::Rounds) << duel;
            EXPECT_EQ(seen.Winner, seen.RoundsWon[0] > seen.RoundsWon[1] ? 1 : 2) << duel;
            if (pairEvery == 6 * Second) {
                EXPECT_GT(seen.Strikes[0] * seen.Strikes[1], 0) << duel;
            }
            for (const int player : {0, 1}) roundsWon[player] += seen.RoundsWon[player];
        }
        // It wins every round against nobody, and some against a player at the game's reference pace.
        if (pairEvery == 0) {
            EXPECT_EQ(roundsWon[1], 0);
        } else if (pairEvery == 6 * Second) {
            EXPECT_GT(roundsWon[0], 0);
        }
    }
}

TEST(StandIn, MovesAtItsOwnMomentsRatherThanWhenTheRefereeIsBroughtUpToDate) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        const Seen seen = PlayAgainstAStandIn(seed, {.PairEvery = 6 * Second});
        ASSERT_TRUE(seen.FinishedAt) << "seed " << seed;
        EXPECT_GT(std::ranges::count_if(seen.RivalMoves, [](const DuelEvent& move) { return move.Type != "damage"; }),
                  40)
            << "seed " << seed;
        // The server brings a duel up to date only at its players' requests: a move that falls due in between is
        // made, and stamped, at its own moment.
        const auto atAnUpdate = std::ranges::count_if(seen.RivalMoves, [&](const DuelEvent& move) {
            return move.Type == "reveal" && seen.UpdatedAt.contains(move.CreatedAt);
        });
        EXPECT_EQ(atAnUpdate, 0) << "seed " << seed;
    }
}

/// What a bot made of its rounds on the first round's board against a rival who never taps: each of its pairs takes a
/// fifth of the rival's hit points, and so its fifth ends the round. Both bots are followed by what they turn alone.
class RoundsPlayed {
public:
    void Dealt() { faceUpOnce.clear(), open.reset(); }
    /// `faceDown` are the free tiles that lie face down as it turns this one.
    void Revealed(std::uintptr_t tile, const std::string& kind, std::span<const std::uintptr_t> faceDown) {
        if (!open) return void(open.emplace(tile, kind));
        const bool paired = open->second == kind;
        if (paired) {
            faceUpOnce.erase(open->first);
        } else {
            ++misses;
            const bool anotherUnseen =
                std::ranges::any_of(faceDown, [&](auto free) { return !faceUpOnce.contains(free); });
            missesOnASeenTile += faceUpOnce.contains(tile) && anotherUnseen;
            faceUpOnce.emplace(open->first, open->second), faceUpOnce.emplace(tile, kind);
        }
        open.reset();
    }
    void Ended(double seconds) { ++rounds, this->seconds += seconds; }

    int Rounds() const { return rounds; }
    double MissesPerRound() const { return misses / double(rounds); }
    double SecondsPerRound() const { return seconds / rounds; }
    /// Of its misses, those whose second tile it had turned before: a bot that forgets nothing turns a tile that it has
    /// seen second only when it knows the first one's partner, or has seen every free one.
    double MissesOnASeenTile() const { return missesOnASeenTile / double(misses); }

private:
    /// The tiles that lie on its board and that it has turned, with their kinds.
    std::map<std::uintptr_t, std::string> faceUpOnce;
    std::optional<std::pair<std::uintptr_t, std::string>> open;
    int rounds = 0, misses = 0, missesOnASeenTile = 0;
    /// From each round's board to its fifth pair, in all.
    double seconds = 0;
};

/// The stand-in, through the referee, in duels of three rounds on the first round's board.
RoundsPlayed OfTheStandIn(float speed, std::uint64_t firstSeed, int duels) {
    const DuelTable& standard = DuelTable::Standard();
    const std::vector<BoardTile>& layout = standard.Layouts[0];
    const DuelTable firstBoards{.Layouts = {3, layout}, .Kinds = standard.Kinds};
    RoundsPlayed played;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + duels; ++seed) {
        const Seen seen = PlayAgainstAStandIn(seed, {.Speed = speed, .Table = &firstBoards});
        Ticks dealtAt = 0;
        std::set<int> gone;
        std::map<int, std::string> up;
        const auto faceDown = [&] {
            std::vector<const BoardTile*> lying;
            for (int tile = 0; tile < std::ssize(layout); ++tile)
                if (!gone.contains(tile)) lying.push_back(&layout[tile]);
            std::vector<std::uintptr_t> free;
            for (int tile = 0; tile < std::ssize(layout); ++tile)
                if (!gone.contains(tile) && !up.contains(tile) && IsFree(layout[tile], lying)) free.push_back(tile);
            return free;
        };
        for (const DuelEvent& move : seen.RivalMoves) {
            if (move.Type == "board") {
                dealtAt = move.CreatedAt;
                gone.clear(), up.clear();
                played.Dealt();
            } else if (move.Type == "reveal") {
                up.emplace(move.TileIndex, move.TileId);
                played.Revealed(move.TileIndex, move.TileId, faceDown());
                if (up.size() < 2) continue;
                if (up.begin()->second == up.rbegin()->second)
                    for (const int tile : up | std::views::keys) gone.insert(tile);
                up.clear();
            } else if (move.HpAfter == 0) {
                played.Ended(double(move.CreatedAt - dealtAt) / Second);
            }
        }
    }
    return played;
}

/// The game's own bot on the game's own duel scene, against a rival of a rank who never taps.
class StandInBesideTheGamesBot : public DadaradAdid::DuelTest {
protected:
    /// Its rounds on the first round's board, each counted to its fifth pair while the pairs before strike as the
    /// referee's do.
    RoundsPlayed OfTheGamesBot(const std::string& tier, int rounds) {
        StartDuel([this, &tier] {
            DadaradAdid::MahjongSession::StartBattle(DadaradAdid::MahjongBattleOpponentData{.RankTier = tier}, 0, 1);
            static_cast<DadaradAdid::BotPace&>(*bot) = {};
        });
        combat->SetNetworkPairDamageSuppressedForBoth(true);
        DadaradAdid::BattleBoard& board = Board(Opponent);
        RoundsPlayed played;
        int pairs = 0;
        float dealtAt = 0, revealedAt = 0;
        bool counting = false;
        board.TileRevealed.Add([&](DadaradAdid::BattleBoard&, DadaradAdid::BattleTile& tile) {
            if (!counting) return;
            revealedAt = Time::Now();
            std::vector<std::uintptr_t> faceDown;
            for (const DadaradAdid::BattleTile* free : board.GetClickableClosedTiles())
                faceDown.push_back(reinterpret_cast<std::uintptr_t>(free));
            played.Revealed(reinterpret_cast<std::uintptr_t>(&tile), tile.id, faceDown);
        });
        board.PairMatched.Add([&](DadaradAdid::BattleBoard&, DadaradAdid::BattleTile&, DadaradAdid::BattleTile&) {
            if (!counting) return;
            if (++pairs < Referee::PairsPerRound)
                return void(combat->ApplyDamageToPlayer(100 / Referee::PairsPerRound));
            counting = false;
            played.Ended(revealedAt - dealtAt);
        });
        while (played.Rounds() < rounds) {
            combat->StartCombat();
            combat->SetMaxHp(100, 100);
            EXPECT_EQ(combat->PlayerHp() + combat->OpponentHp(), 200);
            pairs = 0;
            board.Build();
            played.Dealt();
            counting = true;
            dealtAt = Time::Now();
            RunUntil([&] { return !counting; }, 300);
        }
        EXPECT_EQ(bot->SpeedFactor(), SpeedOfRank(tier, 0));
        return played;
    }
};

TEST_F(StandInBesideTheGamesBot, MissesForgetsAndTakesAsLongAsTheGamesBotAtTheSameRank) {
    // The game's bot is seeded with the engine; the referee deals from the server's own unpredictable source, and so
    // the stand-in's figures vary from run to run: over 60 rounds they have kept within a fifth of the game's, and a
    // third for the share.
    const RoundsPlayed games = OfTheGamesBot("Gold", 60);
    const RoundsPlayed standIn = OfTheStandIn(SpeedOfRank("Gold", 0), 1, 60 / Referee::Rounds);
    ASSERT_EQ(standIn.Rounds(), 60);
    const struct {
        const char* What;
        double Games, StandIns, Within;
    } figures[] = {
        {"misses in a round", games.MissesPerRound(), standIn.MissesPerRound(), 1.25},
        {"seconds to a round's fifth pair", games.SecondsPerRound(), standIn.SecondsPerRound(), 1.25},
        // Fewer of them, and so a wider margin.
        {"the share of misses on a tile turned before, beside one never turned", games.MissesOnASeenTile(),
         standIn.MissesOnASeenTile(), 2},
    };
    for (const auto& [what, theGames, theStandIns, within] : figures) {
        EXPECT_GE(theStandIns, theGames / within) << what;
        EXPECT_LE(theStandIns, theGames * within) << what;
    }
}

/// How fast the game's bot plays against a rival of each rank: by the tier's name, whatever its case, and by the
/// points when the tier is none of the five.
constexpr struct {
    std::string_view Tier;
    std::int64_t Points;
    float Speed;
} SpeedsOfRanks[] = {
    {"Bronze", 900, 0.95f}, {"silver", 0, 1}, {" GOLD ", 0, 1.08f}, {"Jade", 0, 1.16f},       {"master", 0, 1.24f},
    {"", -5, 0.95f},        {"", 99, 0.95f},  {"", 100, 1},         {"Unranked", 250, 1.08f}, {"", 499, 1.08f},
    {"", 500, 1.16f},       {"", 799, 1.16f}, {"", 800, 1.24f},     {"", INT64_MAX, 1.24f},
};

TEST(StandIn, PlaysAtTheSpeedOfItsRivalsRankAsTheGamesBotDoes) {
    const DadaradAdid::RankSpeeds gamesBot;
    for (const auto& [tier, points, speed] : SpeedsOfRanks) {
        const std::string rank = fmt::format("tier \"{}\" at {} points", tier, points);
        EXPECT_EQ(SpeedOfRank(tier, points), speed) << rank;
        // The game reads its points as a whole number of its own size.
        const auto gamesPoints = static_cast<int>(std::clamp<std::int64_t>(points, 0, INT_MAX));
        EXPECT_EQ(gamesBot.SpeedFor(tier, gamesPoints), speed) << rank;
    }
}

TEST(StandIn, WaitsAsTheGamesBotDoesAtItsRanksSpeed) {
    // At the starting skill the game's bot waits from 0.45 s to 1.1 s before its first move, times 1.698, over its
    // speed: that of a bronze rival and that of a master.
    for (const auto& rank : {SpeedsOfRanks[0], SpeedsOfRanks[4]}) {
        const double speed = rank.Speed;
        Ticks shortest = std::numeric_limits<Ticks>::max(), longest = 0;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            StandInBot bot(SpeedOfRank(rank.Tier, rank.Points), seed);
            bot.Dealt(0);
            ASSERT_TRUE(bot.DueAt());
            shortest = std::min(shortest, *bot.DueAt()), longest = std::max(longest, *bot.DueAt());
        }
        const double lowest = 0.45 * 1.698 / speed, highest = 1.1 * 1.698 / speed;
        EXPECT_GE(double(shortest) / Second, lowest - 0.001) << rank.Tier;
        EXPECT_LE(double(shortest) / Second, lowest + 0.05) << rank.Tier;
        EXPECT_LE(double(longest) / Second, highest + 0.001) << rank.Tier;
        EXPECT_GE(double(longest) / Second, highest - 0.05) << rank.Tier;
    }
}

TEST(StandIn, WaitsForWhatTheGamesBoardTakes) {
    const BoardTimings ours;
    const DadaradAdid::BattleBoard board;
    const DadaradAdid::BattleFlowSettings flow;
    const struct {
        const char* Name;
        float Ours, Theirs;
    } numbers[] = {
        {"the comparison of two tiles", ours.CompareDelay, board.compareDelay},
        {"a pair that leaves", ours.MatchedHideDelay, board.matchedHideDelay},
        {"a miss that turns back", ours.MismatchHideDelay, board.mismatchHideDelay},
        {"a cleared board laid again", ours.RelayDelay, flow.nextRoundDelay},
    };
    for (const auto& [name, theirs, game] : numbers) EXPECT_EQ(theirs, game) << name;
}

TEST(Referee, ADuelInWhichNeitherAsksForABoardInTimeHasNoWinner) {
    // Sixteen tiles in a row, all of them free, in pairs of two kinds.
    std::vector<BoardTile> row;
    for (int place = 0; place < 16; ++place) row.push_back({2 * place});
    const DuelTable table{.Layouts = {row}, .Kinds = {"a", "b"}};
    const struct {
        const char* Case;
        bool RoundOnePlayed, SecondAsks;
        int Winner;
    } cases[] = {{"in the first round", false, false, 0},
                 {"in the second round", true, false, 0},
                 {"when the second asks", false, true, 2}};
    for (const auto& [what, roundOnePlayed, secondAsks, winner] : cases) {
        Ticks now = 0;
        Referee referee(now, table);
        const auto pollBoth = [&] {
            for (const int player : {1, 2}) referee.Poll(player, 0);
        };
        if (roundOnePlayed) {
            referee.RequestBoard(1, 10), referee.RequestBoard(2, 10);
            std::vector<int> inPairs(16);
            std::iota(inPairs.begin(), inPairs.end(), 0);
            std::ranges::stable_sort(inPairs, {}, [&](int tile) { return referee.Board(1)[tile].Id; });
            for (int pair = 0; pair < Referee::PairsPerRound; ++pair) {
                referee.Advance(now += Referee::PairSettles);
                pollBoth();
                referee.Pick(1, inPairs[2 * pair]), referee.Pick(1, inPairs[2 * pair + 1]);
            }
            ASSERT_TRUE(referee.Board(1).empty()) << what;
        }
        const Ticks due = now + Referee::MaxWaitForBoard;
        if (secondAsks) referee.RequestBoard(2, 10);
        // Both poll as the client does.
        for (; !referee.FinishedAt() && now < due + Second; now += 7 * Step) referee.Advance(now), pollBoth();
        ASSERT_TRUE(referee.FinishedAt()) << what;
        EXPECT_GE(*referee.FinishedAt(), due) << what;
        const DuelEvent finish = referee.Poll(1, 0).back();
        EXPECT_EQ(finish.Type, "finish") << what;
        EXPECT_EQ(finish.Winner, winner) << what;
    }
}

class AbsentPlayers : public ServerFixture {
protected:
    Json Queue(const std::string& token) {
        return Post("/battle/ranked/queue", {{"token", token}, {"rankTier", "Gold"}, {"rankPoints", 250}});
    }

    Json Poll(const std::string& token, int afterSeq = 0) {
        return Get(fmt::format("/battle/ranked/events?afterSeq={}&token={}&matchId={}", afterSeq, token, matchId));
    }

    /// The board that the game asks for in a round.
    void AskForBoard(const std::string& token, int round) {
        Json slots = Json::array(), pool = Json::array();
        for (const DadaradAdid::LayoutSlot& slot : DadaradAdid::BattleLayoutPresets::GetByLevel(round))
            slots.push_back({{"x", slot.X}, {"y", slot.Y}, {"z", slot.Z}});
        for (const std::string_view kind : std::span(DadaradAdid::TileArt::Faces).first(12)) pool.push_back(kind);
        Post("/battle/ranked/event", {{"token", token},
                                      {"matchId", matchId},
                                      {"type", "board"},
                                      {"maxHp", 100},
                                      {"slots", slots},
                                      {"tilePool", pool}});
    }

    /// Lin waits and Mira comes: both are told of the match at once.
    void Pair() {
        HttpRequest waits = Begin("/battle/ranked/queue", {{"token", lin}, {"rankTier", "Gold"}, {"rankPoints", 250}});
        matchId = Queue(mira)["matchId"];
        Completed(std::move(waits));
    }

    const std::string lin = Register("Lin"), mira = Register("Mira");
    std::string matchId;
};

TEST_F(AbsentPlayers, WhoeverIsToldOfAMatchThatItsPartnerNeverHeardOfPlaysItOutAgainstAStandIn) {
    Pair();
    Post("/battle/ranked/cancel", {{"token", lin}});
    Poll(mira);
    AskForBoard(mira, 1);
    // Mira polls as the game does, and asks for each round's board when the game would; she never taps.
    const Ticks boardAt = now;
    std::optional<Ticks> firstMove, nextBoardAt;
    int heard = 0, round = 1, rivalsBoards = 0;
    Json finish;
    while (finish.is_null() && now - boardAt < 300 * Second) {
        now += PollsEvery;
        if (nextBoardAt && now >= *nextBoardAt) AskForBoard(mira, ++round), nextBoardAt.reset();
        const Json events = Poll(mira, heard)["events"];
        for (const Json& event : events) {
            heard = event["seq"];
            const bool rivals = event["actorIndex"] == 1;
            if (event["type"] == "finish") finish = event;
            if (event["type"] == "board") rivalsBoards += rivals;
            if ((event["type"] == "reveal" || event["type"] == "damage") && rivals && !firstMove) firstMove = now;
            if (event["type"] != "damage") continue;
            EXPECT_EQ(event["targetIndex"], 2);
            if (event["hpAfter"] == 0) nextBoardAt = now + NextRoundAfter;
        }
    }
    ASSERT_TRUE(firstMove);
    EXPECT_LE(*firstMove - boardAt, 15 * Second);
    ASSERT_FALSE(finish.is_null());
    EXPECT_EQ(finish["winnerIndex"], 1);
    EXPECT_EQ(round, Referee::Rounds);
    EXPECT_EQ(rivalsBoards, Referee::Rounds);
}

TEST_F(AbsentPlayers, ADuelThatNeitherAsksABoardForEndsWithNoWinner) {
    Pair();
    const Ticks pairedAt = now;
    Json last;
    while (now - pairedAt < 30 * Second && (last.is_null() || last["type"] != "finish")) {
        now += Second;
        Poll(lin);
        const Json events = Poll(mira)["events"];
        if (!events.empty()) last = events.back();
    }
    ASSERT_FALSE(last.is_null());
    EXPECT_EQ(last["type"], "finish");
    EXPECT_EQ(last["winnerIndex"], 0);
    EXPECT_GE(now - pairedAt, Referee::MaxWaitForBoard);
}

} // namespace
} // namespace Tavelorin::Server
