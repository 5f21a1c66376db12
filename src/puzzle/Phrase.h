#pragma once

#include "shell/GameLocalization.h"

namespace Tavelorin::DadaradAdid {

/// One of the puzzle's own texts, in the three languages.
struct Phrase {
    std::string_view Russian, English, Turkish;

    std::string Current() const { return std::string(GameLocalization::Pick(Russian, English, Turkish)); }
};

}
