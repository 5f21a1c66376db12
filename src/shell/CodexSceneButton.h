#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tavelorin {

/// Makes the button on its object load a scene directly, once.
class CodexSceneButton : public Component {
public:
    std::string sceneName = "Codex";
    bool allowReloadCurrentScene = false;

    void LoadScene();

private:
    void OnCreate() override;

    bool isLoading = false;
};

} // namespace Tavelorin
