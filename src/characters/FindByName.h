#pragma once

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"

namespace Tavelorin::DadaradAdid {

/// The first of `candidates` whose object's name matches. Case is ignored.
template <class T>
T* FindByName(const std::vector<T*>& candidates, std::string_view name,
              decltype(&EqualsIgnoringCase) matches = EqualsIgnoringCase) {
    const auto found = std::ranges::find_if(candidates, [&](T* candidate) { return matches(candidate->Name(), name); });
    return found != candidates.end() ? *found : nullptr;
}

/// Among all components of the scene, inactive ones included: one of this name, or else one whose name contains it.
template <class T>
T* FindByLooseName(std::string_view name) {
    const std::vector<T*> all = Scenes::FindAll<T>(Search::WithInactive);
    T* exact = FindByName(all, name);
    return exact ? exact : FindByName(all, name, ContainsIgnoringCase);
}

} // namespace Tavelorin::DadaradAdid
