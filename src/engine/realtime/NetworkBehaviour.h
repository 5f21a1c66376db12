#pragma once

#include "engine/realtime/RealtimeMessage.h"
#include "engine/scene/SceneObject.h"

namespace Tavelorin {

class NetworkManager;

/// Makes its object a networked one: the server spawns it for an owner, and every client gets a copy. A host holds
/// two objects for it, the server's and its own client's.
class NetworkBehaviour : public Component {
public:
    bool IsOnServer() const { return role == Role::Server; }
    bool IsOnClient() const { return role == Role::Observer || role == Role::Owner; }
    /// Whether this is the copy on the client that owns the object.
    bool IsOwner() const { return role == Role::Owner; }

protected:
    /// From the owner to the server. Any other copy is refused with a warning.
    void SendServerRpc(RpcId rpc, Bytes payload);
    /// From the server to every client. The last call of each id is kept for those who join later.
    void SendObserversRpc(RpcId rpc, Bytes payload);

private:
    friend class NetworkClient;
    friend class NetworkManager;
    friend class NetworkServer;

    enum class Role { Unspawned, Server, Observer, Owner };

    virtual void OnStartClient() {}
    virtual void OnStopClient() {}
    /// Only ever for a call that came over the owner's connection. Id and payload are unchecked.
    virtual void OnServerRpc(RpcId, ByteView) {}
    virtual void OnObserversRpc(RpcId, ByteView) {}

    void Despawn();

    Ref<NetworkManager> manager;
    NetworkObjectId objectId = 0;
    Role role = Role::Unspawned;
};

} // namespace Tavelorin
