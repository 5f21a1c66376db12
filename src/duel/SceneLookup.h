#pragma once

#include "engine/scene/EnsureChild.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace Tavelorin::DadaradAdid {

/// A service's instance or, before that has been created, the scene's first component of its class.
template <class T>
T* InstanceOrFind(const Ref<T>& instance, Search search = Search::ActiveOnly) {
    return instance ? instance.Get() : Scenes::Find<T>(search);
}

/// Fills an empty link with the `T`, active or not, whose object has the first of `names` that any has.
template <class T>
void FindByObjectName(Ref<T>& link, std::initializer_list<std::string_view> names) {
    if (link) return;
    const std::vector<T*> all = Scenes::FindAll<T>(Search::WithInactive);
    for (std::string_view name : names)
        for (T* candidate : all)
            if (!link && candidate->Name() == name) link = candidate;
}

/// The object of the scene's first canvas, active or not.
inline SceneObject* SceneCanvas() {
    const Canvas* canvas = Canvas::OfScene(Search::WithInactive);
    return canvas ? &canvas->Object() : nullptr;
}

/// The parent of the first of `pieces` that exists and has one.
inline SceneObject* FirstParentOf(std::initializer_list<const Component*> pieces) {
    for (const Component* piece : pieces)
        if (piece && piece->Object().Parent()) return piece->Object().Parent();
    return nullptr;
}

} // namespace Tavelorin::DadaradAdid
