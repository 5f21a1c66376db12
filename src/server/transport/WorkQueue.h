#pragma once

#include "server/guards/HouseholdCounts.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Tavelorin::Server {

/// The requests that have arrived whole, on their way to the workers that answer them. They hold their bytes from
/// their last byte to their answer, so their count and their bytes are bounded, and one household takes a quarter of
/// either at most. Waiting jobs are dropped, unworked, at a stop.
class WorkQueue {
public:
    static constexpr size_t MaxRequests = 256;
    static constexpr size_t MaxBytes = 16 << 20;
    static constexpr size_t GroupShare = 4;

    explicit WorkQueue(size_t threads);
    WorkQueue(const WorkQueue&) = delete;
    ~WorkQueue();

    /// Queues the job of a request of `bytes` from `group`, or gives false when there is no room for it. A bounded job
    /// counts until it has run; an unbounded one, which has already been counted once on its way, never is refused.
    bool Push(const std::string& group, size_t bytes, std::function<void()> job, bool bounded = true);
    /// Drops the jobs that wait and waits for the ones being worked. Thread-safe, once or more.
    void Stop();

private:
    struct Job {
        std::string Group;
        size_t Bytes = 0;
        bool Counted = false;
        std::function<void()> Run;
    };
    struct Held {
        size_t Requests = 0;
        size_t Bytes = 0;

        Held& operator+=(const Held& more) { return Requests += more.Requests, Bytes += more.Bytes, *this; }
        Held& operator-=(const Held& less) { return Requests -= less.Requests, Bytes -= less.Bytes, *this; }
        bool operator==(const Held&) const = default;
    };

    void Work();
    void Release(const Job& job);

    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Job> waiting;
    Held all;
    HouseholdCounts<Held> byGroup;
    bool stopped = false;
    std::vector<std::thread> threads;
};

} // namespace Tavelorin::Server
