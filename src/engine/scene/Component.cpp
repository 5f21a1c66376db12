/*
 * Moves a component through its callbacks by comparing the state it should be in with the one it
 * was last told of. Enabling, disabling and removing change a flag and then call `Synchronise`,
 * which stops routines, creates the component or reports the change. `Lifecycle` does the
 * starting, updating and destroying.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"

#include <stdexcept>

namespace Tavelorin {

std::size_t ComponentType::NextIndex() {
    static std::size_t count = 0;
    if (count == Capacity) throw std::length_error("There are too many component classes.");
    return count++;
}

const std::string& Component::Name() const { return object->Name; }

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) Synchronise();
}

bool Component::IsActiveAndEnabled() const { return enabled && !removed && object->IsActiveInScene(); }

void Component::Remove() {
    if (std::exchange(removed, true)) return;
    if (object->screenFit == this) object->screenFit = nullptr;
    Lifecycle::removedComponents.push_back(this);
    Synchronise();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (removed || !object->IsActiveInScene()) {
        Log::Error("A routine cannot start on the inactive object '{}'.", Name());
        return {};
    }
    std::erase_if(routines, [](const RoutineHandle& handle) { return handle.IsDone(); });
    RoutineHandle started;
    // The handle is listed before the routine first runs, so a routine that deactivates its own
    // object is stopped too. `started` is a copy, since `routines` may change during that run.
    Scheduler::Start(std::move(routine), [&](RoutineHandle handle) { started = routines.emplace_back(handle); });
    return started;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::Synchronise() {
    const bool present = !removed && object->IsActiveInScene();
    if (!present) StopAllRoutines();

    if (phase == Phase::Attached && present) {
        if (Lifecycle::building) {
            Lifecycle::heldBack.push_back(this);
            return;
        }
        // While `OnCreate` runs, a nested call ends at the phase check below. A component that
        // disables itself there gets neither `OnEnable` nor `OnDisable`.
        phase = Phase::Creating;
        Guarded([this] { OnCreate(); });
        phase = Phase::Created;
    }
    if (phase != Phase::Created && phase != Phase::Started) return;

    if (running == IsActiveAndEnabled()) return;
    running = !running;
    if (running && phase == Phase::Created) Lifecycle::unstarted.push_back(this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

} // namespace Tavelorin
