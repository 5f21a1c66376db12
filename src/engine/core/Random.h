#pragma once

#include "engine/core/Geometry.h"

#include <iterator>
#include <string>
#include <utility>

namespace Tavelorin {

/// The one random source that the whole game shares. A seed gives the same sequence on every platform.
namespace Random {

void Seed(std::uint64_t seed);

/// From `low` up to but without `high`; `low` when there is nothing between them.
int Int(int low, int high);
/// From `low` to `high`, both included.
float Float(float low, float high);
/// From 0 to 1, both included.
float Unit();
Vec2 InsideUnitCircle();

/// `items` must not be empty.
template <class Items>
decltype(auto) Pick(Items& items) {
    return *std::next(std::begin(items), Int(0, static_cast<int>(std::size(items))));
}

template <class Items>
void Shuffle(Items& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
        std::swap(items[last], items[Int(0, last + 1)]);
}

} // namespace Random

/// 32 lower-case hexadecimal digits. They come from the system, never from the seed: two players must not share one.
std::string NewGuid();

/// A seed that differs from run to run.
std::uint64_t SystemSeed();

} // namespace Tavelorin
