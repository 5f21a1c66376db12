#pragma once

#include "duel/board/BattleBoardSide.h"
#include "engine/core/Geometry.h"

#include <optional>

namespace Tavelorin::DadaradAdid {

/// How two boards of one shape stand side by side on their container's bottom edge. The height decides their size,
/// until the container is as wide as a phone and they grow to fill its halves.
struct BoardPlacement {
    float leftPadding = 0;
    float rightPadding = 0;
    float bottomPadding = 0;
    float centerGap = 24;
    float maxCenterGap = 36;
    float centerGapPercent = 0.012f;
    float horizontalPaddingPercent = 0.025f;
    float maxHorizontalPadding = 48;

    float topReserved = 180;
    float targetHeightPercent = 0.52f;
    float minBoardHeight = 180;
    float maxBoardHeight = 1200;

    float phoneAspectStart = 1.75f;
    float phoneAspectFull = 2.15f;
    float phoneWidthFill = 0.985f;
    float tabletWidthFill = 0.88f;
    float boardAspect = 1.4625f;

    /// Measured from the container's bottom-left corner, the player's on the left; none when there is no room.
    std::optional<PerSide<Box>> PlaceBoards(Vec2 container) const;
};

} // namespace Tavelorin::DadaradAdid
