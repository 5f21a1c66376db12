// Scripted clients play duels through the server program by its routes alone, as fast as it answers them.

#include "mahjong/LayoutPresets.h"
#include "mahjong/TileArt.h"
#include "server/duel/Referee.h"
#include "support/ServerProgram.h"

#include <csignal>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

namespace Tavelorin {
namespace {

using Json = nlohmann::json;
using Server::Referee;
using Clock = std::chrono::steady_clock;

/// The game's duel client polls again this long after each answer.
constexpr auto ClientPollPause = std::chrono::milliseconds(350);

/// One account in a ranked duel. It remembers every kind that a reveal has shown it on its own board.
class Script {
public:
    Script(const ServerProgram& server, const std::string& name) : name(name), client(server.Url) {
        client.set_read_timeout(ServerProgram::PatientSeconds);
        token = Post("/profiles/register", {{"corvethName", "House"},
                                            {"email", name + "@example.org"},
                                            {"password", "open sesame"},
                                            {"nickname", name},
                                            {"slotIndex", 1},
                                            {"deviceId", "device"}})["token"];
    }

    /// Whether it has been given a match.
    bool Queue() {
        const Json reply = Post("/battle/ranked/queue", {{"token", token}});
        if (!reply.value("matched", false)) return false;
        matchId = reply["matchId"], player = reply["playerIndex"];
        // The referee counts a player's silence from the duel's start.
        polledAt = Clock::now();
        return true;
    }

    /// The round's board, as the game asks for it.
    void AskForBoard(int round) {
        Json slots = Json::array(), pool = Json::array();
        for (const DadaradAdid::LayoutSlot& slot : DadaradAdid::BattleLayoutPresets::GetByLevel(round))
            slots.push_back({{"x", slot.X}, {"y", slot.Y}, {"z", slot.Z}});
        for (const std::string_view kind : std::span(DadaradAdid::TileArt::Faces).first(12)) pool.push_back(kind);
        Send({{"type", "board"}, {"maxHp", 100}, {"slots", slots}, {"tilePool", pool}});
        kinds.clear(), matched.clear();
        places = int(slots.size());
    }

    void Pick(int tile) { Send({{"type", "pick"}, {"tileIndex", tile}, {"tileId", "?"}}); }

    /// One poll on from the last event heard. Notes the kinds that its reveals show, and the pairs that strike.
    Json Hear() {
        const Clock::time_point now = Clock::now();
        longestSilence = std::max(longestSilence, now - std::exchange(polledAt, now));
        const Json events =
            Get(fmt::format("/battle/ranked/events?token={}&matchId={}&afterSeq={}", token, matchId, heard))["events"];
        for (const Json& event : events) {
            EXPECT_EQ(event["seq"], ++heard);
            if (event["type"] == "finish") finished = true, winner = event["winnerIndex"];
            if (event["actorIndex"] != player) continue;
            if (event["type"] == "reveal") {
                kinds[event["tileIndex"]] = event["tileId"];
                lastTwo = {lastTwo[1], event["tileIndex"]};
            }
            if (event["type"] == "damage") ++strikes, matched.insert(lastTwo.begin(), lastTwo.end());
        }
        return events;
    }

    /// Polls until nothing is new.
    void HearAll() {
        for (Json events = Hear(); !events.empty();) events = Hear();
    }

    /// Polls as the client does, once its pause after the last poll has passed.
    void HearWhenDue() {
        if (Clock::now() - polledAt >= ClientPollPause) Hear();
    }

    /// Turns every tile that it does not know yet, and then strikes with the pairs that it knows until the round is
    /// won. Returns when it was won.
    Clock::time_point WinRound() {
        const int strikesBefore = strikes;
        for (int pass = 0; pass < 3 && std::ssize(kinds) < places; ++pass) {
            // No faster than a finger taps.
            for (int tile = 0; tile < places; ++tile)
                if (!kinds.contains(tile))
                    Pick(tile), std::this_thread::sleep_for(
                                    std::chrono::milliseconds(Referee::PickSpacing / (TicksPerSecond / 1000)));
            HearAll();
        }
        while (strikes - strikesBefore < Referee::PairsPerRound) {
            const auto [first, second] = KnownPair();
            EXPECT_GE(first, 0) << "no pair is known";
            if (first < 0) break;
            Pick(first), Pick(second);
            HearAll();
        }
        return Clock::now();
    }

    /// Tiles of three kinds that are still on the board, to cycle over.
    std::array<int, 3> ThreeKinds() const {
        std::map<std::string, int> tileOfKind;
        for (const auto& [tile, kind] : kinds)
            if (!matched.contains(tile)) tileOfKind.emplace(kind, tile);
        EXPECT_GE(tileOfKind.size(), 3u);
        std::array<int, 3> tiles{};
        for (int& tile : tiles) tile = tileOfKind.empty() ? 0 : tileOfKind.extract(tileOfKind.begin()).mapped();
        return tiles;
    }

    std::string token;
    std::string name;
    int player = 0;
    int heard = 0;
    int strikes = 0;
    bool finished = false;
    int winner = 0;
    Clock::time_point polledAt;
    Clock::duration longestSilence{};

    Json Send(Json event) {
        event.update({{"token", token}, {"matchId", matchId}});
        return Post("/battle/ranked/event", event);
    }

    Json Post(const std::string& path, const Json& body) {
        const httplib::Result reply = client.Post(path, body.dump(), "application/json");
        EXPECT_TRUE(reply) << httplib::to_string(reply.error());
        return reply ? Json::parse(reply->body) : Json::object();
    }

    Json Get(const std::string& path) {
        const httplib::Result reply = client.Get(path);
        EXPECT_TRUE(reply) << httplib::to_string(reply.error());
        return reply ? Json::parse(reply->body) : Json::object();
    }

    httplib::Client client;
    std::string matchId;
    int places = 0;
    std::map<int, std::string> kinds;
    std::set<int> matched;
    std::array<int, 2> lastTwo{-1, -1};

private:
    std::pair<int, int> KnownPair() const {
        std::map<std::string, int> seen;
        for (const auto& [tile, kind] : kinds) {
            if (matched.contains(tile)) continue;
            if (const auto partner = seen.find(kind); partner != seen.end()) return {partner->second, tile};
            seen.emplace(kind, tile);
        }
        return {-1, -1};
    }
};

/// What ended a duel that should not have ended, for a failure to tell: who won, and how long each player went without
/// a poll.
std::string Verdict(const Script& first, const Script& second) {
    if (!first.finished && !second.finished) return "the duel goes on";
    const auto silence = [](const Script& script) {
        return fmt::format("{} (player {}) went {:.1f} s without a poll at most", script.name, script.player,
                           std::chrono::duration<double>(script.longestSilence).count());
    };
    return fmt::format("the duel has ended, player {} winning; {}, {}, of the {:.1f} s that the referee allows",
                       std::max(first.winner, second.winner), silence(first), silence(second),
                       double(Referee::MaxSilence) / TicksPerSecond);
}

/// Both post to the queue at about the same moment: whoever comes first waits, and both are told at once.
void Meet(Script& first, Script& second) {
    auto firstMeets = std::async(std::launch::async, [&] { return first.Queue(); });
    ASSERT_TRUE(second.Queue());
    ASSERT_TRUE(firstMeets.get());
}

TEST(DuelRefereeJourney, AScriptThatRemembersEveryTileWinsARoundNoFasterThanTheGameShowsItsPairs) {
    const ServerProgram server;
    Script lin(server, "Lin"), mira(server, "Mira");
    Meet(lin, mira);
    for (int round = 1; !lin.finished; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        ASSERT_LE(round, Referee::Rounds);
        lin.AskForBoard(round);
        // The second request deals the round.
        const Clock::time_point dealt = Clock::now();
        mira.AskForBoard(round);
        mira.HearAll();
        const Clock::time_point won = lin.WinRound();
        // Its first pair may strike at once; its fifth waits until four could have left the board since the deal.
        EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(won - dealt).count(),
                  (4 * Referee::PairSettles - Referee::PaceMargin) / (TicksPerSecond / 1000));
        mira.HearAll();
    }
    EXPECT_EQ(lin.strikes, Referee::Rounds * Referee::PairsPerRound) << Verdict(lin, mira);
}

TEST(DuelRefereeJourney, TwoAccountsCannotFloodTheirMatchAndAPollAnswersSoManyEventsAtMost) {
    const ServerProgram server;
    Script lin(server, "Lin"), mira(server, "Mira");
    Meet(lin, mira);
    lin.AskForBoard(1), mira.AskForBoard(1);
    // Each turns every tile once, and then cycles over three of different kinds, which never make a pair, as fast as
    // the server answers, and polls as the client does.
    for (Script* script : {&lin, &mira}) {
        script->HearAll();
        for (int tile = 0; tile < 16; ++tile) script->Pick(tile);
        script->HearAll();
    }
    const std::array<int, 3> linsTiles = lin.ThreeKinds(), mirasTiles = mira.ThreeKinds();
    for (int pick = 0; pick < 3000; ++pick) {
        lin.Pick(linsTiles[pick % 3]);
        mira.Pick(mirasTiles[pick % 3]);
        lin.HearWhenDue(), mira.HearWhenDue();
    }
    ASSERT_FALSE(lin.finished || mira.finished) << Verdict(lin, mira);

    // Once both have read everything, Lin turns one more tile, as soon as the pace lets it: that is all the log should
    // hold.
    lin.HearAll(), mira.HearAll();
    const int heardByBoth = std::min(lin.heard, mira.heard);
    for (int pick = 0; lin.heard == heardByBoth; ++pick) {
        ASSERT_LT(pick, 1000) << "the referee takes none of Lin's picks";
        lin.Pick(linsTiles[pick % 3]);
        lin.HearAll(), mira.HearWhenDue();
    }

    // Mira reads what the log still holds, from its start.
    std::vector<int> held;
    for (int after = 0;;) {
        const Json events = mira.Get(fmt::format("/battle/ranked/events?token={}&matchId={}&afterSeq={}", mira.token,
                                                 mira.matchId, after))["events"];
        if (events.empty()) break;
        EXPECT_LE(events.size(), std::size_t(Referee::MaxEventsPerPoll));
        for (const Json& event : events) held.push_back(event["seq"]);
        after = held.back();
    }
    ASSERT_THAT(held, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(held.front(), heardByBoth + 1) << "the log still holds what both players have read";
    EXPECT_EQ(held.back(), lin.heard);
    EXPECT_FALSE(lin.finished || mira.finished) << Verdict(lin, mira);
}

TEST(DuelRefereeJourney, AStepOfTheSystemsClockForfeitsNobody) {
    // The preloaded library sets the server's wall clock 16 s ahead at a signal, and leaves its steady clock be.
    const ServerProgram server(nullptr, {},
                               {"env", "LD_PRELOAD=" + ChildProcess::Ours("wall-clock-shift.so"),
                                SanitizerOptions("verify_asan_link_order=0")});
    Script lin(server, "Lin"), mira(server, "Mira");
    Meet(lin, mira);
    lin.AskForBoard(1), mira.AskForBoard(1);
    const Json boards = lin.Hear();
    ASSERT_EQ(boards.size(), 2u);
    mira.HearAll();

    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_EQ(kill(server.Id(), SIGUSR2), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    lin.Pick(0);
    const Json events = lin.Hear();
    EXPECT_FALSE(lin.finished) << Verdict(lin, mira);
    ASSERT_THAT(events, testing::Not(testing::IsEmpty()));
    // The step reached the server: only the wall clock stamps the events.
    const auto stamped = [](const Json& event) { return *ParseIso8601(event["createdAt"].get<std::string>()); };
    EXPECT_GE(stamped(events.back()) - stamped(boards.back()), 16 * TicksPerSecond);
    mira.HearAll();
    EXPECT_FALSE(mira.finished) << Verdict(lin, mira);
}

} // namespace
} // namespace Tavelorin
