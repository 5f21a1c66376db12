#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

/// For the tests that show that one request waits for no other's work. A bound in seconds would be broken by a busy
/// machine or the sanitizers, which stretch every wait; so each bound is the same machine's own time for that other
/// work, measured in the same run, and the wait that it bounds is the middle of several, which a single hiccup of the
/// machine does not move.
namespace Tavelorin::Waits {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

template <class Work>
Seconds TimeOf(Work&& work) {
    const auto start = Clock::now();
    work();
    return Clock::now() - start;
}

inline Seconds Median(std::vector<Seconds> waits) {
    if (waits.empty()) return Seconds::max();
    const auto middle = waits.begin() + static_cast<std::ptrdiff_t>(waits.size() / 2);
    std::ranges::nth_element(waits, middle);
    return *middle;
}

/// The middle of `times` tries of `work`.
template <class Work>
Seconds MedianTimeOf(int times, Work&& work) {
    std::vector<Seconds> waits;
    for (int time = 0; time < times; ++time) waits.push_back(TimeOf(work));
    return Median(std::move(waits));
}

} // namespace Tavelorin::Waits
