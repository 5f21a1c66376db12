#pragma once

#include "engine/ui/Graphic.h"

namespace Tavelorin::DadaradAdid {

/// An invisible area that takes taps.
class IntroSkipRaycastGraphic : public Graphic {
public:
    void Paint(Painter&, const Box&) const override {}
};

} // namespace Tavelorin::DadaradAdid
