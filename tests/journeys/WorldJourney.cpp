#include "drive/ChildProcess.h"
#include "engine/core/Strings.h"
#include "engine/storage/Json.h"
#include "support/ConnectionFlood.h"
#include "support/Journey.h"
#include "support/RawPeer.h"
#include "world/ClusterMainMenuButton.h"
#include "world/ClusterWorldRuntime.h"
#include "world/avatar/ClusterLocalAvatar.h"

#include <csignal>
#include <list>

namespace Tavelorin::DadaradAdid::Clusters {
namespace {

TEST_F(Journey, TheHubLeadsToTheSharedWorldOnlyWhenAsked) {
    Play("signin Mira");
    EXPECT_FALSE(Shows("ELYSIUM"));
    Quit();

    const RawPeer silent = RawPeer::Listening();
    options.Game.WorldEntry = true;
    options.Game.WorldNetwork.Port = std::to_string(silent.Endpoint->LocalPort());
    Play(R"(
        signin Mira
        tap ELYSIUM
        until-scene ClusterElysium
        wait 12.5
        key Right 1
    )");
    EXPECT_NEAR(ClusterLocalAvatar::LocalAvatar->Object().Position.X, -7.4f + 4.5f, 0.01f);
    Play(R"(
        tap MAIN
        until-scene Main
    )");
    EXPECT_EQ(Scenes::FindAll<ClusterMainMenuButton>().size(), 1u);
    Play(R"(
        tap CodexButton
        until-scene Codex
    )");
}

/// What a driver's `dump` says. It rounds to whole units of the world.
struct Dump {
    struct Object {
        std::string path;
        std::vector<int> rect;

        void Fields(JsonFields& field) { field("path", path), field("rect", rect); }
        Vec2 Centre() const { return {rect[0] + rect[2] / 2, Window.Y - rect[1] - rect[3] / 2}; }
    };

    static constexpr Vec2 Window{1600, 720};

    std::string scene;
    std::vector<Object> objects;

    void Fields(JsonFields& field) { field("scene", scene), field("objects", objects); }
};

/// A real game in a process of its own.
struct Visitor {
    ChildProcess Process;
    Dump Seen;

    Visitor(const std::string& folder, const std::string& port)
        : Process({ChildProcess::Ours("tavelorin-drive"), "--realtime", "--data-dir", folder, "--world-port", port}) {}

    void ReadDump() {
        std::string line = Process.ReadLine();
        for (; !line.starts_with('{'); line = Process.ReadLine()) std::cout << line << '\n';
        Seen = ParseJson<Dump>(line).Record.value();
    }

    static bool Near(Vec2 avatar, Vec2 place) { return Distance(avatar, place) < 1.6f; }

    /// Where the avatars on show are.
    std::vector<Vec2> Avatars() const {
        std::vector<Vec2> avatars;
        for (std::size_t index = 1; index < Seen.objects.size(); ++index)
            if (Seen.objects[index].path.ends_with("RuntimePrefab/Body"))
                avatars.push_back(Seen.objects[index - 1].Centre());
        return avatars;
    }

    /// Whether the avatars on show are at these places, and no others.
    bool Sees(const std::vector<Vec2>& places) const {
        const std::vector<Vec2> avatars = Avatars();
        return avatars.size() == places.size() && std::ranges::all_of(places, [&](Vec2 place) {
                   return std::ranges::any_of(avatars, [&](Vec2 avatar) { return Near(avatar, place); });
               });
    }

    /// How many of the avatars on show are at this place.
    std::ptrdiff_t CountAt(Vec2 place) const {
        return std::ranges::count_if(Avatars(), [&](Vec2 avatar) { return Near(avatar, place); });
    }

    void TapGround(Vec2 place) const {
        const Vec2 camera = std::ranges::find(Seen.objects, "Main Camera", &Dump::Object::path)->Centre();
        const Vec2 point = Dump::Window / 2 + (place - camera) * Vec2(1, -1) * (Dump::Window.Y / 2 / CameraSize);
        Process.Write(fmt::format("tap {},{}\n", RoundToInt(point.X), RoundToInt(point.Y)));
    }
};

class DedicatedWorld : public Journey {
protected:
    void StartServer() {
        // Something else may take the port before the server does.
        for (std::string line; !Contains(line, "Server listening");) {
            if (!server || Contains(line, "Cannot listen")) {
                port = FreeUdpPort();
                server.emplace(std::vector<std::string>{ChildProcess::Ours("tavelorin"), "--batch", "--world-loopback",
                                                        "--data-dir", DataFolder() / "server", "--world-port",
                                                        std::to_string(port)});
            }
            line = server->ReadLine();
        }
    }

    Visitor& StartVisitor(const char* name) { return visitors.emplace_back(DataFolder() / name, std::to_string(port)); }

    /// Plays every visitor a moment at a time, so that none falls silent while another is waited for.
    /// Gives the rounds that it took, each a fifth of a second of the visitors' own time, which a busy machine
    /// slows but does not add to.
    int PlayUntil(const char* what, const std::function<bool()>& condition) {
        for (int round = 0; round < 600; ++round) {
            for (Visitor& visitor : visitors) visitor.Process.Write("wait 0.2\ndump\n");
            for (Visitor& visitor : visitors) visitor.ReadDump();
            if (condition()) return round + 1;
        }
        throw DriveError(fmt::format("gave up waiting until {}", what));
    }

    std::uint16_t port = 0;
    std::optional<ChildProcess> server;
    std::list<Visitor> visitors;
};

TEST_F(DedicatedWorld, VisitorsSeeEachOtherMoveJoinLateAndPart) {
    StartServer();
    Visitor &ada = StartVisitor("ada"), &bo = StartVisitor("bo"), &late = StartVisitor("late");
    PlayUntil("all have started", [] { return true; });

    const Vec2 gate = GetClusterSpawn("elysium"), adasPlace{6, -2}, bosPlace{3, 4};
    for (Visitor* visitor : {&ada, &bo}) visitor->Process.Write("scene ClusterElysium\n");
    PlayUntil("two have met", [&] { return ada.Sees({gate, gate}) && bo.Sees({gate, gate}); });

    ada.TapGround(adasPlace);
    bo.TapGround(bosPlace);
    PlayUntil("both have walked", [&] { return ada.Sees({adasPlace, bosPlace}) && bo.Sees({adasPlace, bosPlace}); });

    // A stranger claims every avatar for the Slums and sends rubbish, and then walks off in plain sight.
    RawPeer stranger = RawPeer::Calling(port);
    PlayUntil("the stranger is in", [&] { return stranger.Poll(), stranger.Owned().has_value(); });
    const Vec2 strangersPlace{-8, -4};
    stranger.Send({.Object = *stranger.Owned(), .Payload = EncodeAvatarState({"elysium", strangersPlace})});
    stranger.Send({.Object = *stranger.Owned(), .Payload = EncodeAvatarState({"elysium", {NAN, NAN}})});
    stranger.Send(Bytes(300, 0xff));
    for (NetworkObjectId victim = 0; victim < *stranger.Owned(); ++victim) {
        stranger.Send({.Object = victim, .Payload = EncodeAvatarState({"slums"})});
        stranger.Send({.What = RealtimeMessage::Kind::Despawn, .Object = victim});
    }
    stranger.Poll();

    late.Process.Write("scene ClusterElysium\n");
    PlayUntil("the late one sees all", [&] {
        return stranger.Poll(), late.Sees({adasPlace, bosPlace, strangersPlace, gate});
    });
    for (const RealtimeMessage& heard : stranger.Heard)
        EXPECT_NE(DecodeAvatarState(heard.Payload).value_or(AvatarState()).clusterId, "slums");
    stranger.Endpoint.reset();

    ada.TapGround(ClusterWorldRuntime::portalPosition);
    PlayUntil("one has crossed", [&] {
        return ada.Seen.scene == "ClusterSlums" && ada.Sees({GetClusterSpawn("slums")}) && bo.Sees({bosPlace, gate});
    });

    server->Signal(SIGTERM);
    PlayUntil("the server has gone", [&] { return ada.Sees({}) && bo.Sees({}) && late.Sees({}); });
    EXPECT_EQ(server->Finish(), 0) << server->Output();
    for (Visitor& visitor : visitors) EXPECT_EQ(visitor.Process.Finish(), 0) << visitor.Process.Output();
}

TEST_F(DedicatedWorld, AMachineThatTakesPlaceAfterPlaceLeavesTheRestToOthers) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    StartServer();
    Visitor &ada = StartVisitor("ada"), &bo = StartVisitor("bo");
    PlayUntil("both have started", [] { return true; });

    // Let in as far as it may be, the flood takes every place that it can, and in two seconds more would take more.
    const ConnectionFlood flood(port, "127.0.0.2", UdpEndpoint::MaxConnections, UdpEndpoint::MaxHandshakesPerAddress);
    const auto flooded = Clock::now();
    PlayUntil("the flood to take its places", [&] {
        return flood.Held() >= UdpEndpoint::DefaultConnectionsPerAddress && Clock::now() - flooded > Seconds(2);
    });
    RecordProperty("FloodHeld", flood.Held());
    EXPECT_EQ(flood.Held(), UdpEndpoint::DefaultConnectionsPerAddress);

    const Vec2 gate = GetClusterSpawn("elysium");
    // The flood's avatars stand in the district too, around its centre.
    const auto meet = [&] { return ada.CountAt(gate) == 2 && bo.CountAt(gate) == 2; };
    const auto asked = Clock::now();
    for (Visitor* visitor : {&ada, &bo}) visitor->Process.Write("scene ClusterElysium\n");
    // In rounds of the visitors' own time, which a busy machine slows but does not add to: they meet in the first
    // few, as where nobody floods.
    constexpr int FiveSeconds = 25;
    const int rounds = PlayUntil("two have met, or waited too long",
                                 [&, round = 0]() mutable { return meet() || ++round == 3 * FiveSeconds; });
    RecordProperty("MetInSeconds", fmt::format("{:.3f}", Seconds(Clock::now() - asked).count()));
    EXPECT_TRUE(meet());
    EXPECT_LT(rounds, FiveSeconds);

    server->Signal(SIGTERM);
    EXPECT_EQ(server->Finish(), 0) << server->Output();
}

} // namespace
} // namespace Tavelorin::DadaradAdid::Clusters
