/*
 * Judges typed text by its decoded characters and, for an email address, by its shape alone.
 */
#include "server/routes/TextChecks.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace Tavelorin::Server {

bool HasInvisibleCharacters(std::string_view text) { return std::ranges::any_of(Decode(text), IsFormat); }

bool IsEmailAddress(std::string_view email) {
    const std::size_t at = email.find('@');
    if (at == 0 || at == email.npos || std::ranges::any_of(Decode(email), IsWhiteSpace)) return false;
    const std::vector<std::string> labels = Split(email.substr(at + 1), '.');
    return labels.size() >= 2 && std::ranges::none_of(labels, &std::string::empty);
}

} // namespace Tavelorin::Server
