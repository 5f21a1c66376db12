#include "engine/storage/Preferences.h"
#include "hub/economy/CorvethCentralEconomyBootstrap.h"
#include "profile/ProfileFixture.h"
#include "profile/vault/CorvethBankService.h"
#include "profile/vault/CorvethVaultService.h"
#include "support/EngineTest.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr int Largest = std::numeric_limits<int>::max();

class VaultAndBankTest : public EngineTest {
protected:
    VaultAndBankTest() { CorvethEconomyRuntime::EnsureServices(); }

    static CorvethVaultService& Vault() { return *CorvethVaultService::I; }
    static CorvethBankService& Bank() { return *CorvethBankService::I; }
};

TEST_F(VaultAndBankTest, TheVaultIsKeyedByTheBestIdentityThatTheProfileHas) {
    EXPECT_EQ(CorvethVaultService::GetAccountKey(), "local_guest");
    PlayerProfile& profile = SignInLocally("Mira", 7, 1, " Fam-42 X ");
    profile.Currencies.IxAltin = 60;
    ASSERT_TRUE(Vault().DepositIxAltin(50));
    EXPECT_EQ(Preferences::GetInt("tavelorin_corveth_vault_fam-42x_gold"), 50);

    profile.CorvethId.clear();
    profile.CorvethName = "Дом";
    EXPECT_EQ(CorvethVaultService::GetAccountKey(), "corveth_empty");
    profile.CorvethName.clear();
    EXPECT_EQ(CorvethVaultService::GetAccountKey(), "account_7");
    profile.OnlinePlayerId.clear();
    EXPECT_EQ(CorvethVaultService::GetAccountKey(), "profile_" + profile.LocalProfileId);
}

TEST_F(VaultAndBankTest, OnlyTheFamilySharesAVault) {
    SignInLocally("Mira", 1, 1, "CV-1").Currencies.IxAmetist = 9;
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
        int Carried, Stored, Amount;
    } refusals[] = {{40, 40, 41}, {40, 40, 0}, {40, 40, -5}, {Largest - 9, Largest - 9, 10}};

    PlayerProfile& profile = SignInLocally();
    for (const auto& [carried, stored, amount] : refusals) {
        profile.Currencies.IxAltin = carried;
        Preferences::SetInt("tavelorin_corveth_vault_cv-1_gold", stored);
        EXPECT_FALSE(Vault().DepositIxAltin(amount)) << amount;
        EXPECT_FALSE(Vault().WithdrawIxAltin(amount)) << amount;
        EXPECT_EQ(profile.Currencies.IxAltin, carried);
        EXPECT_EQ(Vault().GetIxAltin(), stored);
    }
}

TEST_F(VaultAndBankTest, AWithdrawalWithoutAProfileLosesNothing) {
    ProfileRuntimeBootstrap::EnsureServices();
    Preferences::SetInt("tavelorin_corveth_vault_local_guest_gold", 30);
    EXPECT_FALSE(Vault().WithdrawIxAltin(30));
    EXPECT_EQ(Vault().GetIxAltin(), 30);
}

TEST_F(VaultAndBankTest, TheBankExchangesOnlyWhatIsThereAndWhatFits) {
    GlobalCurrencyData& wallet = SignInLocally().Currencies;
    wallet.IxAmetist = 30'000'000;
    EXPECT_FALSE(Bank().ExchangeProfileAmetistToGold(30'000'001, 1));
    EXPECT_FALSE(Bank().ExchangeProfileAmetistToGold(21'474'837, 100));
    EXPECT_FALSE(Bank().ExchangeProfileAmetistToGold(7, 0));
    EXPECT_TRUE(Bank().ExchangeProfileAmetistToGold(21'474'836, 100));
    EXPECT_FALSE(Bank().ExchangeProfileAmetistToGold(1, 100));
    EXPECT_EQ(wallet.IxAltin, 2'147'483'600);
    EXPECT_EQ(wallet.IxAmetist, 30'000'000 - 21'474'836);
}

} // namespace

} // namespace Tavelorin::DadaradAdid
