/*
 * Describes the server's character list as plain data, nested as a catalogue of characters with
 * their statistics. Each struct's Fields hands its JSON keys and members to a visitor, so one
 * listing ties the two together, and no values are checked or converted here.
 */
#pragma once

#include "engine/storage/Json.h"

namespace Tavelorin::DadaradAdid {

struct RemoteCharacterStats {
    int maxHp = 0;
    int attack = 0;
    float armor = 0;
    float parryChance = 0;
    float critChance = 0;
    float critDamageMultiplier = 0;

    // The key strings are the contract with the server. A member may be renamed freely, but its
    // key must stay as it is, and a new member needs a line here to travel at all.
    void Fields(JsonFields& field) {
        field("maxHp", maxHp);
        field("attack", attack);
        field("armor", armor);
        field("parryChance", parryChance);
        field("critChance", critChance);
        field("critDamageMultiplier", critDamageMultiplier);
    }
};

/// One character as the game server describes it. Enumerations travel by member name.
struct RemoteCharacterData {
    std::string id;
    std::string serverId;
    std::string displayName;
    // Kept as text, so a name this program does not know can still be held, and turning it into an
    // enumeration is left to the reader of the data.
    std::string animalType;
    std::string gender;
    bool isEnabled = true;
    bool isStarterFree = false;
    std::string unlockType;
    std::string priceCurrency;
    int priceAmount = 0;
    int sortOrder = 0;
    // Optional, so that missing statistics can be told apart from statistics that are all zero.
    std::optional<RemoteCharacterStats> stats;
    std::string profileModelAddressKey;
    std::string lobbyModelAddressKey;
    std::string battleModelAddressKey;

    void Fields(JsonFields& field) {
        field("id", id);
        field("serverId", serverId);
        field("displayName", displayName);
        field("animalType", animalType);
        field("gender", gender);
        field("isEnabled", isEnabled);
        field("isStarterFree", isStarterFree);
        field("unlockType", unlockType);
        field("priceCurrency", priceCurrency);
        field("priceAmount", priceAmount);
        field("sortOrder", sortOrder);
        field("stats", stats);
        field("profileModelAddressKey", profileModelAddressKey);
        field("lobbyModelAddressKey", lobbyModelAddressKey);
        field("battleModelAddressKey", battleModelAddressKey);
    }
};

/// The reply to GET "/content/characters".
struct RemoteCharacterCatalog {
    bool success = false;
    std::string version;
    std::string checkedAt;
    // An absent list differs from an empty one, so check for a value before reading it.
    std::optional<std::vector<RemoteCharacterData>> characters;

    void Fields(JsonFields& field) {
        field("success", success);
        field("version", version);
        field("checkedAt", checkedAt);
        field("characters", characters);
    }
};

} // namespace Tavelorin::DadaradAdid
