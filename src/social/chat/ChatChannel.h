#pragma once

#include "engine/core/Clock.h"
#include "social/chat/GlobalChatMessage.h"

namespace Tavelorin::DadaradAdid {

inline constexpr std::string_view ChannelGlobal = "global";
inline constexpr std::string_view ChannelMahjong = "mahjong";

/// One of the two channel names, whatever the text.
std::string_view NormalizeChannel(std::string_view channel);

/// The recent messages of one channel. While it has none, a scripted conversation stands in for them.
class ChatChannel {
public:
    static constexpr Ticks LiveMessageLifetime = 3 * TicksPerMinute;
    static constexpr Ticks FallbackPostInterval = TicksPerMinute;
    static constexpr int FallbackSeedMessageCount = 3;
    static constexpr size_t MaxMessages = 100;

    explicit ChatChannel(std::string_view name) : name(name) {}

    std::string_view Name() const { return name; }
    /// The highest id that a poll has brought: where the next poll starts.
    std::int64_t LastPolledId() const { return lastPolledId; }
    /// The live messages by ascending id or, without any, the scripted lines.
    const std::vector<GlobalChatMessage>& Shown() const { return live.empty() ? fallback : live; }

    void MergePolled(std::vector<GlobalChatMessage> messages, Ticks now);
    /// Leaves `LastPolledId` alone, or what others wrote just before this message would never be fetched.
    void MergeSent(GlobalChatMessage message);
    void PruneExpiredMessages(Ticks now);
    /// Brings the scripted lines up to `now`, one a minute, taking their ids from `nextId` downwards.
    /// Returns whether they changed.
    bool EnsureFallbackMessages(Ticks now, std::int64_t& nextId);

private:
    void AddOrUpdate(GlobalChatMessage message);
    void TrimMessages();

    std::string_view name;
    std::vector<GlobalChatMessage> live;
    std::vector<GlobalChatMessage> fallback;
    std::int64_t lastPolledId = 0;
    size_t fallbackCursor = 0;
};

} // namespace Tavelorin::DadaradAdid
