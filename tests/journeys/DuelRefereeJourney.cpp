// Scripted clients play duels through the server program by its routes alone, as fast as it answers them.

#include "mahjong/LayoutPresets.h"
#include "mahjong/TileArt.h"
#include "server/duel/Referee.h"
#include "support/ServerProgram.h"

#include <csignal>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

namespace Tavelorin {
namespace {

using Json = nlohmann::json;
using Server::Referee;
using Clock = std::chrono::steady_clock;

/// One account in a ranked duel. It remembers every kind that a reveal has shown it on its own board.
class Script {
public:
    Script(const ServerProgram& server, const std::string& name) : client(server.Url) {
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
        const Json events =
            Get(fmt::format("/battle/ranked/events?token={}&matchId={}&afterSeq={}", token, matchId, heard))["events"];
        for (const Json& event : events) {
            EXPECT_EQ(event["seq"], ++heard);
            finished = finished || event["type"] == "finish";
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
    int player = 0;
    int heard = 0;
    int strikes = 0;
    bool finished = false;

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

void Meet(Script& first, Script& second) {
    EXPECT_FALSE(first.Queue());
    ASSERT_TRUE(second.Queue());
    ASSERT_TRUE(first.Queue());
}

TEST(DuelRefereeJourney, AScriptThatRemembersEveryTileWinsARoundNoFasterThanTheGameShowsItsPairs) {
    const ServerProgram server;
    Script lin(server, "Lin"), mira(server, "Mira");
    Meet(lin, mira);
    for (int round = 1; !lin.finished; ++round) {
        SCOPED_TRACE(round);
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
    EXPECT_EQ(lin.strikes, Referee::Rounds * Referee::PairsPerRound);
}

TEST(DuelRefereeJourney, TwoAccountsCannotFloodTheirMatchAndAPollAnswersSoManyEventsAtMost) {
    const ServerProgram server;
    Script lin(server, "Lin"), mira(server, "Mira");
    Meet(lin, mira);
    lin.AskForBoard(1), mira.AskForBoard(1);
    // Each turns every tile once, and then cycles over three of different kinds, which never make a pair, as fast as
    // the server answers, and polls now and then as a client does.
    for (Script* script : {&lin, &mira}) {
        script->HearAll();
        for (int tile = 0; tile < 16; ++tile) script->Pick(tile);
        script->HearAll();
    }
    const std::array<int, 3> linsTiles = lin.ThreeKinds(), mirasTiles = mira.ThreeKinds();
    for (int pick = 0; pick < 3000; ++pick) {
        lin.Pick(linsTiles[pick % 3]);
        mira.Pick(mirasTiles[pick % 3]);
        if (pick % 300 == 0) lin.HearAll(), mira.HearAll();
    }

    // Mira reads what the log still holds, from its start.
    std::size_t held = 0;
    for (int after = 0;;) {
        const Json events = mira.Get(fmt::format("/battle/ranked/events?token={}&matchId={}&afterSeq={}", mira.token,
                                                 mira.matchId, after))["events"];
        if (events.empty()) break;
        EXPECT_LE(events.size(), std::size_t(Referee::MaxEventsPerPoll));
        held += events.size();
        after = events.back()["seq"];
    }
    EXPECT_GT(held, 0u);
    EXPECT_LT(held, 1000u);
    EXPECT_FALSE(mira.finished);
}

TEST(DuelRefereeJourney, AStepOfTheSystemsClockForfeitsNobody) {
    // The preloaded library sets the server's wall clock 16 s ahead at a signal, and leaves its steady clock be.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const ServerProgram server(nullptr, {},
                               {"env", "LD_PRELOAD=" + ChildProcess::Ours("wall-clock-shift.so"),
                                fmt::format("ASAN_OPTIONS={}:verify_asan_link_order=0", sanitizer ? sanitizer : "")});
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
    EXPECT_FALSE(lin.finished);
    ASSERT_THAT(events, testing::Not(testing::IsEmpty()));
    // The step reached the server: only the wall clock stamps the events.
    const auto stamped = [](const Json& event) { return *ParseIso8601(event["createdAt"].get<std::string>()); };
    EXPECT_GE(stamped(events.back()) - stamped(boards.back()), 16 * TicksPerSecond);
    mira.HearAll();
    EXPECT_FALSE(mira.finished);
}

} // namespace
} // namespace Tavelorin
