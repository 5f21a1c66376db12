#pragma once

#include "engine/realtime/NetworkBehaviour.h"
#include "world/avatar/AvatarLook.h"
#include "world/avatar/AvatarMotion.h"
#include "world/avatar/AvatarState.h"

namespace Tavelorin::DadaradAdid::Clusters {

/// A connected player's avatar. Its owner moves it and streams its state; the server only bounds that and relays it,
/// and the other copies glide after it.
class MatrixNetworkAvatar final : public NetworkBehaviour {
public:
    static constexpr RpcId SubmitStateServerRpc = 0;
    static constexpr RpcId ApplyStateObserversRpc = 1;

    /// The one that this app owns.
    static inline Ref<MatrixNetworkAvatar> LocalAvatar;

    float sendInterval = 0.05f;
    float remoteLerp = 14;

    /// An inactive template under `parent`.
    static MatrixNetworkAvatar& CreateRuntimeMatrixPlayerPrefab(SceneObject& parent);

    /// The district that this app shows; empty in any other scene.
    static std::string_view ActiveClusterId();
    bool IsInActiveCluster() const { return currentClusterId == ActiveClusterId(); }

    // For the owner only.
    void EnterCluster(std::string_view clusterId);
    void RequestArchetype(int value);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnStartClient() override;
    void OnStopClient() override;
    void OnServerRpc(RpcId rpc, ByteView payload) override;
    void OnObserversRpc(RpcId rpc, ByteView payload) override;

    void UpdateLocalMovement();
    /// False, and nothing changes, for a payload that is no state.
    bool TakeState(ByteView payload);
    Bytes EncodedState() const { return EncodeAvatarState({currentClusterId, Object().Position, archetype}); }
    void SendState() { SendServerRpc(SubmitStateServerRpc, EncodedState()); }

    Ref<SpriteRenderer> body;
    AvatarMotion motion;
    std::string currentClusterId{ClusterService::ElysiumId};
    Vec2 targetPosition;
    int archetype = Archetype::Plain;
    float nextSendTime = 0;
};

} // namespace Tavelorin::DadaradAdid::Clusters
