/*
 * Records where the object has been and draws that path as a strip of quads. `OnLateUpdate` drops
 * expired points at the back and adds new ones at the front; `Paint` joins neighbours, blending
 * width and colour by age.
 */
#include "engine/world/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace Tavelorin {
namespace {

/// Points closer than this give the ribbon no reliable direction.
constexpr float ShortestSegment = 0.02f;

} // namespace

void TrailRenderer::OnLateUpdate() {
    while (!points.empty() && Time::Now() - points.back().Time > Duration) points.pop_back();
    const Vec2 position = Object().WorldPosition();
    // Measured from the last stored point, so slow movement still adds up to a new one.
    if (points.empty() || Distance(position, points.front().Position) >= ShortestSegment)
        points.push_front({position, Time::Now()});
}

void TrailRenderer::Paint(Painter& painter) const {
    // Points are kept in world space, while vertices are expected in the object's own, hence the
    // inverse.
    const Affine toLocal = Object().LocalToWorld().Inverse();
    const auto edgesAt = [&](std::size_t index) {
        // At either end of the trail the point itself stands in for the missing neighbour.
        const Vec2 ahead = points[index > 0 ? index - 1 : 0].Position;
        const Vec2 behind = points[std::min(index + 1, points.size() - 1)].Position;
        const float age = (Time::Now() - points[index].Time) / Duration;
        const Vec2 side = (ahead - behind).Normalized().Rotated(90) * (Lerp(StartWidth, EndWidth, age) / 2);
        const Color color = Lerp(StartColor, EndColor, age);
        return std::pair(Vertex{toLocal.Point(points[index].Position + side), color},
                         Vertex{toLocal.Point(points[index].Position - side), color});
    };

    painter.UseTexture(nullptr);
    for (std::size_t index = 1; index < points.size(); ++index) {
        const auto [newLeft, newRight] = edgesAt(index - 1);
        const auto [oldLeft, oldRight] = edgesAt(index);
        painter.Quad({newLeft, newRight, oldRight, oldLeft});
    }
}

} // namespace Tavelorin
