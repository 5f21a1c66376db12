#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "shell/PersistentObjectUtility.h"

namespace Tavelorin::DadaradAdid {

/// Loads fixed scenes directly, with no guard and no curtain. A copy placed in a scene that is visited again destroys
/// itself, so bind buttons to `Instance`, never to the placed one.
class AppSceneManager : public Component {
public:
    static inline Ref<AppSceneManager> Instance;

    void GoToMain() { Scenes::Load("Main"); }
    void GoToLobbyOkey() { Scenes::Load("LobbyOkey"); }
    void GoToLobbyMahjong() { Scenes::Load("LobbyMahjong"); }
    void GoToGameOkey() { Scenes::Load("GameOkey"); }
    void GoToGameMahjong() { Scenes::Load("GameMahjong"); }
    void BackToMain() { GoToMain(); }
    void BackToLobbyOkey() { GoToLobbyOkey(); }
    void BackToLobbyMahjong() { GoToLobbyMahjong(); }

private:
    void OnCreate() override {
        if (ClaimInstance(Instance, this)) PersistentObjectUtility::DontDestroyOnLoad(Object());
    }
};

} // namespace Tavelorin::DadaradAdid
