/*
 * Gives an offline player an avatar that is steered directly, with nothing sent. Create places the
 * object and its body, and updates then apply input to the object's own position before the camera
 * follows it.
 */
#include "world/avatar/ClusterLocalAvatar.h"

#include "engine/world/SpriteRenderer.h"

namespace Tavelorin::DadaradAdid::Clusters {

ClusterLocalAvatar& ClusterLocalAvatar::Create(std::string_view clusterId) {
    SceneObject& object = SceneObject::Create("ClusterLocalAvatar");
    object.Position = GetClusterSpawn(clusterId);
    ClusterLocalAvatar& avatar = object.Add<ClusterLocalAvatar>();
    // SetArchetype dereferences the body, and only Create sets it.
    avatar.body = AvatarLook::AddBody(object, 0.72f);
    avatar.body->Tint = AvatarLook::OwnTint;
    return avatar;
}

void ClusterLocalAvatar::SetArchetype(int value) {
    if (value == archetype) return;
    archetype = ClampArchetype(value);
    AvatarLook::ApplyArchetype(*body, archetype);
}

void ClusterLocalAvatar::OnCreate() {
    // The old avatar's object goes before the reference passes on, so two are not steered at once.
    if (LocalAvatar) LocalAvatar->Object().Destroy();
    LocalAvatar = this;
}

void ClusterLocalAvatar::OnUpdate() {
    Vec2& position = Object().Position;
    motion.ReadPointer();
    motion.StepWalk(position);
    motion.StepKeys(position);
    UpdateCamera(position);
}

} // namespace Tavelorin::DadaradAdid::Clusters
