#pragma once

#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid {

class Board;
class MahjongMusicPlayer;
class TileStore;

/// Leads the puzzle scene from its opening to the start of play: the music, the stage's intro and, on Continue, the
/// deal behind closed doors. Every stage is a fresh load of the scene.
class DadaradAdidRuntime : public Component {
public:
    static inline Ref<DadaradAdidRuntime> I;

    /// These two are found in the scene unless set.
    Ref<TileStore> store;
    Ref<Board> board;
    Ref<MahjongMusicPlayer> musicPlayer;
    Ref<SceneObject> introPanel;
    /// The intro panel's own unless set.
    Ref<CanvasGroup> introCanvasGroup;
    Ref<SceneObject> gamePanel;
    Ref<Label> introTitleText;
    Ref<Label> introDescriptionText;
    Ref<Button> continueButton;
    /// Shown and hidden with the intro.
    std::vector<Ref<SceneObject>> extraIntroObjects;
    std::string lobbySceneName = "LobbyMahjong";
    /// Scaled seconds until the Continue button appears.
    float continueDelay = 5;
    float introFadeDuration = 0.2f;

    void OnBoardStageComplete() { ReachResult("OnBoardStageComplete called."); }
    /// Clears the launch record and leaves for the mode menu, as soon as the doors are free to close.
    void ReturnToLobbyFromRuntime();

private:
    enum class Phase { Opening, Intro, Transition, Playing, Result };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    int StageNumber() const { return currentStageIndex + 1; }
    void ShowStageIntro();
    void SetIntroShown(bool shown) const;
    void OnClickContinue();
    Routine StartPlay();
    Routine LeaveForLobby();
    void HandleBoardWin() { ReachResult("Board WIN received."); }
    void HandleBoardLose() { ReachResult("Board LOSE received."); }
    void ReachResult(std::string_view message);

    Phase phase = Phase::Opening;
    int currentLevel = 1;
    /// Counted from 0.
    int currentStageIndex = 0;
    float timer = 0;
};

} // namespace Tavelorin::DadaradAdid
