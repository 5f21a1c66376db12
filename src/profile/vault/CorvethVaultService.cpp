#include "profile/vault/CorvethVaultService.h"

#include "engine/core/Strings.h"
#include "engine/scene/Services.h"
#include "engine/storage/Preferences.h"
#include "profile/CurrencyService.h"
#include "profile/ProfileService.h"
#include "shell/PersistentObjectUtility.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr std::string_view PrefPrefix = "tavelorin_corveth_vault_";
constexpr std::string_view GoldSuffix = "_gold";
constexpr std::string_view AmetistSuffix = "_ametist";

/// Where one currency lies in the vault, and how to reach it in the profile.
struct Shelf {
    std::string_view Suffix;
    int GlobalCurrencyData::*Carried;
    bool (CurrencyService::*Spend)(int);
    void (CurrencyService::*Add)(int);

    std::string Key() const { return fmt::format("{}{}{}", PrefPrefix, CorvethVaultService::GetAccountKey(), Suffix); }
    int Balance() const { return std::max(0, Preferences::GetInt(Key())); }

    void Store(int balance) const {
        Preferences::SetInt(Key(), balance);
        Preferences::Save();
        CorvethVaultService::VaultChanged.Raise();
    }

    bool Deposit(int amount) const {
        if (amount <= 0 || !CurrencyService::I || !ProfileService::CurrentProfile()) return false;
        if (!SumFits(Balance(), amount) || !std::invoke(Spend, *CurrencyService::I, amount)) return false;
        Store(Balance() + amount);
        return true;
    }

    bool Withdraw(int amount) const {
        const PlayerProfile* profile = ProfileService::CurrentProfile();
        if (amount <= 0 || !CurrencyService::I || !profile) return false;
        if (Balance() < amount || !SumFits(profile->Currencies.*Carried, amount)) return false;
        Store(Balance() - amount);
        std::invoke(Add, *CurrencyService::I, amount);
        return true;
    }

    static bool SumFits(int balance, int amount) { return balance <= std::numeric_limits<int>::max() - amount; }
};

constexpr Shelf Gold{GoldSuffix, &GlobalCurrencyData::IxAltin, &CurrencyService::SpendIxAltin,
                     &CurrencyService::AddIxAltin};
constexpr Shelf Ametist{AmetistSuffix, &GlobalCurrencyData::IxAmetist, &CurrencyService::SpendIxAmetist,
                        &CurrencyService::AddIxAmetist};

std::string Sanitize(std::string_view value) {
    std::string kept = ToLower(value);
    std::erase_if(kept,
                  [](char c) { return !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9') && c != '-' && c != '_'; });
    return OrElse(kept, "empty");
}

} // namespace

std::string CorvethVaultService::GetAccountKey() {
    const PlayerProfile* profile = ProfileService::CurrentProfile();
    if (!profile) return "local_guest";
    if (!IsBlank(profile->CorvethId)) return Sanitize(profile->CorvethId);
    if (!IsBlank(profile->CorvethName)) return "corveth_" + Sanitize(profile->CorvethName);
    if (!IsBlank(profile->OnlinePlayerId)) return "account_" + Sanitize(profile->OnlinePlayerId);
    return "profile_" + Sanitize(profile->LocalProfileId);
}

int CorvethVaultService::GetIxAltin() const { return Gold.Balance(); }
int CorvethVaultService::GetIxAmetist() const { return Ametist.Balance(); }
bool CorvethVaultService::DepositIxAltin(int amount) { return Gold.Deposit(amount); }
bool CorvethVaultService::DepositIxAmetist(int amount) { return Ametist.Deposit(amount); }
bool CorvethVaultService::WithdrawIxAltin(int amount) { return Gold.Withdraw(amount); }
bool CorvethVaultService::WithdrawIxAmetist(int amount) { return Ametist.Withdraw(amount); }

void CorvethVaultService::OnCreate() {
    if (ClaimInstance(I, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

} // namespace Tavelorin::DadaradAdid
