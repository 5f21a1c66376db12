#include "engine/core/Ref.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tavelorin {

Entity::Entity() : id(Reserve()) { slots[id.Slot].Occupant = this; }

Entity::Entity(const Entity& original) : id(CopyScope::Redirect(original.id)) {
    if (id == original.id) id = Reserve();
    slots[id.Slot].Occupant = this;
}

Entity::~Entity() {
    slots[id.Slot] = {nullptr, id.Generation + 1, firstFree};
    firstFree = id.Slot;
}

EntityId Entity::Reserve() {
    if (firstFree == slotCount) {
        const std::uint32_t grownCount = std::max(1024u, slotCount * 2);
        Slot* grown = new Slot[grownCount];
        std::copy_n(slots, slotCount, grown);
        for (std::uint32_t slot = slotCount; slot < grownCount; ++slot) grown[slot].NextFree = slot + 1;
        delete[] std::exchange(slots, grown);
        slotCount = grownCount;
    }
    const std::uint32_t slot = std::exchange(firstFree, slots[firstFree].NextFree);
    return {slot, slots[slot].Generation};
}

CopyScope::CopyScope(const std::vector<const Entity*>& originals) {
    for (const Entity* original : originals) copies[original] = Entity::Reserve();
    current = this;
}

EntityId CopyScope::CopyOf(EntityId original) const {
    const auto found = copies.find(Entity::Find(original));
    return found == copies.end() ? original : found->second;
}

void ThrowEmptyRef() { throw std::logic_error("An empty or destroyed reference was used."); }

} // namespace Tavelorin
