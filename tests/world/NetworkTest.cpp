/*
 * Runs the game as server, host or client over loopback sockets against raw peers, which can send
 * what a proper game would not. A test starts one side, waits until the peers are connected, sends
 * messages and then compares what was heard or what the avatars show. Since calls keep their
 * order, a sound message sent last proves that the refused ones before it had no effect. The
 * closing tests need no peers and check how address, port and connection limit are resolved from
 * the published configuration and the command line.
 */
#include "app/Options.h"
#include "engine/core/Time.h"
#include "engine/realtime/NetworkServer.h"
#include "world/WorldFixture.h"
#include "world/network/MatrixNetworkSpawner.h"

#include <list>
#include <thread>

#include <CLI/CLI.hpp>

namespace Tavelorin::DadaradAdid::Clusters {
namespace {

using Kind = RealtimeMessage::Kind;
constexpr RpcId Submit = MatrixNetworkAvatar::SubmitStateServerRpc, Apply = MatrixNetworkAvatar::ApplyStateObserversRpc;

// Builds both the calls that are sent and those that are expected, so a comparison covers the
// exact encoded bytes.
RealtimeMessage StateCall(NetworkObjectId avatar, RpcId rpc, const AvatarState& state) {
    return {.Object = avatar, .Rpc = rpc, .Payload = EncodeAvatarState(state)};
}

/// Payloads that neither side may take.
std::vector<Bytes> BadStates() {
    // The last byte of the encoding holds the archetype and the four before it the depth. Filling
    // those four with 0xff makes a float that is not a number. The other variants are empty, one
    // byte short, one byte long, not finite in X or Y, or carry a name of 65 characters, one more
    // than the limit.
    const Bytes sound = EncodeAvatarState({"slums", {3, 3}, 1});
    Bytes overlong = sound, depthNotFinite = sound;
    overlong.push_back(0);
    std::fill(depthNotFinite.end() - 5, depthNotFinite.end() - 1, 0xff);
    return {{},
            {sound.begin(), sound.end() - 1},
            overlong,
            depthNotFinite,
            EncodeAvatarState({"slums", {NAN, 0}, 1}),
            EncodeAvatarState({"slums", {0, INFINITY}, 1}),
            EncodeAvatarState({std::string(65, 'x'), {}, 1})};
}

/// The game on one side of real sockets, and raw peers on the other.
class OnlineWorld : public SharedWorld {
protected:
    /// Frames pass no faster than the wall clock, so that no time-out outruns a packet.
    void Await(const std::function<bool()>& condition) {
        // Peers are polled before the condition is tested, so it sees the newest messages. A true
        // condition returns without a further sleep.
        RunUntil([&] {
            for (RawPeer& peer : peers) peer.Poll();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::duration<float>(Player::FrameSeconds));
            return false;
        });
    }

    void Serve(NetworkOptions options) {
        options.Loopback = true;
        options.Port = std::to_string(FreeUdpPort());
        Start(options);
        Await([] { return RealtimeNetworkBootstrap::I->IsServerStarted(); });
    }

    RawPeer& Join() {
        RawPeer& peer = peers.emplace_back(RawPeer::Calling(RealtimeNetworkBootstrap::I->Port()));
        // The owned avatar's spawn marks the end of joining, so callers may use Owned() without a
        // check.
        Await([&] { return peer.Owned().has_value(); });
        return peer;
    }

    static std::vector<MatrixNetworkAvatar*> Visible() {
        std::vector<MatrixNetworkAvatar*> avatars = Scenes::FindAll<MatrixNetworkAvatar>();
        // An avatar in another district still exists but has its body switched off, so counting
        // avatars alone would not tell who is seen.
        std::erase_if(avatars, [](auto* avatar) { return !BodyOf(*avatar).IsActiveAndEnabled(); });
        return avatars;
    }

    // A list, because Join hands out references that must stay valid when more peers are added or
    // another is removed.
    std::list<RawPeer> peers;
};

TEST_F(OnlineWorld, TheServerRelaysOnlyTheOwnersSoundStatesAndBoundsThem) {
    Serve({.Server = true});
    RawPeer &victim = Join(), &forger = Join();
    const NetworkObjectId theirs = *victim.Owned(), own = *forger.Owned();
    // The victim hears two spawns, its own and the forger's. Clearing them leaves just what the
    // forger causes from here on.
    Await([&] { return victim.Heard.size() == 2; });
    victim.Heard.clear();

    // Refused in turn: a state for another's avatar, a call meant for observers, an unknown
    // object, a despawn and a spawn from a client, bytes that are no message, and the bad
    // payloads.
    forger.Send(StateCall(theirs, Submit, {"slums", {1, 1}, 1}));
    forger.Send(StateCall(own, Apply, {"slums", {1, 1}, 1}));
    forger.Send(StateCall(99, Submit, {"slums", {1, 1}, 1}));
    forger.Send({.What = Kind::Despawn, .Object = theirs});
    forger.Send({.What = Kind::Spawn, .Object = theirs, .OwnedByReceiver = true});
    forger.Send(Bytes{0xff, 0xff, 0xff});
    for (const Bytes& payload : BadStates()) forger.Send({.Object = own, .Rpc = Submit, .Payload = payload});
    // These two are sound but out of bounds, so they are corrected and relayed: the blank name
    // becomes "elysium", (12, -7) becomes (9, -4.8) and archetype 5 becomes 2. In the next, -5
    // becomes 0 and the name of 64 characters just fits.
    forger.Send(StateCall(own, Submit, {" ", {12, -7}, 5}));
    forger.Send(StateCall(own, Submit, {std::string(64, 'x'), {-12, 7}, -5}));

    Await([&] { return victim.Heard.size() >= 2; });
    const RealtimeMessage last = StateCall(own, Apply, {std::string(64, 'x'), {-9, 4.8f}, 0});
    EXPECT_THAT(victim.Heard, ElementsAre(StateCall(own, Apply, {"elysium", {9, -4.8f}, 2}), last));

    const auto spawn = [](NetworkObjectId object, bool owned, Vec2 place) {
        return RealtimeMessage{.What = Kind::Spawn, .Object = object, .OwnedByReceiver = owned, .Position = place};
    };
    const RawPeer& late = Join();
    // A latecomer gets each avatar where it is now, followed by its last state if it has submitted
    // one. The victim's avatar has not, so it comes as a bare spawn.
    EXPECT_THAT(late.Heard, ElementsAre(spawn(theirs, false, {2.2f, 0}), spawn(own, false, {-9, 4.8f}), last,
                                        spawn(*late.Owned(), true, MatrixNetworkSpawner::GetSpawnPosition(10))));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(OnlineWorld, AFloodOfCallsIsNotPassedOn) {
    Serve({.Server = true});
    RawPeer& flooder = Join();
    const NetworkObjectId own = *flooder.Owned();
    const float start = Time::UnscaledNow();
    for (int call = 0; call < 5 * NetworkServer::CallBurst; ++call) flooder.Send(StateCall(own, Submit, {}));

    // Calls keep their order, so the flood is over when a later one comes back.
    Await([&] {
        // Sent anew on every round, since a single call could itself be dropped while the
        // allowance is spent.
        flooder.Send(StateCall(own, Submit, {"slums"}));
        return flooder.Heard.back() == StateCall(own, Apply, {"slums"});
    });
    // The allowance refills while the test runs, so the upper bound grows with the time taken.
    // Heard also includes the spawn, which the extra 2 leaves room for.
    const float earned = NetworkServer::CallsPerSecond * (Time::UnscaledNow() - start);
    EXPECT_GE(flooder.Heard.size(), NetworkServer::CallBurst);
    EXPECT_LE(flooder.Heard.size(), NetworkServer::CallBurst + earned + 2);
}

TEST_F(OnlineWorld, TheServerLetsInAsManyFromOneAddressAsItIsTold) {
    Serve({.Server = true, .ConnectionsPerAddress = "2"});
    Join();
    Join();
    const RawPeer& third = peers.emplace_back(RawPeer::Calling(RealtimeNetworkBootstrap::I->Port()));
    const float called = Time::UnscaledNow();
    Await([&] { return Time::UnscaledNow() >= called + 1; });
    // The third caller is left waiting: it is neither let in nor told that it is turned away.
    EXPECT_TRUE(third.Opened.empty() && third.Lost.empty());

    // The first peer's departure frees a place, and the third gets in by the call it already has
    // under way.
    peers.pop_front();
    Await([&] { return third.Owned().has_value(); });
}

TEST_F(OnlineWorld, AHostSeesAGuestOnlyWhileTheyShareADistrict) {
    Serve({.Host = true});
    GoTo("ClusterSlums");
    Await([] { return Visible().size() == 1; });
    const Ref<MatrixNetworkAvatar> own = MatrixNetworkAvatar::LocalAvatar;
    EXPECT_EQ(own->Object().Position, Vec2(-7.4f, -3.5f));
    EXPECT_EQ(BodyOf(*own).Tint, AvatarLook::OwnTint);

    RawPeer& guest = Join();
    guest.Send(StateCall(*guest.Owned(), Submit, {"slums", {4, 1}, Archetype::Female}));
    // The guest's avatar is spawned before its state arrives, so the wait is for its place as well
    // as its presence.
    Await([] { return Visible().size() == 2 && Distance(Visible().back()->Object().Position, {4, 1}) < 0.01f; });
    const Ref<MatrixNetworkAvatar> other = Visible().back();
    EXPECT_EQ(BodyOf(*other).Tint, AvatarLook::FemaleTint);

    // Chosen before the journey, so the guest must hear the new district, the spawn place there
    // and the male archetype in one state.
    own->RequestArchetype(Archetype::Male);
    Tap("GO TO CLUSTERELYSIUM");
    EXPECT_THAT(Visible(), ElementsAre(own.Get()));
    const Bytes arrived = EncodeAvatarState({"elysium", {-7.4f, 3.4f}, Archetype::Male});
    Await([&] { return guest.Heard.back().Payload == arrived; });

    peers.clear();
    // The reference turns empty once the server has removed the avatar of the guest that left.
    Await([&] { return !other; });
    Tap("MAIN");
    // For a host, returning to the main scene ends neither the server nor its own avatar.
    EXPECT_TRUE(own && RealtimeNetworkBootstrap::I->IsServerStarted());
}

TEST_F(OnlineWorld, AClientTakesOnlySoundStatesFromItsServerAndHearsItGoDown) {
    RawPeer& server = peers.emplace_back(RawPeer::Listening());
    Start({.Client = true, .Port = std::to_string(server.Endpoint->LocalPort())});
    Await([&] { return !server.Opened.empty(); });
    GoTo("ClusterElysium");

    server.Send({.What = Kind::Spawn, .Object = 1, .Position = {1, 1}});
    // The client bounds states as well: (12, -7) shows up at (9, -4.8), even though its own server
    // sent it.
    server.Send(StateCall(1, Apply, {"", {12, -7}, 0}));
    for (const Bytes& payload : BadStates()) server.Send({.Object = 1, .Rpc = Apply, .Payload = payload});
    // A repeated spawn neither doubles nor moves avatar 1, and an unknown template makes none.
    // Messages about object 9, which does not exist, are passed over.
    server.Send({.What = Kind::Spawn, .Object = 1});
    server.Send({.What = Kind::Spawn, .Object = 2, .Template = 1});
    server.Send({.What = Kind::Despawn, .Object = 9});
    server.Send(StateCall(9, Apply, {}));
    server.Send({.What = Kind::Spawn, .Object = 3, .OwnedByReceiver = true});
    // The client decides about its own avatar: this state names another district and archetype,
    // yet the avatar stays visible in its own tint.
    server.Send(StateCall(3, Apply, {"slums", {}, 2}));

    Await([] { return Visible().size() == 2 && Distance(Visible().front()->Object().Position, {9, -4.8f}) < 0.01f; });
    EXPECT_EQ(BodyOf(*Visible().front()).Tint, AvatarLook::OtherTint);
    EXPECT_EQ(BodyOf(*MatrixNetworkAvatar::LocalAvatar).Tint, AvatarLook::OwnTint);
    // One opening shows that the bad messages did not make the client drop the connection and call
    // again.
    EXPECT_EQ(server.Opened.size(), 1u);

    peers.clear();
    Await([] { return !RealtimeNetworkBootstrap::I->IsClientStarted(); });
    EXPECT_THAT(Visible(), IsEmpty());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("shut down")));
}

TEST_F(SharedWorld, ThePublishedConfigurationOverridesTheCommandLine) {
    const struct {
        const char* Reply;
        int Status;
        const char* Resolved;
        const char* Warning = nullptr;
    } cases[] = {
        {R"({"success":true,"host":" 127.0.0.3 ","port":65535})", 200, "127.0.0.3:65535"},
        {R"({"success":true,"host":" ","port":0})", 200, "127.0.0.2:9"},
        {R"({"success":true,"host":"127.0.0.3","port":65536})", 200, "127.0.0.3:9"},
        {R"({"success":false,"host":"127.0.0.3","port":1})", 200, "127.0.0.2:9"},
        {R"({"success":true,"port":1})", 503, "127.0.0.2:9", "Multiplayer config request failed: "},
        {"<html>", 200, "127.0.0.2:9", "Multiplayer config JSON failed: "},
    };
    for (const auto& [reply, status, resolved, warning] : cases) {
        SCOPED_TRACE(reply);
        gameServer.Answer(ConfigPath, reply, status);
        Start({});
        const auto& network = SceneObject::Create("Network").Add<RealtimeNetworkBootstrap>(
            NetworkOptions{.Address = " 127.0.0.2 ", .Port = "9"});
        Step(3);
        EXPECT_EQ(fmt::format("{}:{}", network.Address(), network.Port()), resolved);
        if (warning) {
            EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(warning)));
        }
        EXPECT_THAT(Warnings(), IsEmpty());
    }
}

/// The bootstrap that a command line makes.
const RealtimeNetworkBootstrap& BootstrapFor(const std::string& line) {
    Options options;
    CLI::App parser;
    DeclareOptions(parser, options);
    // Goes through the real option declarations, so leniency of the parser and of the bootstrap
    // are tested together.
    parser.parse(line);
    return SceneObject::Create("Network").Add<RealtimeNetworkBootstrap>(options.WorldNetwork);
}

TEST_F(SharedWorld, TheCommandLineIsReadLeniently) {
    const std::pair<const char*, const char*> cases[] = {
        {"--WORLD-Port 65535 --World-Address example.org --World-Host", "example.org:65535"},
        {"--world-port 1 --world-port 2 --world-address", "127.0.0.1:1"},
        {"--world-port 0", "127.0.0.1:7770"},
        {"--world-port 65536", "127.0.0.1:7770"},
        {"--world-port -5", "127.0.0.1:7770"},
        {"--world-port many", "127.0.0.1:7770"},
    };
    // Names match in any case, the first of repeated ports wins, and an address without a value
    // means the default. A port outside 1 to 65535, or no number, gives 7770 instead of an error.
    for (const auto& [line, resolved] : cases) {
        Start({});
        const RealtimeNetworkBootstrap& network = BootstrapFor(line);
        EXPECT_EQ(fmt::format("{}:{}", network.Address(), network.Port()), resolved)
            << "from the command line " << line;
    }

    constexpr int Default = UdpEndpoint::DefaultConnectionsPerAddress;
    const std::pair<const char*, int> shares[] = {
        {"", Default},
        {"--World-Connections-Per-Address 1", 1},
        {"--world-connections-per-address 65", UdpEndpoint::MaxConnections},
        {"--world-connections-per-address 0", Default},
        {"--world-connections-per-address -3", Default},
        {"--world-connections-per-address all", Default},
        {"--world-connections-per-address", Default},
    };
    // A share above the maximum is cut down to it, while zero, negative, non-numeric or absent
    // values give the default.
    for (const auto& [line, share] : shares) {
        Start({});
        EXPECT_EQ(BootstrapFor(line).ConnectionsPerAddress(), share) << "from the command line " << line;
    }
}

} // namespace
} // namespace Tavelorin::DadaradAdid::Clusters
