#pragma once

#include "engine/core/Strings.h"
#include "shell/GameLanguage.h"

#include <string>
#include <string_view>

namespace Tavelorin::DadaradAdid::GameLocalization {

/// The settings' language; Russian before they exist.
GameLanguage CurrentLanguage();

/// The key's text in the current language. A key that the table lacks comes back as it is, a blank one empty.
std::string Text(std::string_view key);
/// `fallback` where the table has nothing for the key.
std::string TextOr(std::string_view key, std::string_view fallback);

/// The key's text with "{0}", "{1}"... filled in.
template <class... Values>
std::string Format(std::string_view key, const Values&... values) {
    return Compose(Text(key), values...);
}

/// For screens that carry their own three texts.
std::string Pick(GameLanguage language, std::string_view russian, std::string_view english, std::string_view turkish);
std::string Pick(std::string_view russian, std::string_view english, std::string_view turkish);

} // namespace Tavelorin::DadaradAdid::GameLocalization
