/*
 * Deals a stage from the launch record and lays it out on screen. Build clears the last game,
 * settles the mode and level, chooses kinds and slots, deals the pairs, places the tiles and fits
 * them to the area. Each step uses what the one before has set, so their order is fixed. If
 * something needed is lacking, Build logs an error and returns early, with the HUD still hidden by
 * the reset.
 */
#include "puzzle/board/Board.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "mahjong/LayoutBuilder.h"
#include "mahjong/LayoutPresets.h"
#include "mahjong/MahjongMatchService.h"
#include "mahjong/MahjongSession.h"
#include "puzzle/board/ComboSystem.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TrayUI.h"
#include "puzzle/screen/LevelResultUI.h"
#include "puzzle/story/TileStore.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr int TutorialLevel = 1;

// The first kind with a template sets the size for the whole layout. The fixed size is reached
// only when no kind has one, and then Deal returns nothing and the build stops before placing
// tiles.
Vec2 TileSizeOf(const std::vector<TileData>& kinds) {
    for (const TileData& kind : kinds)
        if (kind.Template) return kind.Template->Size();
    return {56, 76};
}

} // namespace

Routine Board::BuildNextFrame() {
    co_await NextFrame();
    Build();
}

// What is set here lasts only until Build, which takes mode, level and stage from the session
// again. Low values are raised to the first level and stage.
void Board::SetStoryStage(int levelNumber, int stageIndex) {
    storyLevelNumber = std::max(1, levelNumber);
    storyStageIndex = std::max(0, stageIndex);
    // Must precede StageContent, which gives null outside story mode.
    currentMode = DadaradAdidMode::Story;
    if (!store) store = TileStore::Find();
    if (!StageContent())
        Log::Warning("[Board] SetStoryStage: stage not found | Level={0} | Stage={1}", storyLevelNumber, StageNumber());
    ShowBackground(StageContent());
}

void Board::Build() {
    ResetForBuild();
    if (!store) store = TileStore::Find();
    if (!store || !boardArea || !root || !layout) return Log::Error("[Board] Не назначены ссылки.");
    // The reset left the mode at None, so it has to be settled before the first IsStory below.
    ResolveMode();

    const std::vector<TileData>& kinds = IsStory() ? store->GetTilesForLevel(storyLevelNumber) : store->baseTiles;
    if (kinds.empty()) return Log::Error("[Board] В TileStore нет камней.");

    const LevelStageContent* content = StageContent();
    // Only a warning: the stage is still played, without a background and with a built-in layout.
    if (IsStory() && !content)
        Log::Warning("[Board] Stage content not found | Level={0} | Stage={1}", storyLevelNumber, StageNumber());
    ShowBackground(content);

    const Vec2 tileSize = TileSizeOf(kinds);
    layout->SetTileSize(tileSize.X, tileSize.Y);
    layout->SetSlots(ChooseSlots(content));
    // Read back from the builder, so that dealing and placing go by the slots it holds.
    const std::vector<LayoutSlot> slots = layout->Slots();
    if (slots.empty()) return Log::Error("[Board] Нет слотов раскладки.");

    const std::vector<TileData> buildList = Deal(kinds, slots.size());
    if (buildList.empty()) return Log::Error("[Board] TileStore holds no usable tile template.");

    PlaceTiles(buildList, slots);
    FitAndCentre();
    // Whether a tile is free depends on its neighbours, so this waits until all tiles are placed.
    RefreshBlockedView();
    if (gameplayHudRoot) gameplayHudRoot->SetActive(true);
    Log::Info("[Board] Build complete | Mode={0} | StoryLevel={1} | Stage={2} | LaunchMode={3} | Slots={4}",
              ModeName(currentMode), storyLevelNumber, StageNumber(), ModeName(MahjongSession::LaunchMode()),
              slots.size());
}

void Board::ResetForBuild() {
    levelCompleteTriggered = levelLoseTriggered = false;
    currentMode = DadaradAdidMode::None;
    if (MahjongMatchService::I) MahjongMatchService::I->ClearLastProcessedResult();
    if (gameplayHudRoot) gameplayHudRoot->SetActive(false);
    if (ScoreSystem::I) ScoreSystem::I->CurrentLevelScore = 0;
    if (ComboSystem::I) ComboSystem::I->ResetCombo();
    if (!levelResultUI) levelResultUI = Scenes::Find<LevelResultUI>();
    if (levelResultUI) levelResultUI->ResetState();

    // Lifted tiles stay in the list, so this removes those in the tray as well. References to
    // tiles already destroyed are skipped.
    for (const TileNode& node : std::exchange(nodes, {}))
        if (node.Tile) node.Tile->Object().Destroy();
    if (tray) tray->ClearImmediate();
    // Undoes the scale and shift that FitAndCentre gave the last deal, but keeps the size.
    if (root) static_cast<Rect&>(*root) = {.Position = {}, .Size = root->Size};
}

void Board::ResolveMode() {
    const MahjongLaunchMode launch = MahjongSession::LaunchMode();
    // Only a story launch brings its own level; otherwise levelIndex keeps its value.
    if (launch == MahjongLaunchMode::Story) levelIndex = MahjongSession::StoryLevel();
    // With maxStoryLevel at 10, a level of 14 becomes 10 and 0 becomes 1.
    storyLevelNumber = levelIndex = Clamp(levelIndex, 1, maxStoryLevel);
    // The session counts stages from 1 and the board from 0, so stage 3 is stored as 2 and
    // StageNumber gives 3 again.
    storyStageIndex = MahjongSession::StoryStage() - 1;
    currentMode = launch == MahjongLaunchMode::Battle ? DadaradAdidMode::Battle : DadaradAdidMode::Story;

    if (launch == MahjongLaunchMode::Battle) {
        Log::Info("[Board] Battle mode | Opponent={0} | Rank={1} {2}", MahjongSession::BattleOpponentName(),
                  MahjongSession::BattleOpponentRankTier(), MahjongSession::BattleOpponentRankPoints());
    } else if (launch == MahjongLaunchMode::Story) {
        Log::Info("[Board] Story mode | Level={0} | Stage={1}", storyLevelNumber, StageNumber());
    } else {
        // Nothing was launched, so the session is told which level is played, for code that asks
        // it later.
        MahjongSession::StartStory(storyLevelNumber, 1);
        Log::Info("[Board] Fallback story mode | Level={0} | Stage=1", storyLevelNumber);
    }
}

// Null is a normal answer, in a battle for instance, and the callers handle it.
const LevelStageContent* Board::StageContent() const {
    return IsStory() && store ? store->TryGetStageContent(storyLevelNumber, StageNumber()) : nullptr;
}

void Board::ShowBackground(const LevelStageContent* content) const {
    if (!gameplayBackgroundImage) return;
    // Without content the picture is cleared, so that the last stage's background does not linger.
    gameplayBackgroundImage->Picture = content ? content->Background : Sprite();
    gameplayBackgroundImage->Object().SendToBack();
}

// The first match wins: a battle's preset, the stage's own slots, the tutorial layouts, then a
// preset. Stage 2 of level 3 uses preset 2 if it has no content, but preset 5 if its content names
// layout level 5.
std::vector<LayoutSlot> Board::ChooseSlots(const LevelStageContent* content) const {
    if (!IsStory()) return LayoutPresets::GetByLevel(levelIndex);
    if (content && content->UseCustomLayout && !content->CustomSlots.empty()) return content->CustomSlots;
    if (storyLevelNumber == TutorialLevel) return TutorialLayouts::GetStage(StageNumber());
    return LayoutPresets::GetByLevel(content ? content->LayoutLevel : StageNumber());
}

// Tiles are added two at a time, so each id occurs an even number of times. With 9 slots there are
// 4 pairs, and one slot stays empty.
std::vector<TileData> Board::Deal(const std::vector<TileData>& kinds, std::size_t slotCount) const {
    std::vector<TileData> usable, buildList;
    std::ranges::copy_if(kinds, std::back_inserter(usable),
                         [](const TileData& kind) { return kind.Template && !IsBlank(kind.Id); });
    // Also keeps the remainder below from dividing by zero.
    if (usable.empty()) return {};

    const std::size_t pairs = repeatPairsToFillSlots ? slotCount / 2 : usable.size();
    // The kinds take turns: 12 pairs from 5 kinds give the first two kinds three pairs each and
    // the others two.
    for (std::size_t pair = 0; pair < pairs; ++pair) buildList.insert(buildList.end(), 2, usable[pair % usable.size()]);
    if (shuffleOnBuild) Random::Shuffle(buildList);
    return buildList;
}

void Board::PlaceTiles(const std::vector<TileData>& buildList, const std::vector<LayoutSlot>& slots) {
    root->SetParent(boardArea);
    root->BringToFront();
    for (std::size_t i = 0; i < std::min(buildList.size(), slots.size()); ++i) {
        SceneObject& object = buildList[i].Template->Object().Clone(root);
        object.Name = fmt::format("{0}_{1}", buildList[i].Id, i);
        Tile& tile = *object.Get<Tile>();
        // With lightPerLayer at 0.08 a tile on layer 2 is shaded by 1.16, while layer 0 keeps its
        // colour.
        tile.blockedColor = tile.blockedColor.Shaded(1 + lightPerLayer * slots[i].Z);
        tile.Setup(buildList[i].Id, this);
        object.Position = layout->GetUiPos(slots[i]);
        nodes.push_back({tile, slots[i]});
    }

    // Higher layers are drawn over lower ones, lower rows over upper ones, and right tiles over left ones.
    std::ranges::stable_sort(nodes, {},
                             [](const TileNode& node) { return std::tuple(node.Slot.Z, node.Slot.Y, node.Slot.X); });
    // Each call puts its tile above all earlier ones, so going through the sorted list leaves the
    // last node on top.
    for (const TileNode& node : nodes) node.Tile->Object().BringToFront();
}

void Board::FitAndCentre() const {
    // Starts inside out, so that the first tile sets both corners whatever its position.
    Box extent{Vec2::All(INFINITY), Vec2::All(-INFINITY)};
    for (const TileNode& node : nodes) {
        const Box tile = Box::Around(node.Tile->Object().Position, node.Tile->Size());
        extent = extent.Including(tile.Min).Including(tile.Max);
    }
    // Padding counts on both sides: a width of 1000 with a paddingX of 20 leaves 960. The floor of
    // 1 keeps a tiny area from giving a zero or negative size.
    const Vec2 available = Max(boardArea->ActualSize() - Vec2(paddingX, paddingY) * 2, {1, 1});
    const Vec2 ratio = available / Max(extent.Size(), {1, 1});
    // The smaller ratio makes both directions fit: 1.25 across and 1.5 down give 1.25, or 1 if
    // maxFitScale is 1. When minFitScale takes over, the tiles may reach beyond the area.
    const float scale = Clamp(std::min(ratio.X, ratio.Y), minFitScale, maxFitScale);
    root->Scale = Vec2::All(scale);
    // Scaling also moves the middle of the tiles, so the shift is scaled too: a centre at (40,
    // -10) and a scale of 1.25 need (-50, 12.5).
    root->Position = -extent.Centre() * scale;
}

} // namespace Tavelorin::DadaradAdid
