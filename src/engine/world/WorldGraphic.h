#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavelorin {

class Painter;

/// Something that the camera sees. Its object lies on no canvas, and is placed, scaled and turned in world units.
/// Derive from it to fill vertices of your own.
class WorldGraphic : public Component {
public:
    /// Higher is drawn later. Of two with one order, the later in the scene is on top.
    int SortingOrder = 0;

    /// Paints in the object's own space. Frames may go unpainted, so change nothing here.
    virtual void Paint(Painter& painter) const = 0;
};

} // namespace Tavelorin
