#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tavelorin {
class JsonFields;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

/// The body of "/profiles/bootstrap".
struct ServerBootstrapRequest {
    std::string deviceId;
    std::string language;
    std::string token;

    void Fields(JsonFields& field);
};

/// The body of a registration.
struct ServerCompleteProfileRequest {
    std::string deviceId;
    std::string token;
    std::string corvethName;
    int slotIndex = 0;
    std::string email;
    std::string password;
    std::string nickname;
    int age = 0;
    std::string gender;
    int avatarId = 0;
    std::string language;

    void Fields(JsonFields& field);
};

/// The body of "/login", "/account/slots" and "/account/delete-slot".
struct ServerLoginRequest {
    std::string deviceId;
    std::string email;
    std::string password;
    int slotIndex = 0;

    void Fields(JsonFields& field);
};

/// The body of "/account/recover-password".
struct ServerPasswordRecoveryRequest {
    std::string email;
    std::string language;

    void Fields(JsonFields& field);
};

/// One player profile as the server knows it. Balances and progress are not among its concerns.
struct ServerUserDto {
    std::int64_t id = 0;
    std::string email;
    std::string nickname;
    std::string publicPlayerId;
    std::string deviceId;
    std::int64_t accountId = 0;
    std::string corvethName;
    std::string corvethId;
    int slotIndex = 0;
    std::string language;
    int age = 0;
    std::string gender;
    int avatarId = 0;
    bool profileCompleted = false;
    bool isGuest = false;
    std::string createdAt;
    std::string updatedAt;

    void Fields(JsonFields& field);
};

/// An account family.
struct ServerAccountDto {
    std::int64_t id = 0;
    std::string corvethName;
    std::string corvethId;
    std::string email;

    void Fields(JsonFields& field);
};

/// One slot of an account. A free one has the id 0, or is left out.
struct ServerProfileSlotDto {
    std::int64_t id = 0;
    int slotIndex = 0;
    std::string nickname;
    std::string publicPlayerId;
    int age = 0;
    std::string gender;
    int avatarId = 0;
    bool profileCompleted = false;
    bool occupied = false;
    bool inUseByOtherDevice = false;
    std::string lastActiveAt;

    void Fields(JsonFields& field);
};

/// The reply of every account route.
struct ServerProfileResponse {
    bool success = false;
    std::string error;
    std::string token;
    std::optional<ServerUserDto> user;
    std::optional<ServerAccountDto> account;
    std::vector<std::optional<ServerProfileSlotDto>> profiles;

    void Fields(JsonFields& field);
};

} // namespace Tavelorin::DadaradAdid
