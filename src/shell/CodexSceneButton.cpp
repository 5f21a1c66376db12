/*
 * Connects the button's click to a scene load that runs after the wanted and loadable checks have
 * passed.
 */
#include "shell/CodexSceneButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "shell/SceneChange.h"

namespace Tavelorin {

void CodexSceneButton::OnCreate() {
    if (Button* button = Object().Get<Button>()) button->Clicked.Add(this, &CodexSceneButton::LoadScene);
}

void CodexSceneButton::LoadScene() {
    if (isLoading || !DadaradAdid::IsSceneChangeWanted(sceneName, "CodexSceneButton", allowReloadCurrentScene)) return;
    if (!Scenes::CanLoad(sceneName))
        return Log::Error("[CodexSceneButton] Scene '{}' is not in Build Settings or the name is wrong.", sceneName);
    // Set only after both checks, so a refused click leaves the button usable, while a second
    // click during the load does nothing.
    isLoading = true;
    Scenes::Load(sceneName);
}

} // namespace Tavelorin
