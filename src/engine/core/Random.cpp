#include "engine/core/Random.h"

#include <random>

#include <fmt/format.h>

namespace Tavelorin {
namespace {

// The standard fixes this generator's output, but not what its distributions make of it, so the ranges are our own.
std::mt19937_64 generator;

} // namespace

void Random::Seed(std::uint64_t seed) { generator.seed(seed); }

int Random::Int(int low, int high) {
    const std::int64_t count = std::int64_t{high} - low;
    return count > 0 ? static_cast<int>(low + static_cast<std::int64_t>(generator() % count)) : low;
}

float Random::Unit() {
    constexpr int steps = 1 << 24;
    return static_cast<float>(Int(0, steps + 1)) / steps;
}

float Random::Float(float low, float high) { return LerpUnclamped(low, high, Unit()); }

Vec2 Random::InsideUnitCircle() {
    const Vec2 direction = Vec2::FromAngle(Float(0, 360));
    return direction * std::sqrt(Unit());
}

std::string NewGuid() { return fmt::format("{:016x}{:016x}", SystemSeed(), SystemSeed()); }

std::uint64_t SystemSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

} // namespace Tavelorin
