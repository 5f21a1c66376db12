#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin {

/// The child of that name, made if there is none.
inline SceneObject& EnsureChild(SceneObject& parent, const std::string& name) {
    SceneObject* child = parent.Find(name);
    return child ? *child : parent.CreateChild(name);
}

} // namespace Tavelorin
