/*
 * Lets a route ask for password hashes as if they were ready, and runs it again once they are.
 * `Find` looks among the answers that this thread was lent and throws `Unanswered` when one is
 * missing. `Serve` catches that and reserves a place, `Answer` queues the errand, and a slot in
 * `WorkQueue` adds the answer to the errand and resumes it. Thread-local pointers tie these steps
 * to the request at hand, while one mutex guards the queue and `stopped`; hashing and refusing are
 * done outside it.
 */
#include "server/guards/PasswordDesk.h"

#include "server/data/Secrets.h"
#include "server/routes/Request.h"
#include "server/transport/Lend.h"

#include <algorithm>
#include <utility>

namespace Tavelorin::Server {
namespace {

/// No household is named with a blank, so a device's place is never a household's.
std::string DevicePlace(const std::string& device) { return "device " + device; }

} // namespace

// Null outside a request: `Find` reads `tasks` and `Serve` reads `current` to tell where they run.
thread_local std::vector<PasswordTask>* PasswordDesk::tasks = nullptr;
thread_local Errand* PasswordDesk::current = nullptr;
thread_local std::string* PasswordDesk::placeTaken = nullptr;

PasswordDesk::PasswordDesk(PasswordCost cost) : cost(cost) {
    // The threads start in the body, once the mutex, the condition and the queue that they use
    // have been built.
    for (int slot = 0; slot < Slots; ++slot) slots.emplace_back([this](std::stop_token stop) { WorkQueue(stop); });
}

PasswordDesk::~PasswordDesk() { Stop(); }

std::optional<std::string> PasswordDesk::Answer(const std::shared_ptr<Errand>& errand,
                                                const std::function<std::string()>& answer) {
    errand->Wanted.reset();
    std::string taken;
    std::string reply;
    try {
        const Lend<Errand> lentErrand(current, errand.get());
        const Lend<std::vector<PasswordTask>> lentTasks(tasks, &errand->Hashes);
        const Lend<std::string> lentPlace(placeTaken, &taken);
        reply = answer();
    } catch (...) {
        // `Wanted` is set only after `Reserve` has taken a place, so here it tells whether there
        // is one to give back.
        if (errand->Wanted) Release(taken);
        throw;
    }
    // The errand joins the queue only after `answer` has returned, so that no slot resumes it
    // while this thread still works on it. Until then its place is held but cannot be displaced.
    if (!errand->Wanted) return reply;
    Queue(errand, taken);
    return std::nullopt;
}

void PasswordDesk::Serve(const std::function<void()>& attempt) {
    if (current) {
        try {
            attempt();
        } catch (const Unanswered& unanswered) {
            // `attempt` has unwound by now, and with it whatever lock it took. If `Reserve`
            // refuses, its exception leaves through `Answer` with `Wanted` still blank and no
            // place held.
            const std::shared_ptr<Errand> displaced = Reserve(current->Group, unanswered.By, *placeTaken);
            current->Wanted = unanswered.Asked;
            if (displaced) displaced->Refuse(503, "Service Unavailable", BusyText);
        }
        return;
    }
    // Outside `Answer` the answers gather here, one for each failed run: a route that needs two
    // hashes runs three times.
    std::vector<PasswordTask> answered;
    const Lend<std::vector<PasswordTask>> lent(tasks, &answered);
    for (;;) {
        try {
            return attempt();
        } catch (const Unanswered& unanswered) {
            answered.push_back(unanswered.Asked);
        }
        // Worked out after the handler, when the failed run has released what it held.
        answered.back().Answer = Work(answered.back());
    }
}

std::string PasswordDesk::Hash(std::string_view password) { return Find({.Password = std::string(password)}, {}); }

bool PasswordDesk::Matches(const std::string& hash, std::string_view password, const Asker& asker) {
    // A blank stored hash would read as the task of hashing a new password.
    return !hash.empty() && !Find({.StoredHash = hash, .Password = std::string(password)}, asker).empty();
}

std::unordered_map<std::string, int> PasswordDesk::Places() {
    const std::scoped_lock lock(mutex);
    return queue.Households();
}

void PasswordDesk::Stop() {
    std::deque<HouseholdQueue<std::shared_ptr<Errand>>::Place> dropped;
    {
        // `stopped` is set in the same hold of the lock that empties the queue, so nothing can
        // join it afterwards.
        const std::scoped_lock lock(mutex);
        stopped = true;
        dropped = queue.TakeAll();
        for (const auto& place : dropped) queue.Release(place.Group, place.Holds);
    }
    // All are told to stop before `clear` joins them one by one; a hash being worked is finished
    // first.
    for (std::jthread& slot : slots) slot.request_stop();
    slots.clear();
    for (const auto& place : dropped) place.Value->Refuse(503, "Service Unavailable", StoppingText);
}

std::string PasswordDesk::Find(PasswordTask task, const Asker& asker) {
    if (!tasks) return Work(task);
    // Both fields must agree, so checking a password and hashing the same one anew stay two tasks.
    // A wrong password's blank answer is still found, and is not asked for again.
    const auto done = std::ranges::find_if(*tasks, [&](const PasswordTask& answered) {
        return answered.StoredHash == task.StoredHash && answered.Password == task.Password;
    });
    if (done == tasks->end()) throw Unanswered{std::move(task), asker};
    return done->Answer;
}

std::string PasswordDesk::Work(const PasswordTask& task) const {
    if (task.StoredHash.empty()) return HashPassword(task.Password, cost);
    return PasswordMatches(task.StoredHash, task.Password) ? "match" : "";
}

std::shared_ptr<Errand> PasswordDesk::Reserve(const std::string& household, const Asker& asker, std::string& taken) {
    const std::scoped_lock lock(mutex);
    if (stopped) throw Refusal(Status::ServiceUnavailable, StoppingText);
    // As a place of its own it is also served as a household that holds one place, ahead of any flood beside it.
    const std::string own = asker.Device.empty() ? "" : DevicePlace(asker.Device);
    // While the device's own place is taken, its next request counts among its household's four.
    const std::string chosen = !own.empty() && queue.Of(own) == 0 ? own : household;
    if (queue.Of(chosen) >= PerGroup)
        throw Refusal(Status::TooManyRequests,
                      "Too many passwords from your address wait to be checked. Try again in a moment.");
    std::shared_ptr<Errand> displaced;
    if (queue.Total() >= QueueLength) {
        // Each place counts one and the total never passes 64, so giving up one leaves 63, which
        // fits; `front` is the only place given.
        auto room = queue.MakeRoom(chosen, asker.Owner, [](int total) { return total < QueueLength; });
        if (!room) throw Refusal(Status::ServiceUnavailable, BusyText);
        displaced = std::move(room->front().Value);
    }
    queue.Take(chosen, 1);
    taken = chosen;
    return displaced;
}

void PasswordDesk::Release(const std::string& place) {
    const std::scoped_lock lock(mutex);
    queue.Release(place, 1);
}

void PasswordDesk::Queue(std::shared_ptr<Errand> errand, const std::string& place) {
    {
        const std::scoped_lock lock(mutex);
        if (!stopped) {
            queue.Wait({.Group = place, .Holds = 1, .Value = std::move(errand)});
            ready.notify_one();
            return;
        }
    }
    // `Release` locks the mutex itself, so it must wait until the block above has let go. The
    // errand was not moved on this path.
    Release(place);
    errand->Refuse(503, "Service Unavailable", StoppingText);
}

void PasswordDesk::WorkQueue(std::stop_token stop) {
    for (;;) {
        std::shared_ptr<Errand> errand;
        std::string group;
        {
            std::unique_lock lock(mutex);
            std::optional<HouseholdQueue<std::shared_ptr<Errand>>::Place> next;
            // The predicate itself takes the place out of the queue, under the lock, so two slots
            // never get the same errand.
            if (!ready.wait(lock, stop, [&] { return (next = queue.Next()).has_value(); })) return;
            errand = std::move(next->Value);
            group = std::move(next->Group);
        }
        // Checked before the hash, so that no slot spends its time on a client that has left or
        // waited past its deadline.
        if (errand->IsGone()) {
            Release(group);
        } else if (std::chrono::steady_clock::now() > errand->Deadline) {
            Release(group);
            errand->Refuse(503, "Service Unavailable", BusyText);
        } else {
            PasswordTask task = std::move(*errand->Wanted);
            task.Answer = Work(task);
            errand->Wanted.reset();
            errand->Hashes.push_back(std::move(task));
            // Released before `Resume`, as the next run may ask for another hash and need this
            // very place.
            Release(group);
            errand->Resume();
        }
    }
}

} // namespace Tavelorin::Server
