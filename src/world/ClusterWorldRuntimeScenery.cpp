/*
 * Sets the camera and builds a district's sprites from one of two constant tables, chosen by
 * IsElysium. BuildScenery lays the horizon and the table's props, then BuildWorld adds the
 * triangles and the portal in front of them. Those stand at the same constants that
 * ClusterWorldRuntime::OnUpdate measures against, so a picture and the place that reacts move
 * together.
 */
#include "world/ClusterWorldRuntime.h"

#include "engine/physics/CircleTrigger.h"
#include "engine/scene/Scenes.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "world/ClusterVisuals.h"
#include "world/avatar/AvatarMotion.h"

namespace Tavelorin::DadaradAdid::Clusters {
namespace {

using ClusterVisuals::AddShape;

constexpr const char* WorldName = "ClusterWorldRuntimeObjects";
// Depth falls towards the viewer: this is in front of the nearest prop, at 0.2, and behind the
// avatars, at -1.
constexpr float InteractableZ = -0.85f;
constexpr float GroundZ = 1.2f;
/// The far view is soft, so it is drawn small and shown large: wide enough for the camera at any edge of the ground.
constexpr float HorizonScale = 2.5f;

/// Its size and colours are those of the picture of its name.
struct Prop {
    // Names the object and, after the folder, its picture: "TreeA" in Elysium is "Elysium/TreeA".
    const char* Name;
    Vec2 Position;
    float Depth;
};

struct Scenery {
    std::string_view Folder;
    Color Sky;
    std::span<const Prop> Props;
};

// clang-format off
constexpr Prop ElysiumProps[] = {
    {"Ground",      {0, 0},         GroundZ},
    {"WaterRibbon", {-5.2f, -1.3f}, 0.85f},
    {"SoftPath",    {1.2f, -0.7f},  0.8f},
    {"TreeA",       {-7, 3.3f},     0.35f},
    {"TreeB",       {6.1f, 2.8f},   0.35f},
    {"StoneA",      {-1, -3},       0.35f},
    {"BushA",       {4.6f, -2.3f},  0.35f},
};
// Flat ground cover lies at 0.8 or deeper, standing things at 0.35, and the glow at 0.2 in front
// of them.
constexpr Prop SlumsProps[] = {
    {"Ground",      {0, 0},         GroundZ},
    {"BrokenRoad",  {0, -0.8f},     0.8f},
    {"RustPatch",   {-4.5f, 2.2f},  0.82f},
    {"ContainerA",  {-6.8f, 3.2f},  0.35f},
    {"WallA",       {5.6f, 3.1f},   0.35f},
    {"CrateA",      {-1.2f, -3.1f}, 0.35f},
    {"LampGlow",    {3.6f, -2.9f},  0.2f},
};
// clang-format on

constexpr Scenery Elysium{"Elysium", {0.64f, 0.84f, 0.78f}, ElysiumProps};
constexpr Scenery Slums{"Slums", {0.72f, 0.66f, 0.58f}, SlumsProps};

void BuildScenery(SceneObject& world, const Scenery& scenery) {
    const auto add = [&](const Prop& prop) -> SpriteRenderer& {
        return AddShape(world, prop.Name, fmt::format("{}/{}", scenery.Folder, prop.Name), prop.Position, prop.Depth);
    };
    // Kept out of the tables because its size is scaled after the shape is made. Its depth of 2.2
    // puts it behind the ground.
    add({"Horizon", {}, GroundZ + 1}).Size *= HorizonScale;
    for (const Prop& prop : scenery.Props) add(prop);
}

} // namespace

void ClusterWorldRuntime::SetUpCamera() const {
    // A scene without a main camera gets one here.
    Camera& camera = Camera::Main() ? *Camera::Main() : SceneObject::Create("Main Camera").Add<Camera>();
    camera.Background = (IsElysium() ? Elysium : Slums).Sky;
    camera.OrthographicSize = CameraSize;
    camera.Object().Position = {};
}

void ClusterWorldRuntime::BuildWorld() const {
    // The name marks a world that is built already, so a second call adds no duplicates.
    if (Scenes::FindObject(WorldName)) return;
    SceneObject& world = SceneObject::Create(WorldName);
    BuildScenery(world, IsElysium() ? Elysium : Slums);
    AddShape(world, "MaleTriangle", "MaleTriangle", maleTriangle, InteractableZ);
    AddShape(world, "FemaleTriangle", "FemaleTriangle", femaleTriangle, InteractableZ);

    SceneObject& portal =
        world.CreateChild(exitClusterId == ClusterService::SlumsId ? "PortaToSlums" : "PortaToElysium");
    // Glow and arrow are children of the portal, so their positions are offsets from this one.
    portal.Position = portalPosition;
    portal.Add<CircleTrigger>().Radius = PortalRadius;
    AddShape(portal, "Glow", "PortalGlow", {}, InteractableZ);
    // At -0.9 the arrow is in front of the glow and still behind the avatars.
    AddShape(portal, "Arrow", "PortalArrow", {0, 0.12f}, InteractableZ - 0.05f);
}

} // namespace Tavelorin::DadaradAdid::Clusters
