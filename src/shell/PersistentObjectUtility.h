#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin::DadaradAdid::PersistentObjectUtility {

/// Lets a service's object survive scene loads. Only roots can, so a child first leaves its parent.
inline void DontDestroyOnLoad(SceneObject& object) {
    object.SetParent(nullptr, Keep::WorldPlacement);
    object.KeepAlive();
}

} // namespace Tavelorin::DadaradAdid::PersistentObjectUtility
