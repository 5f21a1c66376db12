/*
 * Tests how gold and amethyst move between a profile and the vault, and how the bank turns
 * amethyst into gold. The first tests cover the key that a vault is stored under, who shares it,
 * and the transfers that must be refused without a trace. The last one snapshots the data folder
 * after every file that a move replaces, then starts the game from each snapshot as if it had been
 * killed there. Each such start must come to the holdings before the move or after it.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "hub/economy/CorvethCentralEconomyBootstrap.h"
#include "profile/CurrencyService.h"
#include "profile/ProfileFixture.h"
#include "profile/vault/CorvethBankService.h"
#include "profile/vault/CorvethVaultService.h"
#include "support/EngineTest.h"

namespace Tavelorin::DadaradAdid {
namespace {

using testing::AnyOf;

constexpr int Largest = std::numeric_limits<int>::max();

class VaultAndBankTest : public EngineTest {
protected:
    VaultAndBankTest() { CorvethEconomyRuntime::EnsureServices(); }

    static CorvethVaultService& Vault() { return *CorvethVaultService::I; }
    static CorvethBankService& Bank() { return *CorvethBankService::I; }
};

TEST_F(VaultAndBankTest, TheVaultIsKeyedByTheBestIdentityThatTheProfileHas) {
    EXPECT_EQ(CorvethVaultService::GetAccountKey(), "local_guest");
    // The key is in lower case and without spaces, so this identity is stored as "fam-42x".
    PlayerProfile& profile = SignInLocally("Mira", 7, 1, " Fam-42 X ");
    profile.Currencies.IxAltin = 60;
    ASSERT_TRUE(Vault().DepositIxAltin(50));
    EXPECT_EQ(Preferences::GetInt("tavelorin_corveth_vault_fam-42x_gold"), 50);

    profile.CorvethId.clear();
    // Nothing of this name survives in the key, so a fixed word stands in. The name still ranks
    // above the account number.
    profile.CorvethName = "Дом";
    EXPECT_EQ(CorvethVaultService::GetAccountKey(), "corveth_empty");
    profile.CorvethName.clear();
    EXPECT_EQ(CorvethVaultService::GetAccountKey(), "account_7");
    profile.OnlinePlayerId.clear();
    EXPECT_EQ(CorvethVaultService::GetAccountKey(), "profile_" + profile.LocalProfileId);
}

TEST_F(VaultAndBankTest, OnlyTheFamilySharesAVault) {
    SignInLocally("Mira", 1, 1, "CV-1").Currencies.IxAmetist = 9;
    // The vault belongs to the identity signed in at the time, so the deposit comes before the
    // next sign-in.
    ASSERT_TRUE(Vault().DepositIxAmetist(9));

    SignInLocally("Stranger", 2, 1, "CV-2");
    EXPECT_FALSE(Vault().WithdrawIxAmetist(1));

    const PlayerProfile& sister = SignInLocally("Lena", 3, 2, "CV-1");
    EXPECT_TRUE(Vault().WithdrawIxAmetist(4));
    EXPECT_EQ(sister.Currencies.IxAmetist, 4);
    EXPECT_EQ(Vault().GetIxAmetist(), 5);
}

TEST_F(VaultAndBankTest, ARefusedTransferChangesNothing) {
    const struct {
        // The first amount is more than either side holds, the next two are not positive. In the
        // last, both sides have enough, but the receiver would end at Largest + 1.
        int Carried, Stored, Amount;
    } refusals[] = {{40, 40, 41}, {40, 40, 0}, {40, 40, -5}, {Largest - 9, Largest - 9, 10}};

    PlayerProfile& profile = SignInLocally();
    for (const auto& [carried, stored, amount] : refusals) {
        profile.Currencies.IxAltin = carried;
        Preferences::SetInt("tavelorin_corveth_vault_cv-1_gold", stored);
        EXPECT_FALSE(Vault().DepositIxAltin(amount)) << "amount " << amount;
        EXPECT_FALSE(Vault().WithdrawIxAltin(amount)) << "amount " << amount;
        EXPECT_EQ(profile.Currencies.IxAltin, carried);
        EXPECT_EQ(Vault().GetIxAltin(), stored);
    }
}

TEST_F(VaultAndBankTest, AWithdrawalWithoutAProfileLosesNothing) {
    // Creates the services but signs nobody in, so the vault falls back to the guest key used
    // below.
    ProfileRuntimeBootstrap::EnsureServices();
    Preferences::SetInt("tavelorin_corveth_vault_local_guest_gold", 30);
    EXPECT_FALSE(Vault().WithdrawIxAltin(30));
    EXPECT_EQ(Vault().GetIxAltin(), 30);
}

TEST_F(VaultAndBankTest, TheBankExchangesOnlyWhatIsThereAndWhatFits) {
    GlobalCurrencyData& wallet = SignInLocally().Currencies;
    wallet.IxAmetist = 30'000'000;
    EXPECT_FALSE(Bank().ExchangeProfileAmetistToGold(30'000'001, 1));
    // 21,474,837 times 100 is 2,147,483,700, more than the largest int, 2,147,483,647. One
    // amethyst less gives 2,147,483,600, which fits.
    EXPECT_FALSE(Bank().ExchangeProfileAmetistToGold(21'474'837, 100));
    EXPECT_FALSE(Bank().ExchangeProfileAmetistToGold(7, 0));
    EXPECT_TRUE(Bank().ExchangeProfileAmetistToGold(21'474'836, 100));
    // The rate alone is fine here, but the wallet already holds 2,147,483,600 gold and another 100
    // would not fit.
    EXPECT_FALSE(Bank().ExchangeProfileAmetistToGold(1, 100));
    EXPECT_EQ(wallet.IxAltin, 2'147'483'600);
    EXPECT_EQ(wallet.IxAmetist, 30'000'000 - 21'474'836);
}

/// Files of the data folder by name, with their contents.
using Folder = std::map<std::filesystem::path, std::string>;

class InterruptedTransfer : public VaultAndBankTest {
protected:
    InterruptedTransfer() { SignInLocally(); }

    using Holdings = std::tuple<int, int, int>;

    /// Gold and amethyst in the profile, and gold in the vault.
    static Holdings Held() {
        const GlobalCurrencyData& wallet = ProfileService::CurrentProfile()->Currencies;
        return {wallet.IxAltin, wallet.IxAmetist, Vault().GetIxAltin()};
    }

    /// What a kill could leave while `action` runs: the folder before it, and after each file that it replaces.
    std::vector<Folder> StatesDuring(const std::function<void()>& action) const {
        std::vector<Folder> states{Snapshot()};
        // Called after each replacement, so every snapshot holds one more finished write than the
        // one before it.
        Files::Replaced = [&](const Files::Path&) { states.push_back(Snapshot()); };
        action();
        // The hook refers to locals of this function and must not be left behind.
        Files::Replaced = nullptr;
        return states;
    }

    /// Stops the game, and leaves these files in the data folder.
    void Leave(const Folder& folder) {
        // Stops the game first, so that it cannot write over the files laid out below.
        Restart();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) std::filesystem::remove_all(entry);
        for (const auto& [name, content] : folder) Files::Write(name, content);
    }

    // Restarts before creating the services, so that they read their state from the files and not
    // from memory.
    void StartGame() {
        Restart();
        ProfileRuntimeBootstrap::EnsureServices();
        CorvethEconomyRuntime::EnsureServices();
    }

private:
    // Names are kept relative to the data folder, which lets Leave write them back to the same
    // places.
    Folder Snapshot() const {
        Folder folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
            if (entry.is_regular_file())
                folder[entry.path().lexically_relative(DataFolder())] = *Files::Read(entry.path());
        return folder;
    }
};

TEST_F(InterruptedTransfer, AKillAtAnyMomentLeavesTheOldStateOrTheNew) {
    CurrencyService::I->SetIxAltin(100);
    CurrencyService::I->SetIxAmetist(10);
    // The order matters, because each move starts from the last one's result: the withdrawal of 20
    // needs the 30 deposited before it.
    const std::pair<const char*, std::function<bool()>> moves[] = {
        {"deposit", [] { return Vault().DepositIxAltin(30); }},
        {"withdrawal", [] { return Vault().WithdrawIxAltin(20); }},
        {"exchange", [] { return Bank().ExchangeProfileAmetistToGold(3, 100); }},
    };
    for (const auto& [name, move] : moves) {
        const Holdings before = Held();
        const std::vector<Folder> states = StatesDuring([&] { ASSERT_TRUE(move()) << name; });
        const Holdings after = Held();

        for (const Folder& killed : states) {
            Leave(killed);
            // The start is recorded like a move, since it may replace files itself while it
            // recovers.
            const std::vector<Folder> restarts = StatesDuring([&] { StartGame(); });
            ASSERT_THAT(Held(), AnyOf(before, after)) << name;
            // A kill while this start finishes what the last one cut short.
            for (const Folder& killedAgain : restarts) {
                Leave(killedAgain);
                StartGame();
                ASSERT_THAT(Held(), AnyOf(before, after)) << name;
            }
        }
        // Lets the move stand before the next one begins, as the trials above may have ended in
        // the old state.
        Leave(states.back());
        StartGame();
        ASSERT_EQ(Held(), after) << name;
    }
    // That is 390 gold, 7 amethyst and 10 gold in the vault.
    EXPECT_EQ(Held(), Holdings(100 - 30 + 20 + 300, 10 - 3, 30 - 20));
    EXPECT_THAT(Warnings(), IsEmpty());
}

} // namespace

} // namespace Tavelorin::DadaradAdid
