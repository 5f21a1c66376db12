#pragma once

#include <cmath>

namespace Tavelorin {

/// A point, offset, scale or three angles in model space: x right, y up, z away from the viewer.
struct Vec3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    float Length() const { return std::hypot(X, Y, Z); }
    /// Zero for a vector too short to have a direction.
    Vec3 Normalized() const { return Length() > 1e-5f ? *this * (1 / Length()) : Vec3(); }

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr Vec3 operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
};

/// An upright box in model space.
struct Bounds {
    Vec3 Centre;
    Vec3 HalfSize;
};

} // namespace Tavelorin
