/*
 * Looks up a round's settings and tile kinds in the store's own tables, and makes up settings for
 * a round without a row.
 */
#include "duel/board/BattleTileStore.h"

#include "engine/core/Strings.h"
#include "engine/scene/Services.h"

namespace Tavelorin::DadaradAdid {

void BattleTileStore::OnCreate() { ClaimInstance(I, this); }

BattleRoundConfig BattleTileStore::GetRoundConfig(int roundIndex) const {
    const auto row = std::ranges::find(roundConfigs, roundIndex, &BattleRoundConfig::RoundIndex);
    if (row != roundConfigs.end()) return *row;
    // With rows for rounds 1 to 3, round 5 gets the default 30 tiles on layout 5, and round 0
    // becomes round 1 on layout 1.
    return {.RoundIndex = std::max(1, roundIndex), .LayoutLevel = std::max(1, roundIndex)};
}

BattleTileList BattleTileStore::GetTilesForRound(int roundIndex) const {
    return CycleValidTiles(battleTiles, 1, GetTilesToUseForRound(roundIndex));
}

const BattleTileData* BattleTileStore::TryGetTileDataById(std::string_view id) const {
    const auto row = std::ranges::find(battleTiles, id, &BattleTileData::Id);
    // The pointer leads into battleTiles, so it holds only until that list changes.
    return IsBlank(id) || row == battleTiles.end() ? nullptr : &*row;
}

} // namespace Tavelorin::DadaradAdid
