#pragma once

#include "shell/GameLocalization.h"

namespace Tavelorin::DadaradAdid {

/// One text in the three languages.
struct Phrase {
    std::string_view Russian, English, Turkish;

    std::string In(GameLanguage language) const { return GameLocalization::Pick(language, Russian, English, Turkish); }
    std::string Current() const { return In(GameLocalization::CurrentLanguage()); }
};

} // namespace Tavelorin::DadaradAdid
