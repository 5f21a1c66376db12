#include "world/ClusterScenes.h"

#include "shell/SceneMusic.h"
#include "shell/ScreenParts.h"
#include "world/ClusterSceneController.h"

namespace Tavelorin::DadaradAdid::Clusters {
namespace {

constexpr float MusicVolume = 0.4f;

void BuildDistrictScene(std::string_view clusterId, std::string_view music) {
    AddSceneMusic(music, MusicVolume);
    // The overlay reaches almost to the top and bottom of its reference size, so the canvas is never lower than that.
    CreateExpandingCanvas("Canvas", {1920, 1080});

    auto& controller = SceneObject::Create("ClusterSceneController").Add<ClusterSceneController>();
    controller.clusterId = clusterId;
    controller.primaryConnectionId = ClusterService::TryGet(clusterId)->connectedClusterIds.front();
}

} // namespace

void BuildElysiumScene() { BuildDistrictScene(ClusterService::ElysiumId, "World/Elysium/Music"); }

void BuildSlumsScene() { BuildDistrictScene(ClusterService::SlumsId, "World/Slums/Music"); }

} // namespace Tavelorin::DadaradAdid::Clusters
