#pragma once

#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

struct GlobalCurrencyData;

/// The way to the current profile's gold and amethyst. Every change is saved and announced. Without a profile both
/// balances are 0 and nothing can be added or spent.
class CurrencyService : public Component {
public:
    static inline Ref<CurrencyService> I;
    static inline Event<> CurrencyChanged;

    int GetIxAltin();
    int GetIxAmetist();

    /// Only a positive amount is added.
    void AddIxAltin(int amount);
    void AddIxAmetist(int amount);

    /// No for a negative amount and for one above the balance.
    bool CanSpendIxAltin(int amount);
    bool CanSpendIxAmetist(int amount);
    bool SpendIxAltin(int amount);
    bool SpendIxAmetist(int amount);

    /// Spends the amethyst and adds the gold in one save, or answers false and changes nothing.
    bool ExchangeIxAmetistForIxAltin(int ametist, int altin);

    void SetIxAltin(int value);
    void SetIxAmetist(int value);

private:
    void OnCreate() override;

    GlobalCurrencyData* Wallet();
    template <class Change>
    bool Apply(Change change);

    bool loggedMissingProfileService = false;
};

} // namespace Tavelorin::DadaradAdid
