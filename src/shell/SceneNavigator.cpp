/*
 * Carries out the scene routes. They all end in one function, which refuses an unwanted or unknown
 * scene before it chooses between the door and a direct load.
 */
#include "shell/SceneNavigator.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "shell/SceneChange.h"

namespace Tavelorin::DuveZuva {

void SceneNavigator::LoadLobbyMahjong() {
    // Coming from the main scene, both switches must be on for the door; from elsewhere the first
    // alone decides.
    Load(lobbyMahjongScene, useDoorFxForMahjong && (useDoorFxForMainToMahjong || !IsCurrentScene(mainScene)));
}

void SceneNavigator::ReloadCurrentScene() {
    // Reloading must be allowed here, or the current scene would be refused as already active.
    Load(CurrentSceneName(), useDoorFxForMahjongReload && IsMahjongScene(), true);
}

void SceneNavigator::QuitGame() {
    Log::Info("[SceneNavigator] QuitGame");
    Engine::Quit();
}

bool SceneNavigator::IsCurrentScene(std::string_view sceneName) {
    return !IsBlank(sceneName) && sceneName == CurrentSceneName();
}

void SceneNavigator::Load(const std::string& sceneName, bool useDoorFx, bool allowReload) {
    if (!DadaradAdid::IsSceneChangeWanted(sceneName, "SceneNavigator", allowReload)) return;
    if (!Scenes::CanLoad(sceneName))
        return Log::Error("[SceneNavigator] Scene '{}' is not in Build Settings or name is wrong.", sceneName);
    Log::Info("[SceneNavigator] Loading scene: {}", sceneName);
    if (useDoorFx)
        DadaradAdid::LoadSceneWithDoor(sceneName, "SceneNavigator");
    else
        Scenes::Load(sceneName);
}

} // namespace Tavelorin::DuveZuva
