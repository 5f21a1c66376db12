#pragma once

#include "engine/ui/Image.h"

namespace Tavelorin::DadaradAdid {

/// How an image looks in one state.
struct ImageLook {
    Color Tint = Color::White;
    /// Without one, the image keeps the picture that it has.
    Sprite Picture{};

    void ApplyTo(Image& image, bool preserveAspect) const {
        if (Picture) image.Picture = Picture;
        image.Tint = Tint;
        image.Fit = preserveAspect ? ImageFit::KeepAspect : ImageFit::Stretch;
    }
};

/// The four looks of a day in the calendar.
struct WeeklyRewardSlotLooks {
    ImageLook Locked{{0.45f, 0.45f, 0.45f}};
    ImageLook Ready;
    ImageLook Current{{1, 0.95f, 0.7f}};
    ImageLook Claimed{{0.7f, 1, 0.7f}};
    bool PreserveAspect = true;
};

/// The calendar window's pictures, colours and places. Positions count from the window's centre.
struct WeeklyRewardWindowVisual {
    bool UseBackdrop = true;
    Color BackdropColor{0, 0, 0, 0.92f};
    ImageLook Panel{{0.1f, 0.1f, 0.1f, 0.86f}};
    bool PanelPreserveAspect = true;

    Vec2 WindowSize{1260, 660};
    Vec2 TitlePosition{0, 270}, TitleSize{720, 74};
    Vec2 SlotsStartPosition{-510, 75}, SlotSize{145, 175};
    float SlotSpacing = 170;
    Vec2 StatusPosition{0, -125}, StatusSize{760, 46};
    Vec2 FreeButtonPosition{-280, -240}, FreeButtonSize{280, 92};
    Vec2 AdButtonPosition{280, -240}, AdButtonSize{330, 92};
    Vec2 CloseButtonPosition{545, 275}, CloseButtonSize{120, 60};

    Sprite FreeButtonSprite, AdButtonSprite;
    Color ActiveButtonColor = Color::White;
    Color DisabledButtonColor{0.5f, 0.5f, 0.5f};
    bool ButtonPreserveAspect = true;
    ImageLook CloseButton;
    bool CloseButtonPreserveAspect = true;
    WeeklyRewardSlotLooks Slots;
};

} // namespace Tavelorin::DadaradAdid
