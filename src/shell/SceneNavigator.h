/*
 * Maps each button action to a scene name and a choice between the door effect and a direct load.
 * The names and switches are plain fields that are read at the moment of the call, so a change to
 * them takes effect with the next one. The back actions either reuse a forward route or load with
 * a switch of their own.
 */
#pragma once

#include "engine/scene/Scenes.h"

namespace Tavelorin::DuveZuva {

/// The routes between the hub, the lobbies and the tables, for a scene's buttons. Those of the puzzle pass behind the
/// door curtain.
class SceneNavigator : public Component {
public:
    // These names must match loadable scenes; one that does not is logged as an error and the
    // current scene stays.
    std::string entryScene = "Entry";
    std::string mainScene = "Main";
    std::string lobbyOkeyScene = "LobbyOkey";
    std::string gameOkeyScene = "GameOkey";
    std::string lobbyMahjongScene = "LobbyMahjong";
    std::string gameMahjongScene = "GameMahjong";
    bool useDoorFxForMahjong = true;
    bool useDoorFxForMainToMahjong = true;
    bool useDoorFxForMahjongBackToMain = true;
    bool useDoorFxForMahjongReload = true;

    void LoadEntry() { Load(entryScene, false); }
    // The door closes only on the way out of a Mahjong scene, so the same call from the Okey lobby
    // loads directly.
    void LoadMain() { Load(mainScene, IsMahjongScene() && useDoorFxForMahjongBackToMain); }
    void LoadLobbyOkey() { Load(lobbyOkeyScene, false); }
    void LoadGameOkey() { Load(gameOkeyScene, false); }
    void LoadLobbyMahjong();
    void LoadGameMahjong() { Load(gameMahjongScene, useDoorFxForMahjong); }

    void BackFromMain() { LoadEntry(); }
    void BackFromLobbyOkey() { LoadMain(); }
    void BackFromGameOkey() { LoadLobbyOkey(); }
    void BackFromLobbyMahjong() { Load(mainScene, useDoorFxForMahjongBackToMain); }
    void BackFromGameMahjong() { Load(lobbyMahjongScene, useDoorFxForMahjong); }

    void ReloadCurrentScene();
    void QuitGame();

    static const std::string& CurrentSceneName() { return Scenes::CurrentName(); }
    static bool IsCurrentScene(std::string_view sceneName);

private:
    bool IsMahjongScene() const { return IsCurrentScene(lobbyMahjongScene) || IsCurrentScene(gameMahjongScene); }
    static void Load(const std::string& sceneName, bool useDoorFx, bool allowReload = false);
};

} // namespace Tavelorin::DuveZuva
