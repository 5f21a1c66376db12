#include "server/guards/PasswordDesk.h"

#include "server/data/Secrets.h"
#include "server/routes/Request.h"
#include "server/transport/Lend.h"

#include <algorithm>
#include <utility>

namespace Tavelorin::Server {

thread_local std::vector<PasswordTask>* PasswordDesk::tasks = nullptr;
thread_local Errand* PasswordDesk::current = nullptr;

PasswordDesk::PasswordDesk(PasswordCost cost) : cost(cost) {
    for (int slot = 0; slot < Slots; ++slot) slots.emplace_back([this](std::stop_token stop) { WorkQueue(stop); });
}

PasswordDesk::~PasswordDesk() { Stop(); }

std::optional<std::string> PasswordDesk::Answer(const std::shared_ptr<Errand>& errand,
                                                const std::function<std::string()>& answer) {
    errand->Wanted.reset();
    std::string reply;
    try {
        const Lend<Errand> lentErrand(current, errand.get());
        const Lend<std::vector<PasswordTask>> lentTasks(tasks, &errand->Hashes);
        reply = answer();
    } catch (...) {
        if (errand->Wanted) Release(errand->Group);
        throw;
    }
    if (!errand->Wanted) return reply;
    Queue(errand);
    return std::nullopt;
}

void PasswordDesk::Serve(const std::function<void()>& attempt) {
    if (current) {
        try {
            attempt();
        } catch (const Unanswered& unanswered) {
            const std::shared_ptr<Errand> displaced = Reserve(current->Group, unanswered.Owner);
            current->Wanted = unanswered.Asked;
            if (displaced) displaced->Refuse(503, "Service Unavailable", BusyText);
        }
        return;
    }
    std::vector<PasswordTask> answered;
    const Lend<std::vector<PasswordTask>> lent(tasks, &answered);
    for (;;) {
        try {
            return attempt();
        } catch (const Unanswered& unanswered) {
            answered.push_back(unanswered.Asked);
        }
        answered.back().Answer = Work(answered.back());
    }
}

std::string PasswordDesk::Hash(std::string_view password) { return Find({.Password = std::string(password)}, false); }

bool PasswordDesk::Matches(const std::string& hash, std::string_view password, bool owner) {
    // A blank stored hash would read as the task of hashing a new password.
    return !hash.empty() && !Find({.StoredHash = hash, .Password = std::string(password)}, owner).empty();
}

std::unordered_map<std::string, int> PasswordDesk::Places() {
    const std::scoped_lock lock(mutex);
    return queue.Households();
}

void PasswordDesk::Stop() {
    std::deque<HouseholdQueue<std::shared_ptr<Errand>>::Place> dropped;
    {
        const std::scoped_lock lock(mutex);
        stopped = true;
        dropped = queue.TakeAll();
        for (const auto& place : dropped) queue.Release(place.Group, place.Holds);
    }
    for (std::jthread& slot : slots) slot.request_stop();
    slots.clear();
    for (const auto& place : dropped) place.Value->Refuse(503, "Service Unavailable", StoppingText);
}

std::string PasswordDesk::Find(PasswordTask task, bool owner) {
    if (!tasks) return Work(task);
    const auto done = std::ranges::find_if(*tasks, [&](const PasswordTask& answered) {
        return answered.StoredHash == task.StoredHash && answered.Password == task.Password;
    });
    if (done == tasks->end()) throw Unanswered{std::move(task), owner};
    return done->Answer;
}

std::string PasswordDesk::Work(const PasswordTask& task) const {
    if (task.StoredHash.empty()) return HashPassword(task.Password, cost);
    return PasswordMatches(task.StoredHash, task.Password) ? "match" : "";
}

std::shared_ptr<Errand> PasswordDesk::Reserve(const std::string& group, bool owner) {
    const std::scoped_lock lock(mutex);
    if (stopped) throw Refusal(Status::ServiceUnavailable, StoppingText);
    if (queue.Of(group) >= PerGroup)
        throw Refusal(Status::TooManyRequests,
                      "Too many passwords from your address wait to be checked. Try again in a moment.");
    std::shared_ptr<Errand> displaced;
    if (queue.Total() >= QueueLength) {
        auto room = queue.MakeRoom(group, owner, [](int taken) { return taken < QueueLength; });
        if (!room) throw Refusal(Status::ServiceUnavailable, BusyText);
        displaced = std::move(room->front().Value);
    }
    queue.Take(group, 1);
    return displaced;
}

void PasswordDesk::Release(const std::string& group) {
    const std::scoped_lock lock(mutex);
    queue.Release(group, 1);
}

void PasswordDesk::Queue(std::shared_ptr<Errand> errand) {
    {
        const std::scoped_lock lock(mutex);
        if (!stopped) {
            queue.Wait({.Group = errand->Group, .Holds = 1, .Value = std::move(errand)});
            ready.notify_one();
            return;
        }
    }
    Release(errand->Group);
    errand->Refuse(503, "Service Unavailable", StoppingText);
}

void PasswordDesk::WorkQueue(std::stop_token stop) {
    for (;;) {
        std::shared_ptr<Errand> errand;
        {
            std::unique_lock lock(mutex);
            std::optional<HouseholdQueue<std::shared_ptr<Errand>>::Place> next;
            if (!ready.wait(lock, stop, [&] { return (next = queue.Next()).has_value(); })) return;
            errand = std::move(next->Value);
        }
        const std::string group = errand->Group;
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
            Release(group);
            errand->Resume();
        }
    }
}

} // namespace Tavelorin::Server
