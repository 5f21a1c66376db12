#pragma once

#include "server/guards/HouseholdQueue.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Tavelorin::Server {

/// The requests that have arrived whole, on their way to the workers that answer them. They hold their bytes from
/// their last byte to their answer, so their count and their bytes are bounded, and one household takes a quarter of
/// either at most. The queue is shared by household as the password queue is: when it is full, a newcomer from a
/// household that holds fewer requests than another takes the latest place of the one that holds the most, and the
/// workers take first the requests of the households that hold the fewest. Waiting jobs are refused, unworked, at a
/// stop.
class WorkQueue {
public:
    static constexpr size_t MaxRequests = 256;
    static constexpr size_t MaxBytes = 16 << 20;
    static constexpr size_t GroupShare = 4;

    struct Job {
        std::function<void()> Run;
        /// Answers at once that the server is busy, for a job that gave its place to another household's.
        std::function<void()> Refuse;
    };

    explicit WorkQueue(size_t threads);
    WorkQueue(const WorkQueue&) = delete;
    ~WorkQueue();

    /// Queues the job of a request of `bytes` from `group`, or gives false when there is no room for it. A bounded job
    /// counts until it has run; an unbounded one, which has already been counted once on its way, never is refused
    /// nor gives way.
    bool Push(const std::string& group, size_t bytes, Job job, bool bounded = true);
    /// Waits for the jobs being worked, and then refuses the ones that wait. Thread-safe, once or more.
    void Stop();
    /// Whether it has begun to stop, and so takes no more.
    bool IsStopped();

    /// The requests and bytes that each household holds, waiting or being worked.
    struct Held {
        size_t Requests = 0;
        size_t Bytes = 0;

        Held& operator+=(const Held& more) { return Requests += more.Requests, Bytes += more.Bytes, *this; }
        Held& operator-=(const Held& less) { return Requests -= less.Requests, Bytes -= less.Bytes, *this; }
        bool operator==(const Held&) const = default;
        friend constexpr size_t PlacesIn(const Held& held) { return held.Requests; }
    };
    std::unordered_map<std::string, Held> Households();

private:
    using Place = HouseholdQueue<Job, Held>::Place;

    void Work();

    std::mutex mutex;
    std::condition_variable ready;
    HouseholdQueue<Job, Held> queue;
    bool stopped = false;
    std::vector<std::thread> threads;
};

} // namespace Tavelorin::Server
