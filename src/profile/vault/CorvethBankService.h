#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

/// Turns the profile's amethyst into gold. There is no way back.
class CorvethBankService : public Component {
public:
    static inline Ref<CorvethBankService> I;
    static inline Event<> BankChanged;

    /// False, with nothing changed, when the amethyst is not there or the gold would not fit the balance.
    bool ExchangeProfileAmetistToGold(int ametistAmount, int goldPerAmetist);

private:
    void OnCreate() override;
};

} // namespace Tavelorin::DadaradAdid
