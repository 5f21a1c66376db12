#pragma once

#include "mahjong/LayoutSlot.h"

// The built-in layouts. The order of the slots matters: a board with an odd slot count leaves the last one empty.
namespace Tavelorin::DadaradAdid {

namespace LayoutPresets {
/// The story layout of a level, which is clamped to 1..10.
std::vector<LayoutSlot> GetByLevel(int level);
} // namespace LayoutPresets

namespace TutorialLayouts {
/// Tutorial stages 1 to 9; any other number gives stage 10.
std::vector<LayoutSlot> GetStage(int stageIndex);
} // namespace TutorialLayouts

namespace BattleLayoutPresets {
/// One of the three flat duel layouts, which repeat as the level rises.
std::vector<LayoutSlot> GetByLevel(int level);
} // namespace BattleLayoutPresets

} // namespace Tavelorin::DadaradAdid
