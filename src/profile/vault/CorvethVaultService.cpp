/*
 * Keeps gold and amethyst in the preferences under a key made from the current profile's account,
 * and moves them to and from that profile. Both currencies run through the same Shelf code:
 * Deposit and Withdraw check the amount, then Move writes a note and the vault's new balance
 * before it touches the profile. When a profile is next read, FinishInterruptedTransfer compares
 * its balance with a leftover note and either completes the transfer or drops the note.
 */
#include "profile/vault/CorvethVaultService.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Services.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "profile/CurrencyService.h"
#include "profile/ProfileService.h"
#include "shell/PersistentObjectUtility.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr std::string_view PrefPrefix = "tavelorin_corveth_vault_";
constexpr std::string_view GoldSuffix = "_gold";
constexpr std::string_view AmetistSuffix = "_ametist";

/// A transfer under way between the vault and a profile. The vault's side is saved first and carries this note, so
/// that a start after a kill between the two saves finishes the profile's side.
constexpr std::string_view TransferKey = "tavelorin_corveth_vault_transfer";

// Holds the profile's balance before and after instead of the amount moved, so a later start can
// tell from the balance alone whether the profile's side was done.
struct Transfer {
    std::string LocalProfileId;
    std::string Suffix;
    int CarriedBefore = 0;
    int CarriedAfter = 0;

    void Fields(JsonFields& field) {
        field("LocalProfileId", LocalProfileId);
        field("Suffix", Suffix);
        field("CarriedBefore", CarriedBefore);
        field("CarriedAfter", CarriedAfter);
    }
};

/// Where one currency lies in the vault, and how to reach it in the profile.
struct Shelf {
    std::string_view Suffix;
    int GlobalCurrencyData::*Carried;
    bool (CurrencyService::*CanSpend)(int);
    bool (CurrencyService::*Spend)(int);
    void (CurrencyService::*Add)(int);

    // Built anew on each call, so it follows the current profile. A profile without a CorvethId
    // but with the CorvethName "Ay Han" keeps its gold under
    // "tavelorin_corveth_vault_corveth_ayhan_gold".
    std::string Key() const { return fmt::format("{}{}{}", PrefPrefix, CorvethVaultService::GetAccountKey(), Suffix); }
    int Balance() const { return std::max(0, Preferences::GetInt(Key())); }

    bool Deposit(int amount) const {
        PlayerProfile* profile = ProfileService::CurrentProfile();
        if (amount <= 0 || !CurrencyService::I || !profile) return false;
        // Both sides are checked before Move, because Move saves the vault's side first. The
        // amount is already known to be positive, as SumFits needs.
        if (!SumFits(Balance(), amount) || !std::invoke(CanSpend, *CurrencyService::I, amount)) return false;
        return Move(*profile, -amount);
    }

    bool Withdraw(int amount) const {
        PlayerProfile* profile = ProfileService::CurrentProfile();
        if (amount <= 0 || !CurrencyService::I || !profile) return false;
        if (Balance() < amount || !SumFits(profile->Currencies.*Carried, amount)) return false;
        return Move(*profile, amount);
    }

    /// Moves `toProfile` from the vault into the profile, or the other way when it is negative.
    bool Move(PlayerProfile& profile, int toProfile) const {
        const int carried = profile.Currencies.*Carried;
        const int stored = Balance();
        const Transfer transfer{profile.LocalProfileId, std::string(Suffix), carried, carried + toProfile};
        // The note and the new vault balance go out in the same save. With 500 in the vault and
        // 200 in the profile, withdrawing 100 notes 200 to 300 and stores 400.
        Preferences::SetString(TransferKey, ToJson(transfer));
        Preferences::SetInt(Key(), stored - toProfile);
        Preferences::Save();

        bool moved = true;
        if (toProfile > 0)
            std::invoke(Add, *CurrencyService::I, toProfile);
        else
            moved = std::invoke(Spend, *CurrencyService::I, -toProfile);
        // A refused spend puts the old vault balance back, and the save below writes that together
        // with the note's removal.
        if (!moved) Preferences::SetInt(Key(), stored);
        Preferences::Delete(TransferKey);
        Preferences::Save();
        // Raised after a refused spend as well, when the balance is back where it was.
        CorvethVaultService::VaultChanged.Raise();
        return moved;
    }

    // Subtracts instead of adding, since balance + amount could itself overflow. The amount must
    // not be negative, or the subtraction would overflow.
    static bool SumFits(int balance, int amount) { return balance <= std::numeric_limits<int>::max() - amount; }
};

// The members and methods in one entry must all belong to the same currency, as Move checks one
// and changes the others.
constexpr Shelf Gold{GoldSuffix, &GlobalCurrencyData::IxAltin, &CurrencyService::CanSpendIxAltin,
                     &CurrencyService::SpendIxAltin, &CurrencyService::AddIxAltin};
constexpr Shelf Ametist{AmetistSuffix, &GlobalCurrencyData::IxAmetist, &CurrencyService::CanSpendIxAmetist,
                        &CurrencyService::SpendIxAmetist, &CurrencyService::AddIxAmetist};

// Finds the shelf a stored note speaks of. The suffix is part of both the note and the balance
// keys, so changing it would orphan what is already stored.
const Shelf* ShelfOf(std::string_view suffix) {
    for (const Shelf* shelf : {&Gold, &Ametist})
        if (shelf->Suffix == suffix) return shelf;
    return nullptr;
}

std::string Sanitize(std::string_view value) {
    std::string kept = ToLower(value);
    std::erase_if(kept,
                  [](char c) { return !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9') && c != '-' && c != '_'; });
    return OrElse(kept, "empty");
}

} // namespace

// The first identity that is not blank wins, from the shared CorvethId down to the local profile.
// Profiles with the same CorvethId therefore open the same vault.
std::string CorvethVaultService::GetAccountKey() {
    const PlayerProfile* profile = ProfileService::CurrentProfile();
    if (!profile) return "local_guest";
    if (!IsBlank(profile->CorvethId)) return Sanitize(profile->CorvethId);
    if (!IsBlank(profile->CorvethName)) return "corveth_" + Sanitize(profile->CorvethName);
    if (!IsBlank(profile->OnlinePlayerId)) return "account_" + Sanitize(profile->OnlinePlayerId);
    return "profile_" + Sanitize(profile->LocalProfileId);
}

void CorvethVaultService::FinishInterruptedTransfer(PlayerProfile& profile) {
    if (!Preferences::Has(TransferKey)) return;
    const auto transfer = ParseJson<Transfer>(Preferences::GetString(TransferKey));
    // An unreadable note or an unknown suffix leaves no shelf; such a note is dropped below with a
    // warning.
    const Shelf* shelf = transfer ? ShelfOf(transfer->Suffix) : nullptr;
    // Another player's transfer waits for that player's next start.
    if (shelf && transfer->LocalProfileId != profile.LocalProfileId) return;
    int* carried = shelf ? &(profile.Currencies.*shelf->Carried) : nullptr;
    // A balance still at CarriedBefore means the profile's side is missing, so it is set to
    // CarriedAfter. One already at CarriedAfter only needs the note removed, and any other value
    // is left as it is.
    if (carried && *carried == transfer->CarriedBefore) {
        *carried = transfer->CarriedAfter;
        // Until the profile's file holds the amount, the note is all that says where it went.
        if (!LocalProfileStorage().Save(profile)) return;
        Log::Info("[CorvethVaultService] Finished a transfer that was cut short | Suffix={} | Balance={}",
                  shelf->Suffix, *carried);
    } else if (!carried || *carried != transfer->CarriedAfter) {
        Log::Warning("[CorvethVaultService] Dropped the note of a transfer that does not fit the profile.");
    }
    Preferences::Delete(TransferKey);
    Preferences::Save();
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
