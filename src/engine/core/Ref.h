#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Tavelorin {

class Entity;

/// Names an entity without keeping it alive. A slot is reused only under a new generation.
struct EntityId {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool operator==(const EntityId&) const = default;
};

/// Anything that a `Ref` can point to: scene objects and components. Main thread only.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    EntityId Id() const { return id; }

    static Entity* Find(EntityId id) {
        return id.Slot < slotCount && slots[id.Slot].Generation == id.Generation ? slots[id.Slot].Occupant : nullptr;
    }

protected:
    Entity();
    Entity(const Entity& original);

private:
    friend class CopyScope;

    struct Slot {
        Entity* Occupant = nullptr;
        std::uint32_t Generation = 1;
        std::uint32_t NextFree = 0;
    };

    static EntityId Reserve();

    // Plain storage without a destructor, so that static handles can be read while the program exits.
    static inline Slot* slots = nullptr;
    static inline std::uint32_t slotCount = 0;
    static inline std::uint32_t firstFree = 0;

    EntityId id;
};

/// While one lives, a copied `Ref` to one of its originals points to that original's copy, even before the copy
/// exists. This is how the links inside a cloned tree of objects come to point into the clone.
class CopyScope {
public:
    /// Each of `originals` must be copied exactly once while the scope lives.
    explicit CopyScope(const std::vector<const Entity*>& originals);
    CopyScope(const CopyScope&) = delete;
    ~CopyScope() { current = nullptr; }

    static EntityId Redirect(EntityId id) { return current ? current->CopyOf(id) : id; }

private:
    EntityId CopyOf(EntityId original) const;

    static inline CopyScope* current = nullptr;
    std::unordered_map<const Entity*, EntityId> copies;
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle: it reads as none once its target is destroyed. Going through an empty one throws.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(const Ref& other) : id(CopyScope::Redirect(other.id)) {}
    Ref& operator=(const Ref&) = default;

    // Templates, so that merely holding or copying a Ref needs no more than a declaration of T.
    template <std::derived_from<T> U>
    Ref(U* target) : id(target ? target->Id() : EntityId()) {}
    template <class U>
    requires std::is_base_of_v<Entity, U> && std::derived_from<U, T> Ref(U& target) : id(target.Id()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : id(other.Id()) {}

    T* Get() const { return static_cast<T*>(Entity::Find(id)); }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef();
        return *target;
    }

    EntityId Id() const { return id; }

private:
    EntityId id;
};

} // namespace Tavelorin
