#include "app/Application.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/CredentialStore.h"
#include "profile/EnergyService.h"
#include "profile/GameServer.h"
#include "server/StandInServer.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace Tavelorin::DadaradAdid {
namespace {

std::filesystem::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        // An unset variable becomes an empty path, because a path must not be built from a null
        // pointer.
        return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
    };
    const std::filesystem::path chosen = variable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME counts as unset. With /data the result is /data/tavelorin;
    // otherwise it is .local/share/tavelorin under HOME.
    return (chosen.is_absolute() ? chosen : variable("HOME") / ".local/share") / "tavelorin";
}

/// Shows the game's clock to the server's threads. A tool runs that clock at its own pace, and chat messages stamped by
/// any other would be born expired.
class ClockRelay final : public Component {
public:
    static inline std::atomic<Ticks> Now = 0;

    static void Install() { SceneObject::Create("ClockRelay").Add<ClockRelay>().Object().KeepAlive(); }

private:
    // Publishes the time on creation too, so that readers need not wait for the first update to
    // see something other than 0.
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override { Now = Clock::UtcNow(); }
};

/// Hands what the stand-in server reports on its threads to the game's log, which belongs to the main thread.
class ServerNotices final : public Component {
public:
    static void Post(const std::string& notice) {
        const std::scoped_lock lock(mutex);
        waiting.push_back(notice);
    }

    static void Install() { SceneObject::Create("ServerNotices").Add<ServerNotices>().Object().KeepAlive(); }

private:
    void OnUpdate() override {
        std::vector<std::string> notices;
        {
            // The lock covers only the swap. Logging happens after it is released, so a server
            // thread that posts a notice never waits for the log.
            const std::scoped_lock lock(mutex);
            notices.swap(waiting);
        }
        for (const std::string& notice : notices) Log::Warning("[StandInServer] {}", notice);
    }

    static inline std::mutex mutex;
    static inline std::vector<std::string> waiting;
};

} // namespace

Application::Application(const Options& options, DisplayMode display, std::uint64_t seed) {
    const bool isTool = display == DisplayMode::Offscreen;
    EngineConfig config{.DataFolder = options.DataFolder.empty() ? DefaultDataFolder() : options.DataFolder,
                        .Display = display,
                        .WindowSize = options.WindowSize,
                        .Seed = seed,
                        .ContentUrl = options.ContentUrl,
                        .SceneList = SceneList()};
    // Must come before the hooks below are appended: it assigns the hook lists as a whole and
    // would drop earlier entries.
    AddStartupHooks(config, options);

    if (options.ServerUrl.empty()) {
        Server::ServerSettings settings{.DataFolder = config.DataFolder / "server", .Report = ServerNotices::Post};
        config.BeforeFirstScene.emplace_back(ServerNotices::Install);
        if (isTool) {
            settings.Passwords = Server::PasswordCost::Minimal;
            settings.Now = [] { return ClockRelay::Now.load(); };
            config.BeforeFirstScene.emplace_back(ClockRelay::Install);
        }
        server = std::make_unique<Server::StandInServer>(std::move(settings));
    }
    GameServer::SetBaseUrl(server ? server->Url() : options.ServerUrl);
    EnergyService::AdminInfiniteEnergyProfileName = options.AdminName.value_or(EnergyService::DefaultAdminName);
    Http::SetCaFile(options.CaFile);
    CredentialStore::UseKeyring(!isTool);
    // Comes last because it moves the configuration away, and because the server address and the
    // other static settings are then in place before the engine exists.
    engine.emplace(std::move(config));
}

// Defined here, where StandInServer is a complete type, as the unique_ptr needs to delete it.
// Members go in reverse order of declaration, so the engine is destroyed while the server still
// exists.
Application::~Application() = default;

} // namespace Tavelorin::DadaradAdid
