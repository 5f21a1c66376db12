#pragma once

#include "engine/core/Geometry.h"
#include "engine/realtime/Bytes.h"

#include <optional>

namespace Tavelorin {

using NetworkObjectId = std::uint32_t;
using RpcId = std::uint8_t;

/// One packet between a realtime server and a client. None names its sender: the connection does.
struct RealtimeMessage {
    enum class Kind : std::uint8_t { Spawn, Despawn, Call };

    static constexpr std::size_t MaxBytes = 512;

    Kind What = Kind::Call;
    NetworkObjectId Object = 0;

    // Of a spawn.
    /// An index into the spawnable templates, which both sides list alike.
    std::uint32_t Template = 0;
    bool OwnedByReceiver = false;
    Vec2 Position;

    // Of a call.
    RpcId Rpc = 0;
    Bytes Payload;

    bool operator==(const RealtimeMessage&) const = default;
};

Bytes EncodeMessage(const RealtimeMessage& message);
/// Safe on any input. None unless the bytes are exactly one well-formed message.
std::optional<RealtimeMessage> DecodeMessage(ByteView bytes);

} // namespace Tavelorin
