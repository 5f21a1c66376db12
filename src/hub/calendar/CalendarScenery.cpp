/*
 * Builds the weekly reward calendar: a button in the left menu and the window behind it, with one
 * slot for each day. BuildRewardCalendar makes the button, then the window, and links them both
 * ways. The button holds the window to open it, and the window holds the button's Refresh among
 * its external refresh targets. Most parts of the window are created without a place or a picture,
 * and the pictures for its states travel together in one visual structure.
 */
#include "hub/calendar/CalendarScenery.h"

#include "hub/HubWidgets.h"
#include "hub/calendar/WeeklyRewardButton.h"
#include "profile/WeeklyRewardData.h"
#include "shell/CentralPointLayout.h"

namespace Tavelorin::DadaradAdid {
namespace {

Sprite Picture(std::string_view name) { return Resources::LoadSprite(fmt::format("Hub/Calendar/{}", name)); }

/// The window sizes and places it.
Label& AddText(SceneObject& parent, std::string name) { return AddHubLabel(parent, std::move(name), 28, 18); }

Button& AddClaimButton(SceneObject& panel, std::string name) {
    Button& button = AddButton(panel, std::move(name), {});
    // The window greys the picture itself.
    button.Colors.Disabled = Color::White;
    return button;
}

WeeklyRewardSlotView& AddSlot(SceneObject& panel, int dayNumber) {
    // Days count from 1, so the objects are named Day1, Day2 and so on.
    SceneObject& object = panel.CreateChild(fmt::format("Day{}", dayNumber));
    auto& slot = object.Add<WeeklyRewardSlotView>();
    slot.background = AddIcon(object, "Background", {});
    slot.dayText = AddText(object, "DayText");
    slot.stateText = AddText(object, "StateText");
    slot.stateText->Margin = Edges::Symmetric(8, 0);
    slot.claimTypeText = AddText(object, "ClaimTypeText");
    return slot;
}

// Designated initializers must follow the order in which the structure declares its fields. A
// field that is not named here keeps its default.
WeeklyRewardWindowVisual Look() {
    return {.BackdropColor = Color::Black.WithAlpha(0.72f),
            .PanelSprite = Picture("Panel"),
            .PanelColor = Color::White,
            .FreeButtonSprite = Picture("FreeButton"),
            .AdButtonSprite = Picture("AdButton"),
            .CloseButtonSprite = Picture("CloseButton"),
            .LockedSlotSprite = Picture("SlotLocked"),
            .ReadySlotSprite = Picture("SlotReady"),
            .CurrentSlotSprite = Picture("SlotCurrent"),
            .ClaimedSlotSprite = Picture("SlotClaimed"),
            .LockedSlotColor = Color::White.Shaded(0.7f)};
}

WeeklyRewardWindow& BuildWindow(SceneObject& canvas) {
    auto& window = canvas.CreateChild("WeeklyRewardWindow").Add<WeeklyRewardWindow>();
    window.visual = Look();
    SceneObject& panel = AddImage(window.Object(), "Panel").Object();
    // The root is the panel, a child of the object that carries the component, so the two can be
    // handled separately.
    window.windowRoot = panel;
    // Fills the slots in day order, so the slot for a day is at index day - 1: day 1 is slots[0].
    for (int day = 1; day <= WeeklyRewardData::DayCount; ++day) window.slots.emplace_back(AddSlot(panel, day));
    window.freeButton = AddClaimButton(panel, "FreeButton");
    window.adButton = AddClaimButton(panel, "AdButton");
    window.closeButton = AddButton(panel, "CloseCalendarButton", {});
    window.todayRewardText = AddText(panel, "TodayRewardText");
    // The texts of the two claim buttons are children of the panel and not of the buttons. They
    // are created later and so lie over them, but hiding or moving a button does not take its text
    // along.
    window.freeButtonText = AddText(panel, "FreeButtonText");
    window.adButtonText = AddText(panel, "AdButtonText");
    window.statusText = AddText(panel, "StatusText");
    return window;
}

} // namespace

void BuildRewardCalendar(Canvas& canvas, Vec2 buttonPosition) {
    using namespace CentralPointLayout;
    SceneObject& object =
        AddButton(*ResolveLeftMenuRoot(&canvas), "WeeklyRewardButton", Picture("OpenButton")).Object();
    // Uses the shared menu measures, so the button lines up with others placed by the same
    // constants.
    SetTopLeft(object, buttonPosition, {MenuWidth, MenuButtonHeight});

    // Belongs on the same object as the Button and its Image, because OnCreate looks for both
    // there when they are not set.
    auto& button = object.Add<WeeklyRewardButton>();
    button.labelText = AddHubCaption(object, "Label", {32, 2}, {170, 64}, 30, 18);
    button.statusDot = AddIcon(object, "StatusDot", Picture("Dot"));
    button.statusDot->Object().Place(Align::TopRight, {6, 6}, {32, 32});
    // The window hangs under the canvas and not under the menu button, so it is not tied to the
    // button's place or size.
    button.window = BuildWindow(canvas.Object());
    // Lets the window bring the button up to date without knowing its type.
    button.window->externalRefreshTargets.Add(&button, &WeeklyRewardButton::Refresh);
}

} // namespace Tavelorin::DadaradAdid
