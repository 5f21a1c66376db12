#pragma once

#include "engine/storage/Json.h"

namespace Tavelorin::DadaradAdid {

/// One line of the chat, named as it travels.
struct GlobalChatMessage {
    /// Positive from the server, negative for a scripted line.
    std::int64_t id = 0;
    int userId = 0;
    std::string nickname;
    std::string publicPlayerId;
    std::string channel;
    std::string text;
    /// ISO 8601.
    std::string createdAt;

    void Fields(JsonFields& field) {
        field("id", id);
        field("userId", userId);
        field("nickname", nickname);
        field("publicPlayerId", publicPlayerId);
        field("channel", channel);
        field("text", text);
        field("createdAt", createdAt);
    }
};

} // namespace Tavelorin::DadaradAdid
