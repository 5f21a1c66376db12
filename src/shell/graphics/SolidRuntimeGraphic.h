#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace Tavelorin::DadaradAdid {

/// Fills its rectangle with its colour.
class SolidRuntimeGraphic : public Graphic {
public:
    void Paint(Painter& painter, const Box& bounds) const override { painter.Fill(bounds, Tint); }
};

} // namespace Tavelorin::DadaradAdid
