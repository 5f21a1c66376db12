#pragma once

#include "social/SocialService.h"
#include "social/chat/ChatChannel.h"

namespace Tavelorin::DadaradAdid {

/// The client of the game server's two chat channels. It has no timer of its own and keeps nothing on disk.
class GlobalChatService final : public SocialService {
public:
    static constexpr int MaxTextLength = 240;

    static inline Ref<GlobalChatService> I;
    static GlobalChatService& EnsureInstance();
    /// Untranslated.
    static std::string_view GetChannelLabel(std::string_view channel);

    Event<> MessagesChanged;

    std::string_view CurrentChannel() const { return currentChannel; }
    std::string_view CurrentChannelLabel() const { return GetChannelLabel(currentChannel); }
    /// Starts no poll.
    void SetChannel(std::string_view channel);
    /// What the current channel shows at this moment. Reading it raises no event.
    const std::vector<GlobalChatMessage>& Messages();

    /// Polls the current channel once. The player never hears of a failure: the scripted lines take its place.
    Routine Refresh(int limit);
    Routine Send(std::string text, Completion completed);

private:
    void OnCreate() override;

    ChatChannel& Current() { return currentChannel == ChannelMahjong ? mahjong : global; }

    ChatChannel global{ChannelGlobal};
    ChatChannel mahjong{ChannelMahjong};
    std::string_view currentChannel = ChannelGlobal;
    std::int64_t nextFallbackMessageId = -1;
};

} // namespace Tavelorin::DadaradAdid
