/*
 * Sizes two equal boards by blending a width derived from the height with one that fills half the
 * container, then stands them on either side of the gap.
 */
#include "duel/screen/BoardPlacement.h"

namespace Tavelorin::DadaradAdid {

std::optional<PerSide<Box>> BoardPlacement::PlaceBoards(Vec2 container) const {
    const float gap = Clamp(container.X * centerGapPercent, centerGap, std::max(centerGap, maxCenterGap));
    const float margin = std::min(container.X * horizontalPaddingPercent, std::max(0.f, maxHorizontalPadding));
    const float left = std::max(leftPadding, margin);
    const Vec2 free(container.X - left - std::max(rightPadding, margin) - gap,
                    container.Y - bottomPadding - topReserved);
    // Also guards the division by container.Y below.
    if (container.X <= 0 || container.Y <= 0 || free.X <= 0 || free.Y <= 0) return std::nullopt;

    const float aspect = std::max(boardAspect, 0.01f);
    // With the default limits an aspect of 1.95 lies halfway, at 0.5.
    const float blend = InverseLerp(phoneAspectStart, phoneAspectFull, container.X / container.Y);
    const float wantedHeight = Clamp(container.Y * targetHeightPercent, minBoardHeight, maxBoardHeight);
    const float half = free.X / 2;
    const float widthByHeight = aspect * std::min(wantedHeight, free.Y);
    const float widthByFill = half * Clamp01(Lerp(tabletWidthFill, phoneWidthFill, blend));

    // The width is capped by its half, the height by the free space, and the width is then taken
    // back from the height, so the shape holds whichever limit applied.
    const float height = std::min(std::min(Lerp(widthByHeight, widthByFill, blend), half) / aspect, free.Y);
    const float width = aspect * height;
    // Spare width goes to the outer side, so the boards stay next to the gap.
    const Box player = Box::At(left + std::max(0.f, half - width), bottomPadding, width, height);
    return PerSide<Box>{player, player.Moved({width + gap, 0})};
}

} // namespace Tavelorin::DadaradAdid
