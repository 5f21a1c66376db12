/*
 * Translates between the game's values and the account server's wording, and keeps no state of its
 * own. Language and gender go out as fixed lower-case words, and a gender comes back through the
 * same words. Slot records from a reply are folded into a full set of slots, while the error
 * helpers pick out and classify the text of a failed reply.
 */
#include "profile/account/AccountProtocol.h"

#include "engine/core/Strings.h"
#include "engine/storage/Json.h"

namespace Tavelorin::DadaradAdid::AccountProtocol {

std::string ToServerLanguage(GameLanguage language) {
    switch (language) {
        case GameLanguage::Russian: return "russian";
        case GameLanguage::English: return "english";
        default: return "turkish";
    }
}

std::string ToServerGender(PlayerGender gender) {
    switch (gender) {
        case PlayerGender::Male: return "male";
        case PlayerGender::Female: return "female";
        case PlayerGender::Other: return "other";
        default: return "not_specified";
    }
}

PlayerGender FromServerGender(std::string_view value) {
    // Compares with the outgoing words, so both directions share one spelling. The match is exact:
    // "Male" or an unknown word ends as NotSpecified.
    for (PlayerGender gender : {PlayerGender::Male, PlayerGender::Female, PlayerGender::Other})
        if (value == ToServerGender(gender)) return gender;
    return PlayerGender::NotSpecified;
}

std::string NormalizeEmail(std::string_view email) { return ToLower(Trim(email)); }

AccountSlots ToAccountSlotInfo(const std::vector<std::optional<ServerProfileSlotDto>>& profiles) {
    AccountSlots slots;
    int position = 0;
    for (const auto& record : profiles) {
        // Counted before the null check, so an empty entry still uses up its place: in {null,
        // record with slotIndex 0} the record lands in slot 2.
        ++position;
        if (!record) continue;
        const int slotIndex = ClampSlotIndex(record->slotIndex >= 1 ? record->slotIndex : position);
        // Any one of three signs marks the slot as taken, so an id of 12 is enough without either
        // flag.
        slots[slotIndex] = {.SlotIndex = slotIndex,
                            .Nickname = record->nickname,
                            .PublicPlayerId = record->publicPlayerId,
                            .Age = ClampAge(record->age),
                            .Gender = FromServerGender(record->gender),
                            .AvatarId = std::max(record->avatarId, 0),
                            .Occupied = record->occupied || record->profileCompleted || record->id > 0,
                            .InUseByOtherDevice = record->inUseByOtherDevice,
                            .LastActiveAt = record->lastActiveAt};
    }
    return slots;
}

std::string ExtractError(std::string_view responseText, std::string_view fallback) {
    const auto reply = ParseJson<ServerProfileResponse>(responseText);
    return OrElse(reply ? reply->error : "", OrElse(fallback, responseText));
}

bool IsProfileNotFoundError(std::string_view error) { return ContainsIgnoringCase(error, "profile not found"); }

bool IsEndpointNotFoundError(std::string_view error) {
    return Contains(error, "404") || ContainsIgnoringCase(error, "Cannot POST");
}

} // namespace Tavelorin::DadaradAdid::AccountProtocol
