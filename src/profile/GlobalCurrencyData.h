#pragma once

#include "engine/core/Event.h"

namespace Tavelorin {
class JsonFields;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

/// A player's gold and amethyst. Screens go through `CurrencyService`, which also saves.
struct GlobalCurrencyData {
    int IxAltin = 0;
    int IxAmetist = 0;

    Event<int> AltinChanged;
    Event<int> AmetistChanged;
    Event<> CurrencyChanged;

    /// Only a positive amount is added; the sum stops at the largest balance.
    void AddAltin(int amount);
    void AddAmetist(int amount);
    /// False, with nothing changed, for a negative amount or one above the balance.
    bool SpendAltin(int amount);
    bool SpendAmetist(int amount);

    void EnsureValid();
    void Fields(JsonFields& field);

private:
    void Add(int& balance, int amount, const Event<int>& changed);
    bool Spend(int& balance, int amount, const Event<int>& changed);
};

} // namespace Tavelorin::DadaradAdid
