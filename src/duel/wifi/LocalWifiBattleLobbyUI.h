#pragma once

#include "duel/wifi/WifiProtocol.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid {

/// The window over the duel lobby in which one player creates a room on the local network and the other finds and
/// joins it. The host's Start loads the duel on both devices. Its texts are English in every language.
class LocalWifiBattleLobbyUI : public Component {
public:
    std::string battleGameSceneName = "GameMahjongBattle";

    /// Opens the scene's overlay, which is made on first use.
    static LocalWifiBattleLobbyUI& Show(std::string_view battleSceneName);
    void Configure(std::string_view battleSceneName);
    void Open();
    /// Only hides the window: the room stays, and so does the duel's start.
    void Close();

private:
    void OnCreate() override { BuildUi(); }
    void OnEnable() override;

    void BuildUi();
    void BuildRoomUi(SceneObject& panel);

    void ShowActions();
    void ShowRoom(bool asHost);
    void RefreshStatus();
    void RefreshRoom();

    void OnCreateClicked();
    void OnSearchClicked();
    void OnStartClicked();
    void OnLeaveRoomClicked();

    void HandleDiscoveryChanged(const std::vector<Multiplayer::DiscoveredGame>& games);
    Button& AddRow(std::string name, std::string text);
    void CreateInfoRow(std::string message);
    void ClearGameButtons();

    void HandleMatchStartRequested(int seed);
    void CloseForMatchLoad();

    Ref<SceneObject> root, actionsRoot, roomRoot, gamesRoot;
    Ref<Label> titleText, statusText, roomTitleText, roomPeerText, roomHintText;
    Ref<Button> startButton;
    /// One for each of `listedGames`, or the info row alone.
    std::vector<Ref<Button>> gameButtons;
    std::vector<Multiplayer::DiscoveredGame> listedGames;
};

} // namespace Tavelorin::DadaradAdid
