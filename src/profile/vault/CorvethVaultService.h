#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

/// Gold and amethyst set aside in the preferences, shared on this device by the profiles of one account family.
/// A transfer either moves the whole amount or answers false and changes nothing.
class CorvethVaultService : public Component {
public:
    static inline Ref<CorvethVaultService> I;
    static inline Event<> VaultChanged;

    /// Whose vault the current profile uses.
    static std::string GetAccountKey();

    int GetIxAltin() const;
    int GetIxAmetist() const;
    bool DepositIxAltin(int amount);
    bool DepositIxAmetist(int amount);
    bool WithdrawIxAltin(int amount);
    bool WithdrawIxAmetist(int amount);

private:
    void OnCreate() override;
};

} // namespace Tavelorin::DadaradAdid
