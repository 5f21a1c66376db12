#pragma once

#include "engine/core/Color.h"
#include "engine/world/WorldGraphic.h"

#include <deque>

namespace Tavelorin {

/// A ribbon along the way that its object has just come. Widths are world units, whatever the object's scale.
class TrailRenderer final : public WorldGraphic {
public:
    /// Seconds of scaled time until a point of the trail is gone.
    float Duration = 1;
    float StartWidth = 1;
    float EndWidth = 0;
    Color StartColor;
    Color EndColor;

    /// Forgets the way so far, so that a jump leaves no streak.
    void Clear() { points.clear(); }

    void Paint(Painter& painter) const override;

private:
    struct Point {
        Vec2 Position;
        float Time;
    };

    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }

    /// The newest first.
    std::deque<Point> points;
};

} // namespace Tavelorin
