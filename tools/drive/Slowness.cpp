/*
 * Measures how busy the machine is by spinning for 20 ms of this thread's processor time and
 * comparing that with the wall time it took. The result is kept for a second and shared by all
 * threads.
 */
#include "drive/Slowness.h"

#include <algorithm>
#include <ctime>
#include <mutex>

namespace Tavelorin {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::duration<double> ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double Measure() {
    constexpr std::chrono::milliseconds Work(20);
    const auto wallStart = Clock::now();
    const auto workStart = ThreadTime();
    // Volatile, so that the compiler keeps the work that nothing reads.
    for (volatile unsigned spin = 0; ThreadTime() - workStart < Work;) spin = spin + 1;
    const std::chrono::duration<double> wall = Clock::now() - wallStart, work = ThreadTime() - workStart;
    // If the 20 ms of work took 100 ms on the clock, the result is 5.
    return std::clamp(wall / work, 1.0, MostSlowness);
}

} // namespace

double Slowness() {
    static std::mutex mutex;
    static Clock::time_point lastLook;
    static double last = 1;
    // Held while measuring too, so that threads asking together wait for one measurement and share
    // it.
    const std::scoped_lock lock(mutex);
    if (lastLook == Clock::time_point() || Clock::now() - lastLook > std::chrono::seconds(1)) {
        last = Measure();
        lastLook = Clock::now();
    }
    return last;
}

} // namespace Tavelorin
