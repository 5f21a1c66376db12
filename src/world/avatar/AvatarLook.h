#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace Tavelorin {
class SpriteRenderer;
} // namespace Tavelorin

/// An avatar is a square gem, until an archetype cuts it into a triangle for good.
namespace Tavelorin::DadaradAdid::Clusters::AvatarLook {

inline constexpr Color OwnTint{0.02f, 1, 0.7f};
inline constexpr Color OtherTint{0.18f, 0.58f, 1};
inline constexpr Color MaleTint{0.05f, 0.55f, 1};
inline constexpr Color FemaleTint{1, 0.18f, 0.62f};

/// The child "Body" of an avatar: a square of side `size`.
SpriteRenderer& AddBody(SceneObject& avatar, float size);
/// The plain archetype changes nothing.
void ApplyArchetype(SpriteRenderer& body, int archetype);

} // namespace Tavelorin::DadaradAdid::Clusters::AvatarLook
