#pragma once

#include "engine/scene/Scenes.h"

namespace Tavelorin {

/// Owns the roots and calls the components back. Only the scene code and the frame loop use it.
class Lifecycle {
public:
    // The steps of a frame.
    static void StartDue();
    static void Update();
    static void LateUpdate();
    static void ReportResizes();
    static void FinishDestruction();

    /// Runs a scene function with all callbacks held back, then creates its components in the order they were added.
    static void Build(const std::function<void()>& buildScene);
    static void DestroyScene();
    static void DestroyEverything();

    static std::vector<SceneObject*> Roots();

private:
    friend class Component;
    friend class SceneObject;

    static void DestroyRoots(bool keptAliveToo);
    static void Finish(Component& component);
    static void CallEach(std::vector<Ref<Component>>& list, bool Component::*wanted, void (*call)(Component&));

    static inline std::vector<std::unique_ptr<SceneObject>> roots;
    static inline std::vector<std::unique_ptr<SceneObject>> destroyedObjects;
    static inline std::vector<Ref<Component>> removedComponents;
    static inline std::vector<Ref<Component>> heldBack;
    static inline std::vector<Ref<Component>> unstarted;
    static inline std::vector<Ref<Component>> updating;
    static inline std::vector<Ref<Component>> lateUpdating;
    static inline std::vector<Ref<Component>> resizing;
    static inline bool building = false;
};

/// The loading side of `Scenes`, for the frame loop.
namespace SceneLoader {

void SetList(std::vector<SceneEntry> scenes);
/// Carries out the load asked for, if any.
bool LoadPending();

} // namespace SceneLoader
} // namespace Tavelorin
