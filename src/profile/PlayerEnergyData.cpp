/*
 * Works out energy from the time that has passed since a stored moment, with no timer. Refill
 * turns whole intervals into points and moves that moment on; Spend and Add call it first, so they
 * act on the current balance. Callers pass `now` in, and it has to be on the same UTC clock as the
 * stored moment.
 */
#include "profile/PlayerEnergyData.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid {

bool PlayerEnergyData::Refill(Ticks now) {
    EnsureValid();
    // If the clock was set back, nothing is added and the stored moment stays, so refilling
    // resumes once the clock has passed it.
    if (LastUpdatedUtcTicks >= now || IsFull()) return false;
    // Whole intervals only: 750 seconds at 300 a point give 2 points, and the other 150 seconds
    // count towards the third. Saturate keeps a very long absence within an int.
    const int points = Saturate((now - LastUpdatedUtcTicks) / Interval());
    if (points < 1) return false;

    AddUpToMax(points);
    // The part of an interval already waited carries over; time spent full does not.
    LastUpdatedUtcTicks = IsFull() ? now : LastUpdatedUtcTicks + points * Interval();
    EnergyChanged.Raise();
    return true;
}

bool PlayerEnergyData::Spend(int amount, Ticks now) {
    if (amount < 0) return false;
    Refill(now);
    if (CurrentEnergy < amount) return false;

    // Leaving full starts the countdown now. This has to be tested before the subtraction, after
    // which the energy is no longer full.
    if (IsFull() && amount > 0) LastUpdatedUtcTicks = now;
    CurrentEnergy -= amount;
    EnergyChanged.Raise();
    return true;
}

bool PlayerEnergyData::Add(int amount, Ticks now) {
    if (amount <= 0) return false;
    Refill(now);
    const bool hadRoom = !IsFull();
    AddUpToMax(amount);
    if (IsFull()) LastUpdatedUtcTicks = now;
    return hadRoom;
}

int PlayerEnergyData::GetSecondsUntilNextEnergy(Ticks now) {
    EnsureValid();
    if (IsFull()) return 0;
    // Stays at 0 when an interval has passed but Refill has not run yet.
    const Ticks remaining = std::max<Ticks>(0, LastUpdatedUtcTicks - now + Interval());
    // Adding one tick less than a second rounds up, so 0.2 seconds left shows as 1.
    return Saturate((remaining + TicksPerSecond - 1) / TicksPerSecond);
}

void PlayerEnergyData::EnsureValid() {
    if (MaxEnergy <= 0) MaxEnergy = DefaultMaxEnergy;
    if (RefillIntervalSeconds <= 0) RefillIntervalSeconds = DefaultRefillIntervalSeconds;
    CurrentEnergy = Clamp(CurrentEnergy, 0, MaxEnergy);
    if (LastUpdatedUtcTicks <= 0) LastUpdatedUtcTicks = Clock::UtcNow();
}

void PlayerEnergyData::AddUpToMax(int points) {
    CurrentEnergy = std::min(MaxEnergy, SaturatingAdd(CurrentEnergy, points));
}

} // namespace Tavelorin::DadaradAdid
