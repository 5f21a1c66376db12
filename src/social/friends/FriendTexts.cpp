/*
 * Turns friend and request records into the strings that the friends panel shows. The functions
 * keep no state: each collects its lines in a vector and joins them, so separators never trail.
 * Nicknames and ids go through EscapeRichText, so markup typed into a nickname shows as characters
 * and cannot restyle the label.
 */
#include "social/friends/FriendTexts.h"

#include "engine/core/Strings.h"
#include "engine/text/TextStyle.h"
#include "shell/GameLocalization.h"

namespace Tavelorin::DadaradAdid::FriendTexts {
namespace {

constexpr size_t SearchResultsShown = 3;

std::string FriendLine(const FriendUser& user) {
    std::string line = user.online ? "[ON] " : "[OFF] ";
    line += EscapeRichText(OrElse(user.nickname, GameLocalization::Text("common.player")));
    if (!IsBlank(user.publicPlayerId)) line += "  " + EscapeRichText(user.publicPlayerId);
    return line;
}

// The order of the checks is a ranking: a friend reads " - friend" even with a pending flag set,
// and a sent request wins over a received one. Without a relation the suffix is empty.
const char* Relation(const FriendUser& user) {
    if (user.isFriend) return " - friend";
    if (user.hasPendingOutgoing) return " - requested";
    return user.hasPendingIncoming ? " - wants to add you" : "";
}

} // namespace

std::string Requests(const std::vector<IncomingFriendRequest>& incoming,
                     const std::vector<OutgoingFriendRequest>& outgoing) {
    std::vector<std::string> lines{"Requests"};
    for (const auto& request : incoming) lines.push_back("Incoming: " + EscapeRichText(request.senderNickname));
    for (const auto& request : outgoing) lines.push_back("Sent: " + EscapeRichText(request.receiverNickname));
    // The heading stays above this line, so the label is never empty.
    if (incoming.empty() && outgoing.empty()) lines.emplace_back("No pending requests.");
    return Join(lines, "\n");
}

std::string Friends(const std::vector<FriendUser>& friends) {
    if (friends.empty()) return GameLocalization::Text("friends.empty_online");
    std::vector<std::string> online, offline;
    for (const FriendUser& user : friends) (user.online ? online : offline).push_back(FriendLine(user));
    // The blank line goes in only between two filled groups. Two players online and one offline
    // give two lines, a gap and a third line; with nobody offline the online lines stand alone.
    return Join(online, "\n") + (online.empty() || offline.empty() ? "" : "\n\n") + Join(offline, "\n");
}

std::string SearchResults(const std::vector<FriendUser>& users) {
    if (users.empty()) return "No players found.";
    std::vector<std::string> entries;
    // The smaller number bounds the index: five users give three entries, two users give two.
    for (size_t i = 0; i < std::min(users.size(), SearchResultsShown); ++i)
        entries.push_back(EscapeRichText(users[i].nickname) + Relation(users[i]));
    return Join(entries, "   ");
}

} // namespace Tavelorin::DadaradAdid::FriendTexts
