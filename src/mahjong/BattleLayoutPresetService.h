#pragma once

#include "engine/scene/Component.h"
#include "mahjong/LayoutSlot.h"

namespace Tavelorin::DadaradAdid {

/// Serves the duel's layouts by level, within a range of levels that wraps round.
class BattleLayoutPresetService : public Component {
public:
    static inline Ref<BattleLayoutPresetService> I;

    /// The level within the range, the name of the last remembered layout, and the slots.
    Event<int, std::string, std::vector<LayoutSlot>> LayoutLoaded;
    Event<std::string> LayoutLoadFailed;
    Event<BattleLayoutPresetService*> StateChanged;

    int lastLevel = 0;
    std::string lastLayoutName;
    bool rememberLastRequest = true;
    int minLevel = 1;
    int maxLevel = 10;

    int MinLevel() const { return std::max(1, minLevel); }
    int MaxLevel() const { return std::max(MinLevel(), maxLevel); }

    std::vector<LayoutSlot> GetLevel(int level);

private:
    void OnCreate() override;
};

} // namespace Tavelorin::DadaradAdid
