#pragma once

#include "mahjong/LayoutSlot.h"
#include "shell/Phrase.h"

namespace Tavelorin::DadaradAdid {

/// A stage as it is written down.
struct StoryStage {
    Phrase Title;
    Phrase Description;
    /// Rows of a height map: a digit stacks that many tiles, a dot none. Without rows the level's own layout is used.
    std::vector<std::string_view> Shape = {};
};

/// A level as it is written down.
struct StoryLevel {
    Phrase Name;
    /// Names the level's background and its picture in the menu.
    std::string_view Scenery;
    std::string_view Tune;
    /// The level plays with `Kinds` faces in a run that starts at `FirstFace`. Deals are not checked for solvability,
    /// so the number of kinds sets the difficulty. Narrow layouts with long rows are the limit, as they leave few tiles
    /// free: a player who looks two taps ahead clears the hardest, the Long Ridge, in two deals of three.
    int FirstFace;
    int Kinds;
    std::vector<StoryStage> Stages;
};

/// The campaign, from level 1 on.
const std::vector<StoryLevel>& StoryLevels();

/// The slots of a height map, layer by layer.
std::vector<LayoutSlot> SlotsOfShape(const std::vector<std::string_view>& shape);

} // namespace Tavelorin::DadaradAdid
