/*
 * Writes and reads the packet layout: a kind byte, the object's id, then the fields of that kind,
 * with a despawn ending after the id. Both functions must take the fields in the same order, since
 * nothing in the packet labels them.
 */
#include "engine/realtime/RealtimeMessage.h"

namespace Tavelorin {

using Kind = RealtimeMessage::Kind;

Bytes EncodeMessage(const RealtimeMessage& message) {
    ByteWriter writer;
    writer.Byte(static_cast<std::uint8_t>(message.What));
    writer.Unsigned(message.Object);
    if (message.What == Kind::Spawn) {
        writer.Unsigned(message.Template);
        writer.Byte(message.OwnedByReceiver);
        writer.Float(message.Position.X);
        writer.Float(message.Position.Y);
    } else if (message.What == Kind::Call) {
        writer.Byte(message.Rpc);
        // The payload has no length of its own, so it must come last: the reader takes all that
        // remains.
        writer.Raw(message.Payload);
    }
    return std::move(writer.Written);
}

std::optional<RealtimeMessage> DecodeMessage(ByteView bytes) {
    if (bytes.size() > RealtimeMessage::MaxBytes) return std::nullopt;

    ByteReader reader(bytes);
    RealtimeMessage message{.What = static_cast<Kind>(reader.Byte()), .Object = reader.Unsigned()};
    if (message.What == Kind::Spawn) {
        message.Template = reader.Unsigned();
        message.OwnedByReceiver = reader.Byte() != 0;
        message.Position = {reader.Float(), reader.Float()};
    } else if (message.What == Kind::Call) {
        message.Rpc = reader.Byte();
        const ByteView payload = reader.Rest();
        message.Payload.assign(payload.begin(), payload.end());
    } else if (message.What != Kind::Despawn) {
        // The cast above accepts any byte, so a kind such as 3 is caught here.
        return std::nullopt;
    }
    if (!reader.IsComplete()) return std::nullopt;
    return message;
}

} // namespace Tavelorin
