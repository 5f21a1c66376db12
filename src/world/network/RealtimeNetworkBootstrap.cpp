/*
 * Decides whether a scene or the command line needs networking, and creates or removes the one
 * bootstrap object to match. That object carries the manager, the spawner and this component, and
 * outlives scene changes. Address and port are resolved in two passes, first from the command line
 * and then from the fetched configuration, and the later usable value wins. After the fetch the
 * command line's role is started; without one, a district's call to StartClient brings up the
 * client.
 */
#include "world/network/RealtimeNetworkBootstrap.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Services.h"
#include "profile/GameServer.h"
#include "shell/PersistentObjectUtility.h"
#include "world/avatar/MatrixNetworkAvatar.h"
#include "world/network/MatrixNetworkSpawner.h"

namespace Tavelorin::DadaradAdid::Multiplayer {
namespace {

using namespace Clusters;

constexpr std::string_view ConfigPath = "/multiplayer/config";

// With success false by default, an answer has to claim success before its host and port are used.
struct MultiplayerConfigResponse {
    bool success = false;
    std::string host;
    int port = 0;

    void Fields(JsonFields& field) {
        field("success", success);
        field("host", host);
        field("port", port);
    }
};

bool ShouldRunNetworkForScene(std::string_view scene) {
    return scene == ClusterService::ElysiumSceneName || scene == ClusterService::SlumsSceneName;
}

// Only a role counts; an address or a port alone does not call for a bootstrap.
bool HasNetworkCommandLineArgs(const NetworkOptions& options) {
    return options.Server || options.Host || options.Client;
}

} // namespace

void RealtimeNetworkBootstrap::Bootstrap(NetworkOptions options) {
    // Batch mode takes the server role even without the argument, which also makes the bootstrap
    // needed in every scene.
    options.Server |= Engine::IsBatch();
    // The options are captured by copy, because the handler outlives this call.
    Scenes::Loaded.Add([options](const std::string& scene) { HandleSceneLoaded(scene, options); });
    // Covers the scene that is current already, without waiting for the next load.
    TryBootstrapForScene(Scenes::CurrentName(), options);
}

bool RealtimeNetworkBootstrap::TryBootstrapForScene(const std::string& sceneName, const NetworkOptions& options) {
    const bool needed = ShouldRunNetworkForScene(sceneName) || HasNetworkCommandLineArgs(options);
    if (needed) CreateBootstrapIfMissing(options);
    return needed;
}

void RealtimeNetworkBootstrap::HandleSceneLoaded(const std::string& scene, const NetworkOptions& options) {
    if (TryBootstrapForScene(scene, options) || !I) return;
    I->StopAll();
    // The reference is emptied before the object goes, so CreateBootstrapIfMissing can't take a
    // bootstrap on its way out for a live one.
    std::exchange(I, nullptr)->Object().Destroy();
}

void RealtimeNetworkBootstrap::CreateBootstrapIfMissing(const NetworkOptions& options) {
    if (I) return;
    SceneObject& object = SceneObject::Create("RealtimeNetworkBootstrap");
    // Inactive while it is put together: the spawner has to be configured before it is enabled,
    // and OnCreate looks for the manager.
    object.SetActive(false);

    // A template made here is a child of the bootstrap, so that it goes with it.
    const SceneObject* resource = Resources::LoadTemplate(MatrixPlayerResourcePath);
    // A resource that lacks a network behaviour counts as none, and the template is then made in
    // code.
    NetworkBehaviour* prefab = resource ? resource->Get<NetworkBehaviour>() : nullptr;
    if (!prefab) prefab = &MatrixNetworkAvatar::CreateRuntimeMatrixPlayerPrefab(object);

    auto& manager = object.Add<Tavelorin::NetworkManager>();
    // The manager and the spawner get the same template, so what is spawned is also what is
    // registered.
    manager.Templates = {prefab};
    object.Add<MatrixNetworkSpawner>().Configure(manager, prefab);
    object.Add<RealtimeNetworkBootstrap>(options);
    object.SetActive(true);
}

void RealtimeNetworkBootstrap::OnCreate() {
    // A second instance stops here and sets nothing up.
    if (!ClaimInstance(I, this)) return;
    PersistentObjectUtility::DontDestroyOnLoad(Object());
    networkManager = Object().Get<Tavelorin::NetworkManager>();
    // Here already, because a district starts the client before this component has started.
    ApplyCommandLine();
}

// A port that is missing or is no number becomes 0, which Resolve passes over.
void RealtimeNetworkBootstrap::ApplyCommandLine() { Resolve(options.Address, ParseInt(options.Port).value_or(0)); }

Routine RealtimeNetworkBootstrap::InitializeFromServer() {
    // Waiting for the fetch first lets the roles below start with the published address and port.
    if (fetchServerConfigOnStartup) co_await FetchConfig();

    // One role is taken, in this order: with both the server and the client argument, only the
    // server starts.
    if (options.Server)
        StartServer();
    else if (options.Host)
        StartHost();
    else if (options.Client || autoConnectClientOnStartup)
        StartClient();
}

Routine RealtimeNetworkBootstrap::FetchConfig() {
    // A timeout of zero or less is raised to 1.
    HttpRequest request = GameServer::Get(ConfigPath, std::max(configTimeoutSeconds, 1));
    co_await request;
    // A failed fetch is not fatal: the values resolved so far stay, and InitializeFromServer goes
    // on to start its role.
    if (request.Failed()) {
        Log::Warning("[RealtimeNetworkBootstrap] Multiplayer config request failed: {}", request.Error());
        co_return;
    }

    const auto config = ParseJson<MultiplayerConfigResponse>(request.Body());
    // Unreadable JSON is logged, while a readable answer without success is passed over silently.
    if (!config.Error.empty())
        Log::Warning("[RealtimeNetworkBootstrap] Multiplayer config JSON failed: {}", config.Error);
    else if (config && config->success)
        Resolve(config->host, config->port);
}

void RealtimeNetworkBootstrap::Resolve(std::string_view address, int port) {
    if (!IsBlank(address)) resolvedAddress = Trim(address);
    // The range is checked before the cast, which would turn 70000 into 4464. Zero stays free to
    // mean that no port was resolved.
    if (port >= 1 && port <= UINT16_MAX) resolvedPort = static_cast<std::uint16_t>(port);
}

int RealtimeNetworkBootstrap::ConnectionsPerAddress() const {
    // Text such as "abc" or "0" gives the default, and a number above the endpoint's maximum is
    // cut down to it.
    const std::optional<int> typed = ParseInt(options.ConnectionsPerAddress);
    return typed && *typed >= 1 ? std::min(*typed, UdpEndpoint::MaxConnections)
                                : UdpEndpoint::DefaultConnectionsPerAddress;
}

bool RealtimeNetworkBootstrap::IsServerStarted() const { return networkManager && networkManager->Server.IsStarted(); }

bool RealtimeNetworkBootstrap::IsClientStarted() const { return networkManager && networkManager->Client.IsStarted(); }

void RealtimeNetworkBootstrap::StartServer() {
    if (!networkManager || IsServerStarted()) return;
    const Reach reach = options.Loopback ? Reach::ThisMachine : Reach::Anyone;
    // Logged only once the server has really started.
    if (networkManager->Server.Start(Port(), reach, ConnectionsPerAddress()))
        Log::Info("[RealtimeNetworkBootstrap] Server listening | Port={} | ConnectionsPerAddress={}", Port(),
                  ConnectionsPerAddress());
}

void RealtimeNetworkBootstrap::StartClient() {
    // Both a district and InitializeFromServer may ask for the client, so the second request must
    // not restart it.
    if (!networkManager || IsClientStarted()) return;
    Log::Info("[RealtimeNetworkBootstrap] Client connecting | Address={} | Port={}", Address(), Port());
    networkManager->Client.Start(Address(), Port());
}

void RealtimeNetworkBootstrap::StartHost() {
    // The server goes first, so that it can be listening when the client of the same process
    // connects.
    StartServer();
    StartClient();
}

void RealtimeNetworkBootstrap::StopAll() {
    if (!networkManager) return;
    // The client stops first, while a host's own server is still running.
    networkManager->Client.Stop();
    networkManager->Server.Stop();
}

} // namespace Tavelorin::DadaradAdid::Multiplayer
