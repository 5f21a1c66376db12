#pragma once

#include "app/Options.h"
#include "engine/Engine.h"

namespace Tavelorin::Server {
class StandInServer;
} // namespace Tavelorin::Server

namespace Tavelorin::DadaradAdid {

/// The whole game: the engine with every scene and hook, and the stand-in server unless the options name another.
class Application {
public:
    /// `DisplayMode::Offscreen` is for tests and tools: it also hashes passwords cheaply and leaves the keyring alone.
    Application(const Options& options, DisplayMode display, std::uint64_t seed);
    ~Application();

    Engine& GetEngine() { return *engine; }

private:
    std::unique_ptr<Server::StandInServer> server;
    std::optional<Engine> engine;
};

std::vector<SceneEntry> SceneList();
void AddStartupHooks(EngineConfig& config, const Options& options);

} // namespace Tavelorin::DadaradAdid
