#include "server/transport/WorkQueue.h"

namespace Tavelorin::Server {

WorkQueue::WorkQueue(size_t count) {
    for (size_t thread = 0; thread < count; ++thread) threads.emplace_back([this] { Work(); });
}

WorkQueue::~WorkQueue() { Stop(); }

bool WorkQueue::Push(const std::string& group, size_t bytes, std::function<void()> job, bool bounded) {
    {
        const std::scoped_lock lock(mutex);
        if (stopped) return false;
        if (bounded) {
            const Held own = byGroup.Of(group), request{1, bytes};
            const bool fits = all.Requests < MaxRequests && all.Bytes + bytes <= MaxBytes &&
                              own.Requests < MaxRequests / GroupShare && own.Bytes + bytes <= MaxBytes / GroupShare;
            if (!fits) return false;
            all += request;
            byGroup.Add(group, request);
        }
        waiting.push_back({.Group = group, .Bytes = bytes, .Counted = bounded, .Run = std::move(job)});
    }
    ready.notify_one();
    return true;
}

void WorkQueue::Stop() {
    std::deque<Job> dropped;
    std::vector<std::thread> ending;
    {
        const std::scoped_lock lock(mutex);
        stopped = true;
        dropped.swap(waiting);
        ending.swap(threads);
    }
    ready.notify_all();
    for (std::thread& thread : ending) thread.join();
    // Their connections end here, outside the lock.
    dropped.clear();
}

void WorkQueue::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            ready.wait(lock, [this] { return stopped || !waiting.empty(); });
            if (stopped) return;
            job = std::move(waiting.front());
            waiting.pop_front();
        }
        job.Run();
        job.Run = nullptr;
        Release(job);
    }
}

void WorkQueue::Release(const Job& job) {
    if (!job.Counted) return;
    const std::scoped_lock lock(mutex);
    const Held request{1, job.Bytes};
    all -= request;
    byGroup.Remove(job.Group, request);
}

} // namespace Tavelorin::Server
