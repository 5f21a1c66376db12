#include "social/chat/ChatChannel.h"

#include <gmock/gmock.h>

namespace Tavelorin::DadaradAdid {
namespace {

using testing::ElementsAre;

// Any fixed moment will do, as the tests use only distances from it.
constexpr Ticks Start = 740'000 * TicksPerDay;

GlobalChatMessage Message(std::int64_t id, std::string createdAt = FormatIso8601(Start)) {
    return {.id = id, .createdAt = std::move(createdAt)};
}

std::vector<std::int64_t> IdsOf(const ChatChannel& channel) {
    std::vector<std::int64_t> ids;
    for (const GlobalChatMessage& message : channel.Shown()) ids.push_back(message.id);
    return ids;
}

TEST(ChatChannel, SendingDoesNotSkipWhatOthersWroteMeanwhile) {
    ChatChannel channel(ChannelGlobal);
    // Ids of zero and below are not accepted from the server, so only 4 remains.
    channel.MergePolled({Message(4), Message(0), Message(-2)}, Start);
    channel.MergeSent(Message(7));
    // Sending must not advance this id: message 5 was written before 7 but not fetched yet, and
    // polling from 7 would miss it.
    EXPECT_EQ(channel.LastPolledId(), 4);

    channel.MergePolled({Message(7), Message(5)}, Start);
    // The reply is out of order and repeats 7, yet the list is sorted and shows 7 once.
    EXPECT_THAT(IdsOf(channel), ElementsAre(4, 5, 7));
    EXPECT_EQ(channel.LastPolledId(), 7);
}

TEST(ChatChannel, KeepsTheNewestHundredForThreeMinutes) {
    ChatChannel channel(ChannelGlobal);
    for (int id = 1; id < 130; ++id) channel.MergePolled({Message(id)}, Start);
    // Exactly three minutes is still within the limit, so only the cap removes messages: of 130
    // the ids 31 to 130 stay.
    channel.MergePolled({Message(130, "some day")}, Start + 3 * TicksPerMinute);
    EXPECT_EQ(channel.Shown().size(), 100u);
    EXPECT_EQ(channel.Shown().front().id, 31);

    channel.PruneExpiredMessages(Start + 3 * TicksPerMinute + 1);
    // One tick later all messages stamped Start expire. The one with an unreadable time is kept.
    EXPECT_THAT(IdsOf(channel), ElementsAre(130));
}

TEST(ChatChannel, TheScriptRunsALineAMinuteWhileNobodyWrites) {
    ChatChannel channel(ChannelMahjong);
    std::int64_t nextId = -1;
    const auto showAt = [&](int seconds) {
        // Pruning comes first, so that the script sees whether the channel has become empty.
        channel.PruneExpiredMessages(Start + seconds * TicksPerSecond);
        channel.EnsureFallbackMessages(Start + seconds * TicksPerSecond, nextId);
        return IdsOf(channel);
    };
    EXPECT_THAT(showAt(0), ElementsAre(-1, -2, -3));
    EXPECT_FALSE(channel.EnsureFallbackMessages(Start + 59 * TicksPerSecond, nextId));
    EXPECT_THAT(showAt(150), ElementsAre(-3, -4, -5));
    // The line is stamped with the minute it was due, 120 seconds, although it was only added at
    // 150.
    EXPECT_EQ(channel.Shown().back().createdAt, FormatIso8601(Start + 2 * TicksPerMinute));

    channel.MergeSent(Message(9));
    // Line -5 would be just a minute old here, so it is the real message that drives the script
    // out, not its age.
    EXPECT_THAT(showAt(180), ElementsAre(9));
    // Once message 9 has expired the script returns with three lines, and its ids go on from -6
    // instead of being used again.
    EXPECT_THAT(showAt(900), ElementsAre(-6, -7, -8));
    EXPECT_EQ(channel.Shown().back().nickname, "Nova");
    EXPECT_THAT(channel.Shown().back().text, testing::StartsWith("Light chatter"));
}

TEST(ChatChannel, AnyNameMeansOneOfTheTwoChannels) {
    // "Madonna" shows that the whole word is not compared, and case is ignored. A leading space is
    // not trimmed, so " mahjong" below falls back to global.
    for (const char* name : {"mahjong", "MAHJONG", "Madonna"}) EXPECT_EQ(NormalizeChannel(name), ChannelMahjong);
    for (const char* name : {"", "global", " mahjong"}) EXPECT_EQ(NormalizeChannel(name), ChannelGlobal);
}

} // namespace
} // namespace Tavelorin::DadaradAdid
