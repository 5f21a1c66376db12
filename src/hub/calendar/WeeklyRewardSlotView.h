#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

class PlayerProfile;

/// One day in the reward calendar's window. The scene supplies its parts, all optional.
class WeeklyRewardSlotView : public Component {
public:
    Ref<Image> background;
    Ref<Label> dayText, stateText, claimTypeText;
    Color lockedColor{0.45f, 0.45f, 0.45f};
    Color readyColor = Color::White;
    Color claimedColor{0.7f, 1, 0.7f};
    Color currentColor{1, 0.95f, 0.7f};
    Sprite lockedSprite, readySprite, currentSprite, claimedSprite;
    bool preserveAspect = true;

    /// Makes this the day `index`, counted from 0.
    void Setup(int index);
    void ConfigureVisuals(Sprite locked, Sprite ready, Sprite current, Sprite claimed, Color lockedTint,
                          Color readyTint, Color currentTint, Color claimedTint, bool keepAspect);
    void ApplyDefaultLayout();
    void Refresh(PlayerProfile* profile);

private:
    void Show(const Sprite& picture, Color tint, std::string_view state, std::string_view claimType = {});

    int dayIndex = 0;
};

} // namespace Tavelorin::DadaradAdid
