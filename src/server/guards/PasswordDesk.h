#pragma once

#include "server/ServerSettings.h"
#include "server/guards/HouseholdQueue.h"
#include "server/transport/Errand.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Tavelorin::Server {

/// Hashing a password takes a tenth of a second and 64 MB, far too long to hold the lock that every request waits for,
/// or a worker that every request needs. A route asks for its hashes under the lock as if they were at hand. When one
/// is not, the ask throws, which undoes the route's transaction; `Serve` then sets the request aside in a short queue
/// of its own and frees its worker. One of a few slots works the hash out and hands the request to a worker again, and
/// this time the hash is ready. So a route runs once more for each hash that it needs, and only what its last run
/// changes in the database is kept: it asks for its hashes before it changes anything else.
class PasswordDesk {
public:
    /// The queue is shared by household. A household holds at most a few places, and when the queue is full a newcomer
    /// from a household that holds fewer than another takes the latest place of the one that holds the most, which is
    /// refused with 503. Beyond these a request is refused at once, with 503 when the queue is full and 429 when its
    /// household holds so many already: four slots work through the queue in a little over a second and a half. An
    /// owner of the account that a request names always finds room in a full queue, in the place of the fullest
    /// household's latest. The slots work first for the households that hold the fewest places, so that a few who log
    /// in now and then wait for no flood. A device that the account knows has one place of its own beside its
    /// household's, so that nobody who shares its address, guessing or not, keeps its owner out on it.
    static constexpr int QueueLength = 64;
    static constexpr int PerGroup = 4;

    explicit PasswordDesk(PasswordCost cost);
    ~PasswordDesk();

    /// Gives `answer`'s reply to the errand's request, or nothing when the request has been set aside for a hash: it is
    /// then answered again through the errand, or refused, or dropped once its client has gone.
    std::optional<std::string> Answer(const std::shared_ptr<Errand>& errand,
                                      const std::function<std::string()>& answer);

    /// Runs `attempt`, which takes the lock and runs a route, within `Answer`. Outside it, runs the route until it
    /// needs no hash that it has not been given, working them out on the spot.
    void Serve(const std::function<void()>& attempt);

    /// Who asks to have a password checked, as the account knows them.
    struct Asker {
        /// The caller's household or device is one of the account's.
        bool Owner = false;
        /// The digest of the caller's device when the account knows it, and blank otherwise.
        std::string Device;
    };

    /// For routes. Outside `Serve` they work the hash out on the spot.
    std::string Hash(std::string_view password);
    bool Matches(const std::string& hash, std::string_view password, const Asker& asker);

    /// The places that each household holds, waiting or being worked, and each known device its own.
    std::unordered_map<std::string, int> Places();

    /// Drops whatever waits and takes no more. Before the errands' connections end.
    void Stop();

private:
    struct Unanswered {
        PasswordTask Asked;
        Asker By;
    };

    std::string Find(PasswordTask task, const Asker& asker);
    std::string Work(const PasswordTask& task) const;
    /// Takes a place in the queue for the errand from `household`, or refuses the request: its known device's own place
    /// while that is free, or one of its household's. Sets `taken` to the place, and gives the errand whose place it
    /// took, if any, which is out of the queue and must be refused.
    std::shared_ptr<Errand> Reserve(const std::string& household, const Asker& asker, std::string& taken);
    void Release(const std::string& place);
    void Queue(std::shared_ptr<Errand> errand, const std::string& place);
    void WorkQueue(std::stop_token stop);

    /// Each hash holds 64 MB, so four at a time keep the peak near a quarter of a gigabyte and leave cores for the
    /// rest.
    static constexpr int Slots = 4;

    /// Those that this thread's request has been given, while `Serve` or `Answer` runs.
    static thread_local std::vector<PasswordTask>* tasks;
    static thread_local Errand* current;
    /// Where the hash that this thread's request asked for waits, once it has a place.
    static thread_local std::string* placeTaken;

    PasswordCost cost;
    std::mutex mutex;
    std::condition_variable_any ready;
    /// Its places are taken by requests that wait in it or are being worked, each in its household's or in its known
    /// device's own.
    HouseholdQueue<std::shared_ptr<Errand>> queue;
    bool stopped = false;
    std::vector<std::jthread> slots;
};

} // namespace Tavelorin::Server
