/*
 * Merges polled and sent messages into one list, sorted by id without duplicates, and keeps a
 * timed script beside it for when that list is empty. Both merge methods go through AddOrUpdate
 * and then TrimMessages, so order and size limit hold after either. Age is judged against the
 * `now` that a caller passes. Expiry can empty the live list, so EnsureFallbackMessages has to run
 * before Shown for the scripted lines to be up to date.
 */
#include "social/chat/ChatChannel.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <array>

namespace Tavelorin::DadaradAdid {
namespace {

using FallbackScript = std::array<const char*, 9>;

/// They take turns, each in a language of her own.
constexpr std::array FallbackNicknames{"Luna", "Nova", "Mira"};

constexpr FallbackScript GlobalFallbackScript{
    "Привет. Глобальный чат снова живой.",
    "Hey everyone, this room feels better when it has a little motion.",
    "Merhaba, biraz hareket olunca sohbet daha canli gorunuyor.",
    "Даже пара коротких реплик уже даёт эффект живого канала.",
    "Small talk is enough. The chat just should not feel abandoned.",
    "Kisa mesajlar yeterli, yeter ki sohbet bos durmasin.",
    "Пусть идёт лёгкий фон, без спама и шума.",
    "Right, a calm rolling chat works better than spam.",
    "Tamam, ritmi koruyalim ve global kanali canli tutalim.",
};

constexpr FallbackScript MahjongFallbackScript{
    "Кто сегодня зайдёт в маджонг-лобби?",
    "I can stay for a short mahjong match if someone joins.",
    "Mahjong kanalinda biraz yazisma lobi hissini guclendiriyor.",
    "Перед игрой пара простых фраз тоже создаёт нужный фон.",
    "A quick back-and-forth makes the table feel occupied.",
    "Biraz mesaj olunca burasi daha dolu ve sicak hissettiriyor.",
    "Держим темп спокойным и без перегрузки.",
    "Light chatter is enough here. No need to flood the screen.",
    "Tam istedigimiz sey bu, sakin ama yasayan bir sohbet.",
};

/// A message whose time cannot be read never expires.
bool RemoveExpired(std::vector<GlobalChatMessage>& messages, Ticks now) {
    return std::erase_if(messages, [now](const GlobalChatMessage& message) {
        return now - ParseIso8601(message.createdAt).value_or(now) > ChatChannel::LiveMessageLifetime;
    });
}

} // namespace

// Ignores case, and takes any other text, even an empty one, as global. The result views a
// constant, so it may be kept after the argument is gone.
std::string_view NormalizeChannel(std::string_view channel) {
    const bool isMahjong = EqualsIgnoringCase(channel, ChannelMahjong) || EqualsIgnoringCase(channel, "madonna");
    return isMahjong ? ChannelMahjong : ChannelGlobal;
}

void ChatChannel::MergePolled(std::vector<GlobalChatMessage> messages, Ticks now) {
    for (GlobalChatMessage& message : messages) {
        lastPolledId = std::max(lastPolledId, message.id);
        AddOrUpdate(std::move(message));
    }
    // Expired messages go first, so they do not use up places under the limit.
    PruneExpiredMessages(now);
    TrimMessages();
}

void ChatChannel::MergeSent(GlobalChatMessage message) {
    AddOrUpdate(std::move(message));
    TrimMessages();
}

void ChatChannel::AddOrUpdate(GlobalChatMessage message) {
    if (message.id <= 0) return;
    message.channel = NormalizeChannel(OrElse(message.channel, name));
    // With ids 4, 7 and 9, a new 8 goes in before the 9, while another 7 replaces the old one. A
    // sent message that a later poll brings again is thus not shown twice.
    const auto place = std::ranges::lower_bound(live, message.id, {}, &GlobalChatMessage::id);
    if (place != live.end() && place->id == message.id)
        *place = std::move(message);
    else
        live.insert(place, std::move(message));
}

void ChatChannel::TrimMessages() {
    if (live.size() > MaxMessages) live.erase(live.begin(), live.end() - MaxMessages);
}

void ChatChannel::PruneExpiredMessages(Ticks now) {
    RemoveExpired(live, now);
    RemoveExpired(fallback, now);
}

bool ChatChannel::EnsureFallbackMessages(Ticks now, std::int64_t& nextId) {
    if (!live.empty()) return false;
    // Expiry comes first, so after a long break the list is empty and starts over, instead of
    // gaining a line for every missed minute.
    bool changed = RemoveExpired(fallback, now);

    const FallbackScript& script = name == ChannelMahjong ? MahjongFallbackScript : GlobalFallbackScript;
    // An empty list starts three minutes back, so the loop adds lines for two minutes ago, one
    // minute ago and now. Otherwise it goes on from the last line: after one at 12:00:00, a call
    // at 12:02:30 adds 12:01 and 12:02.
    const Ticks newest = fallback.empty() ? now - FallbackSeedMessageCount * FallbackPostInterval
                                          : ParseIso8601(fallback.back().createdAt).value_or(now);
    for (Ticks stamp = newest + FallbackPostInterval; stamp <= now; stamp += FallbackPostInterval) {
        // The cursor outlives the lines, so a restarted conversation goes on where the script
        // stopped.
        const size_t line = fallbackCursor++ % script.size();
        fallback.push_back({.id = nextId--,
                            .nickname = FallbackNicknames[line % FallbackNicknames.size()],
                            .channel = std::string(name),
                            .text = script[line],
                            .createdAt = FormatIso8601(stamp)});
        changed = true;
    }
    return changed;
}

} // namespace Tavelorin::DadaradAdid
