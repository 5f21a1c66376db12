#include "app/Application.h"

#include "engine/storage/CredentialStore.h"
#include "profile/EnergyService.h"
#include "profile/GameServer.h"
#include "server/StandInServer.h"

#include <cstdlib>

namespace Tavelorin::DadaradAdid {
namespace {

std::filesystem::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
    };
    const std::filesystem::path chosen = variable("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : variable("HOME") / ".local/share") / "tavelorin";
}

} // namespace

Application::Application(const Options& options, DisplayMode display, std::uint64_t seed) {
    const bool isTool = display == DisplayMode::Offscreen;
    EngineConfig config{.DataFolder = options.DataFolder.empty() ? DefaultDataFolder() : options.DataFolder,
                        .Display = display,
                        .WindowSize = options.WindowSize,
                        .Seed = seed,
                        .SceneList = SceneList()};
    AddStartupHooks(config, options);

    if (options.ServerUrl.empty()) {
        server = std::make_unique<Server::StandInServer>(Server::ServerSettings{
            .DataFolder = config.DataFolder / "server",
            .Passwords = isTool ? Server::PasswordCost::Minimal : Server::PasswordCost::Standard});
    }
    GameServer::SetBaseUrl(server ? server->Url() : options.ServerUrl);
    EnergyService::AdminInfiniteEnergyProfileName = options.AdminName.value_or(EnergyService::DefaultAdminName);
    Http::SetCaFile(options.CaFile);
    CredentialStore::UseKeyring(!isTool);
    engine.emplace(std::move(config));
}

Application::~Application() = default;

} // namespace Tavelorin::DadaradAdid
