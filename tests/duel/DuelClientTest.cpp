/*
 * Runs the online duel client against a scripted server and checks both what it sends and how it
 * reacts to replies. A test first scripts the answers, then lets the client search, poll or post
 * while RunUntil moves time on, and finally reads the recorded requests. Events leave through a
 * queue with one post on its way at a time, and much of what is tested is which entries may wait
 * in it. Polling uses a separate path and also decides when a tile may be tapped again.
 */
#include "duel/online/OnlineRankedBattleNetwork.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "profile/GameServer.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

#include <nlohmann/json.hpp>

namespace Tavelorin::DadaradAdid::Multiplayer {
namespace {

class DuelClient : public EngineTest {
protected:
    // The members are initialised first, so the client already exists when the address and token
    // are set here; it has to read them when it sends. The space in the token makes missing
    // encoding visible.
    DuelClient() {
        GameServer::SetBaseUrl(server.Url());
        Preferences::SetString(GameServer::KeySessionToken, "to ken");
    }

    void GetMatched() {
        // The "&" in the match id would split a query string if it were not encoded.
        server.Answer("/battle/random/queue", R"({"success":true,"matched":true,"matchId":"m&1","playerIndex":9})");
        client->StartRandomSearch();
        RunUntil([&] { return client->IsInMatch(); });
    }

    ScriptedServer server;
    Ref<OnlineRankedBattleNetwork> client = OnlineRankedBattleNetwork::EnsureInstance();
};

TEST_F(DuelClient, KeepsAskingThroughBadRepliesButGivesUpOnAFailedRequest) {
    for (const auto& [reply, error] :
         {std::pair("<html>", "Invalid ranked match response."), {R"({"success":false,"error":"Busy"})", "Busy"}}) {
        server.Answer("/battle/ranked/queue", reply);
        // The first error does not stop the search, so the second reply normally reaches a search
        // still running, and starting another is not needed.
        if (!client->IsSearching()) client->StartRankedSearch();
        RunUntil([&, error = error] { return client->LastError() == error; });
        // The error is kept for display while the status still says waiting: an unreadable or
        // refused reply with a normal HTTP status is only a reason to ask again.
        EXPECT_EQ(client->Status(), "Waiting for another player...");
    }
    EXPECT_EQ(server.Requests("/battle/ranked/queue").at(0).Body,
              R"({"token":"to ken","rankTier":"Unranked","rankPoints":0})");

    // Status 401 makes the request itself fail, and that ends the search, with the server's own
    // message kept as the error.
    server.Answer("/battle/ranked/queue", R"({"error":"Sign in first"})", 401);
    RunUntil([&] { return !client->IsSearching(); });
    EXPECT_EQ(client->Status(), "Ranked search failed");
    EXPECT_EQ(client->LastError(), "Sign in first");
}

TEST_F(DuelClient, HandsOnPolledEventsByTypeAndAsksOnlyForNewerOnes) {
    GetMatched();
    std::vector<std::string> heard;
    client->RemoteTilePicked.Add(
        [&](int index, const std::string& id) { heard.push_back(Compose("{0} at {1}", id, index)); });
    client->ServerEventReceived.Add([&](const RankedServerEvent& event) { heard.push_back(event.type); });
    client->RemoteDamageApplied.Add(
        [&](BattleBoardSide side, int amount) { heard.push_back(Compose("{0} -{1}", SideName(side), amount)); });
    // The list mixes in a null entry, an unknown type, a type in capitals and a sequence number
    // out of order, none of which may stop the events after them.
    server.Answer("/battle/random/events",
                  R"({"success":true,"events":[{"seq":1,"type":"TILE","tileIndex":4,"tileId":"A"},null,
        {"seq":7,"type":"weather"},{"seq":2,"type":"damage","targetIndex":2,"amount":5},{"seq":3,"type":"damage","amount":6}]})");
    client->StartMatchEventPolling();
    RunUntil([&] { return !heard.empty(); });
    // Damage is announced twice, first as a general event and then with its side and amount. The
    // tile pick comes only through its own signal, and "weather" through neither.
    EXPECT_THAT(heard, ElementsAre("A at 4", "damage", "Player -5", "damage", "Opponent -6"));

    RunUntil([&] { return server.Requests("/battle/random/events").size() == 2; });
    // The next poll continues after 7, the highest number seen, although the last entry in the
    // reply was 3. Using the last one would fetch old events again.
    EXPECT_EQ(server.Requests("/battle/random/events")[1].Target,
              "/battle/random/events?token=to+ken&matchId=m%261&afterSeq=7");
}

TEST_F(DuelClient, PostsWholeRecordsAndNothingAfterTheFinish) {
    GetMatched();
    // Damage of 0 is not worth a post, so the board request becomes the first one recorded.
    client->SendDamage(BattleBoardSide::Opponent, 0);
    client->RequestServerBoard({{1, 2, 0}}, {"A"}, 0, 10);
    RunUntil([] { return Http::InFlight() == 0; });
    client->SendMatchFinished();
    client->SendTilePick(1, "A");
    RunUntil([] { return Http::InFlight() == 0; });

    const auto posts = server.Requests("/battle/random/event");
    ASSERT_EQ(posts.size(), 2u);
    // Fields that an event does not use are still written with empty values, and a maximum of 0
    // hit points goes out as 1.
    EXPECT_EQ(posts[0].Body,
              R"({"token":"to ken","matchId":"m&1","type":"board","tileIndex":0,"tileId":"","targetSide":"",)"
              R"("amount":0,"maxHp":1,"damagePerPair":10,"tiles":[],"slots":[{"x":1,"y":2,"z":0}],"tilePool":["A"]})");
    EXPECT_THAT(posts[1].Body, HasSubstr(R"("type":"finish")"));
    EXPECT_FALSE(client->IsInMatch());
}

TEST_F(DuelClient, PostsOneEventAfterAnotherAndNoPickForATileWhoseRevealIsOnItsWay) {
    GetMatched();
    server.Answer("/battle/random/event", R"({"success":true})");
    server.Answer("/battle/random/events", R"({"success":true,"events":[]})");
    // Collects the tile index of each post, not just of picks; the damage event carries 0 there.
    const auto picks = [&] {
        std::vector<int> tiles;
        for (const auto& post : server.Requests("/battle/random/event"))
            tiles.push_back(nlohmann::json::parse(post.Body)["tileIndex"]);
        return tiles;
    };
    // A post waits for the answer to the one before it.
    for (const int tile : {1, 1, 2, 1}) client->SendTilePick(tile, "A");
    client->SendDamage(BattleBoardSide::Opponent, 5);
    RunUntil([&] {
        EXPECT_LE(Http::InFlight(), 1);
        return Http::InFlight() == 0;
    });
    // The repeated taps on tile 1 are dropped while its reveal is awaited. Tile 2 and the damage
    // wait their turn and arrive in order.
    EXPECT_THAT(picks(), ElementsAre(1, 2, 0));

    // Once a poll after the answer has told that no reveal came, the tile may be tapped again.
    client->SendTilePick(1, "A");
    client->StartMatchEventPolling();
    // Seeing a second poll go out leaves room for the first to be answered, which is what frees
    // tile 1.
    RunUntil([&] { return server.Requests("/battle/random/events").size() == 2; });
    client->SendTilePick(1, "A");
    RunUntil([&] { return picks().size() == 4; });
    EXPECT_EQ(picks().back(), 1);
}

TEST_F(DuelClient, SendsNoPickThatWouldWaitBehindAnotherNorAnyOfABoardThatIsOver) {
    GetMatched();
    server.Answer("/battle/random/event", R"({"success":true})");
    server.Answer("/battle/random/events", R"({"success":true,"events":[]})");
    // Waits until nothing is on its way, which also lets the queued posts go out one after
    // another.
    const auto settle = [&] { RunUntil([] { return Http::InFlight() == 0; }); };
    const auto tap = [&](std::initializer_list<int> tiles) {
        for (const int tile : tiles) client->SendTilePick(tile, "A");
    };

    // While one post is on its way, one pick may wait for its turn: a third would reach the referee late.
    tap({1, 2, 3});
    settle();
    // What waits when the round ends, or when a board or the match's end is asked for, was tapped on a board that is
    // over. Its tile may be tapped again.
    tap({4, 5});
    client->DropWaitingPicks();
    // Tile 5 was dropped a moment ago and is accepted again, only to be dropped once more by the
    // board request. Tile 6 would have to wait behind that request and is not taken at all.
    tap({5});
    client->RequestServerBoard({{0, 0, 0}}, {"A"}, 10, 2);
    tap({6});
    settle();
    // Tile 5 goes out at once this time, while 7 waits behind it and is discarded by the finish.
    tap({5, 7});
    client->SendMatchFinished();
    settle();

    std::vector<std::string> posted;
    for (const auto& post : server.Requests("/battle/random/event")) {
        const nlohmann::json body = nlohmann::json::parse(post.Body);
        const std::string type = body["type"];
        // Picks are noted by their tile and other events by their type, so one list shows the
        // order of both.
        posted.push_back(type == "pick" ? to_string(body["tileIndex"]) : type);
    }
    EXPECT_THAT(posted, ElementsAre("1", "2", "4", "board", "5", "finish"));
}

} // namespace
} // namespace Tavelorin::DadaradAdid::Multiplayer
