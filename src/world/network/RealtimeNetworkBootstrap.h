#pragma once

#include "engine/scene/SceneObject.h"
#include "world/network/NetworkOptions.h"

namespace Tavelorin {
class NetworkManager;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid::Multiplayer {

/// Finds the shared world's server and runs the process's realtime server, client or both. It lives while a district
/// is loaded, or for the whole run in batch mode and when the command line has asked for a network role.
class RealtimeNetworkBootstrap final : public Component {
public:
    static constexpr std::string_view MatrixPlayerResourcePath = "Network/MatrixNetworkPlayer";

    static inline Ref<RealtimeNetworkBootstrap> I;

    std::string defaultAddress = "127.0.0.1";
    std::uint16_t defaultPort = 7770;
    bool fetchServerConfigOnStartup = true;
    bool autoConnectClientOnStartup = false;
    int configTimeoutSeconds = 8;

    /// A start-up hook, for before the first scene.
    static void Bootstrap(NetworkOptions options);

    explicit RealtimeNetworkBootstrap(NetworkOptions options) : options(std::move(options)) {}

    /// The published configuration once it has arrived, else the command line, else the default.
    std::string Address() const { return resolvedAddress.empty() ? defaultAddress : resolvedAddress; }
    std::uint16_t Port() const { return resolvedPort == 0 ? defaultPort : resolvedPort; }
    /// What the command line says, at most every place, or the endpoint's default.
    int ConnectionsPerAddress() const;

    const Ref<Tavelorin::NetworkManager>& NetworkManager() const { return networkManager; }
    bool IsServerStarted() const;
    bool IsClientStarted() const;

    /// Starting what runs already does nothing.
    void StartServer();
    void StartClient();
    void StartHost();
    void StopAll();

private:
    /// Whether the scene, or the command line, calls for a bootstrap. One exists then.
    static bool TryBootstrapForScene(const std::string& sceneName, const NetworkOptions& options);
    static void HandleSceneLoaded(const std::string& scene, const NetworkOptions& options);
    static void CreateBootstrapIfMissing(const NetworkOptions& options);

    void OnCreate() override;
    void OnStart() override { StartRoutine(InitializeFromServer()); }

    void ApplyCommandLine();
    Routine InitializeFromServer();
    Routine FetchConfig();
    /// Takes each of the two that is usable.
    void Resolve(std::string_view address, int port);

    NetworkOptions options;
    Ref<Tavelorin::NetworkManager> networkManager;
    std::string resolvedAddress;
    std::uint16_t resolvedPort = 0;
};

} // namespace Tavelorin::DadaradAdid::Multiplayer
