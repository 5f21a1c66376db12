/*
 * Binds each account record to its JSON keys. A record has a single Fields method that hands every
 * member to the visitor under its key, so one list describes the record's whole JSON form. The
 * requests carry the player's data to the account routes, and ServerProfileResponse nests the
 * user, account and slot records of the answer.
 */
#include "profile/account/AccountRecords.h"

#include "engine/storage/Json.h"

namespace Tavelorin::DadaradAdid {

void ServerBootstrapRequest::Fields(JsonFields& field) {
    field("deviceId", deviceId);
    field("language", language);
    field("token", token);
}

// The keys are the contract with the server: a member may be renamed freely, but its quoted key
// may not.
void ServerCompleteProfileRequest::Fields(JsonFields& field) {
    field("deviceId", deviceId);
    field("token", token);
    field("corvethName", corvethName);
    field("slotIndex", slotIndex);
    field("email", email);
    field("password", password);
    field("nickname", nickname);
    field("age", age);
    // Sent as a word, not as an enum number; AccountProtocol::ToServerGender gives the spelling.
    field("gender", gender);
    field("avatarId", avatarId);
    field("language", language);
}

void ServerLoginRequest::Fields(JsonFields& field) {
    field("deviceId", deviceId);
    field("email", email);
    field("password", password);
    field("slotIndex", slotIndex);
}

void ServerPasswordRecoveryRequest::Fields(JsonFields& field) {
    field("email", email);
    field("language", language);
}

void ServerUserDto::Fields(JsonFields& field) {
    field("id", id);
    field("email", email);
    field("nickname", nickname);
    field("publicPlayerId", publicPlayerId);
    field("deviceId", deviceId);
    field("accountId", accountId);
    field("corvethName", corvethName);
    field("corvethId", corvethId);
    field("slotIndex", slotIndex);
    field("language", language);
    field("age", age);
    field("gender", gender);
    field("avatarId", avatarId);
    field("profileCompleted", profileCompleted);
    field("isGuest", isGuest);
    field("createdAt", createdAt);
    field("updatedAt", updatedAt);
}

void ServerAccountDto::Fields(JsonFields& field) {
    field("id", id);
    field("corvethName", corvethName);
    field("corvethId", corvethId);
    field("email", email);
}

void ServerProfileSlotDto::Fields(JsonFields& field) {
    field("id", id);
    // Starts at 0, which ToAccountSlotInfo takes as "not given" and replaces with the record's
    // position in the list.
    field("slotIndex", slotIndex);
    field("nickname", nickname);
    field("publicPlayerId", publicPlayerId);
    field("age", age);
    field("gender", gender);
    field("avatarId", avatarId);
    field("profileCompleted", profileCompleted);
    field("occupied", occupied);
    field("inUseByOtherDevice", inUseByOtherDevice);
    field("lastActiveAt", lastActiveAt);
}

void ServerProfileResponse::Fields(JsonFields& field) {
    field("success", success);
    field("error", error);
    field("token", token);
    field("user", user);
    field("account", account);
    // The entries are optional so that a null keeps its place in the list; dropping nulls would
    // shift the positions that stand in for absent slot indexes.
    field("profiles", profiles);
}

} // namespace Tavelorin::DadaradAdid
