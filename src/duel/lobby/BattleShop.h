#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

/// The duel lobby's shop. Of its three tabs only the first sells anything: a pack of energy for amethyst.
class BattleShop : public Component {
public:
    /// Builds the overlay, hidden.
    static BattleShop& Build(SceneObject& canvas, int energyAmount, int ametistPrice);

    /// Always on the Energy tab.
    void Open();
    void Close() { Object().SetActive(false); }
    void Refresh();
    /// Never takes amethyst without giving energy.
    void OnClickBuyEnergyWithAmetist();

private:
    struct Tab {
        Ref<Button> Header;
        Ref<SceneObject> Section;
    };

    void OnCreate() override;

    SceneObject& AddTab(SceneObject& panel, const std::string& name, float x, float width);
    void SetSection(size_t chosen);
    std::string Purchase() const;

    int energyAmount = 0, ametistPrice = 0;
    Ref<Label> balanceText, statusText;
    Ref<Button> buyEnergyButton;
    std::vector<Tab> tabs;
    /// The outcome of the last purchase. Once there is one it stays, in place of the hints.
    std::string purchaseMessage;
};

} // namespace Tavelorin::DadaradAdid
