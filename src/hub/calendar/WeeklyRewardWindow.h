#pragma once

#include "engine/ui/Control.h"
#include "hub/calendar/WeeklyRewardSlotView.h"

namespace Tavelorin::DadaradAdid {

/// The seven days of the reward calendar and the two ways to claim today's. Its own object stays active: what opens
/// and closes is a child, and a backdrop beside it. Its texts are the same in every language.
class WeeklyRewardWindow : public Component {
public:
    /// Read once, when the window is created.
    WeeklyRewardWindowVisual visual;
    /// Raised in the frame after a claim.
    Event<> externalRefreshTargets;

    void Open(PlayerProfile* targetProfile);
    void Close() { SetShown(false); }
    void RefreshUI();

private:
    void OnCreate() override;

    void BuildSlots();
    void BuildButtons();
    Button& AddWindowButton(std::string name, Vec2 position, Vec2 size);
    void SetShown(bool shown);
    void Claim(bool (*claim)(PlayerProfile*));
    Routine RefreshExternalTargets();

    Ref<PlayerProfile> profile;
    Ref<SceneObject> windowRoot;
    Ref<Image> backdropImage;
    std::vector<Ref<WeeklyRewardSlotView>> slots;
    Ref<Button> freeButton, adButton;
    Ref<Label> todayRewardText, freeButtonText, adButtonText, statusText;
};

} // namespace Tavelorin::DadaradAdid
