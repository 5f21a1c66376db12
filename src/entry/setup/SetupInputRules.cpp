/*
 * Turns raw field text into a value fit for use or a message to show. Each rule tidies its input
 * first and checks the result, so what is returned is what was checked. Limits are those of
 * SetupInputRules, and texts come from SetupTexts.
 */
#include "entry/setup/SetupInputRules.h"

#include "engine/core/Strings.h"
#include "entry/setup/SetupTexts.h"
#include "profile/account/AccountProtocol.h"

namespace Tavelorin::DadaradAdid {
namespace {

using namespace SetupTexts;

// Plain ranges do not depend on the locale and reject the bytes of UTF-8 characters outside ASCII.
bool IsLatinLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Works on decoded characters so that wide blanks count too: "  Ana \t Bel " becomes "Ana Bel".
std::string CollapseWhiteSpace(std::string_view text) {
    std::u32string collapsed;
    for (const char32_t character : Decode(Trim(text))) {
        if (!IsWhiteSpace(character))
            collapsed += character;
        else if (!collapsed.ends_with(U' '))
            collapsed += U' ';
    }
    return Encode(collapsed);
}

bool LooksLikeEmail(std::string_view email) {
    const size_t at = email.find('@'), dot = email.rfind('.');
    return at != email.npos && dot != email.npos && at > 0 && dot > at + 1 && dot + 1 < email.size();
}

} // namespace

Checked<std::string> SetupInputRules::ValidateAndNormalizeCorvethName(std::string_view rawName) {
    const std::string name = CollapseWhiteSpace(rawName);
    if (name.empty()) return {.Message = EnterCorvethNameText()};
    if (Length(name) == 1) return {.Message = CorvethNameTooShortText()};
    // A name that is too long is cut, not refused.
    return {Truncate(name, MaxCorvethNameLength)};
}

Checked<std::string> SetupInputRules::ValidateAndNormalizeEmail(std::string_view rawEmail) {
    const std::string email = AccountProtocol::NormalizeEmail(rawEmail);
    if (email.empty()) return {.Message = EnterEmailText()};
    if (!LooksLikeEmail(email)) return {.Message = EmailInvalidText()};
    return {email};
}

Checked<std::string> SetupInputRules::ValidatePassword(std::string_view rawPassword) {
    if (Length(rawPassword) < MinPasswordLength) return {.Message = PasswordShortText()};
    return {std::string(rawPassword)};
}

Checked<std::string> SetupInputRules::ValidateAndNormalizeName(std::string_view rawName) const {
    const std::string name = Trim(rawName);
    if (name.empty()) return {.Message = EnterNameText()};
    if (Length(name) < minNameLength) return {.Message = NameTooShortText(std::to_string(minNameLength))};
    if (!IsLatinLettersOnly(name)) return {.Message = NameLatinOnlyText()};
    return {OrElse(Truncate(name, maxNameLength), fallbackPlayerName)};
}

// A blank age skips the range check, so 0 is returned even where `minAge` is higher. Both bounds
// are allowed ages.
Checked<int> SetupInputRules::TryValidateAge(std::string_view rawAge) const {
    if (IsBlank(rawAge)) return {0};
    const std::optional<int> age = ParseInt(rawAge);
    if (!age || *age < minAge || *age > maxAge) return {.Message = AgeInvalidText()};
    return {age};
}

std::string KeepLatinLetters(std::string text) {
    std::erase_if(text, [](char c) { return !IsLatinLetter(c); });
    return text;
}

// The test for empty is needed because `all_of` is true for no characters.
bool IsLatinLettersOnly(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsLatinLetter); }

} // namespace Tavelorin::DadaradAdid
