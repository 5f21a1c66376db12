#pragma once

#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid {

/// The hub's shop: a button, and a window of three tabs. Only the amethyst gifts grant anything; the packages and the
/// other two tabs show a notice.
class MainShopUI : public Component {
public:
    enum class ShopSection { Mahjong, Ametist, Abonelik };

    static MainShopUI& CreateInScene();

    void Open();
    void Close();
    void ShowSection(ShopSection section);
    void ClaimFreeAmetist();
    void ClaimRewardedAdAmetist();

private:
    void OnCreate() override { Build(); }
    void OnEnable() override;
    void OnDisable() override;

    void Build();
    void BuildWindow();
    void BuildTabs(SceneObject& surface);
    void BuildPlaceholder(const std::string& title, std::string_view bodyKey);
    void BuildAmetistSection();
    void ReportGift(bool granted, int amount, std::string_view refusalKey);
    void RefreshTexts();
    void RefreshBalance();

    ShopSection activeSection = ShopSection::Ametist;
    Ref<SceneObject> overlay, contentRoot;
    Ref<Button> openShopButton;
    Ref<Label> titleText, balanceText, statusText;
    /// In the order of `ShopSection`.
    std::vector<Ref<Button>> tabs;
};

} // namespace Tavelorin::DadaradAdid
