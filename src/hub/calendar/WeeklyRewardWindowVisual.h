/*
 * Holds the settings that WeeklyRewardWindow reads each time it opens, so a change made while it
 * is open shows at the next opening. It has data only, and the defaults fit together as one
 * layout.
 */
#pragma once

#include "engine/ui/Image.h"

namespace Tavelorin::DadaradAdid {

/// The calendar window's pictures, colours and places. Positions count from the window's centre.
struct WeeklyRewardWindowVisual {
    bool UseBackdrop = true;
    Color BackdropColor{0, 0, 0, 0.92f};
    Sprite PanelSprite;
    Color PanelColor{0.1f, 0.1f, 0.1f, 0.86f};
    bool PanelPreserveAspect = true;

    /// Off leaves every part where the scene put it.
    bool ApplyLayout = true;
    Vec2 WindowSize{1260, 660};
    Vec2 TitlePosition{0, 270}, TitleSize{720, 74};
    // The start is the centre of the first slot. Slots 145 wide at a spacing of 170 leave gaps of
    // 25.
    Vec2 SlotsStartPosition{-510, 75}, SlotSize{145, 175};
    float SlotSpacing = 170;
    Vec2 StatusPosition{0, -125}, StatusSize{760, 46};
    Vec2 FreeButtonPosition{-280, -240}, FreeButtonSize{280, 92};
    Vec2 AdButtonPosition{280, -240}, AdButtonSize{330, 92};
    // In a 1260 x 660 window this ends 25 short of the right and top edges: 630 - (545 + 60) and
    // 330 - (275 + 30).
    Vec2 CloseButtonPosition{545, 275}, CloseButtonSize{120, 60};

    Sprite FreeButtonSprite, AdButtonSprite;
    // The window picks one of these two tints for both claim buttons, by whether today's reward
    // can be claimed.
    Color ActiveButtonColor = Color::White;
    Color DisabledButtonColor{0.5f, 0.5f, 0.5f};
    bool ButtonPreserveAspect = true;
    Sprite CloseButtonSprite;
    Color CloseButtonColor = Color::White;
    bool CloseButtonPreserveAspect = true;

    // These replace the pictures and colours set on the slots themselves.
    Sprite LockedSlotSprite, ReadySlotSprite, CurrentSlotSprite, ClaimedSlotSprite;
    Color LockedSlotColor{0.45f, 0.45f, 0.45f};
    Color ReadySlotColor = Color::White;
    Color CurrentSlotColor{1, 0.95f, 0.7f};
    Color ClaimedSlotColor{0.7f, 1, 0.7f};
    bool SlotPreserveAspect = true;
};

} // namespace Tavelorin::DadaradAdid
