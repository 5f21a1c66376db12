/*
 * Expands a catalogue of tile kinds into the flat, unshuffled list of entries for a board, keeping
 * the catalogue's order.
 */
#include "duel/board/BattleTileData.h"

#include "duel/board/BattleTile.h"
#include "engine/core/Strings.h"

namespace Tavelorin::DadaradAdid {

bool BattleTileData::IsValid() const { return Template && !IsBlank(Id); }

BattleTileList CycleValidTiles(std::span<const BattleTileData> rows, int copies, int count) {
    BattleTileList cycle;
    for (const BattleTileData& row : rows)
        if (row.IsValid()) cycle.insert(cycle.end(), copies, row);
    if (cycle.empty()) return {};

    BattleTileList tiles;
    // With valid kinds A and B, two copies and a count of 7, the cycle is A A B B and the result
    // is A A B B A A.
    for (int i = 0; i < count / 2 * 2; ++i) tiles.push_back(cycle[i % cycle.size()]);
    return tiles;
}

BattleTileList BuildBaseList(std::span<const BattleTileData> source, int slotCount, bool repeat) {
    const int onePairEach = 2 * static_cast<int>(std::ranges::count_if(source, &BattleTileData::IsValid));
    return CycleValidTiles(source, 2, repeat ? slotCount : onePairEach);
}

} // namespace Tavelorin::DadaradAdid
