// A running duel, with a liar for its Wi-Fi peer or for its referee.

#include "duel/board/BattleBoard.h"
#include "duel/match/BattleMatchController.h"
#include "duel/online/OnlineRankedBattleNetwork.h"
#include "duel/wifi/LocalWifiBattleLobbyUI.h"
#include "duel/wifi/LocalWifiBattleNetwork.h"
#include "engine/core/Strings.h"
#include "fuzz/Fuzz.h"
#include "mahjong/MahjongBattleLobbySession.h"
#include "profile/ProfileFixture.h"
#include "support/ScriptedServer.h"

#include <thread>

namespace Tavelorin::DadaradAdid::Multiplayer {
namespace {

using enum BattleBoardSide;

// Starts a signed-in game against a scripted server, for both ways into a duel. The tests join a
// duel, attack it with messages, and join a fresh one after each spell of play, since the lies may
// have ended or spoilt the old one.
class DuelFuzz : public Fuzz {
protected:
    // The options have to be filled in before GetDriver, which starts the game.
    DuelFuzz() {
        options.Game.ServerUrl = server.Url();
        options.WifiLoopbackPort = 0;
        GetDriver();
        SignInLocally();
        // The handler runs for later loads as well, so duels that are joined again skip the
        // countdown too.
        Scenes::Loaded.Add([](const std::string&) {
            if (auto* match = Scenes::Find<BattleMatchController>()) match->useStartCountdown = false;
        });
    }

    // The board can be looked up only once the scene is there, and its tiles only once it is
    // built, so the waits keep this order.
    void AwaitDuel() {
        GetDriver().AwaitScene("GameMahjongBattle");
        RunUntil([] { return BattleBoard::Find(Opponent)->IsBuilt(); });
    }

    // The tile must be on a board, because its index is looked up there. The message therefore
    // names a tile that exists.
    static RemoteTilePickMessage PickOf(const BattleTile* tile) {
        return {tile->Owner()->GetSpawnedTileIndex(tile), tile->id};
    }

    ScriptedServer server;
};

class WifiFuzz : public DuelFuzz {
protected:
    /// The duel's frames cost far more than its lines.
    static constexpr std::size_t LinesPerFrame = 20;

    // Plays the other machine's part from the beginning: has the game leave any old duel and
    // connect, answers its greeting with a card and a start message, and waits until the board
    // stands.
    void JoinDuel(const std::string& hello) {
        Play("scene Codex");
        LocalWifiBattleLobbyUI::Show("");
        // Port 0 leaves the choice to the system, and the next line reads back the port it gave.
        // The assignment destroys the link of the previous duel.
        peer = LineLink::Accept("127.0.0.1", 0);
        LocalWifiBattleNetwork::I->ConnectTo("127.0.0.1", peer->Port(), {});
        // The game greets first.
        Await([&] { return std::ranges::count(peer->Take(), LineLink::News::Kind::Line, &LineLink::News::What) > 0; });
        peer->Send(hello + '\n' + FormatLine(StartMessage{5}));
        Await([] { return LocalWifiBattleNetwork::I->MatchStarted(); });
        AwaitDuel();
    }

    /// Returns when the game has handled the lines, which a card of the peer's at their end shows.
    void Deliver(const std::vector<std::string>& lines) {
        // The rising number makes this card differ from that of the last delivery, so the wait
        // below cannot be met too early.
        const WifiPlayerInfo card{.RankPoints = ++deliveries};
        peer->Send(Join(lines, "\n") + '\n' + FormatLine(card));
        Await([&] { return LocalWifiBattleNetwork::I->RemotePlayer() == card; });
        peer->Take();
    }

private:
    void Await(const std::function<bool()>& condition) {
        // The comma expression sleeps for a millisecond and yields false, which gives the link
        // real time to carry lines between checks.
        RunUntil([&] { return condition() || (std::this_thread::sleep_for(std::chrono::milliseconds(1)), false); });
    }

    std::unique_ptr<LineLink> peer;
    int deliveries = 0;
};

TEST_F(WifiFuzz, Lines) {
    std::string hello = FormatLine(WifiPlayerInfo{"<b>Ana {0}", "Gold", 250, "Tiger_Male"});
    JoinDuel(hello);
    const auto [first, second] = BattleBoard::Find(Opponent)->TryGetFirstKnownPair().value();
    const std::vector<Sample> samples = {
        {hello},
        {FormatLine(StartMessage{7})},
        {FormatLine(PickOf(first))},
        {FormatLine(PickOf(second))},
        {FormatLine(RemoteDamageMessage{Opponent, 1})},
        {FormatLine(RoundEndMessage{9, Player})},
        {CreateDiscoveryPayload(DefaultTcpPort, 5, "Ana")},
    };

    // Lines are gathered and delivered twenty at a time, so an error that shows after an input may
    // come from any line of its batch. Lines still waiting when a new duel is joined go to that
    // one.
    std::vector<std::string> batch;
    const auto send = [&](const Sample& input) {
        // The line is parsed here as well, because Attack wants its answer before the game has
        // seen the line.
        const std::optional<WifiMessage> message = ParseLine(input.Text);
        // A longer line rightly ends the link.
        if (input.Text.size() < LineLink::MaxLineBytes) {
            batch.push_back(input.Text);
            // The last card that parsed becomes the greeting of the next duel, so mutated cards
            // are also tried at the moment of joining.
            if (message && std::holds_alternative<WifiPlayerInfo>(*message)) hello = FormatLine(*message);
        }
        if (batch.size() == LinesPerFrame) Deliver(std::exchange(batch, {}));
        return message || ParseDiscovery(input.Text, "127.0.0.1");
    };
    const auto playOn = [&] {
        Play("wait 0.5");
        JoinDuel(hello);
    };
    Attack({samples, send, playOn});
}

TEST_F(DuelFuzz, RefereeEvents) {
    // Us matches the playerIndex in the queue's reply below.
    constexpr int Them = 1, Us = 2;
    OnlineRankedBattleNetwork& network = OnlineRankedBattleNetwork::EnsureInstance();
    // Without a pause between polls, a single step can fetch the events that were just scripted.
    network.eventPollSeconds = 0;
    const auto joinDuel = [&] {
        server.Answer("/battle/random/queue", R"({"success":true,"matched":true,"matchId":"m","playerIndex":2})");
        // Takes back the last mutated events, so that the new duel does not begin with them.
        server.Answer("/battle/random/events", "{}");
        Play("scene Codex");
        network.StartRandomSearch();
        RunUntil([&] { return network.IsInMatch(); });
        MahjongBattleLobbySession::SetMode(MahjongBattleLobbyMode::RandomMatch);
        Scenes::Load("GameMahjongBattle");
        AwaitDuel();
    };
    joinDuel();

    const RemoteTilePickMessage pick = PickOf(BattleBoard::Find(Opponent)->GetFreeTiles().at(0));
    const std::vector<RankedBoardTile> tiles(4, {pick.TileId});
    std::vector<Sample> samples;
    // Each response holds one event. Boards and reveals come once for each seat, since a lying
    // referee may report on the player as well as on the opponent.
    for (const RankedServerEvent& event : std::vector<RankedServerEvent>{
             {.actorIndex = Them, .type = "board", .maxHp = 100, .tiles = tiles},
             {.actorIndex = Us, .type = "board", .maxHp = 100, .tiles = tiles},
             {.actorIndex = Them, .type = "reveal", .tileIndex = pick.TileIndex, .tileId = pick.TileId},
             {.actorIndex = Us, .type = "reveal", .tileIndex = pick.TileIndex + 1, .tileId = pick.TileId},
             {.targetIndex = Us, .type = "damage", .amount = 1}})
        samples.push_back({ToJson(RankedEventsResponse{true, "", {event}})});

    const auto answer = [&](const Sample& input) {
        server.Answer("/battle/random/events", input.Text);
        Step();
        return ParseJson<RankedEventsResponse>(input.Text).Record.has_value();
    };
    const auto playOn = [&] {
        Play("wait 0.5");
        joinDuel();
    };
    Attack({samples, answer, playOn});
}

} // namespace
} // namespace Tavelorin::DadaradAdid::Multiplayer
