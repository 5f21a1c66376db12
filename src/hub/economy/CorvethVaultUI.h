#pragma once

#include "hub/economy/CorvethEconomyWindowBase.h"

namespace Tavelorin::DadaradAdid {

class CorvethVaultService;

/// The window that moves gold and amethyst between the profile and the family's vault.
class CorvethVaultUI final : public CorvethEconomyWindowBase {
public:
    CorvethVaultUI();

private:
    using Operation = bool (CorvethVaultService::*)(int);

    /// The controls for one currency.
    struct TransferRow {
        Ref<InputField> Input;
        Ref<Button> Deposit, Withdraw;

        void Place(float pad, float y, float inner) const;
        void Caption(const Phrase& placeholder) const;
    };

    void BuildContent(SceneObject& window) override;
    void LayoutContent(float pad, float inner) override;
    void RefreshContentText() override;
    void RefreshContentValues() override;

    TransferRow BuildRow(SceneObject& window, const std::string& currency, Operation deposit, Operation withdraw);

    IconRow vaultGold, vaultAmetist;
    TransferRow goldRow, ametistRow;
};

} // namespace Tavelorin::DadaradAdid
