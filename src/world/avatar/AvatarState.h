#pragma once

#include "engine/core/Geometry.h"
#include "engine/realtime/Bytes.h"
#include "world/ClusterService.h"

#include <optional>

namespace Tavelorin::DadaradAdid::Clusters {

/// The depth of every avatar: in front of everything else.
inline constexpr float AvatarZ = -1;

namespace Archetype {
inline constexpr int Plain = 0, Male = 1, Female = 2;
} // namespace Archetype

constexpr int ClampArchetype(int value) { return Clamp(value, Archetype::Plain, Archetype::Female); }
constexpr Vec2 ClampToDistrict(Vec2 point) { return {Clamp(point.X, -9, 9), Clamp(point.Y, -4.8f, 4.8f)}; }

constexpr Vec2 GetClusterSpawn(std::string_view clusterId) {
    return {-7.4f, clusterId == ClusterService::SlumsId ? -3.5f : 3.4f};
}

/// What an owner tells the server of its avatar, and the server tells everybody else.
struct AvatarState {
    static constexpr std::size_t MaxClusterIdBytes = 64;

    std::string clusterId;
    Vec2 position;
    int avatarArchetype = Archetype::Plain;

    bool operator==(const AvatarState&) const = default;
};

Bytes EncodeAvatarState(const AvatarState& state);
/// Safe on any input. None for a malformed state, one that is not finite or one whose id is too long; any other is
/// brought within bounds.
std::optional<AvatarState> DecodeAvatarState(ByteView payload);

} // namespace Tavelorin::DadaradAdid::Clusters
