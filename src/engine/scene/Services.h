#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin {

/// For the `OnCreate` of a class with one instance: makes `self` the instance and returns true, or, when another one
/// lives, destroys the object of `self`.
template <class T>
bool ClaimInstance(Ref<T>& instance, T* self) {
    if (instance && instance != self && !instance->Object().IsDestroyed()) {
        self->Object().Destroy();
        return false;
    }
    instance = self;
    return true;
}

/// The living instance, or a new one on a root of its own called `objectName`.
template <class T>
T& InstanceOrNew(const Ref<T>& instance, std::string objectName) {
    return instance ? *instance : SceneObject::Create(std::move(objectName)).Add<T>();
}

} // namespace Tavelorin
