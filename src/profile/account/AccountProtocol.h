#pragma once

#include "profile/account/AccountRecords.h"
#include "profile/account/AccountSlotInfo.h"
#include "shell/GameLanguage.h"

#include <string_view>

/// How the game's values are spelled to the account server, and how its answers are read.
namespace Tavelorin::DadaradAdid::AccountProtocol {

std::string ToServerLanguage(GameLanguage language);
std::string ToServerGender(PlayerGender gender);
PlayerGender FromServerGender(std::string_view value);
std::string NormalizeEmail(std::string_view email);

/// A record without a slot index stands for the slot at its position; of two for one slot the later counts.
AccountSlots ToAccountSlotInfo(const std::vector<std::optional<ServerProfileSlotDto>>& profiles);

/// The `error` of a failed reply, else the fallback, else the reply itself.
std::string ExtractError(std::string_view responseText, std::string_view fallback);
/// The server no longer knows the token.
bool IsProfileNotFoundError(std::string_view error);
/// The server does not have the route.
bool IsEndpointNotFoundError(std::string_view error);

} // namespace Tavelorin::DadaradAdid::AccountProtocol
