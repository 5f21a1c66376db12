/*
 * Works on the energy record inside the current profile. Changes run through Apply, which hands
 * them the current time and saves and raises EnergyChanged only on success. Balance reads go
 * through GetEnergy, whose refill is itself such a change, so a mere read can save and notify.
 */
#include "profile/EnergyService.h"

#include "engine/core/Strings.h"
#include "profile/ProfileService.h"

namespace Tavelorin::DadaradAdid::EnergyService {
namespace {

PlayerEnergyData* Record() {
    PlayerProfile* profile = ProfileService::CurrentProfile();
    return profile ? &profile->Energy : nullptr;
}

/// Applies a change to the record, and saves and announces it when it reports success.
template <class Change>
bool Apply(Change change) {
    PlayerEnergyData* energy = Record();
    if (!energy || !change(*energy, Clock::UtcNow())) return false;
    ProfileService::SaveAndNotify();
    EnergyChanged.Raise();
    return true;
}

} // namespace

bool HasProfile() { return Record() != nullptr; }

bool HasInfiniteEnergy() {
    const PlayerProfile* profile = ProfileService::CurrentProfile();
    // The blank test stops an unnamed profile from matching a blank admin name.
    return profile && !IsBlank(profile->DisplayName) &&
           EqualsIgnoringCase(Trim(profile->DisplayName), AdminInfiniteEnergyProfileName);
}

PlayerEnergyData* GetEnergy() {
    // The result is ignored: the record is returned whether or not a refill took place.
    Apply([](PlayerEnergyData& energy, Ticks now) { return energy.Refill(now); });
    return Record();
}

int CurrentEnergy() {
    const PlayerEnergyData* energy = GetEnergy();
    if (!energy) return 0;
    // Only the reported value is full; the stored one is left alone.
    return HasInfiniteEnergy() ? energy->MaxEnergy : energy->CurrentEnergy;
}

int CurrentMaxEnergy() {
    const PlayerEnergyData* energy = GetEnergy();
    return energy ? energy->MaxEnergy : MaxEnergy;
}

// HasProfile keeps an amount of 0 from passing without a profile.
bool CanSpend(int amount) { return HasInfiniteEnergy() || (HasProfile() && CurrentEnergy() >= amount); }

bool TrySpend(int amount) {
    // Infinite energy answers before Apply, so nothing is saved. A negative amount is spent as 0
    // and cannot add energy.
    return HasInfiniteEnergy() ||
           Apply([=](PlayerEnergyData& energy, Ticks now) { return energy.Spend(std::max(amount, 0), now); });
}

bool TrySpendForMatch() { return TrySpend(MatchEnergyCost); }

bool AddEnergy(int amount) {
    return Apply([=](PlayerEnergyData& energy, Ticks now) { return energy.Add(amount, now); });
}

// With infinite energy both values are equal, so no reward can be claimed.
bool CanClaimRewardedAdEnergy() { return HasProfile() && CurrentEnergy() < CurrentMaxEnergy(); }

bool TryClaimRewardedAdEnergy() { return CanClaimRewardedAdEnergy() && AddEnergy(RewardedAdEnergyAmount); }

int GetSecondsUntilNextEnergy() {
    PlayerEnergyData* energy = GetEnergy();
    return energy ? energy->GetSecondsUntilNextEnergy(Clock::UtcNow()) : 0;
}

std::string FormatTimeUntilNextEnergy() {
    const int seconds = GetSecondsUntilNextEnergy();
    // Minutes do not roll over into hours: 299 seconds give "04:59", 3600 give "60:00".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace Tavelorin::DadaradAdid::EnergyService
