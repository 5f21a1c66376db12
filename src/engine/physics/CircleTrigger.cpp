/*
 * Sweeps each enabled circle in a straight line from its last position to its present one, finds
 * the pairs that came within reach on the way, and tells the handlers on both objects. Enabling a
 * trigger puts it in a shared list under a fresh life number, and disabling takes it out. A step
 * gathers its contacts first and calls handlers only afterwards, so a handler may change that list
 * without upsetting the search.
 */
#include "engine/physics/CircleTrigger.h"

#include "engine/core/Log.h"

#include <optional>

namespace Tavelorin {
namespace {

/// When, as a share of the step, a point that moves from `start` to `end` is first within `reach` of the origin.
std::optional<float> FirstTouch(Vec2 start, Vec2 end, float reach) {
    // Solves for the earlier time at which the distance equals `reach`. From (-3, 0) to (1, 0)
    // with a reach of 1, the clearance is 8, the approach 12 and the discriminant 144 - 16 * 8 =
    // 16, so the touch comes at (12 - 4) / 16 = 0.5.
    const float clearance = start.LengthSquared() - reach * reach;
    if (clearance <= 0) return 0;

    const Vec2 motion = end - start;
    const float approach = -Dot(start, motion);
    const float discriminant = approach * approach - motion.LengthSquared() * clearance;
    // A point at rest has an approach of 0 and leaves here, before the division by its zero
    // motion.
    if (approach <= 0 || discriminant < 0) return std::nullopt;
    const float time = (approach - std::sqrt(discriminant)) / motion.LengthSquared();
    return time <= 1 ? std::optional(time) : std::nullopt;
}

} // namespace

struct CircleTrigger::Contact {
    float Time;
    Ref<CircleTrigger> First, Second;
    std::uint64_t FirstLife, SecondLife;

    // Disabling sets a life to 0 and enabling again gives a new number, so either one cancels the
    // contact, even between its two reports.
    bool StillStands() const { return First && Second && First->life == FirstLife && Second->life == SecondLife; }
};

float CircleTrigger::WorldRadius() const {
    const Affine toWorld = Object().LocalToWorld();
    return Radius * std::max(toWorld.XAxis.Length(), toWorld.YAxis.Length());
}

void CircleTrigger::OnEnable() {
    static std::uint64_t lives = 0;
    life = ++lives;
    // The first sweep starts here, not where the trigger was when it was last enabled.
    lastPosition = Object().WorldPosition();
    touching.clear();
    enabledTriggers.push_back(this);
}

void CircleTrigger::OnDisable() {
    life = 0;
    std::erase(enabledTriggers, this);
}

std::vector<CircleTrigger::Contact> CircleTrigger::FindNewContacts() {
    struct Sweep {
        CircleTrigger* Trigger;
        Vec2 From, To;
        float Radius;
        std::vector<std::uint64_t> Touched;
    };
    std::vector<Sweep> sweeps;
    for (CircleTrigger* trigger : enabledTriggers) {
        const Vec2 position = trigger->Object().WorldPosition();
        sweeps.push_back({trigger, std::exchange(trigger->lastPosition, position), position, trigger->WorldRadius(),
                          std::exchange(trigger->touching, {})});
    }

    // Triggers are listed in the order they were enabled, so the older of a pair can remember it for both.
    std::vector<Contact> contacts;
    for (auto older = sweeps.begin(); older != sweeps.end(); ++older) {
        for (auto newer = older + 1; newer != sweeps.end(); ++newer) {
            CircleTrigger &first = *older->Trigger, &second = *newer->Trigger;
            if (!(first.Meets & second.Layer) || !(second.Meets & first.Layer)) continue;

            const float reach = older->Radius + newer->Radius;
            const auto time = FirstTouch(newer->From - older->From, newer->To - older->To, reach);
            if (!time) continue;
            // Only a pair still within reach at the end is remembered. One that passed right
            // through is reported now and counts as new the next time.
            if ((newer->To - older->To).LengthSquared() <= reach * reach) first.touching.push_back(second.life);
            if (std::ranges::count(older->Touched, second.life) == 0)
                contacts.push_back({*time, first, second, first.life, second.life});
        }
    }
    std::ranges::stable_sort(contacts, {}, &Contact::Time);
    return contacts;
}

void CircleTrigger::Step() {
    for (const Contact& contact : FindNewContacts()) {
        if (contact.StillStands()) contact.First->Report(*contact.Second);
        if (contact.StillStands()) contact.Second->Report(*contact.First);
    }
}

void CircleTrigger::Report(CircleTrigger& other) {
    // By index: a handler may add components.
    for (std::size_t index = 0; index < Object().Components().size(); ++index) {
        Component& component = *Object().Components()[index];
        if (auto* handler = component.As<TriggerHandler>(); handler && component.IsActiveAndEnabled())
            Guarded([&] { handler->OnTriggerEnter(other); });
    }
}

} // namespace Tavelorin
