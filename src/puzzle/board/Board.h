#pragma once

#include "engine/scene/SceneObject.h"
#include "mahjong/LayoutSlot.h"
#include "mahjong/MahjongMatchResultData.h"

namespace Tavelorin {
class Image;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

class LayoutBuilder;
class LevelResultUI;
class Tile;
class TileStore;
class TrayUI;
struct LevelStageContent;
struct TileData;

/// A placed tile and its slot.
struct TileNode {
    Ref<DadaradAdid::Tile> Tile;
    LayoutSlot Slot;
    /// The tile has left for the tray.
    bool Lifted = false;

    bool IsOnBoard() const;
};

/// The puzzle board: deals a stage, sends free tiles to the tray, and books and shows the result.
class Board : public Component {
public:
    /// One of the two is raised once for each build, after the result panel has opened.
    Event<> WinTriggered;
    Event<> LoseTriggered;

    /// Found in the scene unless set.
    Ref<TileStore> store;
    /// The area that the tiles must fit, and their parent, which is scaled and moved to that end.
    Ref<SceneObject> boardArea;
    Ref<SceneObject> root;
    Ref<LayoutBuilder> layout;
    Ref<TrayUI> tray;
    /// Found in the scene unless set.
    Ref<LevelResultUI> levelResultUI;
    Ref<SceneObject> gameplayHudRoot;
    Ref<Image> gameplayBackgroundImage;

    /// The level played when the launch record names none.
    int levelIndex = 1;
    bool buildOnStart = true;
    bool shuffleOnBuild = true;
    bool repeatPairsToFillSlots = true;
    bool useOpenRule = true;
    float paddingX = 20;
    float paddingY = 20;
    float minFitScale = 0.2f;
    float maxFitScale = 1;
    int maxStoryLevel = 10;
    /// How much brighter blocked tiles are with each layer, so that the height of a stack can be read.
    float lightPerLayer = 0;

    /// Discards the tiles, the tray and the score, and deals the stage that the launch record names. The deal is not
    /// checked for solvability.
    void Build();
    /// Shows a stage's background ahead of the build. `stageIndex` counts from 0.
    void SetStoryStage(int levelNumber, int stageIndex);

    /// Sends a free tile to the tray, if that has room.
    void Select(Tile& tile);
    bool IsTileFree(const Tile& tile) const;

    /// In drawing order.
    const std::vector<TileNode>& Nodes() const { return nodes; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    // BoardBuild.cpp
    Routine BuildNextFrame();
    void ResetForBuild();
    void ResolveMode();
    bool IsStory() const { return currentMode == DadaradAdidMode::Story; }
    int StageNumber() const { return SaturatingAdd(storyStageIndex, 1); }
    const LevelStageContent* StageContent() const;
    void ShowBackground(const LevelStageContent* content) const;
    std::vector<LayoutSlot> ChooseSlots(const LevelStageContent* content) const;
    std::vector<TileData> Deal(const std::vector<TileData>& kinds, std::size_t slotCount) const;
    void PlaceTiles(const std::vector<TileData>& buildList, const std::vector<LayoutSlot>& slots);
    void FitAndCentre() const;

    // Board.cpp
    bool IsDecided() const { return levelCompleteTriggered || levelLoseTriggered; }
    std::vector<LayoutSlot> OccupiedSlots() const;
    void RefreshBlockedView() const;
    void HandleTrayChanged();
    void HandleTrayLose();
    void Win();
    void BookStoryWin() const;
    void BookBattle(MahjongBattleResult outcome) const;

    std::vector<TileNode> nodes;
    /// Either is final until the next build.
    bool levelCompleteTriggered = false, levelLoseTriggered = false;
    DadaradAdidMode currentMode = DadaradAdidMode::None;
    int storyLevelNumber = 1;
    /// Counted from 0.
    int storyStageIndex = 0;
};

/// The member's name, as the log spells it.
template <class Mode>
constexpr std::string_view ModeName(Mode mode) {
    constexpr std::string_view names[] = {"None", "Story", "Battle", "Endless"};
    return names[static_cast<int>(mode)];
}

} // namespace Tavelorin::DadaradAdid
