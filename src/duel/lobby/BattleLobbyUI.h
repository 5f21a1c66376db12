#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

class BattleShop;

/// The duel lobby's screen. It builds the buttons and the progress panel, spends the energy for a search and opens the
/// character window and the shop. Its texts are English in every language.
class BattleLobbyUI : public Component {
public:
    /// One of the five buttons: used when set, otherwise found by name or built.
    struct LobbyButton {
        std::string Text;
        Vec2 Position, Size;
        bool AutoCreate = true;
        Ref<Button> Control;
    };

    /// The buttons exist only in this scene.
    std::string battleLobbySceneName = "LobbyMahjongBattle";
    std::string battleGameSceneName = "GameMahjongBattle";
    std::string mainLobbySceneName = "LobbyMahjong";
    std::string friendLobbySceneName;
    /// When set, the Wi-Fi button loads this scene instead of opening its overlay.
    std::string localWifiSceneName;

    LobbyButton returnToLobbyButton{"Lobby", {42, -42}, {220, 72}};
    LobbyButton battleShopButton{"Shop", {42, -124}, {220, 72}};
    LobbyButton randomMatchButton{"Random Match", {0, -228}, {320, 76}};
    LobbyButton rankedBattleButton{"Ranked Match", {0, -324}, {320, 76}};
    LobbyButton localWifiBattleButton{"Wi-Fi Battle", {0, -420}, {320, 76}};
    Sprite battleLobbyButtonSprite, battleLobbyTopBarSprite;
    const Font* battleLobbyMainFont = nullptr;

    int shopEnergyAmount = 20;
    int shopEnergyAmetistPrice = 5;

    Ref<SceneObject> battleProgressRoot;
    Ref<Label> battleLevelText, battleExpText, battleStatsText, energyText, energyHintText;
    Ref<Button> energyAdButton;
    bool autoCreateBattleProgressUi = true;
    Vec2 battleProgressPosition{-42, -42}, battleProgressSize{440, 278};
    std::string battleLevelFormat = "Level {0}";
    std::string battleExpFormat = "EXP {0}/{1}  Next: {2}";
    std::string battleStatsFormat = "Wins {0}  Losses {1}  MVP {2}%";
    std::string energyFormat = "Energy {0}/{1}";
    std::string energyReadyFormat = "Match -{0} | Full";
    std::string energyRefillFormat = "Match -{0} | +1 in {1}";
    std::string energyAdButtonFormat = "REKLAMA +{0}";

    Ref<SceneObject> characterCarouselRoot;
    Ref<Button> openCharacterCarouselButton;
    std::string characterCarouselObjectName = "CharasterCarousel";
    std::string openCharacterButtonObjectName = "LobbyCharacterImage";
    bool autoBindOpenCharacterButton = true;
    bool createOpenCharacterButtonIfMissing = true;
    std::string openCharacterButtonText = "Character";
    bool openCharacterCarouselWhenNoCharacterSelected = true;
    int autoOpenCharacterCarouselDelayFrames = 3;
    float autoOpenCharacterCarouselMaxWaitSeconds = 0.5f;
    bool debugLogs = true;

    // A search costs its energy when its overlay opens, and nothing gives that back.
    void OnClickRandomMatch();
    void OnClickStart() { OnClickRandomMatch(); }
    void OnClickRankedMatch();
    void OnClickLocalWifiMatch();
    void OnClickFriendMatch();
    void OnClickReturnToLobby();
    void OnClickOpenBattleShop();

    void OnClickOpenCharacterCarousel() { OpenCharacterCarousel(); }
    void OpenCharacterCarousel();
    void CloseCharacterCarousel();
    void RestoreLobbyHudAfterCharacterCarouselClosed();

    void RefreshBattleProgressUi();

private:
    struct ButtonKind;
    static std::span<const ButtonKind> ButtonKinds();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    bool IsLobbyScene() const;
    void EnsureAndBindLobbyButtonsIfNeeded();
    void ApplyBattleLobbyVisuals();
    void ApplyFont(SceneObject& root) const;
    void SetLobbyHudVisibleWhileCarousel(bool visible);

    void AutoResolveCharacterSelectionLinks();
    Button* CreateCharacterEntry() const;
    Routine AutoOpenCharacterCarousel();

    bool IsProgressPanelWanted() const;
    void EnsureBattleProgressUi();
    void RefreshEnergyUi();
    Routine KeepEnergyFresh();
    void OnClickRewardedEnergyAd();

    bool TrySpendMatchEnergy();
    void LoadScene(const std::string& name) const;
    void Log(std::string_view message) const;

    Ref<BattleShop> shop;
};

} // namespace Tavelorin::DadaradAdid
