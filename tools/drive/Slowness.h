#pragma once

#include <chrono>

namespace Tavelorin {

/// How many times longer the same work takes this machine now than when it has a core to spare for it, at least 1 and
/// at most `MostSlowness`: the wall time of a moment's work of the processor against the processor time that it took.
/// A machine whose every core is shared with four busy programs says about 5. Looked at again when a second has
/// passed since the last look, and costing a fiftieth of a second of the processor each time.
double Slowness();

inline constexpr double MostSlowness = 20;

/// `idle`, the patience for some waiting on a machine with cores to spare, stretched by how busy this one is now.
template <class Duration>
std::chrono::duration<double> Stretched(Duration idle) {
    return std::chrono::duration<double>(idle) * Slowness();
}

} // namespace Tavelorin
