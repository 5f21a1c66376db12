#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin {

class CircleTrigger;

/// A set of layers, one bit for each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

/// A component hears of the contacts of the trigger on its object by also deriving from this.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(CircleTrigger& other) = 0;

protected:
    ~TriggerHandler() = default;
};

/// A circle around its object that reports when another begins to touch it. Nothing is pushed: objects move themselves.
///
/// A trigger is taken to have moved in a straight line since the last step, so that however slow a frame is, nothing
/// passes through anything unseen. Disable it across a jump.
class CircleTrigger final : public Component {
public:
    /// Scaled by the object's larger axis.
    float Radius = 0.5f;
    LayerMask Layer = 1;
    /// Two triggers meet only when each has the other's layer here.
    LayerMask Meets = AllLayers;

    float WorldRadius() const;

    /// Reports the contacts that began since the last step, the earliest first. A trigger that a handler disables
    /// gets and causes no further contact. The engine calls this once a frame, before the late updates.
    static void Step();

private:
    struct Contact;

    void OnEnable() override;
    void OnDisable() override;
    static std::vector<Contact> FindNewContacts();
    void Report(CircleTrigger& other);

    static inline std::vector<CircleTrigger*> enabledTriggers;

    Vec2 lastPosition;
    /// Tells one spell of being enabled from every other, of any trigger: a pooled object comes back as a stranger.
    std::uint64_t life = 0;
    /// The lives that this one touched at the last step.
    std::vector<std::uint64_t> touching;
};

} // namespace Tavelorin
