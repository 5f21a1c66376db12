#pragma once

#include "engine/ui/Graphic.h"

namespace Tavelorin {

/// An enabled graphic with everything that its ancestors decide about it.
struct StagedGraphic {
    const Graphic* Source;
    Affine ToScreen;
    Box Bounds;
    Box Clip;
    float Alpha;
    bool TakesHits;
    bool Ambient;
};

/// What the canvases show, from the bottom up: painting reads it forwards and hit testing backwards.
namespace Stage {

/// Valid until the next call.
std::span<const StagedGraphic> Collect();
void Paint(Painter& painter);

} // namespace Stage
} // namespace Tavelorin
