#pragma once

#include "entry/setup/LayoutTuningSettings.h"
#include "entry/setup/SetupState.h"

#include <optional>

/// Where the parts of the setup screen go. Every box is measured from the bottom-left corner of its parent.
namespace Tavelorin::DadaradAdid::SetupLayout {

/// None for a part that the current view hides.
using Place = std::optional<Box>;

struct Window {
    Vec2 Size;
    Box Title, Subtitle;
    std::array<Box, 3> Languages;
    Box AvatarPane, DetailsPane;
};

struct AvatarPane {
    /// The painting that the card hangs on; it fills the pane in the views without a card too.
    Box Scroll;
    Place Picture, Frame;
    Place Previous, Next, Counter;
    Place Name, Level, Age;
};

struct DetailsPane {
    Place RegisterTab, LoginTab, StepHeading, IdNotice;
    Place CorvethName, Email, Password, Remember;
    Place GenderHeading, Male, Female;
    Place SlotHeading;
    std::array<Place, ProfileSlotCount> Slots;
    Place Nickname, Age;
    Place ForgotPassword, DeleteSlot;
    Place Message, Back, Continue, Login;
};

Window LayoutWindow(Vec2 container, const LayoutTuningSettings& tuning);
AvatarPane LayoutLeftPane(Vec2 pane, const SetupState& state, const LayoutTuningSettings& tuning);
DetailsPane LayoutRightPane(Vec2 pane, const SetupState& state, bool hasMessage, const LayoutTuningSettings& tuning);

} // namespace Tavelorin::DadaradAdid::SetupLayout
