#pragma once

#include "engine/ui/Control.h"
#include "hub/calendar/WeeklyRewardSlotView.h"
#include "hub/calendar/WeeklyRewardWindowVisual.h"

namespace Tavelorin::DadaradAdid {

/// The seven days of the reward calendar and the two ways to claim today's. The scene supplies its parts, all
/// optional. Its texts are the same in every language.
class WeeklyRewardWindow : public Component {
public:
    /// What opens and closes. The window's own object stays active.
    Ref<SceneObject> windowRoot;
    /// Unless set: the window's own object, and `windowRoot` with its image.
    Ref<SceneObject> windowRect, panelRect;
    Ref<Image> panelImage;
    std::vector<Ref<WeeklyRewardSlotView>> slots;
    Ref<Button> freeButton, adButton, closeButton;
    /// The buttons' labels are placed like the buttons, so they are siblings of them.
    Ref<Label> todayRewardText, freeButtonText, adButtonText, statusText;
    /// The buttons' own images, unless set.
    Ref<Image> freeButtonImage, adButtonImage, closeButtonImage;
    /// Built beside the window, unless set.
    Ref<Image> backdropImage;
    WeeklyRewardWindowVisual visual;
    /// Raised in the frame after a claim.
    Event<> externalRefreshTargets;

    void Open(PlayerProfile* targetProfile);
    void Close();
    void RefreshUI();

private:
    void OnCreate() override;

    void ResolveReferences();
    void EnsureBackdrop();
    void ApplyLayout();
    void ApplyLook();
    void Claim(bool (*claim)(PlayerProfile*));
    Routine RefreshExternalTargets();

    Ref<PlayerProfile> profile;
};

} // namespace Tavelorin::DadaradAdid
