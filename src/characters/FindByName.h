#pragma once

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"

namespace Tavelorin::DadaradAdid {

/// The first of `candidates` whose object has this name or, failing that, a name that contains it. Case is ignored.
template <class T>
T* FindByLooseName(const std::vector<T*>& candidates, std::string_view name) {
    for (const auto matches : {EqualsIgnoringCase, ContainsIgnoringCase})
        for (T* candidate : candidates)
            if (matches(candidate->Name(), name)) return candidate;
    return nullptr;
}

/// The same among all components of the scene, inactive ones included.
template <class T>
T* FindByLooseName(std::string_view name) {
    return FindByLooseName(Scenes::FindAll<T>(Search::WithInactive), name);
}

} // namespace Tavelorin::DadaradAdid
