/*
 * Holds the scene list and carries out scene changes in two steps. `Scenes::Load` only notes the
 * wanted entry and hands out a numbered ticket; `SceneLoader::LoadPending` later destroys the old
 * scene, builds the new one and marks the tickets as done.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"

namespace Tavelorin {
namespace {

std::vector<SceneEntry> list;
std::string current;
const SceneEntry* pending = nullptr;
std::int64_t lastRequested = 0;
std::int64_t lastLoaded = 0;

const SceneEntry* EntryNamed(std::string_view name) {
    const auto found = std::ranges::find(list, name, &SceneEntry::Name);
    return found == list.end() ? nullptr : &*found;
}

bool PathEndsWith(const SceneObject* object, std::string_view path) {
    if (!object || !path.ends_with(object->Name)) return false;
    path.remove_suffix(object->Name.size());
    // Only whole names match: for "Panel/Title" an object called "le" leaves "Panel/Tit", which
    // does not end in a slash.
    return path.empty() || (path.ends_with('/') && PathEndsWith(object->Parent(), path.substr(0, path.size() - 1)));
}

} // namespace

bool SceneLoad::IsDone() const { return ticket <= lastLoaded; }

const std::string& Scenes::CurrentName() { return current; }

bool Scenes::CanLoad(std::string_view name) { return EntryNamed(name); }

SceneLoad Scenes::Load(std::string_view name) {
    if (!CanLoad(name)) {
        Log::Error("The scene '{}' is not in the scene list.", name);
        // Real tickets start at 1, so 0 counts as done from the start.
        return SceneLoad(0);
    }
    pending = EntryNamed(name);
    return SceneLoad(++lastRequested);
}

bool Scenes::IsLoadPending() { return pending; }

std::vector<SceneObject*> Scenes::Roots() { return Lifecycle::Roots(); }

SceneObject* Scenes::Walk(Search search, const std::function<bool(SceneObject&)>& visit) {
    for (SceneObject* root : Roots())
        if (SceneObject* found = root->Walk(search, visit)) return found;
    return nullptr;
}

SceneObject* Scenes::FindObject(std::string_view path, Search search) {
    return Walk(search, [path](SceneObject& object) { return PathEndsWith(&object, path); });
}

void SceneLoader::SetList(std::vector<SceneEntry> scenes) {
    list = std::move(scenes);
    current.clear();
    // It pointed into the list that was just replaced.
    pending = nullptr;
}

bool SceneLoader::LoadPending() {
    const SceneEntry* scene = std::exchange(pending, nullptr);
    if (!scene) return false;
    // Read before the build, so a `Load` made while building stays pending. After requests 1 and 2
    // only the second scene is built, yet both tickets are done.
    const std::int64_t ticket = lastRequested;

    Lifecycle::DestroyScene();
    current = scene->Name;
    Lifecycle::Build(scene->Build);
    lastLoaded = ticket;
    Scenes::Loaded.Raise(scene->Name);
    return true;
}

} // namespace Tavelorin
