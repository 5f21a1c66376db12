/*
 * Shows how a stage ended and leads on from there. OnCreate finds the parts, binds the buttons and
 * hides the panel; Open then swaps the gameplay UI for the panel and picks picture, captions,
 * earnings, buttons and sound by win or loss. FollowingStage decides both whether the Next button
 * appears and where it leads, so the two agree. Leave starts the change of scene, unless one is
 * already under way.
 */
#include "puzzle/screen/LevelResultUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "mahjong/MahjongMatchService.h"
#include "mahjong/MahjongSession.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/screen/Visibility.h"
#include "puzzle/story/TileStore.h"
#include "shell/DoorFx.h"
#include "shell/GameLocalization.h"
#include "shell/SceneChange.h"

namespace Tavelorin::DadaradAdid {
namespace {

template <class T>
void LinkChild(Ref<T>& link, const SceneObject& panel, std::string_view name) {
    // A link that is already set is kept, so the search only fills gaps and can be repeated.
    if (const SceneObject* child = panel.Find(name); child && !link) link = child->Get<T>();
}

/// The doors let taps through while they close, so a button can be pressed again after it has done its work.
bool IsSceneChanging() { return Scenes::IsLoadPending() || (DoorFx::I && DoorFx::I->IsBusy()); }

} // namespace

void LevelResultUI::OnCreate() {
    ResolveReferences();
    if (btnMenu) btnMenu->Clicked.Add(this, &LevelResultUI::OnClickMenu);
    if (btnNext) btnNext->Clicked.Add(this, &LevelResultUI::OnClickNext);
    if (btnRetry) btnRetry->Clicked.Add(this, &LevelResultUI::OnClickRetry);
    ResetState();
}

void LevelResultUI::ResolveReferences() {
    if (!tileStore) tileStore = TileStore::Find();
    if (!gameplayUiRoot) gameplayUiRoot = Scenes::FindObject("GameplayUIRoot");
    if (!panelRoot) panelRoot = Scenes::FindObject("LevelResultPanel");
    if (!panelRoot) return;
    panelRoot->GetOrAdd<CanvasGroup>();
    LinkChild(darkOverlay, *panelRoot, "DarkOverlay");
    LinkChild(resultImage, *panelRoot, "BG");
    LinkChild(scoreText, *panelRoot, "ScoreText");
    LinkChild(rewardText, *panelRoot, "RewardText");
    LinkChild(btnMenu, *panelRoot, "BtnMenu");
    LinkChild(btnNext, *panelRoot, "BtnNext");
    LinkChild(btnRetry, *panelRoot, "Retry");
}

void LevelResultUI::ResetState() {
    shown = false;
    SetShown(gameplayUiRoot, true);
    SetShown(panelRoot, false);
    // Hidden one by one as well, so that Open has to switch on just the parts its result calls
    // for.
    for (const Component* part :
         std::initializer_list<const Component*>{darkOverlay, scoreText, rewardText, btnMenu, btnNext, btnRetry})
        SetShown(part, false);
}

void LevelResultUI::Open(bool isWin) {
    // The first result stands: a loss reported after a win changes nothing until ResetState clears
    // the flag.
    if (std::exchange(shown, true)) return;
    // Tries once more for links that were not found at creation.
    ResolveReferences();
    if (!panelRoot) return Log::Error("[LevelResultUI] panelRoot is NULL");

    SetShown(gameplayUiRoot, false);
    SetShown(panelRoot, true);
    panelRoot->BringToFront();
    // The panel comes to the front among its siblings, then its whole canvas among the canvas's
    // own.
    if (const Canvas* canvas = panelRoot->GetInParents<Canvas>()) canvas->Object().BringToFront();
    SetShown(darkOverlay, true);
    // Without a sprite for this outcome the picture already in place stays.
    if (const Sprite& picture = isWin ? winSprite : loseSprite; picture && resultImage) resultImage->Picture = picture;
    SetShown(winCaption, isWin);
    SetShown(loseCaption, !isWin);
    ShowEarnings(isWin);

    // A loss does not offer Next, even if a later stage exists.
    const bool hasNext = isWin && FollowingStage();
    SetShown(btnMenu, true);
    SetShown(btnNext, hasNext);
    SetShown(btnRetry, !isWin);

    const AudioClipPtr& clip = isWin ? winClip : loseClip;
    if (AudioSource* source = Object().Get<AudioSource>(); source && clip) source->PlayOneShot(clip, audioVolume);
    Log::Info("[LevelResultUI] Show | isWin={0} | level={1} | stage={2} | hasNext={3}", BoolText(isWin),
              MahjongSession::StoryLevel(), MahjongSession::StoryStage(), BoolText(hasNext));
}

void LevelResultUI::ShowEarnings(bool isWin) const {
    const bool scored = isWin && ScoreSystem::I;
    SetShown(scoreText, scored);
    if (scored && scoreText)
        scoreText->Text = GameLocalization::Format("mahjong.score", ScoreSystem::I->CurrentLevelScore);

    // The match service must have processed the result before Open is called, or the reward stays
    // hidden.
    const bool booked = isWin && MahjongMatchService::I && MahjongMatchService::I->LastProcessedResult();
    SetShown(rewardText, booked);
    if (booked && rewardText)
        rewardText->Text =
            GameLocalization::Format("mahjong.reward", MahjongMatchService::I->LastProcessedResult()->GrantedAltin,
                                     GameLocalization::Text("common.ix_altin"));
}

// If level 1 has three stages, stage 2 leads to stage 3, and stage 3 to stage 1 of the next level.
// After the last stage of the last level, outside Story or without a store there is nothing to
// follow.
std::optional<LevelResultUI::Stage> LevelResultUI::FollowingStage() const {
    if (!tileStore || MahjongSession::LaunchMode() != MahjongLaunchMode::Story) return std::nullopt;
    const int level = MahjongSession::StoryLevel(), stage = MahjongSession::StoryStage();
    if (stage < tileStore->GetStageCount(level)) return Stage{level, stage + 1};
    if (tileStore->HasNextLevel(level)) return Stage{tileStore->GetNextLevelNumber(level), 1};
    return std::nullopt;
}

void LevelResultUI::OnClickNext() {
    // Without this check a second tap would move the session on again, say from stage 2 to stage
    // 3, while the doors are still closing for the first.
    if (IsSceneChanging()) return;
    const std::optional<Stage> next = FollowingStage();
    // The session must be updated before the load, because the puzzle scene reads its level and
    // stage from there when it starts. With no stage left, the lobby is loaded instead.
    if (next) MahjongSession::StartStory(next->Level, next->Number);
    Leave(next ? gameSceneName : lobbySceneName);
}

void LevelResultUI::Leave(const std::string& sceneName) const {
    if (!IsSceneChanging()) LoadSceneWithDoor(sceneName, "LevelResultUI");
}

} // namespace Tavelorin::DadaradAdid
