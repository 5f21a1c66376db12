/*
 * Keeps the fixed table of districts and turns ids into scene loads. LoadCluster looks up the id
 * and passes its scene name to LoadScene, where ReturnToMain ends up as well.
 */
#include "world/ClusterService.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"

namespace Tavelorin::DadaradAdid::Clusters::ClusterService {
namespace {

// The member pointer picks the column to search, so ids and scene names share one loop. The result
// points into the static table and may be kept; null means no match.
const ClusterDefinition* FindBy(std::string_view ClusterDefinition::*key, std::string_view value) {
    for (const ClusterDefinition& cluster : All())
        if (EqualsIgnoringCase(cluster.*key, value)) return &cluster;
    return nullptr;
}

} // namespace

// The table is built on the first call and lives until the program ends, so the span stays valid.
std::span<const ClusterDefinition> All() {
    // clang-format off
    static const ClusterDefinition Clusters[] = {
        {ElysiumId, ElysiumSceneName, ElysiumSceneName,
         "Soft natural entry cluster and first online gathering place.", {SlumsId}},
        {SlumsId, SlumsSceneName, SlumsSceneName,
         "Independent connected district with rougher streets and return routes.", {ElysiumId}},
    };
    // clang-format on
    return Clusters;
}

const ClusterDefinition* TryGet(std::string_view id) { return FindBy(&ClusterDefinition::id, id); }

std::string_view TryGetSceneClusterId(std::string_view sceneName) {
    const ClusterDefinition* cluster = FindBy(&ClusterDefinition::sceneName, sceneName);
    return cluster ? cluster->id : "";
}

void LoadCluster(std::string_view id) {
    if (const ClusterDefinition* cluster = TryGet(id))
        LoadScene(cluster->sceneName);
    else
        Log::Warning("[ClusterService] Unknown cluster id '{}'.", id);
}

void ReturnToMain() { LoadScene("Main"); }

// A blank or unloadable name is only logged, and no load is started.
void LoadScene(std::string_view sceneName) {
    if (IsBlank(sceneName))
        Log::Warning("[ClusterService] Scene name is empty.");
    else if (Scenes::CanLoad(sceneName))
        Scenes::Load(sceneName);
    else
        Log::Error("[ClusterService] Scene '{}' is not in Build Settings.", sceneName);
}

} // namespace Tavelorin::DadaradAdid::Clusters::ClusterService
