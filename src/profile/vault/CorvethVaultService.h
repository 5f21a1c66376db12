#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

class PlayerProfile;

/// Gold and amethyst set aside in the preferences, shared on this device by the profiles of one account family.
/// A transfer either moves the whole amount or answers false and changes nothing, and a kill at any moment leaves it
/// done or not begun.
class CorvethVaultService : public Component {
public:
    static inline Ref<CorvethVaultService> I;
    static inline Event<> VaultChanged;

    /// Whose vault the current profile uses.
    static std::string GetAccountKey();
    /// Gives a profile just read from its file the profile's side of a transfer that a kill cut short, and saves it.
    static void FinishInterruptedTransfer(PlayerProfile& profile);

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
