// Preloaded into a program, this sets the system's clock ahead as that program alone sees it: 16 s at each SIGUSR2.
// The steady clock runs on untouched.

#include <atomic>
#include <csignal>
#include <ctime>
#include <dlfcn.h>
#include <sys/time.h>

namespace {

constexpr long StepSeconds = 16;

std::atomic<long> shift = 0;

void StepAhead(int) { shift += StepSeconds; }

[[gnu::constructor]] void Install() { std::signal(SIGUSR2, StepAhead); }

bool IsWallClock(clockid_t clock) {
    return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE || clock == CLOCK_TAI;
}

} // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* time) {
    static const auto real = reinterpret_cast<int (*)(clockid_t, timespec*)>(dlsym(RTLD_NEXT, "clock_gettime"));
    const int failed = real(clock, time);
    if (!failed && IsWallClock(clock)) time->tv_sec += shift;
    return failed;
}

extern "C" int gettimeofday(timeval* time, void* zone) {
    static const auto real = reinterpret_cast<int (*)(timeval*, void*)>(dlsym(RTLD_NEXT, "gettimeofday"));
    const int failed = real(time, zone);
    if (!failed) time->tv_sec += shift;
    return failed;
}

extern "C" time_t time(time_t* out) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (out) *out = now.tv_sec;
    return now.tv_sec;
}
