/*
 * Grants the shop's two amethyst gifts and records in Preferences, under keys that end with the
 * profile key, what has been taken. Both Try functions ask their Can function first, then add the
 * currency, write the record and save. The queries read the stored record on each call and cache
 * nothing, so a change of profile or day takes effect at once.
 */
#include "hub/shop/IxAmetistShopService.h"

#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "profile/CurrencyService.h"
#include "profile/ProfileService.h"

namespace Tavelorin::DadaradAdid::IxAmetistShopService {
namespace {

constexpr const char* FreeClaimPrefix = "shop_ixametist_free_claimed_";
constexpr const char* AdDatePrefix = "shop_ixametist_ad_date_";
constexpr const char* AdCountPrefix = "shop_ixametist_ad_count_";

} // namespace

bool HasCurrencyProfile() { return CurrencyService::I && ProfileService::CurrentProfile(); }

std::string GetProfileKey() {
    const PlayerProfile* profile = ProfileService::CurrentProfile();
    // The queries still answer without a profile, from the record under this key; claims are
    // refused before they could write to it.
    if (!profile) return "default";
    return profile->LocalProfileId;
}

std::string GetTodayKey() {
    const DateTime today = Clock::LocalNow();
    return fmt::format("{:04}{:02}{:02}", today.Year, today.Month, today.Day);
}

bool HasClaimedFree() { return Preferences::GetInt(FreeClaimPrefix + GetProfileKey()) == 1; }

bool CanClaimFree() { return HasCurrencyProfile() && !HasClaimedFree(); }

bool TryClaimFree() {
    if (!CanClaimFree()) return false;
    CurrencyService::I->AddIxAmetist(FreeAmetistAmount);
    Preferences::SetInt(FreeClaimPrefix + GetProfileKey(), 1);
    Preferences::Save();
    return true;
}

int GetDailyAdClaims() {
    const std::string profileKey = GetProfileKey();
    // A count left from another day is ignored rather than reset, so a new day starts at 0.
    if (Preferences::GetString(AdDatePrefix + profileKey) != GetTodayKey()) return 0;
    // Keeps the remaining number within 0 to 5 whatever is stored.
    return Clamp(Preferences::GetInt(AdCountPrefix + profileKey), 0, DailyRewardedAdLimit);
}

int GetRemainingDailyAdClaims() { return DailyRewardedAdLimit - GetDailyAdClaims(); }

bool CanClaimRewardedAd() { return HasCurrencyProfile() && GetRemainingDailyAdClaims() > 0; }

bool TryClaimRewardedAd() {
    if (!CanClaimRewardedAd()) return false;
    const std::string profileKey = GetProfileKey();
    // Must be read before today's date is written: after five claims yesterday it gives 0, so 1 is
    // stored, while with the new date in place it would still give 5.
    const int claims = GetDailyAdClaims();
    CurrencyService::I->AddIxAmetist(RewardedAdAmetistAmount);
    Preferences::SetString(AdDatePrefix + profileKey, GetTodayKey());
    Preferences::SetInt(AdCountPrefix + profileKey, claims + 1);
    Preferences::Save();
    return true;
}

} // namespace Tavelorin::DadaradAdid::IxAmetistShopService
