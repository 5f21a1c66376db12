/*
 * Reads processor time and resident memory from the kernel, and picks percentiles from gathered
 * samples. This process's time comes from CPU clocks, another's from its files under /proc.
 */
#include "bench/Bench.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include <unistd.h>

namespace Tavelorin::Bench {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

} // namespace

double ThreadMilliseconds() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }
double ProcessMilliseconds() { return Milliseconds(CLOCK_PROCESS_CPUTIME_ID); }

double ProcessMilliseconds(const std::string& process) {
    std::ifstream stat("/proc/" + process + "/stat");
    std::string field;
    // The name in brackets may hold blanks; user and system time are the 12th and 13th fields after it.
    std::getline(stat, field, ')');
    // Zero is also the answer for a process that has gone: the reads fail and leave both values
    // alone.
    double user = 0, system = 0;
    for (int skipped = 0; skipped < 11; ++skipped) stat >> field;
    stat >> user >> system;
    // Ticks to milliseconds: 250 ticks at 100 a second are 2500.
    return (user + system) * 1000 / sysconf(_SC_CLK_TCK);
}

double ResidentMebibytes(const std::string& process) {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/" + process + "/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    // The nearest rank, from at least one sample: for 9 samples and 0.5, 4.5 is cut to index 4,
    // the median.
    return samples.at(static_cast<std::size_t>(fraction * (samples.size() - 1) + 0.5));
}

} // namespace Tavelorin::Bench
