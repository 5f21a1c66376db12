/*
 * Sends mutated packets to both network roles of a running game: one peer calls the game's server,
 * the other is called by the game's client. Connect sets up the two links, Send passes each packet
 * down both, and after some inputs the player walks about before everything is connected afresh.
 */
#include "engine/realtime/NetworkManager.h"
#include "fuzz/Fuzz.h"
#include "support/RawPeer.h"
#include "world/avatar/MatrixNetworkAvatar.h"

#include <thread>

namespace Tavelorin::DadaradAdid::Clusters {
namespace {

using Kind = RealtimeMessage::Kind;

Sample Packet(const RealtimeMessage& message) {
    // The sample's text is built from a range, so zero bytes in the packet survive.
    const Bytes bytes = EncodeMessage(message);
    return {{bytes.begin(), bytes.end()}};
}

/// The game is a server to one liar and a client of another, and both send it every packet.
class RealtimeFuzz : public Fuzz {
protected:
    void Connect() {
        // Going to Codex first makes the cluster scene load anew, so a connection does not inherit
        // what earlier packets did to it.
        Play("scene Codex\nscene ClusterElysium");
        NetworkManager& manager = *Scenes::Find<NetworkManager>();
        const std::uint16_t port = FreeUdpPort();
        manager.Server.Start(port, Reach::ThisMachine);
        client = RawPeer::Calling(port);
        server = RawPeer::Listening();
        manager.Client.Start("127.0.0.1", server.Endpoint->LocalPort());
        // Ends when the calling peer owns something and the game has called the listening one.
        // Both peers are polled by hand, and the sleep gives packets time to travel.
        RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            client.Poll();
            server.Poll();
            return client.Owned() && !server.Opened.empty();
        });
    }

    bool Send(const Sample& input) {
        const Bytes packet(input.Text.begin(), input.Text.end());
        for (RawPeer* liar : {&client, &server}) {
            liar->Send(packet);
            liar->Poll();
            liar->Heard.clear();
            // Even a packet that cannot be decoded must not cost the connection.
            EXPECT_TRUE(liar->Closed.empty() && liar->Lost.empty());
        }
        const std::optional<RealtimeMessage> message = DecodeMessage(packet);
        if (!message) return false;
        // What was decoded must come through another encoding unchanged.
        EXPECT_EQ(DecodeMessage(EncodeMessage(*message)), message);
        Step();
        return true;
    }

    RawPeer client, server;
};

TEST_F(RealtimeFuzz, Packets) {
    const Bytes state = EncodeAvatarState({"elysium", {3, -2}, 1});
    // Object 0 belongs to the receiver and object 1 does not. Spawns come first and despawns last,
    // so the state packets between them find their targets.
    const std::vector<Sample> samples = {
        Packet({.What = Kind::Spawn, .Object = 0, .OwnedByReceiver = true, .Position = {1, 2}}),
        Packet({.What = Kind::Spawn, .Object = 1, .Position = {-4, 2}}),
        Packet({.Object = 0, .Rpc = MatrixNetworkAvatar::SubmitStateServerRpc, .Payload = state}),
        Packet({.Object = 1, .Rpc = MatrixNetworkAvatar::ApplyStateObserversRpc, .Payload = state}),
        Packet({.What = Kind::Despawn, .Object = 0}),
        Packet({.What = Kind::Despawn, .Object = 1}),
    };
    const auto walkAbout = [&] {
        Play("key Right 0.1");
        // Mutated states may carry coordinates that are not finite, and none of these may reach an
        // avatar's position.
        for (const MatrixNetworkAvatar* avatar : Scenes::FindAll<MatrixNetworkAvatar>())
            EXPECT_TRUE(std::isfinite(avatar->Object().Position.X) && std::isfinite(avatar->Object().Position.Y));
        Connect();
    };
    Connect();
    Attack({samples, [&](const Sample& input) { return Send(input); }, walkAbout});
}

} // namespace
} // namespace Tavelorin::DadaradAdid::Clusters
