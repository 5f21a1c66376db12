/*
 * Defines the records that travel as JSON between the duel client and the server. Each of those
 * hands its members, by reference and under their JSON keys, to a field visitor, and this one kind
 * of method serves both the requests that are written and the replies that are read. A new member
 * therefore needs its line in Fields too, or it does not travel. RankedMatchInfo has no such
 * method: it is the client's own extract of a matched reply.
 */
#pragma once

#include "engine/storage/Json.h"

/// What the duel client and the game server say to each other. Players are numbered 1 and 2.
namespace Tavelorin::DadaradAdid::Multiplayer {

// CreateQueueRequest fills the first members by position, so their order matters: two swapped
// strings would still compile.
struct RankedQueueRequest {
    std::string token;
    std::string rankTier;
    int rankPoints = 0;

    void Fields(JsonFields& field) {
        field("token", token);
        field("rankTier", rankTier);
        field("rankPoints", rankPoints);
    }
};

// The whole body of a cancel, which names no match.
struct TokenRequest {
    std::string token;

    void Fields(JsonFields& field) { field("token", token); }
};

struct RankedOpponentInfo {
    std::string id;
    std::string displayName;
    std::string publicPlayerId;
    int avatarId = 0;
    std::string rankTier;
    int rankPoints = 0;

    void Fields(JsonFields& field) {
        field("id", id);
        field("displayName", displayName);
        field("publicPlayerId", publicPlayerId);
        field("avatarId", avatarId);
        field("rankTier", rankTier);
        field("rankPoints", rankPoints);
    }
};

struct RankedMatchResponse {
    // Success with no match yet means that the search goes on. The match fields below are used
    // only when both flags are true.
    bool success = false;
    bool matched = false;
    std::string error;
    std::string status;
    std::string matchId;
    int seed = 0;
    int playerIndex = 0;
    // Empty when the reply names no opponent, and passed on to the match as it is.
    std::optional<RankedOpponentInfo> opponent;

    void Fields(JsonFields& field) {
        field("success", success);
        field("matched", matched);
        field("error", error);
        field("status", status);
        field("matchId", matchId);
        field("seed", seed);
        field("playerIndex", playerIndex);
        field("opponent", opponent);
    }
};

struct RankedBoardTile {
    std::string id;
    int x = 0;
    int y = 0;
    int z = 0;

    void Fields(JsonFields& field) {
        field("id", id);
        field("x", x);
        field("y", y);
        field("z", z);
    }
};

// A place without a tile id, for a board whose tiles are drawn from a pool; RankedBoardTile is a
// place with its tile.
struct RankedBoardSlot {
    int x = 0;
    int y = 0;
    int z = 0;

    void Fields(JsonFields& field) {
        field("x", x);
        field("y", y);
        field("z", z);
    }
};

/// Every field is sent; `type` decides which of them mean something.
struct RankedEventRequest {
    // The network component fills this record with designated initialisers, which C++ accepts only
    // in the order of declaration, so moving a member can break those calls.
    std::string token;
    std::string matchId;
    // "pick" goes with tileIndex and tileId, "damage" with targetSide and amount, and "finish"
    // with nothing more. "board" goes with maxHp, damagePerPair and either tiles or slots and
    // tilePool.
    std::string type;
    int tileIndex = 0;
    std::string tileId;
    std::string targetSide;
    int amount = 0;
    int maxHp = 0;
    int damagePerPair = 0;
    std::vector<RankedBoardTile> tiles;
    std::vector<RankedBoardSlot> slots;
    std::vector<std::string> tilePool;

    void Fields(JsonFields& field) {
        field("token", token);
        field("matchId", matchId);
        field("type", type);
        field("tileIndex", tileIndex);
        field("tileId", tileId);
        field("targetSide", targetSide);
        field("amount", amount);
        field("maxHp", maxHp);
        field("damagePerPair", damagePerPair);
        field("tiles", tiles);
        field("slots", slots);
        field("tilePool", tilePool);
    }
};

/// One event of a match; `seq` grows with each.
struct RankedServerEvent {
    // The client sends the highest one it has seen with its next poll, to get only what came
    // later.
    int seq = 0;
    int recipientIndex = 0;
    int senderIndex = 0;
    int actorIndex = 0;
    // Compared with the client's own number to find the side that a damage event strikes.
    int targetIndex = 0;
    int winnerIndex = 0;
    // Compared in lower case, so its spelling may vary in case.
    std::string type;
    int tileIndex = 0;
    std::string tileId;
    int firstTileIndex = 0;
    int secondTileIndex = 0;
    std::string firstTileId;
    std::string secondTileId;
    bool matched = false;
    std::string targetSide;
    int amount = 0;
    int hpAfter = 0;
    int maxHp = 0;
    std::vector<RankedBoardTile> tiles;
    std::string createdAt;

    void Fields(JsonFields& field) {
        field("seq", seq);
        field("recipientIndex", recipientIndex);
        field("senderIndex", senderIndex);
        field("actorIndex", actorIndex);
        field("targetIndex", targetIndex);
        field("winnerIndex", winnerIndex);
        field("type", type);
        field("tileIndex", tileIndex);
        field("tileId", tileId);
        field("firstTileIndex", firstTileIndex);
        field("secondTileIndex", secondTileIndex);
        field("firstTileId", firstTileId);
        field("secondTileId", secondTileId);
        field("matched", matched);
        field("targetSide", targetSide);
        field("amount", amount);
        field("hpAfter", hpAfter);
        field("maxHp", maxHp);
        field("tiles", tiles);
        field("createdAt", createdAt);
    }
};

struct RankedEventsResponse {
    bool success = false;
    std::string error;
    // May be empty in a successful reply, which then raises nothing.
    std::vector<RankedServerEvent> events;

    void Fields(JsonFields& field) {
        field("success", success);
        field("error", error);
        field("events", events);
    }
};

/// The match that a search found.
struct RankedMatchInfo {
    // Blank while no match is held.
    std::string matchId;
    int seed = 0;
    // 1 or 2 once a match is taken, 0 before. It is filled by position right after the seed, also
    // an int, so swapping the two would go unnoticed by the compiler.
    int playerIndex = 0;
    std::optional<RankedOpponentInfo> opponent;
};

} // namespace Tavelorin::DadaradAdid::Multiplayer
