#pragma once

#include "engine/core/Geometry.h"

namespace Tavelorin::DadaradAdid {

/// The measures of the setup screen that a scene may change, in canvas units. Heights and gaps are upper bounds:
/// a small window shrinks them. A range may be given in either order.
struct LayoutTuningSettings {
    float windowWidthPercent = 0.985f;
    float windowHeightPercent = 0.98f;
    float bodyGap = 24;
    float leftPaneWidthPercent = 0.26f;
    Vec2 leftPaneWidthRange{300, 400};
    float titleHeight = 62;
    float subtitleHeight = 36;
    float languageButtonGap = 8;
    Vec2 avatarSizeRange{260, 400};
    Vec2 slotPreviewAvatarSizeRange{250, 380};
    float avatarArrowSize = 70;
    float avatarArrowGap = 14;
    float detailsPaddingX = 18;
    float tabsGap = 12;
    float tabHeight = 62;
    float fieldHeight = 62;
    float compactFieldHeight = 56;
    float registerSlotButtonHeight = 76;
    float loginSlotButtonHeight = 92;
    float primaryButtonHeight = 62;

    // A scene may state these too, but the layout works them out from the room that it has.
    Vec2 windowMinSize{1180, 700};
    Vec2 windowMaxSize{1700, 920};
    float windowPadding = 56;
    float titleTopOffset = 86;
    float subtitleTopOffset = 132;
    float languageButtonWidth = 64;
    float languageButtonHeight = 46;
    float avatarCenterYPercent = 0.56f;
    float slotPreviewCenterYPercent = 0.62f;
    float avatarFramePadding = 24;
};

} // namespace Tavelorin::DadaradAdid
