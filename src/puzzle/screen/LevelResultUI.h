#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Widgets.h"

#include <optional>

namespace Tavelorin::DadaradAdid {

class TileStore;

/// The panel that ends a stage: the score and the gold of a win, and the ways on. It books nothing itself. It sounds
/// through the audio source of its own object; links that are not set are looked up by name.
class LevelResultUI : public Component {
public:
    Ref<TileStore> tileStore;
    Ref<SceneObject> panelRoot;
    Ref<Image> darkOverlay;
    Ref<Image> resultImage;
    /// Hidden while the panel shows.
    Ref<SceneObject> gameplayUiRoot;
    Ref<Label> scoreText;
    Ref<Label> rewardText;
    Ref<Button> btnMenu;
    Ref<Button> btnNext;
    Ref<Button> btnRetry;
    /// The words that go with `winSprite` and `loseSprite`.
    Ref<SceneObject> winCaption;
    Ref<SceneObject> loseCaption;
    Sprite winSprite;
    Sprite loseSprite;
    AudioClipPtr winClip;
    AudioClipPtr loseClip;
    float audioVolume = 1;
    std::string lobbySceneName = "LobbyMahjong";
    std::string gameSceneName = "GameMahjong";

    /// Ignored while the panel is open.
    void ShowWin() { Open(true); }
    void ShowLose() { Open(false); }
    void ResetState();

private:
    struct Stage {
        int Level;
        int Number;
    };

    void OnCreate() override;

    void ResolveReferences();
    void Open(bool isWin);
    void ShowEarnings(bool isWin) const;
    std::optional<Stage> FollowingStage() const;
    void OnClickMenu() { Leave(lobbySceneName); }
    void OnClickRetry() { Leave(gameSceneName); }
    void OnClickNext();
    void Leave(const std::string& sceneName) const;

    bool shown = false;
};

} // namespace Tavelorin::DadaradAdid
