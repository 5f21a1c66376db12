#pragma once

#include <string>

/// The shop's two gifts of amethyst: one for each profile, and a few more on each local day.
namespace Tavelorin::DadaradAdid::IxAmetistShopService {

inline constexpr int FreeAmetistAmount = 5;
inline constexpr int RewardedAdAmetistAmount = 10;
inline constexpr int DailyRewardedAdLimit = 5;

bool HasCurrencyProfile();
/// What the gifts are filed under: the profile's local id, and the local date.
std::string GetProfileKey();
std::string GetTodayKey();

bool HasClaimedFree();
bool CanClaimFree();
bool TryClaimFree();

int GetDailyAdClaims();
int GetRemainingDailyAdClaims();
bool CanClaimRewardedAd();
bool TryClaimRewardedAd();

} // namespace Tavelorin::DadaradAdid::IxAmetistShopService
