#pragma once

#include "profile/ProfileRules.h"

#include <optional>
#include <string>

namespace Tavelorin::DadaradAdid {

/// What a rule made of the player's input: the value to use, or else the message to show.
template <class T>
struct Checked {
    std::optional<T> Value;
    std::string Message;
};

/// What the setup screen accepts in its fields.
struct SetupInputRules {
    static constexpr int MaxCorvethNameLength = 48;
    static constexpr int MaxEmailLength = 64;
    static constexpr int MinPasswordLength = 6;
    static constexpr int MaxPasswordLength = 64;
    static constexpr int MaxAgeDigits = 3;

    int minNameLength = 2;
    int maxNameLength = 16;
    int minAge = 0;
    int maxAge = MaxPlayerAge;
    std::string fallbackPlayerName{DefaultPlayerName};

    static Checked<std::string> ValidateAndNormalizeCorvethName(std::string_view rawName);
    static Checked<std::string> ValidateAndNormalizeEmail(std::string_view rawEmail);
    /// Blanks are part of a password.
    static Checked<std::string> ValidatePassword(std::string_view rawPassword);
    Checked<std::string> ValidateAndNormalizeName(std::string_view rawName) const;
    /// The age may be left out, and is then 0.
    Checked<int> TryValidateAge(std::string_view rawAge) const;
};

std::string KeepLatinLetters(std::string text);
bool IsLatinLettersOnly(std::string_view text);

} // namespace Tavelorin::DadaradAdid
