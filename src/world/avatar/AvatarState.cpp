/*
 * Converts an avatar's state to and from the bytes sent over the network. Both functions must keep
 * the same order: id, X, Y, depth, archetype.
 */
#include "world/avatar/AvatarState.h"

#include "engine/core/Strings.h"

namespace Tavelorin::DadaradAdid::Clusters {

Bytes EncodeAvatarState(const AvatarState& state) {
    ByteWriter writer;
    writer.Text(state.clusterId);
    for (const float coordinate : {state.position.X, state.position.Y, AvatarZ}) writer.Float(coordinate);
    writer.Signed(state.avatarArchetype);
    return std::move(writer.Written);
}

std::optional<AvatarState> DecodeAvatarState(ByteView payload) {
    ByteReader reader(payload);
    const std::string clusterId = reader.Text(AvatarState::MaxClusterIdBytes);
    // Braces evaluate their parts from left to right, so X is read before Y.
    const Vec2 position{reader.Float(), reader.Float()};
    reader.Float(); // The depth, which is not the sender's to choose.
    const int archetype = reader.Signed();
    if (!reader.IsComplete()) return std::nullopt;
    // A position of (12, -6) becomes (9, -4.8), and an archetype of 7 becomes 2.
    return AvatarState{OrElse(clusterId, ClusterService::ElysiumId), ClampToDistrict(position),
                       ClampArchetype(archetype)};
}

} // namespace Tavelorin::DadaradAdid::Clusters
