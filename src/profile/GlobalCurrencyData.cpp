/*
 * Keeps two balances that change through one shared pair of methods. Each public call picks a
 * balance and its event; Add or Spend then does the arithmetic, raises that event with the new
 * balance and raises CurrencyChanged last.
 */
#include "profile/GlobalCurrencyData.h"

#include "profile/ProfileRules.h"

namespace Tavelorin::DadaradAdid {

void GlobalCurrencyData::AddAltin(int amount) { Add(IxAltin, amount, AltinChanged); }
void GlobalCurrencyData::AddAmetist(int amount) { Add(IxAmetist, amount, AmetistChanged); }
bool GlobalCurrencyData::SpendAltin(int amount) { return Spend(IxAltin, amount, AltinChanged); }
bool GlobalCurrencyData::SpendAmetist(int amount) { return Spend(IxAmetist, amount, AmetistChanged); }

void GlobalCurrencyData::EnsureValid() { RaiseTo(0, IxAltin, IxAmetist); }

void GlobalCurrencyData::Add(int& balance, int amount, const Event<int>& changed) {
    if (amount <= 0) return;
    balance = SaturatingAdd(balance, amount);
    changed.Raise(balance);
    CurrencyChanged.Raise();
}

bool GlobalCurrencyData::Spend(int& balance, int amount, const Event<int>& changed) {
    // The sign is tested first: a negative amount would pass the balance test, and subtracting it
    // would add money. Spending 0 succeeds and still raises both events.
    if (amount < 0 || balance < amount) return false;
    balance -= amount;
    changed.Raise(balance);
    CurrencyChanged.Raise();
    return true;
}

} // namespace Tavelorin::DadaradAdid
