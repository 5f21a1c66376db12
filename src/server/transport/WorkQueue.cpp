/*
 * Runs jobs on a fixed set of threads and limits what each group holds, waiting or running. Push
 * charges a bounded job to its group and queues it; a worker runs it and only then returns the
 * charge. One mutex guards the queue and the stop flag, but jobs run and are refused outside it.
 */
#include "server/transport/WorkQueue.h"

namespace Tavelorin::Server {

WorkQueue::WorkQueue(size_t count) {
    for (size_t thread = 0; thread < count; ++thread) threads.emplace_back([this] { Work(); });
}

WorkQueue::~WorkQueue() { Stop(); }

bool WorkQueue::Push(const std::string& group, size_t bytes, Job job, bool bounded) {
    std::vector<Place> displaced;
    {
        const std::scoped_lock lock(mutex);
        if (stopped) return false;
        // An unbounded job skips the limits and carries an empty holding, so its later release
        // gives back no more than was taken.
        const Held request = bounded ? Held{1, bytes} : Held{};
        if (bounded) {
            const Held own = queue.Of(group);
            if (own.Requests >= MaxRequests / GroupShare || own.Bytes + bytes > MaxBytes / GroupShare) return false;
            // Counts the newcomer in: at MaxRequests - 1 one more fits, at MaxRequests none, while
            // bytes may reach MaxBytes exactly.
            const auto fits = [&](const Held& all) {
                return all.Requests < MaxRequests && all.Bytes + bytes <= MaxBytes;
            };
            if (!fits(queue.Total())) {
                auto room = queue.MakeRoom(group, false, fits);
                if (!room) return false;
                displaced = std::move(*room);
            }
            queue.Take(group, request);
        }
        queue.Wait({.Group = group, .Holds = request, .Value = std::move(job)});
    }
    ready.notify_one();
    for (Place& place : displaced) place.Value.Refuse();
    return true;
}

std::unordered_map<std::string, WorkQueue::Held> WorkQueue::Households() {
    const std::scoped_lock lock(mutex);
    return queue.Households();
}

void WorkQueue::Stop() {
    std::deque<Place> dropped;
    std::vector<std::thread> ending;
    {
        const std::scoped_lock lock(mutex);
        stopped = true;
        dropped = queue.TakeAll();
        for (const Place& place : dropped) queue.Release(place.Group, place.Holds);
        // A later call finds no threads to join, as when the destructor follows a stop. A worker
        // must not call this: it would join itself.
        ending.swap(threads);
    }
    ready.notify_all();
    for (std::thread& thread : ending) thread.join();
    // Outside the lock, and only once no worker answers: a route may still wake a request that waits for it.
    for (Place& place : dropped) place.Value.Refuse();
}

bool WorkQueue::IsStopped() {
    const std::scoped_lock lock(mutex);
    return stopped;
}

void WorkQueue::Work() {
    for (;;) {
        std::optional<Place> place;
        {
            std::unique_lock lock(mutex);
            // Tests the stop first, so no job is taken once it is set.
            ready.wait(lock, [&] { return stopped || (place = queue.Next()).has_value(); });
            if (stopped) return;
        }
        place->Value.Run();
        // Destroys the job and its captures before the lock is taken.
        place->Value = {};
        const std::scoped_lock lock(mutex);
        queue.Release(place->Group, place->Holds);
    }
}

} // namespace Tavelorin::Server
