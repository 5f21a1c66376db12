#pragma once

#include "engine/scene/Scenes.h"

namespace Tavelorin::DadaradAdid {

class PlayerProfile;

/// Sees to it that the profile's services exist in every scene, and that a cached profile is current.
namespace ProfileRuntimeBootstrap {

/// The start-up hook, for after the first scene has loaded.
void Initialize();
void EnsureServices();
void TryLoadCachedProfile();
/// Null while nobody is signed in.
PlayerProfile* TryGetProfile();

/// The first `T` in the loaded scenes, switched on if need be, or else a new one on a root of its own.
template <class T>
T& EnsureComponent(std::string objectName) {
    // A service that runs need not be searched for, and screens ask on every refresh.
    if (T::I && T::I->Object().IsActive()) return *T::I;
    T* found = Scenes::Find<T>(Search::WithInactive);
    if (!found) return SceneObject::Create(std::move(objectName)).Add<T>();
    found->Object().SetActive(true);
    return *found;
}

} // namespace ProfileRuntimeBootstrap
} // namespace Tavelorin::DadaradAdid
