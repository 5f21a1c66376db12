#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace Tavelorin {

class Painter;

/// Something drawn in its object's rectangle. Derive from it to fill vertices of your own. Every frame is painted
/// afresh from the fields, so nothing needs marking as changed.
class Graphic : public Component {
public:
    Color Tint;
    /// Whether the rectangle takes pointer hits, however transparent it is.
    bool TakesHits = true;
    /// Multiplies the colours. A button writes its state's colour here.
    Color StateTint;

    /// Paints in the object's own space, where `bounds` is its rectangle. Apply `Tint` yourself; the painter applies
    /// `StateTint` and the groups' opacity. Frames may go unpainted, so change nothing here.
    virtual void Paint(Painter& painter, const Box& bounds) const = 0;
};

} // namespace Tavelorin
