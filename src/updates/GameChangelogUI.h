#pragma once

#include "engine/scene/SceneObject.h"
#include "updates/Changelog.h"

namespace Tavelorin {
class Button;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

/// The hub's "Chronicles" button and its window: the game server's changelog, or the built-in one when that fails.
class GameChangelogUI final : public Component {
public:
    /// The start-up hook.
    static void Bootstrap();

    void Open();
    void Close();

private:
    void OnCreate() override;

    void ShowButtonIn(const std::string& sceneName);
    void BuildOverlay();
    Routine LoadChangelog();
    void RenderEntries(const std::vector<ChangelogEntry>& entries);
    void CreateEntry(const ChangelogEntry& entry);

    static inline Ref<GameChangelogUI> instance;

    Ref<Button> openButton;
    Ref<SceneObject> overlayRoot;
    Ref<SceneObject> statusText;
    Ref<SceneObject> contentRoot;
};

} // namespace Tavelorin::DadaradAdid
