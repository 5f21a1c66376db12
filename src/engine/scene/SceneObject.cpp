/*
 * Keeps the tree of scene objects whole while they are made, cloned, moved, switched on and off
 * and destroyed. A live object is owned by one list, its parent's or `Lifecycle::roots`, and
 * `Detach` and `Adopt` carry it from one to the other. Whether it is active in the scene is
 * cached, so a change to its own flags or its parent is followed by `RefreshActivity`, which
 * updates the subtree and then synchronises the affected components. Geometry is not cached: each
 * call works it out through the chain of parents.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Lifecycle.h"

#include <stdexcept>

namespace Tavelorin {

SceneObject& SceneObject::Create(std::string name) {
    SceneObject& object = Adopt(Owned(new SceneObject(std::move(name))), nullptr);
    object.RefreshActivity();
    return object;
}

SceneObject& SceneObject::CreateTemplate(std::string name) {
    SceneObject& object = Adopt(Owned(new SceneObject(std::move(name))), nullptr);
    // `activeInScene` is still false from construction, and this flag keeps it false through later
    // refreshes. `CreateChild` passes the same false on to what is built under the template.
    object.isTemplate = true;
    return object;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = Adopt(Owned(new SceneObject(std::move(name))), this);
    // A new child is active itself and has no components yet, so its parent's state is right for
    // it and no callback is due.
    child.activeInScene = activeInScene;
    return child;
}

// The other flags start at their defaults, so the clone of a template is an ordinary object. It
// stays inactive until `Clone` refreshes it.
SceneObject::SceneObject(const SceneObject& original)
    : Entity(original), Rect(original), Name(original.Name), Ambient(original.Ambient), active(original.active) {
    for (const auto& component : original.components)
        if (!component->removed) Attach(component->type->Copy(*component), *component->type);
    for (const Owned& child : original.children) Adopt(Owned(new SceneObject(*child)), this);
}

SceneObject& SceneObject::Clone(SceneObject* newParent) const {
    std::vector<const Entity*> originals;
    const_cast<SceneObject*>(this)->Walk(Search::WithInactive, [&](SceneObject& object) {
        originals.push_back(&object);
        for (const auto& component : object.components) {
            if (component->removed) continue;
            // Checked for the whole subtree before anything is copied, so a failure leaves the
            // tree as it was.
            if (!component->type->Copy)
                throw std::logic_error("A component of '" + object.Name + "' cannot be cloned.");
            originals.push_back(component.get());
        }
        return false;
    });

    Owned copy;
    {
        const CopyScope scope(originals);
        copy.reset(new SceneObject(*this));
    }
    SceneObject& clone = Adopt(std::move(copy), newParent);
    clone.RefreshActivity();
    return clone;
}

SceneObject::~SceneObject() = default;

void SceneObject::Destroy() {
    if (std::exchange(destroyed, true)) return;
    // Comes before `Detach`, so components are synchronised while the object still has its parent.
    // A callback that calls `Destroy` again finds the flag set and returns.
    RefreshActivity();
    Lifecycle::destroyedObjects.push_back(Detach());
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : Children()) child->Destroy();
}

bool SceneObject::IsDestroyed() const { return destroyed || (parent && parent->IsDestroyed()); }

void SceneObject::KeepAlive() { keptAlive = !parent; }

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) != value) RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Every flag changes before the first callback, so that each callback sees the finished state.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Synchronise();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool now = active && !destroyed && !isTemplate && (!parent || parent->activeInScene);
    // Descendants depend on this object only through `activeInScene`. If that stays the same, as
    // when a child of an inactive parent is switched off, the whole subtree can be skipped.
    if (std::exchange(activeInScene, now) == now) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const Owned& child : children) child->SpreadActivity(affected);
}

void SceneObject::Attach(std::unique_ptr<Component> owned, const ComponentType& type) {
    Component& component = *components.emplace_back(std::move(owned));
    component.object = this;
    component.type = &type;
    if (const ScreenFit* fit = component.As<ScreenFit>()) screenFit = fit;
    component.Synchronise();
}

// Goes by `parent` alone, so `Detach` must ask before it clears that field, and `Adopt` after it
// has set it.
std::vector<SceneObject::Owned>& SceneObject::Siblings() const { return parent ? parent->children : Lifecycle::roots; }

SceneObject::Owned SceneObject::Detach() {
    std::vector<Owned>& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // Takes ownership first, as the erase would otherwise delete the object.
    Owned self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    return self;
}

SceneObject& SceneObject::Adopt(Owned object, SceneObject* parent) {
    object->parent = parent;
    // `std::move` is only a cast here: the pointer is emptied inside `emplace_back`, after
    // `Siblings` was called through it.
    return *object->Siblings().emplace_back(std::move(object));
}

SceneObject& SceneObject::Root() const { return parent ? parent->Root() : const_cast<SceneObject&>(*this); }

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (destroyed || newParent == parent || (newParent && newParent->IsWithin(*this))) return;
    const Affine world = LocalToWorld();
    const Vec2 size = ActualSize();

    // Asks the old root, so it must run before `Detach`. A child that leaves a kept-alive root
    // thus stays kept alive as a root itself.
    keptAlive = !newParent && IsKeptAlive();
    Adopt(Detach(), newParent);
    if (keep == Keep::WorldPlacement) {
        const Affine local = parent ? parent->LocalToWorld().Inverse() * world : world;
        // A negative X scale turns the axis round, so it is flipped back before the angle is
        // taken. With a scale of (-1, 1) and no rotation the axis is (-1, 0): flipped, it gives
        // angle 0 and the scale stays (-1, 1), not a half turn with (1, -1).
        Rotation = (Scale.X < 0 ? -local.XAxis : local.XAxis).Angle();
        Scale = {local.XAxis.Rotated(-Rotation).X, local.YAxis.Rotated(-Rotation).Y};
        SetActualSize(size);
        SetLocalPosition(local.Origin);
    }
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> all;
    all.reserve(children.size());
    for (const Owned& child : children) all.push_back(child.get());
    return all;
}

int SceneObject::SiblingIndex() const {
    const std::vector<Owned>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &Owned::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (destroyed) return;
    std::vector<Owned>& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Moving A to 2 in A B C D gives B C A D; moving D to 1 gives A D B C. The others keep their
    // order.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void SceneObject::BringToFront() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

std::string SceneObject::Path() const { return parent ? parent->Path() + '/' + Name : Name; }

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const Owned& child : children) {
        if (child->Name != path.substr(0, slash)) continue;
        // Siblings may share a name: if the first "A" has no "B", "A/B" goes on to the next "A".
        if (SceneObject* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDeep(std::string_view name) {
    return Walk(Search::WithInactive, [name](SceneObject& object) { return object.Name == name; });
}

SceneObject* SceneObject::Walk(Search search, const std::function<bool(SceneObject&)>& visit) {
    if (search == Search::ActiveOnly && !activeInScene) return nullptr;
    if (visit(*this)) return this;
    // By index, with the size read afresh each time, so `visit` may add children while the loop
    // runs.
    for (std::size_t index = 0; index < children.size(); ++index)
        if (SceneObject* found = children[index]->Walk(search, visit)) return found;
    return nullptr;
}

const ScreenFit* SceneObject::ScreenRoot() const {
    if (screenFit)
        for (const SceneObject* above = parent; above; above = above->parent)
            if (above->screenFit) return nullptr;
    return screenFit;
}

Box SceneObject::Bounds() const {
    if (const ScreenFit* fit = ScreenRoot()) return Box::Around({}, Screen::Size() / fit->ScaleFactor());
    // Equal anchors do not stretch with the parent, so the walk up the ancestors can end here.
    return BoundsIn(AnchorMin == AnchorMax ? Box() : ParentBounds());
}

Vec2 SceneObject::LocalPosition() const { return OriginIn(ParentBounds()) + Position; }

Affine SceneObject::LocalToWorld() const {
    if (const ScreenFit* fit = ScreenRoot()) {
        const float scale = fit->ScaleFactor();
        // Puts the origin at the screen's centre. On 1600 by 720 pixels with scale 2, `Bounds` is
        // 800 by 360 units, and the point (400, 180) lands on (1600, 720), the top right corner.
        return {{scale, 0}, {0, scale}, Screen::Size() / 2};
    }
    return parent ? parent->LocalToWorld() * MapInto(parent->Bounds()) : MapInto({});
}

} // namespace Tavelorin
