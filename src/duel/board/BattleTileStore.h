#pragma once

#include "duel/board/BattleTileData.h"
#include "engine/scene/Component.h"

namespace Tavelorin::DadaradAdid {

struct BattleRoundConfig {
    int RoundIndex = 1;
    int TilesToUse = 30;
    int LayoutLevel = 1;
};

/// The duel scene's tile kinds, and which of them each round is laid with.
class BattleTileStore : public Component {
public:
    static inline Ref<BattleTileStore> I;

    /// The order is part of the deal: peers with different catalogues lay different boards from one seed.
    BattleTileList battleTiles;
    std::vector<BattleRoundConfig> roundConfigs{{1, 30, 1}, {2, 30, 2}, {3, 30, 3}};
    int totalRounds = 3;

    const BattleTileList& BattleTiles() const { return battleTiles; }
    const std::vector<BattleRoundConfig>& RoundConfigs() const { return roundConfigs; }
    int TotalRounds() const { return std::max(1, totalRounds); }
    /// A round that the table lacks plays the layout of its own number.
    BattleRoundConfig GetRoundConfig(int roundIndex) const;
    int GetLayoutLevelForRound(int roundIndex) const { return std::max(1, GetRoundConfig(roundIndex).LayoutLevel); }
    int GetTilesToUseForRound(int roundIndex) const { return std::max(2, GetRoundConfig(roundIndex).TilesToUse); }
    /// The valid rows in catalogue order, cycled to the round's count. A board lays each entry as a pair.
    BattleTileList GetTilesForRound(int roundIndex) const;
    /// The first row with this id, valid or not; null when there is none.
    const BattleTileData* TryGetTileDataById(std::string_view id) const;

private:
    void OnCreate() override;
};

} // namespace Tavelorin::DadaradAdid
