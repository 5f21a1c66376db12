#pragma once

#include "server/ServerSettings.h"

#include <functional>
#include <semaphore>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelorin::Server {

/// Hashing a password takes a tenth of a second and 64 MB, far too long to hold the lock that every request waits for.
/// A route asks for its hashes under the lock as if they were at hand. When one is not, the ask throws, which undoes
/// the route's transaction; `Serve` then leaves the lock, works the hash out on one of a few slots and runs the route
/// again, and this time the hash is ready. So a route runs once more for each hash that it needs, and only what its
/// last run changes in the database is kept: it asks for its hashes before it changes anything else.
class PasswordDesk {
public:
    explicit PasswordDesk(PasswordCost cost) : cost(cost) {}

    /// Runs `attempt`, which takes the lock and runs a route, until the route needs no hash that it has not been given.
    void Serve(const std::function<void()>& attempt);

    /// For routes. Outside `Serve` they work the hash out on the spot.
    std::string Hash(std::string_view password);
    bool Matches(const std::string& hash, std::string_view password);

private:
    /// One hash that a request needs: of a new password, or a stored hash checked against a password.
    struct Task {
        std::string StoredHash;
        std::string Password;
        std::string Answer;
    };
    struct Unanswered {
        Task Asked;
    };

    std::string Find(Task task);
    std::string Work(const Task& task);

    /// Each hash holds 64 MB, so four at a time keep the peak near a quarter of a gigabyte and leave cores for the
    /// rest.
    static constexpr std::ptrdiff_t Slots = 4;

    /// Those of the request that this thread serves, while `Serve` runs.
    static thread_local std::vector<Task>* tasks;

    PasswordCost cost;
    std::counting_semaphore<Slots> slots{Slots};
};

} // namespace Tavelorin::Server
