/*
 * Points the profile's game server at a scripted one when a test is constructed; `Start` then
 * restarts the engine with three scenes and bootstraps the realtime network after them.
 */
#pragma once

#include "engine/world/SpriteRenderer.h"
#include "profile/GameServer.h"
#include "support/EngineTest.h"
#include "support/RawPeer.h"
#include "support/ScriptedServer.h"
#include "world/ClusterScenes.h"
#include "world/avatar/MatrixNetworkAvatar.h"
#include "world/network/RealtimeNetworkBootstrap.h"

namespace Tavelorin::DadaradAdid::Clusters {

using Multiplayer::NetworkOptions;
using Multiplayer::RealtimeNetworkBootstrap;

/// The two districts, an empty "Main", and a game server that publishes nothing until it is told to.
class SharedWorld : public EngineTest {
protected:
    static constexpr const char* ConfigPath = "/multiplayer/config";

    // `gameServer` is built before this body runs, so its address is known here.
    SharedWorld() {
        GameServer::SetBaseUrl(gameServer.Url());
        gameServer.Answer(ConfigPath, "{}");
    }

    void Start(const NetworkOptions& options) {
        Restart({{"Main", [] {}}, {"ClusterElysium", BuildElysiumScene}, {"ClusterSlums", BuildSlumsScene}});
        RealtimeNetworkBootstrap::Bootstrap(options);
    }

    // `GetInChildren` must find a SpriteRenderer for the avatar's object, as the result is
    // dereferenced at once.
    static SpriteRenderer& BodyOf(const Component& avatar) { return *avatar.Object().GetInChildren<SpriteRenderer>(); }

    ScriptedServer gameServer;
};

} // namespace Tavelorin::DadaradAdid::Clusters
