#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace Tavelorin {

/// A point, offset or size. x points right and y up.
struct Vec2 {
    float X = 0;
    float Y = 0;

    constexpr Vec2() = default;
    /// Takes any two numbers, so that `{column * 40, 12.5f}` needs no casts.
    template <class A, class B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    constexpr Vec2(A x, B y) : X(static_cast<float>(x)), Y(static_cast<float>(y)) {}

    static constexpr Vec2 All(float value) { return {value, value}; }
    /// The unit vector at `degrees` anticlockwise from the x axis.
    static Vec2 FromAngle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

    /// Axis 0 is x, axis 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? X : Y; }
    constexpr float operator[](int axis) const { return axis == 0 ? X : Y; }

    constexpr float LengthSquared() const { return X * X + Y * Y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    float Angle() const { return Degrees(std::atan2(Y, X)); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2(); }
    Vec2 ClampedTo(float length) const { return Length() > length ? Normalized() * length : *this; }
    Vec2 Rotated(float degrees) const {
        const Vec2 turn = FromAngle(degrees);
        return {X * turn.X - Y * turn.Y, X * turn.Y + Y * turn.X};
    }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {X / other.X, Y / other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    friend constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.X * b.X + a.Y * b.Y; }
constexpr Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.X, b.X), std::min(a.Y, b.Y)}; }
constexpr Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.X, b.X), std::max(a.Y, b.Y)}; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return from + (to - from).ClampedTo(maxStep); }
inline Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(current.X, target.X, velocity.X, smoothTime, deltaTime),
            SmoothDamp(current.Y, target.Y, velocity.Y, smoothTime, deltaTime)};
}

/// A distance from each side of a rectangle: margins, padding, a nine-slice border.
struct Edges {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static constexpr Edges All(float value) { return {value, value, value, value}; }
    static constexpr Edges Symmetric(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }

    constexpr Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    constexpr bool operator==(const Edges&) const = default;
};

/// An upright rectangle, from its bottom-left corner to its top-right one.
struct Box {
    Vec2 Min;
    Vec2 Max;

    static constexpr Box At(float x, float y, float width, float height) { return {{x, y}, {x + width, y + height}}; }
    static constexpr Box Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }
    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Centre() const { return (Min + Max) / 2; }
    /// (0, 0) is the bottom-left corner and (1, 1) the top-right one.
    constexpr Vec2 PointAt(Vec2 fraction) const { return Min + Size() * fraction; }
    constexpr bool IsEmpty() const { return !(Max.X > Min.X && Max.Y > Min.Y); }
    constexpr bool Contains(Vec2 point) const {
        return point.X >= Min.X && point.X < Max.X && point.Y >= Min.Y && point.Y < Max.Y;
    }
    constexpr Box Inset(Edges by) const { return {Min + Vec2(by.Left, by.Bottom), Max - Vec2(by.Right, by.Top)}; }
    constexpr Box Moved(Vec2 by) const { return {Min + by, Max + by}; }
    constexpr Box Intersection(Box other) const {
        return {Tavelorin::Max(Min, other.Min), Tavelorin::Min(Max, other.Max)};
    }
    constexpr Box Including(Vec2 point) const { return {Tavelorin::Min(Min, point), Tavelorin::Max(Max, point)}; }
    constexpr bool operator==(const Box&) const = default;
};

/// An affine map of the plane, given by where it sends the two axes and the origin.
struct Affine {
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin;

    constexpr Vec2 Direction(Vec2 vector) const { return XAxis * vector.X + YAxis * vector.Y; }
    constexpr Vec2 Point(Vec2 point) const { return Origin + Direction(point); }
    constexpr float Determinant() const { return XAxis.X * YAxis.Y - XAxis.Y * YAxis.X; }

    /// The smallest upright box around the image of `box`.
    constexpr Box Bounds(Box box) const {
        return Box{Point(box.Min), Point(box.Min)}
            .Including(Point(box.Max))
            .Including(Point({box.Min.X, box.Max.Y}))
            .Including(Point({box.Max.X, box.Min.Y}));
    }

    /// A map that flattens the plane has no inverse; the result then sends everything to the origin.
    constexpr Affine Inverse() const {
        const float scale = Determinant() == 0 ? 0 : 1 / Determinant();
        Affine inverse{Vec2(YAxis.Y, -XAxis.Y) * scale, Vec2(-YAxis.X, XAxis.X) * scale, {}};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }

    /// Whether the image of `box` holds `point`. A flattened one holds nothing.
    constexpr bool Covers(Box box, Vec2 point) const {
        return Determinant() != 0 && box.Contains(Inverse().Point(point));
    }

    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.XAxis), Direction(inner.YAxis), Point(inner.Origin)};
    }
};

/// The nine places of a rectangle, as fractions of it: for anchors, pivots and alignment.
namespace Align {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Align

} // namespace Tavelorin
