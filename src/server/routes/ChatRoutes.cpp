/*
 * Serves the chat from one database table, in which each row carries the name of its channel. Poll
 * reads without a login, while Send needs a caller with a session, cleans the text, stores it and
 * then trims the channel. Both answer through ReadMessages, so a sent message comes back in the
 * same form as a polled one.
 */
#include "engine/core/Strings.h"
#include "server/routes/Routes.h"
#include "server/routes/Sessions.h"
#include "server/routes/TextChecks.h"

#include <algorithm>

namespace Tavelorin::Server {
namespace {

constexpr int MaxTextLength = 240;
/// The most that one poll may ask for, and so all that a channel needs to keep.
constexpr int MaxMessages = 100;

std::string Channel(const Request& request) {
    const std::string channel = request.Text("channel");
    if (channel != "global" && channel != "mahjong") throw Refusal(Status::BadRequest, "There is no such channel.");
    return channel;
}

/// The newest messages above `sinceId`, oldest first.
Json ReadMessages(Backend& backend, const std::string& channel, int64_t sinceId, int64_t limit) {
    Json messages = Json::array();
    // Descending order with a limit picks the newest rows, and the reversal below restores reading
    // order. With ids 1 to 10, a sinceId of 3 and a limit of 2 give 9 and 10, and 4 to 8 are
    // passed over. The nickname comes from the profile as it is now, not as it was when the
    // message was sent.
    for (const Row& row : backend.Db.Run("SELECT m.*, p.nickname, p.public_id FROM chat_messages m "
                                         "JOIN profiles p ON p.id = m.author_id "
                                         "WHERE m.channel = ? AND m.id > ? ORDER BY m.id DESC LIMIT ?",
                                         {channel, sinceId, limit}))
        messages.push_back({{"id", row.Number("id")},
                            {"userId", row.Number("author_id")},
                            {"nickname", row.Text("nickname")},
                            {"publicPlayerId", row.Text("public_id")},
                            {"channel", channel},
                            {"text", row.Text("text")},
                            {"createdAt", TimeText(row.Number("created_at"))}});
    std::reverse(messages.begin(), messages.end());
    return messages;
}

Json Poll(Backend& backend, const Request& request) {
    return {{"messages", ReadMessages(backend, Channel(request), request.Number("sinceId"),
                                      request.Number("limit", 1, MaxMessages))}};
}

Json Send(Backend& backend, const Request& request) {
    const int64_t authorId = RequireCaller(backend, request).Number("id");
    const std::string channel = Channel(request);
    // Decoded first, so that the control check looks at whole characters and not at single bytes
    // of UTF-8.
    std::u32string typed = Decode(request.Text("text"));
    // A line break would let a message pose as the next one, under any name.
    std::ranges::replace_if(typed, IsControl, U' ');
    // Trimmed before it is cut, so blanks at the start use up none of the 240 characters. A text
    // of line breaks alone has become blanks by now and ends up empty.
    const std::string text = Truncate(Trim(Encode(typed)), MaxTextLength);
    if (text.empty()) throw Refusal(Status::BadRequest, "Message is empty.");
    if (HasInvisibleCharacters(text)) throw Refusal(Status::BadRequest, "Message holds invisible characters.");

    backend.Db.Run("INSERT INTO chat_messages (channel, author_id, text, created_at) VALUES (?, ?, ?, ?)",
                   {channel, authorId, text, backend.Now()});
    // The offset skips the channel's newest 100, and LIMIT -1 takes all that remain: of 101
    // messages, the oldest goes.
    backend.Db.Run("DELETE FROM chat_messages WHERE id IN "
                   "(SELECT id FROM chat_messages WHERE channel = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                   {channel, MaxMessages});
    return {{"message", ReadMessages(backend, channel, 0, 1).front()}};
}

} // namespace

void AddChatRoutes(Router& router) {
    router.Get("/chat/global", Poll);
    router.Post("/chat/global/send", Send);
}

} // namespace Tavelorin::Server
