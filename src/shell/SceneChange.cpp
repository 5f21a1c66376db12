/*
 * Checks a requested scene change and carries it out, through the door effect when one exists, is
 * active and reports itself ready, or else by a direct load.
 */
#include "shell/SceneChange.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "shell/DoorFx.h"

namespace Tavelorin::DadaradAdid {

void LoadSceneWithDoor(std::string_view sceneName, std::string_view caller) {
    // Reloading is allowed, so only a blank name is refused here.
    if (!IsSceneChangeWanted(sceneName, caller, true)) return;
    if (DoorFx::I && DoorFx::I->IsActiveAndEnabled() && DoorFx::I->IsReady())
        DoorFx::I->LoadScene(sceneName);
    else
        Scenes::Load(sceneName);
}

bool IsSceneChangeWanted(std::string_view sceneName, std::string_view caller, bool allowReload) {
    if (IsBlank(sceneName)) {
        Log::Warning("[{}] Scene name is empty.", caller);
        return false;
    }
    if (!allowReload && sceneName == Scenes::CurrentName()) {
        Log::Info("[{}] Scene '{}' is already active.", caller, sceneName);
        return false;
    }
    return true;
}

} // namespace Tavelorin::DadaradAdid
