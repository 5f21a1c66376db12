/*
 * Declares the bank window, whose overrides supply the form inside the frame that the base class
 * builds.
 */
#pragma once

#include "hub/economy/CorvethEconomyWindowBase.h"

namespace Tavelorin::DadaradAdid {

/// The window that exchanges the profile's amethyst for gold.
class CorvethBankUI final : public CorvethEconomyWindowBase {
public:
    // The rate text, the preview and the exchange itself all read this value, so the offer shown
    // matches the rate passed on.
    int goldPerAmetist = 100;

    CorvethBankUI();

private:
    void BuildContent(SceneObject& window) override;
    void LayoutContent(float pad, float inner) override;
    void RefreshContentText() override;
    void RefreshContentValues() override;

    void Exchange();

    Ref<InputField> exchangeInput;
    Ref<Button> exchangeButton;
    Ref<Image> exchangeAmetistIcon;
    Ref<Label> rateText;
    IconRow preview;
};

} // namespace Tavelorin::DadaradAdid
