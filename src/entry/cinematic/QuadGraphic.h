#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

#include <functional>

namespace Tavelorin::DadaradAdid {

/// A graphic made of plain rectangles that it works out afresh for each frame.
class QuadGraphic : public Graphic {
public:
    using AddQuad = std::function<void(Vec2 centre, Vec2 size, Color color)>;

    /// Lists the rectangles from the back to the front.
    virtual void Fill(const Box& bounds, const AddQuad& add) const = 0;

    void Paint(Painter& painter, const Box& bounds) const final {
        Fill(bounds, [&](Vec2 centre, Vec2 size, Color color) { painter.Fill(Box::Around(centre, size), color); });
    }

protected:
    static void AddCross(const AddQuad& add, Vec2 centre, float length, float thickness, Color color) {
        add(centre, {length, thickness}, color);
        add(centre, {thickness, length}, color);
    }
};

inline float Fraction(float value) { return Repeat(value, 1); }

/// A number in 0..1 that looks random but is the same on every run, and leaves the shared random source alone.
inline float Scatter(float angle, float gain) { return Fraction(std::sin(angle) * gain); }

} // namespace Tavelorin::DadaradAdid
