#pragma once

#include "shell/GameLocalization.h"

namespace Tavelorin::DadaradAdid {

/// One of the puzzle's own texts, in the three languages.
struct Phrase {
    std::string_view Russian, English, Turkish;

    std::string Current() const { return GameLocalization::Pick(Russian, English, Turkish); }
};

} // namespace Tavelorin::DadaradAdid
