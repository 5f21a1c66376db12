#include "engine/core/Strings.h"
#include "server/routes/Routes.h"
#include "server/routes/Sessions.h"

namespace Tavelorin::Server {
namespace {

/// Two and a half heartbeats, so that one lost beat does not show a player as gone.
constexpr Ticks OnlineAfterHeartbeat = 75 * TicksPerSecond;
constexpr int MaxSearchResults = 20;
/// Far beyond the requests that a real player gets. Throwaway profiles that send more push only the oldest out, so a
/// profile's requests cost the same however many were ever sent to it.
constexpr int MaxIncomingRequests = 100;
/// Far beyond what a real player sends or keeps. Nobody adds to another's friends without her consent, but one person
/// can gather throwaway friends of his own, and his list is asked for every few seconds.
constexpr int ListedOutgoingRequests = 100;
constexpr int ListedFriends = 200;

/// How another player stands to the caller.
enum class Relation { None, Friend, Outgoing, Incoming };

Relation RelationOf(const Row& link, int64_t callerId) {
    if (link.Number("accepted")) return Relation::Friend;
    return link.Number("sender_id") == callerId ? Relation::Outgoing : Relation::Incoming;
}

Relation FindRelation(Backend& backend, int64_t callerId, int64_t otherId) {
    const auto link = backend.Db.First(
        "SELECT * FROM friend_links WHERE sender_id IN (?1, ?2) AND receiver_id IN (?1, ?2)", {callerId, otherId});
    return link ? RelationOf(*link, callerId) : Relation::None;
}

Json WithPresence(Json fields, const Backend& backend, const Row& profile) {
    const Ticks lastSeen = profile.Number("last_seen_at");
    fields["online"] = backend.Now() - lastSeen <= OnlineAfterHeartbeat;
    fields["lastSeenAt"] = TimeText(lastSeen);
    return fields;
}

Json DescribeUser(const Backend& backend, const Row& profile, Relation relation) {
    return WithPresence({{"id", profile.Number("id")},
                         {"nickname", profile.Text("nickname")},
                         {"publicPlayerId", profile.Text("public_id")},
                         {"isFriend", relation == Relation::Friend},
                         {"hasPendingOutgoing", relation == Relation::Outgoing},
                         {"hasPendingIncoming", relation == Relation::Incoming}},
                        backend, profile);
}

/// `role` is what the other player is to the request: its "sender" or its "receiver".
Json DescribeRequest(const Backend& backend, const Row& link, const std::string& role) {
    return WithPresence({{"id", link.Number("link_id")},
                         {role + "Id", link.Number("id")},
                         {role + "Nickname", link.Text("nickname")},
                         {role + "PublicPlayerId", link.Text("public_id")},
                         {"createdAt", TimeText(link.Number("linked_at"))}},
                        backend, link);
}

/// The latest links of each kind, oldest first. Each kind is read newest first along an index of its own and stops at
/// its page, so the reply costs the same however many links the profile has.
constexpr const char* ListedLinks = R"sql(
WITH listed(id) AS (
    SELECT * FROM (SELECT id FROM friend_links WHERE receiver_id = ?1 AND accepted = 0 ORDER BY id DESC LIMIT ?2)
    UNION ALL
    SELECT * FROM (SELECT id FROM friend_links WHERE sender_id = ?1 AND accepted = 0 ORDER BY id DESC LIMIT ?3)
    UNION ALL
    SELECT * FROM (
        SELECT * FROM (SELECT id FROM friend_links WHERE sender_id = ?1 AND accepted = 1 ORDER BY id DESC LIMIT ?4)
        UNION ALL
        SELECT * FROM (SELECT id FROM friend_links WHERE receiver_id = ?1 AND accepted = 1 ORDER BY id DESC LIMIT ?4)
        ORDER BY id DESC LIMIT ?4)
)
SELECT p.*, l.id AS link_id, l.sender_id, l.accepted, l.created_at AS linked_at
FROM listed JOIN friend_links l USING (id) JOIN profiles p ON p.id = iif(l.sender_id = ?1, l.receiver_id, l.sender_id)
ORDER BY l.id)sql";

Json List(Backend& backend, const Request& request) {
    const int64_t callerId = RequireCaller(backend, request).Number("id");
    Json friends = Json::array(), incoming = Json::array(), outgoing = Json::array();
    for (const Row& link :
         backend.Db.Run(ListedLinks, {callerId, MaxIncomingRequests, ListedOutgoingRequests, ListedFriends})) {
        const Relation relation = RelationOf(link, callerId);
        if (relation == Relation::Friend)
            friends.push_back(DescribeUser(backend, link, relation));
        else if (relation == Relation::Incoming)
            incoming.push_back(DescribeRequest(backend, link, "sender"));
        else
            outgoing.push_back(DescribeRequest(backend, link, "receiver"));
    }
    return {{"friends", friends}, {"incomingRequests", incoming}, {"outgoingRequests", outgoing}};
}

std::string NicknameKey(const Request& request) {
    const std::string key = ToLower(Trim(request.Text("nickname")));
    if (key.empty()) throw Refusal(Status::BadRequest, "Enter nickname.");
    return key;
}

Json Search(Backend& backend, const Request& request) {
    const int64_t callerId = RequireCaller(backend, request).Number("id");
    Json users = Json::array();
    // Names that begin with the text come first: the client shows only three.
    for (const Row& profile : backend.Db.Run("SELECT * FROM profiles WHERE id != ?1 AND instr(nickname_key, ?2) "
                                             "ORDER BY instr(nickname_key, ?2), nickname_key LIMIT ?3",
                                             {callerId, NicknameKey(request), MaxSearchResults}))
        users.push_back(DescribeUser(backend, profile, FindRelation(backend, callerId, profile.Number("id"))));
    return {{"users", users}};
}

Json SendRequest(Backend& backend, const Request& request) {
    const int64_t callerId = RequireCaller(backend, request).Number("id");
    const auto other = backend.Db.First("SELECT id FROM profiles WHERE nickname_key = ?", {NicknameKey(request)});
    if (!other) throw Refusal(Status::NotFound, "No player has this nickname.");
    const int64_t otherId = other->Number("id");
    if (otherId == callerId) throw Refusal(Status::BadRequest, "You cannot add yourself.");

    switch (FindRelation(backend, callerId, otherId)) {
        case Relation::Friend: throw Refusal(Status::Conflict, "You are already friends.");
        case Relation::Outgoing: throw Refusal(Status::Conflict, "You have already sent this player a request.");
        case Relation::Incoming: throw Refusal(Status::Conflict, "This player has already sent you a request.");
        case Relation::None: break;
    }
    backend.Db.Run("INSERT INTO friend_links (sender_id, receiver_id, created_at) VALUES (?, ?, ?)",
                   {callerId, otherId, backend.Now()});
    backend.Db.Run(
        "DELETE FROM friend_links WHERE id IN (SELECT id FROM friend_links WHERE receiver_id = ? AND accepted = 0 "
        "ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {otherId, MaxIncomingRequests});
    return {};
}

/// The id of the request that the caller answers, which must be an open one sent to the caller.
int64_t IncomingRequestId(Backend& backend, const Request& request) {
    const auto link = backend.Db.First("SELECT id FROM friend_links WHERE id = ? AND receiver_id = ? AND NOT accepted",
                                       {request.Number("requestId"), RequireCaller(backend, request).Number("id")});
    if (!link) throw Refusal(Status::NotFound, "This request is no longer open.");
    return link->Number("id");
}

Json Accept(Backend& backend, const Request& request) {
    backend.Db.Run("UPDATE friend_links SET accepted = 1 WHERE id = ?", {IncomingRequestId(backend, request)});
    return {{"message", "Request accepted."}};
}

Json Decline(Backend& backend, const Request& request) {
    backend.Db.Run("DELETE FROM friend_links WHERE id = ?", {IncomingRequestId(backend, request)});
    return {{"message", "Request declined."}};
}

Json Heartbeat(Backend& backend, const Request& request) {
    backend.Db.Run("UPDATE profiles SET last_seen_at = ? WHERE id = ?",
                   {backend.Now(), RequireCaller(backend, request).Number("id")});
    return {};
}

} // namespace

void AddFriendRoutes(Router& router) {
    router.Get("/friends/list", List);
    router.Get("/friends/search", Search);
    router.Post("/friends/request-by-nickname", SendRequest);
    router.Post("/friends/accept", Accept);
    router.Post("/friends/decline", Decline);
    router.Post("/presence/heartbeat", Heartbeat);
}

} // namespace Tavelorin::Server
