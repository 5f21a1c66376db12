#pragma once

#include <map>
#include <string>

namespace Tavelorin {

/// Says which of a model's clips loops while nothing happens, and which one each named trigger plays once.
struct AnimatorController {
    std::string IdleClip;
    std::map<std::string, std::string> Triggers;
};

} // namespace Tavelorin
