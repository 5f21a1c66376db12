/*
 * Turns a scene into a district from two ids. For the known districts it configures the world
 * runtime, and then it lays a panel with the name, the description and the exits over the scene's
 * canvas.
 */
#include "world/ClusterSceneController.h"

#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "world/ClusterVisuals.h"
#include "world/ClusterWorldRuntime.h"

namespace Tavelorin::DadaradAdid::Clusters {
namespace {

constexpr const char* PanelName = "ClusterScenePanel";

Label& AddText(SceneObject& panel, std::string_view text, float fontSize, float y, Vec2 size) {
    Label& label = AddLabel(panel, "Text", std::string(text), fontSize);
    label.Object().Centre({0, y}, size);
    return label;
}

Button& AddWayOut(SceneObject& panel, const std::string& text, float x) {
    Button& button = ClusterVisuals::AddPlateButton(panel, text + " Button", "Text", text, 22);
    // Offsets count from the panel's centre. At x = -190 and 190 with a width of 320, the two
    // buttons span -350 to -30 and 30 to 350, leaving a gap of 60.
    button.Object().Centre({x, -466}, {320, 58});
    return button;
}

} // namespace

void ClusterSceneController::OnCreate() {
    if (clusterId == ClusterService::ElysiumId || clusterId == ClusterService::SlumsId)
        Object().GetOrAdd<ClusterWorldRuntime>().Configure(clusterId, primaryConnectionId);
    if (const ClusterDefinition* cluster = ClusterService::TryGet(clusterId)) BuildOverlay(*cluster);
}

void ClusterSceneController::BuildOverlay(const ClusterDefinition& cluster) const {
    SceneObject& canvas = ClusterVisuals::ResolveCanvas();
    // A canvas that already carries the panel keeps it, so the texts and buttons are not laid
    // twice.
    if (canvas.Find(PanelName)) return;
    SceneObject& panel = AddLayer(canvas, PanelName);

    Image& banner = AddIcon(panel, "Banner", Resources::LoadSprite("World/Banner"));
    banner.Object().Centre({0, 448}, banner.Picture.Size());
    Label& title = AddText(panel, cluster.displayName, 42, 466, {820, 62});
    title.Typeface = Fonts::Serif();
    title.Bold = true;
    AddText(panel, cluster.description, 20, 422, {920, 44});

    // An unknown connection id leaves out this button, and the way back to the hub remains. The
    // captured pointer leads into the static district table, so it stays valid whatever happens to
    // this controller.
    if (const ClusterDefinition* next = ClusterService::TryGet(primaryConnectionId))
        AddWayOut(panel, "GO TO " + ToUpper(next->displayName), -190).Clicked.Add([next] {
            ClusterService::LoadCluster(next->id);
        });
    AddWayOut(panel, "MAIN", 190).Clicked.Add(ClusterService::ReturnToMain);
}

} // namespace Tavelorin::DadaradAdid::Clusters
