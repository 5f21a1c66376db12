#pragma once

#include "engine/ui/Label.h"
#include "hub/calendar/WeeklyRewardWindowVisual.h"

namespace Tavelorin::DadaradAdid {

class PlayerProfile;

/// One day in the reward calendar's window.
class WeeklyRewardSlotView : public Component {
public:
    /// Builds the slot's picture and labels, as the day `index` (from 0).
    void Setup(int index, const WeeklyRewardSlotLooks& slotLooks);
    void Refresh(PlayerProfile& profile);

private:
    void Show(const ImageLook& look, std::string_view state, std::string_view claimType = {});

    int dayIndex = 0;
    WeeklyRewardSlotLooks looks;
    Ref<Image> background;
    Ref<Label> stateText, claimTypeText;
};

} // namespace Tavelorin::DadaradAdid
