/*
 * Runs Wi-Fi duels over real loopback sockets, with the game on one end and a bare LineLink, the
 * peer, on the other. The two exchange text lines such as START, PICK, DAMAGE and ROUND_END. The
 * fixture opens the lobby overlay, then a test either hosts and admits the peer or finds the
 * peer's announced room and joins it. PeerSends feeds lines to the game, and Await collects in
 * `heard` what the game sent back. Sockets run in real time while the game runs in frames, so
 * tests wait for conditions instead of counting steps.
 */
#include "characters/BattleCharacterDatabase.h"
#include "characters/BattleCharacterRuntimeBootstrap.h"
#include "duel/DuelFixture.h"
#include "duel/wifi/LocalWifiBattleLobbyUI.h"
#include "duel/wifi/LocalWifiBattleNetwork.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "mahjong/MahjongBattleLobbySession.h"
#include "mahjong/MahjongSession.h"

#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

namespace Tavelorin::DadaradAdid::Multiplayer {
namespace {

using testing::Contains;
using testing::StartsWith;

const std::string Loopback = "127.0.0.1";
/// Another address of this machine, which stands for a second one on the network.
const std::string OtherMachine = "127.0.0.2";

/// Announces many rooms from `OtherMachine`, again and again, as a hostile device on the network would.
class FakeRooms {
public:
    // The thread takes its numbers by value because it outlives the constructor's parameters. It
    // reads the socket through `this`, so the socket must be open before the thread starts.
    FakeRooms(int port, int rooms, std::chrono::milliseconds interval)
        : socket(SocketOn(OtherMachine)), sender([=, this](const std::stop_token& stop) {
              const sockaddr_in to{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
              while (!stop.stop_requested()) {
                  // The room's number goes out as its port, which makes each announcement of a
                  // round a different room from the same address.
                  for (int room = 1; room <= rooms; ++room) {
                      const std::string payload = CreateDiscoveryPayload(room, 1, "Fake");
                      sendto(socket, payload.data(), payload.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                             sizeof to);
                  }
                  std::this_thread::sleep_for(interval);
              }
          }) {}
    ~FakeRooms() {
        // The thread is joined before the socket closes, as it may still be sending. A stop is
        // noticed only after the current sleep, so this can take up to one interval.
        sender.request_stop();
        sender.join();
        close(socket);
    }

private:
    static int SocketOn(const std::string& address) {
        // Port 0 lets the system choose. It is the bound address that the receiver sees as the
        // sender's.
        const int bound = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in from{AF_INET, 0, {}};
        inet_pton(AF_INET, address.c_str(), &from.sin_addr);
        EXPECT_EQ(bind(bound, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
        return bound;
    }

    // Declared before the thread, so that it is initialized first.
    int socket;
    std::jthread sender;
};

/// The overlay and the duel on this device, and a bare link in the place of the other.
class WifiDuel : public DuelTest {
protected:
    WifiDuel() {
        const auto duel = [this] {
            BuildDuel();
            // Read when the duel scene is built, so a test can still set the flag after this
            // constructor. It comes after BuildDuel, which turns the countdown off.
            match->useStartCountdown = withCountdown;
        };
        Restart({{"Lobby", [] { CreateCanvas("Canvas", {1600, 720}, 1); }}, {"GameMahjongBattle", duel}});
        network = LocalWifiBattleNetwork::EnsureInstance();
        // The temporary listener finds a free port and closes at the end of the statement, which
        // leaves the port to the game.
        network->endpoints = WifiEndpoints::Loopback(DatagramListener(Loopback, 0).Port());
        OpenOverlay();
    }

    void OpenOverlay() {
        LocalWifiBattleLobbyUI::Show("");
        Step();
    }

    /// The sockets live in real time, so this waits a little between two frames.
    void Await(const std::function<bool()>& condition) {
        RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // The peer's news is taken only here, so `heard` grows only while a test waits. There
            // may be no peer yet.
            for (const LineLink::News& news : peer ? peer->Take() : std::vector<LineLink::News>()) {
                isPeerOpen |= news.What == LineLink::News::Kind::Opened;
                if (news.What == LineLink::News::Kind::Line) heard.push_back(news.Text);
            }
            return condition();
        });
    }

    void AwaitText(std::string_view text) {
        Await([=] { return Shows(text); });
    }

    void AwaitLine(std::string_view start) {
        // Searches all lines heard so far, so a line that came earlier satisfies it at once.
        Await([&] { return testing::Value(heard, Contains(StartsWith(std::string(start)))); });
    }

    /// Returns once the game has handled the lines.
    void PeerSends(const std::string& lines) {
        // The counter makes each card differ from the last. Lines arrive in order, so once the
        // game shows this card it has also dealt with the lines sent before it.
        const WifiPlayerInfo card{"<b>Ana", "Gold", 250 + cardsSent++};
        peer->Send(lines + '\n' + FormatLine(card));
        Await([&] { return network->RemotePlayer() == card; });
    }

    void HostAndAdmitPeer() {
        Tap("CreateButton");
        isPeerOpen = false;
        // The status text ends in a colon and the port on which the game listens.
        peer = LineLink::Connect(Loopback, *ParseInt(Split(network->Status(), ':').back()));
        Await([&] { return isPeerOpen; });
        // Sends just a card, so the game knows the second player before Start is tapped.
        PeerSends("");
    }

    void JoinPeer() {
        isPeerOpen = false;
        // The peer listens first because the announcement carries its port. The announcement ends
        // with this method, when the game is already connected.
        peer = LineLink::Accept(Loopback, 0);
        const Beacon room(Loopback, network->endpoints.DiscoveryPort, CreateDiscoveryPayload(peer->Port(), 5, "<i>Ana"),
                          std::chrono::milliseconds(1));
        Tap("SearchButton");
        AwaitText("Join <i>Ana  127.0.0.1");
        Tap("JoinGame_0");
        Await([&] { return isPeerOpen && network->IsConnected(); });
    }

    void EnterDuel() {
        HostAndAdmitPeer();
        Tap("StartButton");
        Step(2);
    }

    /// Hands over a pick in this very frame.
    void PeerPicks(const BattleTile* tile) {
        network->RemoteTilePicked.Raise(Board(Opponent).GetSpawnedTileIndex(tile), tile->id);
    }

    Ref<LocalWifiBattleNetwork> network;
    std::unique_ptr<LineLink> peer;
    std::vector<std::string> heard;
    bool isPeerOpen = false;
    bool withCountdown = false;
    int cardsSent = 0;
};

TEST_F(WifiDuel, OnlyTheHostStartsAndBothGetItsSeed) {
    EXPECT_TRUE(Shows("Idle") && Shows("Create a game or search in the same Wi-Fi"));
    HostAndAdmitPeer();
    // A start from the guest must have no effect: the scene is still the lobby below.
    PeerSends("START|7");
    EXPECT_TRUE(Shows("Second player: <b>Ana") && Shows("Player joined: <b>Ana. Press Start."));
    ASSERT_EQ(Scenes::CurrentName(), "Lobby");

    Tap("StartButton");
    AwaitLine(fmt::format("START|{}", MahjongSession::BattleMatchSeed()));
    // The game introduces itself before it sends anything else.
    EXPECT_EQ(heard.front(), "HELLO|UGxheWVy|VW5yYW5rZWQ=|0|");
    EXPECT_GE(MahjongSession::BattleMatchSeed(), 100000);
    EXPECT_EQ(MahjongSession::BattleOpponentLevel(), 3);
    EXPECT_EQ(Scenes::CurrentName(), "GameMahjongBattle");
    EXPECT_TRUE(Shows("<b>Ana"));
}

TEST_F(WifiDuel, AFormerHostFindsRoomsAndJoinsThemWithNothingLeftOver) {
    EnterDuel();
    Scenes::Load("Lobby");
    Step(2);
    OpenOverlay();
    JoinPeer();
    EXPECT_TRUE(Shows("Joining Room"));

    // In the lobby no duel takes these from the queues, so they are still waiting when the next
    // connection is tried.
    PeerSends("PICK|3|\nDAMAGE|1|9");
    network->ConnectTo(Loopback, peer->Port(), {});
    // Starting a new connection empties both queues at once, before its outcome is known.
    EXPECT_FALSE(network->TryDequeuePendingRemoteTilePick() || network->TryDequeuePendingRemoteDamage());
    AwaitText("Connect failed: ");
    AwaitLine("BYE");
}

TEST_F(WifiDuel, AGuestGetsWhatThePeerDidDuringItsCountdown) {
    // Set before the duel scene is built, which is when it is read.
    withCountdown = true;
    JoinPeer();
    Tap("CloseButton");
    // START comes ahead of the peer's first card, so the opponent goes by the name "Wi-Fi Player"
    // below.
    PeerSends("START|4242");
    Step(2);
    // The strike arrives during the countdown and must be kept until the fight begins, not lost.
    PeerSends("DAMAGE|1|9");
    RunUntil([] { return Shows("Fight"); });
    Step();
    EXPECT_EQ(MahjongSession::BattleMatchSeed(), 4242);
    EXPECT_EQ(MahjongSession::BattleOpponentName(), "Wi-Fi Player");
    EXPECT_EQ(combat->PlayerHp(), combat->MaxHp(Player) - 9);
}

TEST_F(WifiDuel, EachStrikeIsComputedOnceAndNeverEchoed) {
    EnterDuel();
    // Targets are named from the sender's view: 0 is the sender, 1 its opponent, here us. The
    // second line speaks of round 2 while round 1 runs, so it must not end anything.
    PeerSends("DAMAGE|1|9\nROUND_END|2|0");
    EXPECT_EQ(combat->PlayerHp(), combat->MaxHp(Player) - 9);

    MatchPair();
    const int strike = combat->MaxHp(Opponent) - combat->OpponentHp();
    combat->ApplyDamageToOpponent(1000);
    AwaitLine("ROUND_END");
    // Introductions are left out so that the list holds the duel's lines alone.
    std::erase_if(heard, [](const std::string& line) { return line.starts_with("HELLO"); });
    // The peer's strike of 9 is not sent back, and our pair gives two picks and a single strike.
    EXPECT_THAT(heard, ElementsAre(StartsWith("START"), StartsWith("PICK"), StartsWith("PICK"),
                                   fmt::format("DAMAGE|1|{}", strike), "DAMAGE|1|1000", "ROUND_END|1|1"));

    RunUntil([&] { return match->CurrentRoundNumber() == 2; });
    PeerSends("ROUND_END|2|1");
    EXPECT_TRUE(Shows("Round lost"));
}

TEST_F(WifiDuel, APeersStrikeIsCutToTheLargestAnyCharacterDeals) {
    BattleCharacterRuntimeBootstrap::EnsureBattleCharacterServices();
    EnterDuel();
    const int largest = combat->LargestStrike();
    ASSERT_EQ(largest, 28);
    // Each strike is cut by itself, so the two cost 2 * 28 = 56 hit points.
    PeerSends("DAMAGE|1|2147483647\nDAMAGE|1|2147483647");
    EXPECT_EQ(combat->PlayerHp(), combat->MaxHp(Player) - 2 * largest);
    // A strike of exactly 28 passes whole, as does the 9, for 3 * 28 + 9 = 93 in all. The two cut
    // strikes above give one warning together.
    PeerSends(fmt::format("DAMAGE|1|{}\nDAMAGE|1|9", largest));
    EXPECT_EQ(combat->PlayerHp(), combat->MaxHp(Player) - 3 * largest - 9);
    EXPECT_THAT(TakeWarnings(), ElementsAre("[LocalWifiBattleMatchSync] Cut a remote strike to the largest a character "
                                            "deals | Damage=2147483647 | Largest=28"));

    // The catalogue may grow stronger characters while the duel runs.
    BattleCharacterDatabase::Instance->characters.front().Stats.Attack = 40;
    PeerSends("DAMAGE|0|1000");
    EXPECT_EQ(combat->OpponentHp(), combat->MaxHp(Opponent) - 68);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(WifiDuel, PicksWaitForABusyBoardButNotForTheNextRound) {
    EnterDuel();
    BattleBoard& board = Board(Opponent);
    const auto [first, second] = board.TryGetFirstKnownPair().value();
    BattleBoard::Tiles others = board.GetFreeTiles();
    // Drops the pair and any other tiles of its kind, so the third pick is sure to open a new
    // pair.
    std::erase_if(others, [first = first](const BattleTile* tile) { return tile->id == first->id; });

    // A zone duel locks the board, and then the pair keeps it busy.
    board.SetInteractionLocked(true);
    for (const BattleTile* tile : {first, second, others.at(0)}) PeerPicks(tile);
    RunFor(1);
    EXPECT_TRUE(first->IsClosed());
    board.SetInteractionLocked(false);
    RunFor(1);
    EXPECT_TRUE(first->IsMatched() && second->IsMatched());
    EXPECT_EQ(board.FirstRevealedTile(), others[0]);
    // A peer's strike comes as a DAMAGE line of its own, so its matched pair alone costs us
    // nothing.
    EXPECT_EQ(combat->PlayerHp(), combat->MaxHp(Player));

    board.SetInteractionLocked(true);
    // These picks pile up behind the lock. The end of the round must discard them, or they would
    // turn tiles of the next board.
    for (const BattleTile* tile : board.SpawnedTiles()) PeerPicks(tile);
    combat->ApplyDamageToOpponent(1000);
    RunUntil([&] { return match->CurrentRoundNumber() == 2; });
    board.SetInteractionLocked(false);
    Step();
    EXPECT_FALSE(board.FirstRevealedTile());
}

TEST_F(WifiDuel, APeersPairDoesNotStrikeWhenOurBoardIsLaidAgainMeanwhile) {
    EnterDuel();
    Board(Player).ForceClear();
    // Stops 0.2 seconds before our cleared board is laid again, so that this happens while the
    // peer's pair is still being matched.
    RunFor(match->nextRoundDelay - 0.2f);
    const auto [first, second] = Board(Opponent).TryGetFirstKnownPair().value();
    PeerPicks(first);
    PeerPicks(second);
    RunFor(1);
    EXPECT_TRUE(first->IsMatched());
    EXPECT_EQ(combat->PlayerHp(), combat->MaxHp(Player));
}

TEST_F(WifiDuel, AFloodOfGarbageEndsTheLinkAndLeavesASilentOpponent) {
    EnterDuel();
    for (int batch = 0; batch < 20; ++batch) {
        std::string lines;
        for (int line = 0; line < 200; ++line) {
            // Each kind of line gets its turn, followed by random bytes, which may hold line
            // breaks and so make further lines.
            lines += std::array{"HELLO|", "START|", "PICK|", "PICK|2147483647|", "DAMAGE|", "|"}[line % 6];
            for (int byte = Random::Int(0, 40); byte > 0; --byte) lines += static_cast<char>(Random::Int(0, 256));
            lines += '\n';
        }
        // Returns only when the card behind the garbage has arrived, so the link must survive each
        // batch.
        PeerSends(lines);
    }
    // One line of 100,000 characters without an end is what breaks the link.
    peer->Send(std::string(100'000, 'x'));
    Await([&] { return !network->IsConnected(); });
    EXPECT_THAT(TakeWarnings(), ElementsAre("[LocalWifiBattleMatchSync] Wi-Fi opponent disconnected."));

    // A bot this quick would pick many times in the 10 seconds below if it took over the lost
    // opponent's board.
    bot->minThinkDelay = bot->maxThinkDelay = 0.1f;
    combat->ApplyDamageToOpponent(1000);
    RunUntil([&] { return match->CurrentRoundNumber() == 2; });
    int picks = 0;
    Board(Opponent).TileSelected.Add(match.Get(), [&] { ++picks; });
    MatchPair(Player, 10);
    // Our own strikes must still count without a peer.
    EXPECT_LT(combat->OpponentHp(), combat->MaxHp(Opponent));
    EXPECT_EQ(picks, 0);
}

TEST_F(WifiDuel, AMachineThatAnnouncesManyRoomsCannotHideARealOne) {
    Tap("SearchButton");
    std::size_t mostFakes = 0;
    network->DiscoveryChanged.Add(network.Get(), [&mostFakes](const std::vector<DiscoveredGame>& games) {
        // Keeps the highest count seen in any update, so a moment above the limit would show in
        // the last comparison.
        mostFakes = std::max<std::size_t>(mostFakes, std::ranges::count(games, OtherMachine, &DiscoveredGame::Address));
    });
    const FakeRooms flood(network->endpoints.DiscoveryPort, 64, std::chrono::milliseconds(500));
    // The real room is announced only after the fake ones have filled their share.
    Await([&] { return mostFakes >= DiscoveredGames::MaxGamesPerAddress; });

    const auto start = std::chrono::steady_clock::now();
    const Beacon room(Loopback, network->endpoints.DiscoveryPort, CreateDiscoveryPayload(47770, 5, "Real"),
                      std::chrono::seconds(1));
    AwaitText("Join Real  127.0.0.1");
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    RecordProperty("RealRoomSeconds", fmt::format("{:.3f}", waited.count()));
    // Measured in real time, with the real room announced once a second.
    EXPECT_LT(waited.count(), 5);

    // Two more rounds of the flood take nothing from the real room.
    const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    Await([&] { return std::chrono::steady_clock::now() > later; });
    EXPECT_TRUE(Shows("Join Real  127.0.0.1"));
    EXPECT_EQ(mostFakes, DiscoveredGames::MaxGamesPerAddress);
    // The listener refers to a local variable, so it must go before the test returns.
    network->DiscoveryChanged.RemoveAll(network.Get());
    // The list of rooms must not cover the close button.
    EXPECT_NO_THROW(Tavelorin::Player::Aim("CloseButton"));
}

TEST_F(WifiDuel, TheQueuesAreBounded) {
    HostAndAdmitPeer();
    // In the lobby nothing takes picks out, so 2 * 512 = 1024 of them wait. PeerSends returns
    // after each half, which shows that they still fit.
    for (int half = 0; half < 2; ++half) PeerSends(Join(std::vector<std::string>(512, "PICK|1|"), "\n"));
    // Sent without a card, since the link closes on this pick and a card behind it might never
    // arrive.
    peer->Send("PICK|1|");
    AwaitText("Connection closed: Too many lines");
    // The host loses the guest but keeps its room open.
    EXPECT_TRUE(Shows("Waiting for second player..."));
}

} // namespace
} // namespace Tavelorin::DadaradAdid::Multiplayer
