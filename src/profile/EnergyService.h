#pragma once

#include "profile/PlayerEnergyData.h"

#include <string>

/// The current profile's energy. Every read first refills it from the clock, and every change is saved and announced.
/// Without a profile there is no energy and nothing can be spent or added.
namespace Tavelorin::DadaradAdid::EnergyService {

inline constexpr int MatchEnergyCost = 10;
inline constexpr int RewardedAdEnergyAmount = 20;
inline constexpr int MaxEnergy = PlayerEnergyData::DefaultMaxEnergy;
inline constexpr int RefillIntervalSeconds = PlayerEnergyData::DefaultRefillIntervalSeconds;
inline constexpr const char* DefaultAdminName = "Vovizovuz";

/// A profile of this name, in any letter case, never spends energy. Blank means nobody.
inline std::string AdminInfiniteEnergyProfileName{DefaultAdminName};

inline Event<> EnergyChanged;

bool HasProfile();
bool HasInfiniteEnergy();
PlayerEnergyData* GetEnergy();
int CurrentEnergy();
int CurrentMaxEnergy();

bool CanSpend(int amount);
bool TrySpend(int amount);
bool TrySpendForMatch();

/// True when there was room for at least one of the points.
bool AddEnergy(int amount);
bool CanClaimRewardedAdEnergy();
bool TryClaimRewardedAdEnergy();

int GetSecondsUntilNextEnergy();
/// "04:59".
std::string FormatTimeUntilNextEnergy();

} // namespace Tavelorin::DadaradAdid::EnergyService
