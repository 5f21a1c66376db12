#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Screen.h"
#include "engine/scene/ScreenFit.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelorin {

enum class Search { ActiveOnly, WithInactive };

/// What a move to another parent leaves unchanged: the `Rect` values, or where the object appears.
enum class Keep { LocalPlacement, WorldPlacement };

/// A node of the scene: a named rectangle with children and components. The scene owns it; hold a `Ref` to it.
///
/// Its own space has the pivot at the origin. World space is the screen, in pixels, for everything on a canvas.
class SceneObject final : public Entity, public Rect {
public:
    std::string Name;
    /// Its motion, and that of everything under it, is ambient: scenery that moves at rest, such as drifting fog or
    /// falling petals. A frame in which nothing else moves may be shown at a lower rate.
    bool Ambient = false;

    /// A new root of the current scene.
    static SceneObject& Create(std::string name);
    /// A root that is never active, drawn or found, and is there to be cloned. It goes with the scene unless kept
    /// alive.
    static SceneObject& CreateTemplate(std::string name);
    SceneObject& CreateChild(std::string name);
    /// A deep copy under `parent` (null: a root). Links inside the copy point into the copy; events start empty.
    SceneObject& Clone(SceneObject* parent) const;

    ~SceneObject() override;

    /// The object is disabled and leaves its parent at once. Handles to it stay usable until the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const;

    /// Lets a root, and all that is or will be under it, survive scene loads.
    void KeepAlive();
    bool IsKeptAlive() const { return Root().keptAlive; }

    /// The object's own flag.
    bool IsActive() const { return active; }
    /// Its own flag and those of all its ancestors.
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool value);

    // The tree. Later siblings are drawn over earlier ones.

    SceneObject* Parent() const { return parent; }
    SceneObject& Root() const;
    /// Becomes the last child of `newParent`, or a root. Nothing happens when that is its parent already.
    void SetParent(SceneObject* newParent, Keep keep = Keep::LocalPlacement);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Whether it or an ancestor is marked `Ambient`.
    bool IsAmbient() const { return Ambient || (parent && parent->IsAmbient()); }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A copy of the list, so the loop over it may move and destroy children.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    void SendToBack() { SetSiblingIndex(0); }
    /// "Root/Child/This".
    std::string Path() const;

    /// A child by name, or a descendant by "A/B/C"; inactive ones too.
    SceneObject* Find(std::string_view path) const;
    /// The first object of this name at any depth, starting with this one; inactive ones too.
    SceneObject* FindDeep(std::string_view name);
    /// Visits this object and its descendants, parents first, until `visit` returns true; gives that object.
    SceneObject* Walk(Search search, const std::function<bool(SceneObject&)>& visit);

    // Components.

    /// On an active object the component is created and enabled inside this call (but not inside a scene function).
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        T* component = new T(std::forward<Arguments>(arguments)...);
        Attach(std::unique_ptr<Component>(component), ComponentType::Of<T>());
        return *component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* found = component->As<T>()) return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or its nearest ancestor that has one, active or not.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this object or its first descendant that has one.
    template <class T>
    T* GetInChildren(Search search = Search::WithInactive) {
        SceneObject* found = Walk(search, [](SceneObject& object) { return object.Get<T>() != nullptr; });
        return found ? found->Get<T>() : nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::WithInactive) {
        std::vector<T*> all;
        Walk(search, [&](SceneObject& object) { return object.Collect(all), false; });
        return all;
    }

    /// Appends this object's own components of class `T`.
    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : components)
            if (T* found = component->As<T>()) all.push_back(found);
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // Geometry. All of it is worked out when asked for, so it is valid at once and while inactive.

    /// The rectangle in the object's own space.
    Box Bounds() const;
    Vec2 ActualSize() const { return Bounds().Size(); }
    float Width() const { return Bounds().Width(); }
    float Height() const { return Bounds().Height(); }
    /// Sets `Size` so that the actual size is this, whatever the anchors.
    void SetActualSize(Vec2 size) { Size += size - ActualSize(); }

    /// The pivot in the parent's space, whatever the anchors.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position) { Position += position - LocalPosition(); }

    Affine LocalToWorld() const;
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }
    Vec2 WorldPosition() const { return LocalToWorld().Origin; }
    void SetWorldPosition(Vec2 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }
    Box WorldBounds() const { return LocalToWorld().Bounds(Bounds()); }
    bool ContainsWorldPoint(Vec2 point) const { return LocalToWorld().Covers(Bounds(), point); }

    /// The object's `ScreenFit`, unless it lies inside another. With one it covers the screen, whatever its `Rect`
    /// says.
    const ScreenFit* ScreenRoot() const;

private:
    friend class Component;
    friend class Lifecycle;

    using Owned = std::unique_ptr<SceneObject>;

    explicit SceneObject(std::string name) : Name(std::move(name)) {}
    SceneObject(const SceneObject& original);

    std::vector<Owned>& Siblings() const;
    Owned Detach();
    static SceneObject& Adopt(Owned object, SceneObject* parent);
    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    Box ParentBounds() const { return parent ? parent->Bounds() : Box(); }

    SceneObject* parent = nullptr;
    std::vector<Owned> children;
    std::vector<std::unique_ptr<Component>> components;
    const ScreenFit* screenFit = nullptr;
    bool active = true;
    bool activeInScene = false;
    bool isTemplate = false;
    bool keptAlive = false;
    bool destroyed = false;
};

} // namespace Tavelorin
