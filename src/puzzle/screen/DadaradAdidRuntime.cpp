/*
 * Takes one stage of the puzzle scene through its phases, which decide what each event may do.
 * OnStart reads level and stage from the session, ShowStageIntro fills the intro, and OnUpdate
 * counts down to the Continue button. The click enters Transition and leads to StartPlay, which
 * builds the board while the intro is still up and then fades the intro out. A win or a loss
 * reported by the board ends in Result, and a stage without content sends the player back to the
 * lobby.
 */
#include "puzzle/screen/DadaradAdidRuntime.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "mahjong/MahjongSession.h"
#include "puzzle/board/Board.h"
#include "puzzle/screen/MahjongMusicPlayer.h"
#include "puzzle/screen/Visibility.h"
#include "puzzle/story/TileStore.h"
#include "shell/DoorFx.h"
#include "shell/SceneChange.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float ShortestFade = 0.01f;

Routine TwoFrames() {
    co_await NextFrame();
    co_await NextFrame();
}

} // namespace

void DadaradAdidRuntime::OnCreate() {
    if (ClaimInstance(I, this) && !introCanvasGroup && introPanel) introCanvasGroup = introPanel->Get<CanvasGroup>();
}

void DadaradAdidRuntime::OnEnable() {
    if (!board) board = Scenes::Find<Board>();
    if (!board) return;
    // Paired with the removal in OnDisable, so that enabling the component again does not
    // subscribe it twice.
    board->WinTriggered.Add(this, &DadaradAdidRuntime::HandleBoardWin);
    board->LoseTriggered.Add(this, &DadaradAdidRuntime::HandleBoardLose);
}

void DadaradAdidRuntime::OnDisable() {
    if (!board) return;
    board->WinTriggered.RemoveAll(this);
    board->LoseTriggered.RemoveAll(this);
}

void DadaradAdidRuntime::OnStart() {
    if (!store) store = TileStore::Find();
    if (continueButton) continueButton->Clicked.Add(this, &DadaradAdidRuntime::OnClickContinue);

    // Opened without a story launch on record, the scene plays stage 1 of level 1.
    if (MahjongSession::LaunchMode() != MahjongLaunchMode::Story) MahjongSession::StartStory(1, 1);
    currentLevel = MahjongSession::StoryLevel();
    // The session counts stages from 1: stage 3 becomes index 2, and StageNumber adds the 1 back.
    currentStageIndex = MahjongSession::StoryStage() - 1;

    if (store && musicPlayer) {
        const LevelPack* pack = store->GetLevelPack(currentLevel);
        musicPlayer->PlayLevelMusic(pack ? pack->Music : nullptr);
    }
    ShowStageIntro();
}

void DadaradAdidRuntime::ShowStageIntro() {
    const LevelStageContent* content = store ? store->TryGetStageContent(currentLevel, StageNumber()) : nullptr;
    // A missing store ends here too, so the code below can use the store without a test.
    if (!content) {
        Log::Error("[DadaradAdidRuntime] Stage not found | Level={0} | Stage={1}", currentLevel, StageNumber());
        return ReturnToLobbyFromRuntime();
    }

    phase = Phase::Intro;
    SetIntroShown(true);
    SetShown(gamePanel, false);
    SetShown(introCanvasGroup, true);
    if (introTitleText)
        introTitleText->Text = OrElse(
            content->Title, fmt::format("{0} - Этап {1}", store->GetLevelDisplayName(currentLevel), StageNumber()));
    if (introDescriptionText) introDescriptionText->Text = content->Description;
    SetShown(continueButton, false);
    timer = continueDelay;
    Log::Info("[DadaradAdidRuntime] Intro shown | Level={0} | Stage={1}", currentLevel, StageNumber());
}

void DadaradAdidRuntime::SetIntroShown(bool shown) const {
    SetShown(introPanel, shown);
    for (SceneObject* extra : extraIntroObjects) SetShown(extra, shown);
}

void DadaradAdidRuntime::OnUpdate() {
    // Once the button shows, the countdown is over and the timer is left alone.
    if (phase != Phase::Intro || !continueButton || continueButton->Object().IsActive()) return;
    timer -= Time::Delta();
    if (timer <= 0) SetShown(continueButton, true);
}

void DadaradAdidRuntime::OnClickContinue() {
    if (phase != Phase::Intro || !continueButton->Object().IsActive()) return;
    // Set before anything else, so a second click while the doors close fails the check above.
    phase = Phase::Transition;
    // The doors may run this later, so it holds a Ref and tests it instead of counting on the
    // component to be there.
    const auto startPlay = [self = Ref<DadaradAdidRuntime>(this)] {
        if (self) self->StartRoutine(self->StartPlay());
    };
    // Busy doors would drop the request, and play would never start.
    if (DoorFx::I && DoorFx::I->IsReady() && !DoorFx::I->IsBusy())
        DoorFx::I->RunBetweenLevels(startPlay);
    else
        startPlay();
}

Routine DadaradAdidRuntime::StartPlay() {
    SetShown(gamePanel, true);
    // The game panel gets two frames before the board is built in it, and the board two more
    // before the intro fades.
    co_await TwoFrames();
    if (board) {
        board->SetStoryStage(currentLevel, currentStageIndex);
        board->Build();
    }
    co_await TwoFrames();

    // The intro must stop catching taps now, as it still lies on screen while the board is ready
    // beneath it.
    if (introCanvasGroup) introCanvasGroup->Interactable = introCanvasGroup->BlocksHits = false;
    // A fade time of zero becomes 0.01 seconds. Without a canvas group the loop ends at once and
    // the intro simply vanishes.
    for (auto fade = Tween::Scaled(std::max(ShortestFade, introFadeDuration)); introCanvasGroup && fade.Advance();
         co_await NextFrame())
        introCanvasGroup->Alpha = 1 - fade.Progress();

    SetIntroShown(false);
    // The board may have reported a result during the fade, and that phase must not be
    // overwritten.
    if (phase == Phase::Transition) phase = Phase::Playing;
    Log::Info("[DadaradAdidRuntime] Gameplay started | Level={0} | Stage={1}", currentLevel, StageNumber());
}

void DadaradAdidRuntime::ReachResult(std::string_view message) {
    // The exchange sets the phase and tells whether it was set before, so a win followed by
    // OnBoardStageComplete is logged once.
    if (std::exchange(phase, Phase::Result) != Phase::Result) Log::Info("[DadaradAdidRuntime] {}", message);
}

void DadaradAdidRuntime::ReturnToLobbyFromRuntime() { StartRoutine(LeaveForLobby()); }

Routine DadaradAdidRuntime::LeaveForLobby() {
    // The doors that brought the player here may still be opening, and would drop the request.
    while (DoorFx::I && DoorFx::I->IsBusy()) co_await NextFrame();
    MahjongSession::Clear();
    LoadSceneWithDoor(lobbySceneName, "DadaradAdidRuntime");
}

} // namespace Tavelorin::DadaradAdid
