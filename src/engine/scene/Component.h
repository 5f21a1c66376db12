#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavelorin {

class SceneObject;

/// What the engine knows of a component's class.
struct ComponentType {
    static constexpr std::size_t Capacity = 1024;

    /// Small and dense: an index into tables by class.
    std::size_t Index;
    /// Null for a class that cannot be copied.
    std::unique_ptr<Component> (*Copy)(const Component& original);

    template <class T>
    static const ComponentType& Of();

private:
    static std::size_t NextIndex();
};

/// A piece of behaviour on a scene object. `SceneObject::Add` makes one, and `SceneObject::Clone` copies it with its
/// copy constructor, so a class that holds a container of move-only things must delete that constructor.
class Component : public Entity {
public:
    SceneObject& Object() const { return *object; }
    /// The object's name.
    const std::string& Name() const;

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no updates, but its routines go on.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    /// Takes this component off its object: disabled at once, destroyed at the end of the frame.
    void Remove();
    bool IsRemoved() const { return removed; }

    /// Runs the routine up to its first wait. It is stopped when the object is deactivated or destroyed, and refused
    /// (with an error in the log) when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// This component as a `T` (a component class or an interface), or null.
    template <class T>
    T* As();

protected:
    Component() = default;
    Component(const Component& original) : Entity(original), type(original.type), enabled(original.enabled) {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    /// Once, when the object is first active. In a scene function that is after everything has been built and wired.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update; after every `OnCreate` of the scene.
    virtual void OnStart() {}
    virtual void OnUpdate() { updates = false; }
    virtual void OnLateUpdate() { lateUpdates = false; }
    /// In the layout step of the first frame, and of every frame in which the object's size has changed.
    virtual void OnResize() { resizes = false; }
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    /// Calls whichever of the creation, enable and disable callbacks is due.
    void Synchronise();

    enum class Phase : std::uint8_t { Attached, Creating, Created, Started, Destroyed };

    SceneObject* object = nullptr;
    const ComponentType* type = nullptr;
    std::vector<RoutineHandle> routines;
    Vec2 lastSize{NAN, NAN};
    Phase phase = Phase::Attached;
    bool enabled = true;
    bool running = false;
    bool removed = false;
    // The default callbacks clear these, so that the frame loop passes over a component that has none of its own.
    bool updates = true;
    bool lateUpdates = true;
    bool resizes = true;
};

template <class T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type = [] {
        ComponentType made{NextIndex(), nullptr};
        if constexpr (std::is_copy_constructible_v<T>)
            made.Copy = [](const Component& original) {
                return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
            };
        return made;
    }();
    return type;
}

template <class T>
T* Component::As() {
    // Searches and painting ask this thousands of times a frame, so the answer is remembered for each class.
    enum Answer : std::uint8_t { Unknown, No, Yes };
    static Answer answers[ComponentType::Capacity];
    Answer& answer = answers[type->Index];
    if (answer == Unknown) answer = dynamic_cast<T*>(this) ? Yes : No;
    if (answer == No) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(this);
    else
        return dynamic_cast<T*>(this);
}

} // namespace Tavelorin
