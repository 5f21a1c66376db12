/*
 * Keeps the copies of a player's avatar in step. The owner's copy moves by input and sends its
 * whole state to the server, which decodes it, takes it over and sends it on to the observers.
 * Their copies store the position as a target and glide to it in OnUpdate. Since each message
 * holds the full state, a later one makes up for any that was missed.
 */
#include "world/avatar/MatrixNetworkAvatar.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/world/SpriteRenderer.h"

namespace Tavelorin::DadaradAdid::Clusters {

MatrixNetworkAvatar& MatrixNetworkAvatar::CreateRuntimeMatrixPlayerPrefab(SceneObject& parent) {
    SceneObject& prefab = parent.CreateChild("MatrixNetworkPlayerRuntimePrefab");
    // Stays inactive, as it is only a pattern for spawned avatars.
    prefab.SetActive(false);
    AvatarLook::AddBody(prefab, 0.55f);
    return prefab.Add<MatrixNetworkAvatar>();
}

std::string_view MatrixNetworkAvatar::ActiveClusterId() {
    return ClusterService::TryGetSceneClusterId(Scenes::CurrentName());
}

void MatrixNetworkAvatar::EnterCluster(std::string_view clusterId) {
    if (!IsOwner() || IsBlank(clusterId)) return;
    currentClusterId = clusterId;
    // Position and target are set together, so the avatar jumps to the spawn point instead of
    // gliding there.
    Object().Position = targetPosition = GetClusterSpawn(clusterId);
    // A target chosen in the old district would pull the avatar away from the spawn point.
    motion.EndWalk();
    SendState();
}

void MatrixNetworkAvatar::RequestArchetype(int value) {
    if (!IsOwner() || value == archetype) return;
    archetype = ClampArchetype(value);
    AvatarLook::ApplyArchetype(*body, archetype);
    SendState();
}

void MatrixNetworkAvatar::OnCreate() {
    body = Object().GetInChildren<SpriteRenderer>();
    // Hidden until OnUpdate finds that the avatar belongs to the district on show.
    body->Object().SetActive(false);
    // Without this a remote copy would glide to the default target before its first state arrives.
    targetPosition = Object().Position;
}

void MatrixNetworkAvatar::OnUpdate() {
    const bool visible = IsOnClient() && IsInActiveCluster();
    body->Object().SetActive(visible);
    // An owner outside the active district neither moves nor sends.
    if (!visible) return;

    if (IsOwner()) {
        UpdateLocalMovement();
        UpdateCamera(Object().Position);
    } else {
        // At 60 frames a second this covers about 14 / 60, or 23%, of the remaining way per frame.
        Object().Position = Lerp(Object().Position, targetPosition, Time::Delta() * remoteLerp);
    }
}

void MatrixNetworkAvatar::UpdateLocalMovement() {
    motion.ReadPointer();
    // Keys go first, so a held key ends the walk before it can add a step in this frame.
    motion.StepKeys(Object().Position);
    motion.StepWalk(Object().Position);
    // An interval of 0.05 allows at most 20 of these sends a second, whatever the frame rate.
    if (Time::UnscaledNow() < nextSendTime) return;
    nextSendTime = Time::UnscaledNow() + sendInterval;
    SendState();
}

void MatrixNetworkAvatar::OnStartClient() {
    if (IsOwner()) LocalAvatar = this;
    body->Tint = IsOwner() ? AvatarLook::OwnTint : AvatarLook::OtherTint;
    AvatarLook::ApplyArchetype(*body, archetype);
}

void MatrixNetworkAvatar::OnStopClient() {
    if (LocalAvatar == this) LocalAvatar = nullptr;
}

void MatrixNetworkAvatar::OnServerRpc(RpcId rpc, ByteView payload) {
    if (rpc != SubmitStateServerRpc || !TakeState(payload)) return;
    // Must come before the relay, because EncodedState reads the object's position. What goes out
    // is the bounded state, not the sender's bytes.
    Object().Position = targetPosition;
    SendObserversRpc(ApplyStateObserversRpc, EncodedState());
}

void MatrixNetworkAvatar::OnObserversRpc(RpcId rpc, ByteView payload) {
    // The owner skips the echo of its own state, which may be older than what it shows by now.
    if (rpc == ApplyStateObserversRpc && !IsOwner() && TakeState(payload)) AvatarLook::ApplyArchetype(*body, archetype);
}

bool MatrixNetworkAvatar::TakeState(ByteView payload) {
    const std::optional<AvatarState> state = DecodeAvatarState(payload);
    if (!state) return false;
    currentClusterId = state->clusterId;
    targetPosition = state->position;
    archetype = state->avatarArchetype;
    return true;
}

} // namespace Tavelorin::DadaradAdid::Clusters
