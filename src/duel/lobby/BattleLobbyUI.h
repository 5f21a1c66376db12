#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <array>

namespace Tavelorin::DadaradAdid {

/// The duel lobby's screen. It builds the buttons and the progress panel, spends the energy for a search and opens the
/// character window and the shop. Its texts are English in every language.
class BattleLobbyUI : public Component {
public:
    /// The buttons exist only in this scene.
    std::string battleLobbySceneName = "LobbyMahjongBattle";
    std::string battleGameSceneName = "GameMahjongBattle";
    std::string mainLobbySceneName = "LobbyMahjong";
    std::string friendLobbySceneName;
    /// When set, the Wi-Fi button loads this scene instead of opening its overlay.
    std::string localWifiSceneName;

    // Each of the five buttons is used when set, and otherwise built from the settings under it.
    Ref<Button> returnToLobbyButton;
    bool autoCreateReturnButton = true;
    std::string returnButtonText = "Lobby";
    Vec2 returnButtonPosition{42, -42}, returnButtonSize{220, 72};

    Ref<Button> battleShopButton;
    bool autoCreateBattleShopButton = true;
    std::string battleShopButtonText = "Shop";
    Vec2 battleShopButtonPosition{42, -124}, battleShopButtonSize{220, 72};

    Ref<Button> randomMatchButton;
    bool autoCreateRandomMatchButton = true;
    std::string randomMatchButtonText = "Random Match";
    Vec2 randomMatchButtonPosition{0, -228}, randomMatchButtonSize{320, 76};

    Ref<Button> rankedBattleButton;
    bool autoCreateRankedBattleButton = true;
    std::string rankedBattleButtonText = "Ranked Match";
    Vec2 rankedBattleButtonPosition{0, -324}, rankedBattleButtonSize{320, 76};

    Ref<Button> localWifiBattleButton;
    bool autoCreateLocalWifiBattleButton = true;
    std::string localWifiBattleButtonText = "Wi-Fi Battle";
    Vec2 localWifiBattleButtonPosition{0, -420}, localWifiBattleButtonSize{320, 76};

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

    /// Always on the Energy tab, the only one that sells anything.
    void OnClickOpenBattleShop();
    void CloseBattleShop();
    void ShowBattleShopEnergy() { SetBattleShopSection(shopEnergySection); }
    void ShowBattleShopCharacters() { SetBattleShopSection(shopCharactersSection); }
    void ShowBattleShopSkins() { SetBattleShopSection(shopSkinsSection); }
    /// Never takes amethyst without giving energy.
    void OnClickBuyEnergyWithAmetist();
    void RefreshBattleShopUi();
    /// The message stays until the next one. Without one the line gives a hint.
    void SetBattleShopStatus(std::string message);

    void OnClickOpenCharacterCarousel() { OpenCharacterCarousel(); }
    void OpenCharacterCarousel();
    void CloseCharacterCarousel();
    void RestoreLobbyHudAfterCharacterCarouselClosed();

    void RefreshBattleProgressUi();

private:
    struct LobbyButton;
    std::array<LobbyButton, 5> LobbyButtons();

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
    void QueueAutoOpenCharacterCarouselIfNeeded();
    Routine AutoOpenCharacterCarousel();

    bool IsProgressPanelWanted() const;
    void EnsureBattleProgressUi();
    void RefreshEnergyUi();
    Routine KeepEnergyFresh();
    void OnClickRewardedEnergyAd();

    void BuildBattleShop(SceneObject& canvas);
    void SetBattleShopSection(const SceneObject* section);

    bool TrySpendMatchEnergy();
    void LoadScene(const std::string& name) const;
    void Log(std::string_view message) const;

    Ref<SceneObject> battleShopRoot;
    Ref<Label> battleShopBalanceText, battleShopStatusText;
    Ref<Button> shopEnergyTabButton, shopCharactersTabButton, shopSkinsTabButton, shopBuyEnergyButton;
    Ref<SceneObject> shopEnergySection, shopCharactersSection, shopSkinsSection;
    std::string battleShopMessage;
};

} // namespace Tavelorin::DadaradAdid
