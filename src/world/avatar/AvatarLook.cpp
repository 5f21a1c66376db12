/*
 * Makes an avatar's body sprite and later changes its picture, scale and tint to suit an
 * archetype.
 */
#include "world/avatar/AvatarLook.h"

#include "engine/world/SpriteRenderer.h"
#include "world/ClusterVisuals.h"
#include "world/avatar/AvatarState.h"

namespace Tavelorin::DadaradAdid::Clusters::AvatarLook {

SpriteRenderer& AddBody(SceneObject& avatar, float size) {
    SpriteRenderer& body = ClusterVisuals::AddShape(avatar, "Body", "AvatarSquare", {}, AvatarZ);
    body.Object().Scale = Vec2::All(size);
    return body;
}

void ApplyArchetype(SpriteRenderer& body, int archetype) {
    if (archetype == Archetype::Plain) return;
    ClusterVisuals::SetPicture(body, "AvatarTriangle");
    // Replaces the size given to AddBody, so online bodies of 0.55 and offline ones of 0.72 end up
    // equal.
    body.Object().Scale = Vec2::All(0.92f);
    body.Tint = archetype == Archetype::Male ? MaleTint : FemaleTint;
}

} // namespace Tavelorin::DadaradAdid::Clusters::AvatarLook
