#pragma once

#include "engine/core/Geometry.h"

namespace Tavelorin {

/// Where an object lies in its parent's rectangle. Plain values: set them freely, every frame if need be.
struct Rect {
    /// Two corners as fractions of the parent. Where they differ, the object stretches with its parent.
    Vec2 AnchorMin = Align::Centre;
    Vec2 AnchorMax = Align::Centre;
    /// The object's own origin, as a fraction of itself. It scales and turns about this point.
    Vec2 Pivot = Align::Centre;
    /// From the anchors to the pivot.
    Vec2 Position;
    /// Added to the distance between the anchors: simply the size while they coincide.
    Vec2 Size{100, 100};
    Vec2 Scale{1, 1};
    /// Degrees, anticlockwise.
    float Rotation = 0;

    /// A fixed size, with the pivot at the same place in the object as the anchor is in the parent.
    void Place(Vec2 anchor, Vec2 position, Vec2 size) { Place(anchor, anchor, position, size); }
    void Place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
        Anchor(anchor, anchor);
        Pivot = pivot;
        Position = position;
        Size = size;
    }
    void Centre(Vec2 position, Vec2 size) { Place(Align::Centre, position, size); }

    /// Fills the parent, or the part of it between two anchors, less `inset`.
    void Stretch(Edges inset = {}) { Stretch(Align::BottomLeft, Align::TopRight, inset); }
    void Stretch(Vec2 anchorMin, Vec2 anchorMax, Edges inset = {}) {
        Anchor(anchorMin, anchorMax);
        Size = Vec2() - inset.Total();
        Position = Vec2(inset.Left, inset.Bottom) + Size * Pivot;
    }

    void Anchor(Vec2 min, Vec2 max) {
        AnchorMin = min;
        AnchorMax = max;
    }

    /// The rectangle around the pivot, given the parent's.
    Box BoundsIn(const Box& parent) const {
        const Vec2 size = parent.Size() * (AnchorMax - AnchorMin) + Size;
        return {-size * Pivot, size - size * Pivot};
    }

    /// The point of the parent from which `Position` counts.
    Vec2 OriginIn(const Box& parent) const { return parent.PointAt(AnchorMin + (AnchorMax - AnchorMin) * Pivot); }

    /// From the object's own space to the parent's.
    Affine MapInto(const Box& parent) const {
        const Vec2 turn = Rotation == 0 ? Vec2(1, 0) : Vec2::FromAngle(Rotation);
        return {turn * Scale.X, Vec2(-turn.Y, turn.X) * Scale.Y, OriginIn(parent) + Position};
    }
};

} // namespace Tavelorin
