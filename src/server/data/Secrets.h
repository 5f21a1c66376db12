#pragma once

#include "server/ServerSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavelorin::Server {

/// Unpredictable, in lower-case hexadecimal.
std::string RandomHex(size_t bytes);
/// Unpredictable, from `low` up to but not including `high`.
int RandomBetween(int low, int high);

/// A token is random enough for a fast, unsalted hash to keep a stolen database from logging anyone in.
std::string HashToken(std::string_view token);
std::string HashPassword(std::string_view password, PasswordCost cost);
bool PasswordMatches(const std::string& hash, std::string_view password);

} // namespace Tavelorin::Server
