/*
 * Exchanges amethyst for gold through CurrencyService, checking the result against the gold
 * balance first and announcing a success through BankChanged.
 */
#include "profile/vault/CorvethBankService.h"

#include "engine/scene/Services.h"
#include "profile/CurrencyService.h"
#include "shell/PersistentObjectUtility.h"

namespace Tavelorin::DadaradAdid {

bool CorvethBankService::ExchangeProfileAmetistToGold(int ametistAmount, int goldPerAmetist) {
    CurrencyService* currencies = CurrencyService::I;
    if (ametistAmount <= 0 || goldPerAmetist <= 0 || !currencies) return false;

    // Widened before multiplying: 100000 times 30000 is 3000000000, too much for an int.
    const std::int64_t gold = std::int64_t{ametistAmount} * goldPerAmetist;
    // Must come before the cast below, which would otherwise cut off a large amount.
    if (gold + currencies->GetIxAltin() > std::numeric_limits<int>::max()) return false;
    if (!currencies->ExchangeIxAmetistForIxAltin(ametistAmount, static_cast<int>(gold))) return false;
    BankChanged.Raise();
    return true;
}

void CorvethBankService::OnCreate() {
    if (ClaimInstance(I, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
}

} // namespace Tavelorin::DadaradAdid
