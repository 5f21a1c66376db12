/*
 * Reads and changes the balances directly in the current profile, keeping no copy. Both paths go
 * through Wallet, which starts the profile services when they are absent and tries the cached
 * profile. Changes are passed as lambdas to Apply, which saves first and then raises
 * CurrencyChanged.
 */
#include "profile/CurrencyService.h"

#include "engine/core/Log.h"
#include "engine/scene/Services.h"
#include "profile/ProfileRuntimeBootstrap.h"
#include "profile/ProfileService.h"
#include "shell/PersistentObjectUtility.h"

#include <utility>

namespace Tavelorin::DadaradAdid {

void CurrencyService::OnCreate() {
    if (ClaimInstance(I, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

GlobalCurrencyData* CurrencyService::Wallet() {
    if (!ProfileService::I) ProfileRuntimeBootstrap::EnsureServices();
    // Tested again because starting the services may not have produced one.
    if (!ProfileService::I) {
        // The exchange sets the flag and returns its old value, so only the first miss is logged.
        // Finding a profile rearms the warning.
        if (!std::exchange(loggedMissingProfileService, true))
            Log::Warning("[CurrencyService] ProfileService not found.");
        return nullptr;
    }
    ProfileRuntimeBootstrap::TryLoadCachedProfile();
    PlayerProfile* profile = ProfileService::CurrentProfile();
    if (!profile) return nullptr;
    loggedMissingProfileService = false;
    return &profile->Currencies;
}

/// Applies a change to the balances, and saves and announces it unless it returns false.
template <class Change>
bool CurrencyService::Apply(Change change) {
    GlobalCurrencyData* wallet = Wallet();
    if (!wallet) return false;
    // A lambda without a result cannot be refused, while one returning bool can veto the save. The
    // choice is made at compile time because a void result cannot be tested.
    if constexpr (std::is_void_v<decltype(change(*wallet))>)
        change(*wallet);
    else if (!change(*wallet))
        return false;
    ProfileService::SaveAndNotify();
    CurrencyChanged.Raise();
    return true;
}

int CurrencyService::GetIxAltin() {
    const GlobalCurrencyData* wallet = Wallet();
    return wallet ? wallet->IxAltin : 0;
}

int CurrencyService::GetIxAmetist() {
    const GlobalCurrencyData* wallet = Wallet();
    return wallet ? wallet->IxAmetist : 0;
}

void CurrencyService::AddIxAltin(int amount) {
    // Zero or less causes neither a save nor an event.
    if (amount > 0) Apply([=](GlobalCurrencyData& wallet) { wallet.AddAltin(amount); });
}

void CurrencyService::AddIxAmetist(int amount) {
    if (amount > 0) Apply([=](GlobalCurrencyData& wallet) { wallet.AddAmetist(amount); });
}

// The Wallet test matters for an amount of 0: without a profile the balance also reads 0, and 0 >=
// 0 would pass.
bool CurrencyService::CanSpendIxAltin(int amount) { return Wallet() && amount >= 0 && GetIxAltin() >= amount; }

bool CurrencyService::CanSpendIxAmetist(int amount) { return Wallet() && amount >= 0 && GetIxAmetist() >= amount; }

bool CurrencyService::SpendIxAltin(int amount) {
    return Apply([=](GlobalCurrencyData& wallet) { return wallet.SpendAltin(amount); });
}

bool CurrencyService::SpendIxAmetist(int amount) {
    return Apply([=](GlobalCurrencyData& wallet) { return wallet.SpendAmetist(amount); });
}

bool CurrencyService::ExchangeIxAmetistForIxAltin(int ametist, int altin) {
    return Apply([=](GlobalCurrencyData& wallet) {
        // Spending comes first, so a refusal leaves before any gold is added.
        if (!wallet.SpendAmetist(ametist)) return false;
        wallet.AddAltin(altin);
        return true;
    });
}

void CurrencyService::SetIxAltin(int value) {
    // A negative value is stored as 0, so -5 empties the balance. The result is saved and
    // announced even if it equals the old one.
    Apply([=](GlobalCurrencyData& wallet) { wallet.IxAltin = std::max(value, 0); });
}

void CurrencyService::SetIxAmetist(int value) {
    Apply([=](GlobalCurrencyData& wallet) { wallet.IxAmetist = std::max(value, 0); });
}

} // namespace Tavelorin::DadaradAdid
