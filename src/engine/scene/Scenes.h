#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin {

/// A scene is a function that creates its objects, sets their fields and wires them. No callback runs until it returns.
struct SceneEntry {
    std::string Name;
    std::function<void()> Build;
};

/// A load that a routine can await.
class SceneLoad {
public:
    explicit SceneLoad(std::int64_t ticket) : ticket(ticket) {}
    bool IsDone() const;

private:
    std::int64_t ticket;
};

namespace Scenes {

/// Raised with the scene's name after its components are created and enabled, and before they start.
inline Event<std::string> Loaded;

const std::string& CurrentName();
/// Whether the scene list has it.
bool CanLoad(std::string_view name);

/// Replaces the current scene after this frame; the last request of a frame wins. An unknown name is logged as an
/// error, and its load is done at once.
SceneLoad Load(std::string_view name);
bool IsLoadPending();

/// The roots in order of creation, kept-alive ones too, without templates.
std::vector<SceneObject*> Roots();

/// Visits every object of the scene and of the kept-alive roots until `visit` returns true; gives that object.
SceneObject* Walk(Search search, const std::function<bool(SceneObject&)>& visit);

/// By name, or by the end of a path ("Panel/Title").
SceneObject* FindObject(std::string_view path, Search search = Search::ActiveOnly);

/// The first component of class `T`. For a canvas use `Canvas::OfScene`, which leaves kept-alive ones out.
template <class T>
T* Find(Search search = Search::ActiveOnly) {
    SceneObject* found = Walk(search, [](SceneObject& object) { return object.Get<T>() != nullptr; });
    return found ? found->Get<T>() : nullptr;
}

template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> all;
    Walk(search, [&](SceneObject& object) { return object.Collect(all), false; });
    return all;
}

} // namespace Scenes
} // namespace Tavelorin
