/*
 * Holds the scene's roots and the lists of components that are due a callback, and works through
 * them in the steps of a frame. `Component::Synchronise` puts a newly enabled component in
 * `unstarted`; `StartDue` starts it and enters it in the update, late update and resize lists.
 * Destroyed objects and removed components collect in lists of their own until `FinishDestruction`
 * calls them back and then frees them.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Log.h"

namespace Tavelorin {

void Lifecycle::StartDue() {
    // `OnStart` may enable more components, which land in the emptied list and are started in the
    // next round. One enabled twice before this step is listed twice; the phase check skips its
    // second entry.
    while (!unstarted.empty()) {
        for (Component* component : std::exchange(unstarted, {})) {
            // One that was disabled meanwhile is listed again when it is enabled.
            if (!component || !component->running || component->phase != Component::Phase::Created) continue;
            component->phase = Component::Phase::Started;
            for (auto* list : {&updating, &lateUpdating, &resizing}) list->push_back(component);
            Guarded([&] { component->OnStart(); });
        }
    }
}

void Lifecycle::CallEach(std::vector<Ref<Component>>& list, bool Component::*wanted, void (*call)(Component&)) {
    // A default callback clears its flag on the first call, so the component leaves the list on
    // the next pass.
    std::erase_if(list, [&](Component* component) { return !component || !(component->*wanted); });
    for (Component* component : list)
        if (component->running) Guarded([&] { call(*component); });
}

void Lifecycle::Update() {
    CallEach(updating, &Component::updates, [](Component& component) { component.OnUpdate(); });
}

void Lifecycle::LateUpdate() {
    CallEach(lateUpdating, &Component::lateUpdates, [](Component& component) { component.OnLateUpdate(); });
}

void Lifecycle::ReportResizes() {
    CallEach(resizing, &Component::resizes, [](Component& component) {
        const Vec2 size = component.Object().ActualSize();
        // `lastSize` begins as NaN, which equals no size, so the first pass reports one.
        if (std::exchange(component.lastSize, size) != size) component.OnResize();
    });
}

void Lifecycle::Finish(Component& component) {
    if (std::exchange(component.phase, Component::Phase::Destroyed) == Component::Phase::Attached) return;
    Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::FinishDestruction() {
    // Nothing is freed until every callback has run: they may look at one another, and destroy more.
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Ref<Component>> components;
    while (!destroyedObjects.empty() || !removedComponents.empty()) {
        std::vector<Ref<Component>> due = std::exchange(removedComponents, {});
        components.insert(components.end(), due.begin(), due.end());
        for (auto& root : std::exchange(destroyedObjects, {})) {
            objects.emplace_back(std::move(root))->Walk(Search::WithInactive, [&](SceneObject& object) {
                for (const auto& component : object.components) due.push_back(component.get());
                return false;
            });
        }
        // A removed component of a destroyed object is listed twice, so the phase is tested to
        // call `OnDestroy` once.
        for (Component* component : due)
            if (component && component->phase != Component::Phase::Destroyed) Finish(*component);
    }

    for (Component* component : components)
        if (component)
            std::erase_if(component->object->components, [&](const auto& own) { return own.get() == component; });
}

void Lifecycle::Build(const std::function<void()>& buildScene) {
    building = true;
    Guarded(buildScene);
    building = false;
    // `building` must be false by now, or `Synchronise` would only hold each component back again.
    for (Component* component : std::exchange(heldBack, {}))
        if (component) component->Synchronise();
}

void Lifecycle::DestroyRoots(bool keptAliveToo) {
    const auto next = [&] {
        const auto found = std::ranges::find_if(roots, [&](auto& root) { return keptAliveToo || !root->keptAlive; });
        return found == roots.end() ? nullptr : found->get();
    };
    // `OnDestroy` may create new roots, so the search is repeated until none is left. It starts
    // from the beginning each time, because `Destroy` changes `roots`.
    do {
        while (SceneObject* root = next()) root->Destroy();
        FinishDestruction();
    } while (next());
}

void Lifecycle::DestroyScene() { DestroyRoots(false); }

void Lifecycle::DestroyEverything() {
    // The scene goes first: its objects may still call on the services.
    DestroyRoots(false);
    DestroyRoots(true);
    for (auto* list : {&unstarted, &updating, &lateUpdating, &resizing}) list->clear();
}

std::vector<SceneObject*> Lifecycle::Roots() {
    std::vector<SceneObject*> found;
    found.reserve(roots.size());
    for (const auto& root : roots)
        if (!root->isTemplate) found.push_back(root.get());
    return found;
}

} // namespace Tavelorin
