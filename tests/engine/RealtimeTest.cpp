#include "support/ConnectionFlood.h"
#include "support/RawPeer.h"
#include "support/Watchdog.h"

#include <deque>
#include <fmt/format.h>
#include <future>
#include <thread>

#include <enet/enet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

namespace Tavelorin {
namespace {

using testing::ElementsAre;
using Kind = RealtimeMessage::Kind;

TEST(RealtimeWire, WholeNumbersAreZigZaggedAndPacked) {
    const std::pair<int, Bytes> cases[] = {
        {0, {0}}, {-1, {1}}, {2, {4}}, {64, {0x80, 1}}, {INT32_MIN, {0xff, 0xff, 0xff, 0xff, 0x0f}}};
    for (const auto& [value, bytes] : cases) {
        ByteWriter writer;
        writer.Signed(value);
        EXPECT_EQ(writer.Written, bytes);
        ByteReader reader(bytes);
        EXPECT_EQ(reader.Signed(), value);
        EXPECT_TRUE(reader.IsComplete());
    }
}

TEST(RealtimeWire, OnlyWholeMessagesAreRead) {
    const RealtimeMessage spawn{Kind::Spawn, 70000, 3, true, {-1.5f, 2}};
    for (const RealtimeMessage& message : {spawn, {Kind::Despawn, UINT32_MAX}, {.Object = 5, .Rpc = 1, .Payload = {7}}})
        EXPECT_EQ(DecodeMessage(EncodeMessage(message)), message);

    const Bytes whole = EncodeMessage(spawn);
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(DecodeMessage({whole.data(), size})) << "the first " << size << " bytes";

    const Bytes malformed[] = {
        {3, 0},
        {1, 0, 0},
        {2, 0},
        {1, 0xff, 0xff, 0xff, 0xff, 0x1f},
        {1, 0x80, 0x80, 0x80, 0x80, 0x80, 0},
        EncodeMessage({.What = Kind::Spawn, .Position = {NAN, 0}}),
        EncodeMessage({.Payload = Bytes(RealtimeMessage::MaxBytes)}),
    };
    for (const Bytes& bytes : malformed) EXPECT_FALSE(DecodeMessage(bytes)) << testing::PrintToString(bytes);
}

/// Calls a listener again and again from one address and never answers it, as a flood of fake callers would: none of
/// these handshakes is ever finished.
class HalfOpenCalls {
public:
    HalfOpenCalls(std::uint16_t port, std::uint32_t from) : port(port), from(from) {}

    /// Each round calls from a socket of its own, and forgets the last round's calls without a word.
    void Call(int calls) {
        ENetAddress local{htonl(from), 0};
        host.reset(enet_host_create(&local, calls, 1, 0, 0));
        const ENetAddress listener{htonl(INADDR_LOOPBACK), port};
        for (int call = 0; call < calls; ++call) enet_host_connect(host.get(), &listener, 1, 0);
        enet_host_flush(host.get());
    }

private:
    std::uint16_t port;
    std::uint32_t from;
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, enet_host_destroy};
};

using Seconds = std::chrono::duration<double>;
using Clock = std::chrono::steady_clock;

/// Rounds of polls in which a few handshakes on this machine are done many times over, however busy it is: each takes
/// a handful. One that waited for others to time out would take a good second's worth of them, several hundred.
constexpr int HandshakeRounds = 25;

class Udp : public testing::Test {
protected:
    RawPeer& Call() { return clients.emplace_back(RawPeer::Calling(server.Endpoint->LocalPort())); }

    /// Callers from one address, a few at a time as a listener lets them, each few once the last are in. Gives the
    /// rounds of polls that they took.
    int CallInTurn(
        int callers, const std::function<void()>& meanwhile = [] {}) {
        int rounds = 0;
        while (callers > 0) {
            const std::size_t before = clients.size();
            for (int few = 0; few < UdpEndpoint::MaxHandshakesPerAddress && callers > 0; ++few, --callers) Call();
            rounds += PollUntil("a few callers to be let in", [&] {
                meanwhile();
                return std::all_of(clients.begin() + before, clients.end(),
                                   [](const RawPeer& client) { return !client.Opened.empty(); });
            });
        }
        return rounds;
    }

    /// Lets the listener hear the calls that a test has made.
    void PollFor(Seconds time) {
        const auto end = Clock::now() + time;
        PollUntil("the time to pass", [&] { return Clock::now() >= end; });
    }

    /// `what` completes "gave up waiting for". Gives the rounds of polls that it took: a count of the steps that the
    /// peers took, which a busy machine slows but does not add to.
    int PollUntil(std::string_view what, const std::function<bool()>& condition) {
        int round = 0;
        for (; !condition(); ++round) {
            if (round == 30'000) throw std::runtime_error(fmt::format("gave up waiting for {}", what));
            for (RawPeer& client : clients) client.Poll();
            if (server.Endpoint) server.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return round;
    }

    /// All the callers of a test but a flood's come from this machine's one address.
    RawPeer server{UdpEndpoint::Listen(0, Reach::ThisMachine, UdpEndpoint::MaxConnections)};
    std::deque<RawPeer> clients;
};

TEST_F(Udp, AFullServerTakesTheNextCallerUnderANewId) {
    constexpr int Full = UdpEndpoint::MaxConnections;
    CallInTurn(Full);
    PollUntil("a full server", [&] { return server.Opened.size() == Full; });

    // The server has seen the extra call by the time it hears what was sent after it.
    RawPeer& extra = Call();
    extra.Poll();
    clients.front().Send(RealtimeMessage{});
    PollUntil("the server to hear a message", [&] { return !server.Heard.empty(); });
    extra.Poll();
    EXPECT_TRUE(extra.Opened.empty());

    clients.pop_front();
    PollUntil("the extra caller to be let in", [&] { return server.Opened.size() > Full; });
    EXPECT_EQ(server.Closed.size(), 1u);
    EXPECT_EQ(server.Opened.back(), Full);
}

TEST_F(Udp, AFloodOfHalfOpenCallsFromAnotherMachineKeepsNoPlayerOut) {
    constexpr int CallsARound = 70;
    constexpr Seconds Round(2);
    HalfOpenCalls flood(server.Endpoint->LocalPort(), INADDR_LOOPBACK + 1);
    flood.Call(CallsARound);
    PollFor(Seconds(0.1));

    // Players fill every place the while.
    const auto start = Clock::now();
    auto nextRound = start + Round;
    const auto floodOn = [&] {
        if (Clock::now() >= nextRound) flood.Call(CallsARound), nextRound += Round;
    };
    const int firstRounds = CallInTurn(1, floodOn);
    const Seconds firstIn = Clock::now() - start;
    CallInTurn(UdpEndpoint::MaxConnections - 1, floodOn);
    const Seconds allIn = Clock::now() - start;
    RecordProperty("FirstPlayerInSeconds", fmt::format("{:.3f}", firstIn.count()));
    RecordProperty("AllPlayersInSeconds", fmt::format("{:.3f}", allIn.count()));
    EXPECT_LT(firstRounds, HandshakeRounds);

    // Nobody else is let in, and the flood goes on.
    PollFor(Round);
    EXPECT_EQ(server.Opened.size(), UdpEndpoint::MaxConnections);
    EXPECT_TRUE(server.Lost.empty() && server.Closed.empty());
}

TEST_F(Udp, OneMachineHoldsOnlyItsShareOfThePlacesAndHearsNothingBeyondIt) {
    server = RawPeer::Listening();
    constexpr int Share = UdpEndpoint::DefaultConnectionsPerAddress;
    const ConnectionFlood flood(server.Endpoint->LocalPort(), "127.0.0.2", UdpEndpoint::MaxConnections,
                                UdpEndpoint::MaxHandshakesPerAddress);
    PollUntil("the flood to hold its share", [&] { return flood.Held() == Share; });
    PollFor(Seconds(1));
    EXPECT_EQ(flood.Held(), Share);

    // The others come in as quickly as ever, and as many from one address.
    const auto start = Clock::now();
    const int rounds = CallInTurn(Share);
    RecordProperty("OthersInSeconds", fmt::format("{:.3f}", Seconds(Clock::now() - start).count()));
    EXPECT_LT(rounds, Share / UdpEndpoint::MaxHandshakesPerAddress * HandshakeRounds);
    // None was let in only to be turned out.
    EXPECT_EQ(server.Opened.size(), 2 * Share);
    EXPECT_TRUE(server.Lost.empty() && server.Closed.empty());
}

TEST_F(Udp, AHandshakeLeftUnfinishedIsDroppedAndFreesItsAddress) {
    HalfOpenCalls flood(server.Endpoint->LocalPort(), INADDR_LOOPBACK);
    flood.Call(70);
    PollFor(Seconds(0.1));

    const auto start = Clock::now();
    const RawPeer& client = Call();
    PollUntil("the caller from the same address", [&] { return !client.Opened.empty(); });
    const Seconds waited = Clock::now() - start;
    RecordProperty("SameAddressCallerInSeconds", fmt::format("{:.3f}", waited.count()));
    // Held out by the address's handshakes until they had lasted too long.
    EXPECT_GT(waited, Seconds(1.5));
    EXPECT_LT(waited, Seconds(15));
    EXPECT_EQ(server.Opened.size(), 1u);
}

TEST_F(Udp, OnlyAConnectionThatFallsTooFarBehindIsDropped) {
    const RawPeer& client = Call();
    PollUntil("a connection", [&] { return !server.Opened.empty(); });

    constexpr std::size_t Batch = 128;
    for (std::size_t sent = Batch; sent <= UdpEndpoint::MaxQueuedPackets + Batch; sent += Batch) {
        for (std::size_t packet = 0; packet < Batch; ++packet) server.Send(RealtimeMessage{});
        PollUntil(fmt::format("the client to hear {} messages", sent), [&] { return client.Heard.size() == sent; });
    }
    EXPECT_TRUE(server.Lost.empty());

    for (int packet = 0; packet <= UdpEndpoint::MaxQueuedPackets; ++packet) server.Send(RealtimeMessage{});
    server.Poll();
    EXPECT_THAT(server.Lost, ElementsAre(0));
}

TEST_F(Udp, AHostNameIsLookedUpWhileThePollsGoOn) {
    const Watchdog watchdog(120);
    // The names are answered only once a caller by address has been let in meanwhile.
    std::promise<void> answer;
    const HostLookup lookUp = [answered = answer.get_future().share()](const std::string& name) {
        answered.wait();
        return name == "lantern.test" ? std::optional(htonl(INADDR_LOOPBACK)) : std::nullopt;
    };
    const std::uint16_t port = server.Endpoint->LocalPort();
    const RawPeer& named = clients.emplace_back(RawPeer{UdpEndpoint::Connect("lantern.test", port, lookUp)});
    const RawPeer& misnamed = clients.emplace_back(RawPeer{UdpEndpoint::Connect("nowhere.test", port, lookUp)});
    Call();
    PollUntil("a caller by address", [&] { return !server.Opened.empty(); });
    EXPECT_TRUE(named.Opened.empty() && misnamed.Lost.empty());

    answer.set_value();
    PollUntil("the named caller to be let in and the misnamed one to be told",
              [&] { return !named.Opened.empty() && !misnamed.Lost.empty(); });
    EXPECT_TRUE(misnamed.Opened.empty());
}

TEST_F(Udp, AnEndpointForThisMachineHoldsItsPortOnTheLoopbackAddressOnly) {
    const int other = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in beside{AF_INET, htons(server.Endpoint->LocalPort()), {htonl(INADDR_LOOPBACK + 1)}};
    EXPECT_EQ(bind(other, reinterpret_cast<const sockaddr*>(&beside), sizeof beside), 0);
    close(other);
}

TEST_F(Udp, AnEndpointGivesNoticeWhenItGoesDown) {
    const RawPeer& client = Call();
    PollUntil("a connection", [&] { return !server.Opened.empty(); });
    EXPECT_EQ(UdpEndpoint::Listen(server.Endpoint->LocalPort(), Reach::ThisMachine), nullptr);

    server.Endpoint.reset();
    PollUntil("the client to hear of the end", [&] { return !client.Closed.empty() || !client.Lost.empty(); });
    EXPECT_THAT(client.Closed, ElementsAre(0));
}

} // namespace
} // namespace Tavelorin
