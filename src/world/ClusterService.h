#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Tavelorin::DadaradAdid::Clusters {

/// One district of the shared world.
struct ClusterDefinition {
    std::string_view id;
    std::string_view displayName;
    std::string_view sceneName;
    std::string_view description;
    std::vector<std::string_view> connectedClusterIds;
};

/// The table of districts and the ways between them. Ids and scene names are looked up ignoring case.
namespace ClusterService {

inline constexpr std::string_view ElysiumId = "elysium", ElysiumSceneName = "ClusterElysium";
inline constexpr std::string_view SlumsId = "slums", SlumsSceneName = "ClusterSlums";
/// Where the world is entered.
inline constexpr std::string_view MatrixId = ElysiumId, MatrixSceneName = ElysiumSceneName;

std::span<const ClusterDefinition> All();
const ClusterDefinition* TryGet(std::string_view id);
/// Empty for a scene that is no district.
std::string_view TryGetSceneClusterId(std::string_view sceneName);

void LoadCluster(std::string_view id);
inline void EnterElysium() { LoadCluster(ElysiumId); }
inline void EnterMatrix() { LoadCluster(MatrixId); }
void ReturnToMain();
/// Without the door curtain.
void LoadScene(std::string_view sceneName);

} // namespace ClusterService
} // namespace Tavelorin::DadaradAdid::Clusters
