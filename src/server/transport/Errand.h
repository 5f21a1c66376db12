#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelorin::Server {

/// What a client is told when there is no room for its request now, in a queue or on a worker.
inline constexpr const char* BusyText = "The server is busy. Try again in a moment.";
/// What a client is told when its request is refused because the server stops.
inline constexpr const char* StoppingText = "The server is stopping. Try again in a moment.";

/// One hash that a request needs: of a new password, or a stored hash checked against a password.
struct PasswordTask {
    std::string StoredHash;
    std::string Password;
    std::string Answer;
};

/// One request on its way from a worker to its reply. A route that needs a password's hash sets it aside instead of
/// waiting: its worker is freed, the hash is worked out on one of the password desk's slots, and the request is
/// answered again on a worker with the hash at hand. Its hashes are touched by one thread at a time, as it is handed
/// on. A route whose answer waits for something that happens elsewhere, such as a partner for a duel, holds it the same
/// way, on no worker, until it is woken.
class Errand {
public:
    virtual ~Errand() = default;

    /// Hands the request to a worker again.
    virtual void Resume() = 0;
    /// Answers at once with a refusal, on no worker.
    virtual void Refuse(int status, std::string_view reason, const std::string& error) = 0;
    /// Whether its client has closed the connection, so that nothing more is worth working out for it.
    bool IsGone() const { return gone; }

    /// Called by the route that answers the request, which gives no reply this time: the request is answered again on
    /// a worker once `Wake` is called, its client goes, or `bound` passes, whichever comes first, and then `WasHeld`.
    /// Once at most.
    virtual void Hold(std::chrono::steady_clock::time_point bound) = 0;
    /// Ends the hold and answers the request again, from any thread: false when it is not held, or no longer.
    bool Wake() {
        Holding held = Holding::Held;
        if (!holding.compare_exchange_strong(held, Holding::Woken)) return false;
        Resume();
        return true;
    }
    bool IsHeld() const { return holding == Holding::Held; }
    /// Whether it is being answered again after a hold.
    bool WasHeld() const { return holding == Holding::Woken; }

    /// The peer's household, by which hashes waiting at once are counted.
    std::string Group;
    /// When its reply is due. A request that no worker has taken by then, or a hash that has not begun, is refused.
    std::chrono::steady_clock::time_point Deadline;
    /// Those worked out for it so far.
    std::vector<PasswordTask> Hashes;
    /// The one that its last answer asked for, if any.
    std::optional<PasswordTask> Wanted;

protected:
    enum class Holding { Never, Held, Woken };

    std::atomic<bool> gone = false;
    std::atomic<Holding> holding = Holding::Never;
};

} // namespace Tavelorin::Server
