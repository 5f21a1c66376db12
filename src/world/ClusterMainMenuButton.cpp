/*
 * Adds a button to the hub that leads into the Elysium district. Initialize checks the current
 * scene and subscribes to later loads, and each time the hub comes up without such a button, one
 * is created.
 */
#include "world/ClusterMainMenuButton.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "world/ClusterService.h"
#include "world/ClusterVisuals.h"

namespace Tavelorin::DadaradAdid::Clusters {
namespace {

constexpr std::string_view MainSceneName = "Main";
constexpr StateColors ButtonColors{.Normal = {0.08f, 0.12f, 0.15f, 0.94f},
                                   .Hovered = {0.12f, 0.22f, 0.27f},
                                   .Pressed = {0.04f, 0.28f, 0.22f},
                                   .Selected = {0.12f, 0.22f, 0.27f}};

// Inactive objects are searched too, so a hidden button still counts and gets no twin.
void EnsureForScene(const std::string& scene) {
    if (scene == MainSceneName && !Scenes::Find<ClusterMainMenuButton>(Search::WithInactive))
        ClusterMainMenuButton::CreateInScene();
}

} // namespace

ClusterMainMenuButton& ClusterMainMenuButton::CreateInScene() {
    SceneObject& canvas = ClusterVisuals::ResolveCanvas(40);
    Button& button = ClusterVisuals::AddPlateButton(canvas, "ElysiumClusterButton", "Label", "ELYSIUM", 24);
    button.Object().Place(Align::Bottom, {0, 112}, {260, 58});
    button.Colors = ButtonColors;
    // The hook is optional, and calling an empty std::function would throw. It runs once the
    // button has its final place and size.
    if (MakeRoom) MakeRoom(button.Object());
    return button.Object().Add<ClusterMainMenuButton>();
}

void ClusterMainMenuButton::EnterElysium() { ClusterService::EnterElysium(); }

void ClusterMainMenuButton::OnCreate() {
    // CreateInScene adds this component to the button's own object, which is why the lookup is
    // made there.
    if (Button* button = Object().Get<Button>()) button->Clicked.Add(this, &ClusterMainMenuButton::EnterElysium);
}

void ClusterMainMenuBootstrap::Initialize() {
    if (!FeatureEnabled) return;
    Scenes::Loaded.Add(EnsureForScene);
    EnsureForScene(Scenes::CurrentName());
}

} // namespace Tavelorin::DadaradAdid::Clusters
