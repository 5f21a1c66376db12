#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "mahjong/LayoutSlot.h"

namespace Tavelorin::DadaradAdid {

class Tile;

/// One kind of tile, and the template that is cloned for it.
struct TileData {
    std::string Id;
    Ref<Tile> Template;
};

/// One stage of a story level.
struct LevelStageContent {
    /// Counted from 1.
    int StageIndex = 1;
    int LayoutLevel = 1;
    bool UseCustomLayout = false;
    std::vector<LayoutSlot> CustomSlots;
    Sprite Background;
    std::string Title = "Stage Title";
    std::string Description;
};

/// One story level.
struct LevelPack {
    int LevelNumber = 1;
    std::string LevelId = "level_01";
    std::string DisplayName = "Level 1";
    AudioClipPtr Music;
    /// Empty: the store's base tiles.
    std::vector<TileData> Tiles;
    std::vector<LevelStageContent> Stages;
};

/// The scene's catalogue of tile kinds and story levels. Packs and stages are found by number, in any order.
class TileStore : public Component {
public:
    static inline Ref<TileStore> I;

    std::vector<TileData> baseTiles;
    std::vector<LevelPack> levelPacks;

    /// The instance, or a store of the scene that has not been created yet.
    static TileStore* Find();

    const LevelPack* GetLevelPack(int levelNumber) const;
    const std::vector<TileData>& GetTilesForLevel(int levelNumber) const;
    /// Null when there is no such stage. `stageIndex` counts from 1.
    const LevelStageContent* TryGetStageContent(int levelNumber, int stageIndex) const;
    int GetStageCount(int levelNumber) const;
    /// 0 after the last level.
    int GetNextLevelNumber(int currentLevel) const;
    bool HasNextLevel(int currentLevel) const { return GetNextLevelNumber(currentLevel) > 0; }
    std::string GetLevelDisplayName(int levelNumber) const;

private:
    void OnCreate() override;
};

} // namespace Tavelorin::DadaradAdid
