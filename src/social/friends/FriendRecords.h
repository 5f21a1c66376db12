/*
 * Maps friends and presence data to and from JSON, one struct per record. Each struct names its
 * keys in Fields, as strings apart from the member names, so renaming a member alone leaves the
 * JSON as it was. The requests carry a token, and the responses build on ServerReply for the
 * outcome.
 */
#pragma once

#include "profile/GameServer.h"

/// The records of the friends and presence routes, named as they travel.
namespace Tavelorin::DadaradAdid {

// A base and not a nested record: derived records pass their own JsonFields to its Fields, so its
// two keys sit flat among theirs. Fields is not virtual here, so a derived one that left out this
// call would drop both keys.
struct Presence {
    bool online = false;
    std::string lastSeenAt;

    void Fields(JsonFields& field) {
        field("online", online);
        field("lastSeenAt", lastSeenAt);
    }
};

struct FriendUser : Presence {
    int id = 0;
    std::string nickname;
    std::string publicPlayerId;
    // These three flags are independent; nothing here keeps several from being set at once.
    bool isFriend = false;
    bool hasPendingOutgoing = false;
    bool hasPendingIncoming = false;

    void Fields(JsonFields& field) {
        field("id", id);
        field("nickname", nickname);
        field("publicPlayerId", publicPlayerId);
        Presence::Fields(field);
        field("isFriend", isFriend);
        field("hasPendingOutgoing", hasPendingOutgoing);
        field("hasPendingIncoming", hasPendingIncoming);
    }
};

struct IncomingFriendRequest : Presence {
    /// The request's id, not its sender's.
    int id = 0;
    int senderId = 0;
    std::string senderNickname;
    std::string senderPublicPlayerId;
    std::string createdAt;

    void Fields(JsonFields& field) {
        field("id", id);
        field("senderId", senderId);
        field("senderNickname", senderNickname);
        field("senderPublicPlayerId", senderPublicPlayerId);
        Presence::Fields(field);
        field("createdAt", createdAt);
    }
};

struct OutgoingFriendRequest : Presence {
    // As with an incoming request, this is the request's id; the other player's is in receiverId.
    int id = 0;
    int receiverId = 0;
    std::string receiverNickname;
    std::string receiverPublicPlayerId;
    std::string createdAt;

    void Fields(JsonFields& field) {
        field("id", id);
        field("receiverId", receiverId);
        field("receiverNickname", receiverNickname);
        field("receiverPublicPlayerId", receiverPublicPlayerId);
        Presence::Fields(field);
        field("createdAt", createdAt);
    }
};

// One reply brings the friends and the requests in both directions, each list with a record type
// of its own.
struct FriendListResponse : ServerReply {
    std::vector<FriendUser> friends;
    std::vector<IncomingFriendRequest> incomingRequests;
    std::vector<OutgoingFriendRequest> outgoingRequests;

    void Fields(JsonFields& field) {
        ServerReply::Fields(field);
        field("friends", friends);
        field("incomingRequests", incomingRequests);
        field("outgoingRequests", outgoingRequests);
    }
};

struct FriendSearchResponse : ServerReply {
    std::vector<FriendUser> users;

    void Fields(JsonFields& field) {
        ServerReply::Fields(field);
        field("users", users);
    }
};

// The message comes on top of the success flag and the error text that ServerReply holds.
struct BasicResponse : ServerReply {
    std::string message;

    void Fields(JsonFields& field) {
        ServerReply::Fields(field);
        field("message", message);
    }
};

struct FriendTokenRequest {
    std::string token;

    void Fields(JsonFields& field) { field("token", token); }
};

struct FriendNicknameRequest {
    std::string token;
    std::string nickname;

    void Fields(JsonFields& field) {
        field("token", token);
        field("nickname", nickname);
    }
};

struct FriendRequestAction {
    std::string token;
    // A request's id, such as IncomingFriendRequest::id, and not a player's.
    int requestId = 0;

    void Fields(JsonFields& field) {
        field("token", token);
        field("requestId", requestId);
    }
};

} // namespace Tavelorin::DadaradAdid
