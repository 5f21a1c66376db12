/*
 * Runs a route again until each hash it asks for is in a list kept for the thread. Find throws the
 * missing task out of the attempt, Serve works it out and adds the answer, and the next run finds
 * it there. A counting semaphore limits how many hashes are worked out at once.
 */
#include "server/PasswordDesk.h"

#include "server/Secrets.h"

#include <algorithm>
#include <utility>

namespace Tavelorin::Server {

thread_local std::vector<PasswordDesk::Task>* PasswordDesk::tasks = nullptr;

void PasswordDesk::Serve(const std::function<void()>& attempt) {
    std::vector<Task> answered;
    struct Scope {
        std::vector<Task>* Outer;
        // Put back even when the attempt throws, as the list ends with this call.
        ~Scope() { tasks = Outer; }
    } scope{std::exchange(tasks, &answered)};
    for (;;) {
        try {
            return attempt();
        } catch (const Unanswered& unanswered) {
            answered.push_back(unanswered.Asked);
        }
        answered.back().Answer = Work(answered.back());
    }
}

std::string PasswordDesk::Hash(std::string_view password) { return Find({.Password = std::string(password)}); }

bool PasswordDesk::Matches(const std::string& hash, std::string_view password) {
    // A blank stored hash would read as the task of hashing a new password.
    return !hash.empty() && !Find({.StoredHash = hash, .Password = std::string(password)}).empty();
}

std::string PasswordDesk::Find(Task task) {
    if (!tasks) return Work(task);
    // Both fields make the key, so a route that hashes the same password twice gets the same
    // answer.
    const auto done = std::ranges::find_if(*tasks, [&](const Task& answered) {
        return answered.StoredHash == task.StoredHash && answered.Password == task.Password;
    });
    if (done == tasks->end()) throw Unanswered{std::move(task)};
    return done->Answer;
}

std::string PasswordDesk::Work(const Task& task) {
    slots.acquire();
    const struct Release {
        std::counting_semaphore<Slots>& Taken;
        ~Release() { Taken.release(); }
    } release{slots};
    if (task.StoredHash.empty()) return HashPassword(task.Password, cost);
    return PasswordMatches(task.StoredHash, task.Password) ? "match" : "";
}

} // namespace Tavelorin::Server
