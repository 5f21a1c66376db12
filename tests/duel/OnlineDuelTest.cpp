/*
 * Plays an online duel from the client's side, with each test acting as the server that rules on
 * it. Picks and board requests leave the game as posts, and boards, reveals, damage and the finish
 * come back as polled events, which alone change the duel. The fixture finds a match and enters
 * the duel scene, where the board stays locked until a "board" event deals it. Tests then hand in
 * events with RefereeSays and compare the duel's state and the list of posts.
 */
#include "duel/DuelFixture.h"
#include "duel/online/OnlineRankedBattleNetwork.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "mahjong/MahjongBattleLobbySession.h"
#include "profile/GameServer.h"
#include "server/duel/DuelTable.h"
#include "support/ScriptedServer.h"

namespace Tavelorin::DadaradAdid::Multiplayer {
namespace {

/// A random duel as player 2, with the test for its referee.
class OnlineDuel : public DuelTest {
protected:
    // The queue's answer makes this client player 2, and events name their actor, target and
    // winner by these numbers.
    static constexpr int Them = 1, Us = 2;

    // The order matters: the queue's answer is scripted before the search starts, and the match
    // and mode are in place before the duel scene loads and reads them.
    OnlineDuel() {
        Restart({{"Lobby", [] {}}, {"GameMahjongBattle", [this] { BuildDuel(); }}});
        GameServer::SetBaseUrl(server.Url());
        server.Answer("/battle/random/queue", R"({"success":true,"matched":true,"matchId":"m","playerIndex":2})");
        server.Answer("/battle/random/event", "{}");
        OnlineRankedBattleNetwork::EnsureInstance().StartRandomSearch();
        RunUntil([] { return OnlineRankedBattleNetwork::I->IsInMatch(); });
        MahjongBattleLobbySession::SetMode(MahjongBattleLobbyMode::RandomMatch);
        Scenes::Load("GameMahjongBattle");
        Step(3);
    }

    /// All in one poll.
    void RefereeSays(std::vector<RankedServerEvent> events) {
        server.Answer("/battle/random/events", ToJson(RankedEventsResponse{true, "", std::move(events)}));
        // Counted after the answer is set, so the next poll to arrive is sure to carry the events.
        const std::size_t polls = server.Requests("/battle/random/events").size();
        RunUntil([&] { return server.Requests("/battle/random/events").size() > polls; });
        Step();
        // Without this the following poll would deliver the same events again.
        server.Answer("/battle/random/events", "{}");
    }

    /// Gives every tile of both boards one kind.
    void DealBoards(int theirMaxHp) {
        // With one kind everywhere, any two free tiles make a pair, so tests can pick tiles by
        // position.
        const std::vector<RankedBoardTile> tiles(16, {Board().SpawnedTiles()[0]->id});
        RefereeSays({{.actorIndex = Them, .type = "board", .maxHp = theirMaxHp, .tiles = tiles},
                     {.actorIndex = Us, .type = "board", .maxHp = 1, .tiles = tiles}});
    }

    // The actor is the side that owns the tile's board, and the index is the tile's place in spawn
    // order.
    static RankedServerEvent Reveal(const BattleTile* tile) {
        const BattleBoard& board = *tile->Owner();
        return {.actorIndex = board.side == Player ? Us : Them,
                .type = "reveal",
                .tileIndex = board.GetSpawnedTileIndex(tile),
                .tileId = tile->id};
    }

    static RankedServerEvent Damage(int target, int amount) {
        return {.targetIndex = target, .type = "damage", .amount = amount};
    }

    // Returns the posts since the start of the test in order of arrival, after two frames in which
    // waiting ones can go out.
    std::vector<RankedEventRequest> Posted() {
        Step(2);
        std::vector<RankedEventRequest> posts;
        for (const auto& request : server.Requests("/battle/random/event"))
            posts.push_back(*ParseJson<RankedEventRequest>(request.Body));
        return posts;
    }

    std::vector<std::string> PostedTypes() {
        std::vector<std::string> types;
        for (const RankedEventRequest& post : Posted()) types.push_back(post.type);
        return types;
    }

    ScriptedServer server;
};

TEST_F(OnlineDuel, NothingHappensButOnTheRefereesWord) {
    const BattleBoard::Tiles tiles = Board().GetFreeTiles();
    // No board has been dealt yet, so this tap sends nothing and the board request stays the only
    // post.
    Tap(tiles.at(0)->Object());
    EXPECT_THAT(PostedTypes(), ElementsAre("board"));

    DealBoards(50);
    // Now the tap is posted as a pick, but the tile stays closed until a reveal comes.
    Tap(tiles[0]->Object());
    EXPECT_TRUE(tiles[0]->IsClosed());

    // The third pick comes while the board is still busy with the pair.
    RefereeSays({Reveal(tiles[0]), Reveal(tiles[1]), Damage(Them, 10), Reveal(tiles.at(2))});
    RunFor(1);
    EXPECT_TRUE(tiles[0]->IsMatched() && tiles[1]->IsMatched() && tiles[2]->IsRevealed());
    EXPECT_EQ(combat->OpponentHp(), 40);

    RefereeSays({{.winnerIndex = Us, .type = "finish"}});
    EXPECT_TRUE(Shows("You won the match"));
    // The three tiles turned by reveals add no picks of their own; the one pick is from the tap.
    EXPECT_THAT(PostedTypes(), ElementsAre("board", "pick", "finish"));
}

TEST_F(OnlineDuel, APickThatWaitsForItsTurnWhenTheRoundEndsIsNeverSent) {
    DealBoards(500);
    const BattleBoard::Tiles tiles = Board().GetFreeTiles();
    // Within one frame, in which no post is answered: the first pick is on its way and the second waits behind it
    // when the referee's strike ends the round, as the next poll hands it on.
    Board().TrySelectTile(tiles.at(0));
    Board().TrySelectTile(tiles.at(1));
    // Raised directly, not polled, to stay within the frame. The 500 take all the hit points that
    // DealBoards gave the opponent.
    OnlineRankedBattleNetwork::I->RemoteDamageApplied.Raise(Opponent, 500);
    ASSERT_TRUE(combat->IsCombatFinished());

    // The next round's board waits while the game is paused, and the post on its way is answered.
    Time::SetScale(0);
    RunUntil([&] { return server.Requests("/battle/random/event").size() >= 2 && Http::InFlight() == 0; });
    // Gives a second pick that was still queued the frames to go out, and the next line lets it
    // arrive.
    Step(2);
    RunUntil([] { return Http::InFlight() == 0; });
    std::vector<std::pair<std::string, int>> posted;
    // Read before time runs again, because the next round's board request would otherwise join the
    // list.
    for (const RankedEventRequest& post : Posted()) posted.emplace_back(post.type, post.tileIndex);
    Time::SetScale(1);
    EXPECT_THAT(posted, ElementsAre(std::pair("board", 0), std::pair("pick", Board().GetSpawnedTileIndex(tiles[0]))));
}

TEST_F(OnlineDuel, APausedPlayerCatchesUpWithTheOpponentsOwnHitPoints) {
    DealBoards(500);
    EXPECT_EQ(combat->OpponentHp(), 500);

    Time::SetScale(0);
    // The first strike ends round 1, so the two behind it belong to round 2: the opponent starts
    // there with 500 - 100 = 400 and we are 3 short of full.
    RefereeSays({Damage(Them, 500), Damage(Us, 3), Damage(Them, 100)});
    RunFor(5);
    Time::SetScale(1);
    RunUntil([&] { return match->CurrentRoundNumber() == 2; });
    Step();
    EXPECT_EQ(combat->OpponentHp(), 400);
    EXPECT_EQ(combat->PlayerHp(), combat->MaxHp(Player) - 3);

    // Each round's board is the referee's, and waits for it.
    EXPECT_TRUE(Board().IsInteractionLocked());
    EXPECT_THAT(PostedTypes(), ElementsAre("board", "board"));
    // Dealing round 2's board unlocks it but must not refill the opponent, who stays at 400.
    DealBoards(500);
    EXPECT_FALSE(Board().IsInteractionLocked());
    EXPECT_EQ(combat->OpponentHp(), 400);
    EXPECT_THAT(PostedTypes(), ElementsAre("board", "board"));
}

TEST_F(OnlineDuel, ABoardClearedBeforeTheRoundEndsWaitsForTheRefereesNextOne) {
    DealBoards(500);
    const std::string kind = Board().SpawnedTiles()[0]->id;
    // Eight pairs clear the board of 16. Indices count spawned tiles, so they hold even after
    // earlier pairs have left.
    for (int tile = 0; tile < 16; tile += 2) {
        RefereeSays({{.actorIndex = Us, .type = "reveal", .tileIndex = tile, .tileId = kind},
                     {.actorIndex = Us, .type = "reveal", .tileIndex = tile + 1, .tileId = kind}});
        RunFor(1);
    }
    // No damage was sent, so the round goes on: a new board is laid within round 1, locked, and
    // asked for with a second post.
    RunUntil([&] { return Board().IsBuilt() && Board().ActiveTileCount() == 16; });
    EXPECT_EQ(match->CurrentRoundNumber(), 1);
    EXPECT_TRUE(Board().IsInteractionLocked());
    EXPECT_THAT(PostedTypes(), ElementsAre("board", "board"));

    const std::vector<RankedBoardTile> tiles(16, {kind});
    // Our board alone is enough to unlock it.
    RefereeSays({{.actorIndex = Us, .type = "board", .maxHp = 1, .tiles = tiles}});
    EXPECT_FALSE(Board().IsInteractionLocked());
    EXPECT_THAT(PostedTypes(), ElementsAre("board", "board"));
}

TEST_F(OnlineDuel, AsksEachRoundForTheBoardThatTheServerLaysInIt) {
    using Place = std::array<int, 3>;
    const Server::DuelTable& table = Server::DuelTable::Standard();
    for (int round = 1; round <= 3; ++round) {
        if (round > 1) {
            DealBoards(500);
            // A strike of 500 against 500 hit points ends the round and leads to the next request.
            RefereeSays({Damage(Them, 500)});
            RunUntil([&] { return match->CurrentRoundNumber() == round; });
        }
        // Nothing is picked in this test, so there is one post for each round, and the last one is
        // this round's.
        RunUntil([&] { return PostedTypes().size() == std::size_t(round); });
        const RankedEventRequest asked = Posted().back();
        std::vector<Place> places, laid;
        for (const RankedBoardSlot& slot : asked.slots) places.push_back({slot.x, slot.y, slot.z});
        for (const Server::BoardTile& tile : table.LayoutOfRound(round)) laid.push_back({tile.X, tile.Y, tile.Z});
        // The order of the places must agree too, since tiles are named by index.
        EXPECT_EQ(places, laid) << "round " << round;
        EXPECT_EQ(asked.tilePool, table.Kinds) << "round " << round;
    }
}

TEST_F(OnlineDuel, EachTileIsOfTheKindThatItsRevealNames) {
    // Boards that tell nothing true: the reveals below name other kinds.
    std::vector<RankedBoardTile> told;
    for (int tile = 0; tile < 16; ++tile) told.push_back({tile % 2 == 0 ? "Lotus" : "Koi"});
    RefereeSays({{.actorIndex = Them, .type = "board", .maxHp = 500, .tiles = told},
                 {.actorIndex = Us, .type = "board", .maxHp = 1, .tiles = told}});

    const auto reveal = [](int actor, int tile, const char* kind) {
        return RankedServerEvent{.actorIndex = actor, .type = "reveal", .tileIndex = tile, .tileId = kind};
    };
    for (const auto& [actor, side] : {std::pair(Us, Player), std::pair(Them, Opponent)}) {
        const auto& tiles = Board(side).SpawnedTiles();
        RefereeSays({reveal(actor, 0, "Sun"), reveal(actor, 1, "Sun")});
        RunFor(1);
        // By the dealt boards tiles 2 and 4 are both Lotus and would pair; by their reveals they
        // differ and must not. Tile 3 is not revealed and keeps its dealt Koi.
        RefereeSays({reveal(actor, 2, "Moon"), reveal(actor, 4, "Fan")});
        RunFor(0.5f);
        EXPECT_TRUE(tiles[0]->IsMatched() && tiles[1]->IsMatched()) << SideName(side);
        EXPECT_FALSE(tiles[2]->IsMatched() || tiles[4]->IsMatched()) << SideName(side);
        EXPECT_EQ(tiles[2]->id, "Moon");
        EXPECT_EQ(tiles[3]->id, "Koi");
    }
}

} // namespace
} // namespace Tavelorin::DadaradAdid::Multiplayer
