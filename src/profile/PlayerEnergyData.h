#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"

namespace Tavelorin {
class JsonFields;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

/// The energy that pays for duels. No timer refills it: whoever reads it brings it up to date from the clock.
struct PlayerEnergyData {
    static constexpr int DefaultMaxEnergy = 100;
    static constexpr int DefaultRefillIntervalSeconds = 300;

    int CurrentEnergy = DefaultMaxEnergy;
    int MaxEnergy = DefaultMaxEnergy;
    int RefillIntervalSeconds = DefaultRefillIntervalSeconds;
    /// The moment from which the next point is counted.
    Ticks LastUpdatedUtcTicks = Clock::UtcNow();

    Event<> EnergyChanged;

    /// True when points were added.
    bool Refill(Ticks now);
    bool Spend(int amount, Ticks now);
    /// True when there was room for at least one of the points.
    bool Add(int amount, Ticks now);
    /// Rounded up; 0 when full.
    int GetSecondsUntilNextEnergy(Ticks now);

    bool IsFull() const { return CurrentEnergy >= MaxEnergy; }

    void EnsureValid();
    void Fields(JsonFields& field);

private:
    Ticks Interval() const { return RefillIntervalSeconds * TicksPerSecond; }
    void AddUpToMax(int points);
};

} // namespace Tavelorin::DadaradAdid
