#pragma once

#include "engine/core/Color.h"
#include "engine/text/TextStyle.h"

#include <vector>

namespace Tavelorin {

struct StyledCharacter {
    char32_t Code = 0;
    /// A multiple of the font size, so that auto-size scales all of a text together.
    float Scale = 1;
    bool Bold = false;
    std::optional<Color> Tint;
    std::optional<Color> Mark;
};

/// The characters of `text`, with its tags applied when the style reads them. Whatever is no known tag is text.
std::vector<StyledCharacter> ParseText(std::string_view text, const TextStyle& style);

} // namespace Tavelorin
