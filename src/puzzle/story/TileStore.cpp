/*
 * Answers questions about the story catalogue by a linear search on level and stage numbers.
 * Pointers and references that it returns lead into the store's own vectors, so they hold only
 * until those vectors change.
 */
#include "puzzle/story/TileStore.h"

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"

namespace Tavelorin::DadaradAdid {

void TileStore::OnCreate() { ClaimInstance(I, this); }

TileStore* TileStore::Find() { return I ? I.Get() : Scenes::Find<TileStore>(); }

const LevelPack* TileStore::GetLevelPack(int levelNumber) const {
    const auto pack = std::ranges::find(levelPacks, levelNumber, &LevelPack::LevelNumber);
    return pack != levelPacks.end() ? &*pack : nullptr;
}

const std::vector<TileData>& TileStore::GetTilesForLevel(int levelNumber) const {
    const LevelPack* pack = GetLevelPack(levelNumber);
    // Both choices are members, so the returned reference never points to a temporary copy.
    return pack && !pack->Tiles.empty() ? pack->Tiles : baseTiles;
}

const LevelStageContent* TileStore::TryGetStageContent(int levelNumber, int stageIndex) const {
    const LevelPack* pack = GetLevelPack(levelNumber);
    if (!pack) return nullptr;
    const auto stage = std::ranges::find(pack->Stages, stageIndex, &LevelStageContent::StageIndex);
    return stage != pack->Stages.end() ? &*stage : nullptr;
}

int TileStore::GetStageCount(int levelNumber) const {
    const LevelPack* pack = GetLevelPack(levelNumber);
    return pack ? std::ssize(pack->Stages) : 0;
}

int TileStore::GetNextLevelNumber(int currentLevel) const {
    int next = 0;
    // Finds the smallest number above the current one: with packs 1, 5 and 3, level 1 leads to 3.
    // A `next` of 0 means none found yet, which relies on level numbers being positive.
    for (const LevelPack& pack : levelPacks)
        if (pack.LevelNumber > currentLevel && (next == 0 || pack.LevelNumber < next)) next = pack.LevelNumber;
    return next;
}

std::string TileStore::GetLevelDisplayName(int levelNumber) const {
    const LevelPack* pack = GetLevelPack(levelNumber);
    return OrElse(pack ? pack->DisplayName : "", fmt::format("Level {0}", levelNumber));
}

} // namespace Tavelorin::DadaradAdid
