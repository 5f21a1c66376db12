/*
 * Asks the server for messages, posts the player's own, and merges both into the ChatChannel that
 * was current when the routine began. Refresh and Send wait for their request and then raise
 * MessagesChanged if there is something to show; listeners read Messages, which first drops
 * expired messages and fills in scripted lines. Send reports its failures, while Refresh hides its
 * own. Both channels draw scripted ids from one counter, so these do not repeat between them.
 */
#include "social/chat/GlobalChatService.h"

#include "engine/scene/Services.h"
#include "shell/PersistentObjectUtility.h"
#include "social/ReadReply.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr const char* FailedText = "Chat request failed.";
constexpr const char* InvalidText = "Invalid chat response.";

struct ChatSendRequest {
    std::string token;
    std::string channel;
    std::string text;

    void Fields(JsonFields& field) {
        field("token", token);
        field("channel", channel);
        field("text", text);
    }
};

struct ChatListResponse : ServerReply {
    std::vector<GlobalChatMessage> messages;

    void Fields(JsonFields& field) {
        ServerReply::Fields(field);
        field("messages", messages);
    }
};

struct ChatSendResponse : ServerReply {
    // Optional, so that Send can tell a reply without a message from one that has it.
    std::optional<GlobalChatMessage> message;

    void Fields(JsonFields& field) {
        ServerReply::Fields(field);
        field("message", message);
    }
};

} // namespace

GlobalChatService& GlobalChatService::EnsureInstance() { return InstanceOrNew(I, "GlobalChatService"); }

void GlobalChatService::OnCreate() {
    if (ClaimInstance(I, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

std::string_view GlobalChatService::GetChannelLabel(std::string_view channel) {
    return NormalizeChannel(channel) == ChannelMahjong ? "Mahjong" : "Global";
}

void GlobalChatService::SetChannel(std::string_view channel) {
    if (NormalizeChannel(channel) == currentChannel) return;
    // Stores the normalized constant and not the caller's view, which may not live as long.
    currentChannel = NormalizeChannel(channel);
    Current().PruneExpiredMessages(Clock::UtcNow());
    MessagesChanged.Raise();
}

const std::vector<GlobalChatMessage>& GlobalChatService::Messages() {
    const Ticks now = Clock::UtcNow();
    Current().PruneExpiredMessages(now);
    // Raising MessagesChanged here would loop, since GlobalChatUI calls this method from its
    // handler.
    Current().EnsureFallbackMessages(now, nextFallbackMessageId);
    return Current().Shown();
}

Routine GlobalChatService::Refresh(int limit) {
    // Held across the wait, so the reply lands in the channel it was asked for even if the player
    // has switched meanwhile.
    ChatChannel& channel = Current();
    std::string path = fmt::format("/chat/global?channel={}&sinceId={}&limit={}", channel.Name(),
                                   channel.LastPolledId(), Clamp(limit, 1, ChatChannel::MaxMessages));
    if (const std::string token = GameServer::GetSessionToken(); !IsBlank(token))
        path += "&token=" + Http::Escape(token);

    const HttpRequest request = GameServer::Get(path);
    co_await request;
    auto reply = ReadReply<ChatListResponse>(request, FailedText, InvalidText);
    if (reply.success) channel.MergePolled(std::move(reply.messages), Clock::UtcNow());
    // After a success the scripted lines are left to Messages; after a failure the event is raised
    // only if they changed.
    const bool changed = reply.success || channel.EnsureFallbackMessages(Clock::UtcNow(), nextFallbackMessageId);
    // This also clears an error that an earlier Send left.
    SetError("");
    if (changed) MessagesChanged.Raise();
}

Routine GlobalChatService::Send(std::string text, Completion completed) {
    ChatChannel& channel = Current();
    const ChatSendRequest body{GameServer::GetSessionToken(), std::string(channel.Name()),
                               Truncate(Trim(text), MaxTextLength)};
    if (IsBlank(body.token)) co_return Conclude(completed, "Chat requires server profile.");
    // Only reported: LastError stays as it was.
    if (body.text.empty()) co_return Report(completed, false, "Message is empty.");

    const HttpRequest request = GameServer::Post("/chat/global/send", body);
    co_await request;
    auto reply = ReadReply<ChatSendResponse>(request, FailedText, InvalidText);
    // Conclude takes an empty error for success, so a reply with neither an error nor a message
    // needs the substitute text.
    if (!reply.success || !reply.message) co_return Conclude(completed, OrElse(reply.error, InvalidText));

    channel.MergeSent(std::move(*reply.message));
    SetError("");
    MessagesChanged.Raise();
    Report(completed, true, "");
}

} // namespace Tavelorin::DadaradAdid
