#pragma once

#include "shell/Phrase.h"

#include <span>
#include <string_view>

namespace Tavelorin::DadaradAdid {

/// One keyed text in the three interface languages.
struct Translation {
    std::string_view key;
    Phrase text;
};

/// Every keyed text of the game. Screens read it through GameLocalization.
std::span<const Translation> Translations();

} // namespace Tavelorin::DadaradAdid
