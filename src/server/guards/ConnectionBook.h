#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tavelorin::Server {

/// What the transport knows of each open connection, so as to choose which one gives way when one household holds too
/// many, when the server holds as many as its descriptors allow, or when the requests still arriving hold too many
/// bytes between them. The one that gives way comes from the household that holds the most places, and is the one of
/// them that has made no progress for longest, reading its request or taking its reply; a newcomer has just made its
/// progress, and so has time for its first request. A connection whose request is being answered never gives way.
/// Finding who gives way walks no list of all connections. Thread-safe; a connection's `cut` is called outside the
/// book's lock, after it has left the book.
class ConnectionBook {
public:
    using Id = uint64_t;

    /// More than a household of players needs at once, each of whom makes one request to a connection.
    static constexpr int MaxPerGroup = 128;
    /// What the requests that are still arriving may hold between them.
    static constexpr size_t MaxHeldBytes = 32 << 20;
    /// TLS handshakes in progress for one household. A handshake costs the server far more than its client, and an
    /// honest household starts a few at once.
    static constexpr int MaxHandshakesPerGroup = 16;

    /// Enters a connection from `group`, the address group of its peer, after one has given way among the group's, when
    /// it has as many as it may, and then among all, when there are `limit` already. Turns the newcomer away, with
    /// nothing and leaving no count behind, when none can give way, or when it would begin a handshake beyond its
    /// household's share. The connections of a trusted proxy, `shared`, are many households', and the proxy bounds each
    /// of them: they have no share of their own to keep to, but give way as any household's when the server is full.
    std::optional<Id> Admit(const std::string& group, size_t limit, std::function<void()> cut, bool handshakes = false,
                            bool shared = false);
    /// Cuts one connection, when the server is out of descriptors. False when none can give way.
    bool GiveWay();

    void EndHandshake(Id id);
    /// The bytes that a connection's request holds now, which is progress. Cuts the ones that hold the most while all
    /// hold too many.
    void Hold(Id id, size_t bytes);
    /// Its request has come whole and is being answered: it holds no bytes here and never gives way.
    void MarkWhole(Id id);
    /// Its reply is being written, and it may give way again when its client does not take it.
    void MarkReplying(Id id);
    /// Its client has taken more of its reply.
    void Advance(Id id);
    /// Leaves no trace of a connection that has ended, once or twice.
    void Remove(Id id);

    /// Waits until every connection whose request has come whole has ended, its reply taken or not, or until
    /// `deadline`. False when some are left.
    bool AwaitAnswered(std::chrono::steady_clock::time_point deadline);

    size_t Count() const;
    /// The households that hold a place.
    size_t Households() const;

private:
    struct Entry {
        std::string Group;
        size_t Held = 0;
        bool Answering = false;
        /// From its request's last byte to its end.
        bool Whole = false;
        bool Handshaking = false;
        /// When it last made progress, in the book's own count of events.
        uint64_t Stamp = 0;
        std::function<void()> Cut;
    };
    struct Household {
        int Places = 0;
        int Handshakes = 0;
        /// Those that may give way, the one that has waited longest first.
        std::set<std::pair<uint64_t, Id>> Yielding;
    };
    using Cuts = std::vector<std::function<void()>>;

    void Stamp(Id id, Entry& entry);
    void SetHeld(Id id, Entry& entry, size_t bytes);
    void Place(const std::string& group, int change);
    bool YieldIn(const Household& household, Cuts& cuts);
    bool YieldBusiest(Cuts& cuts);
    void CutOff(Id id, Cuts& cuts);
    void RemoveLocked(Id id);
    static void Run(Cuts& cuts);

    mutable std::mutex mutex;
    std::condition_variable answered;
    std::unordered_map<Id, Entry> entries;
    std::unordered_map<std::string, Household> households;
    /// The households by the places they hold, the most first.
    std::set<std::pair<int, std::string>, std::greater<>> byPlaces;
    /// The requests still arriving that hold bytes, by how many.
    std::set<std::pair<size_t, Id>> byHeld;
    size_t held = 0;
    size_t whole = 0;
    uint64_t events = 0;
    Id next = 1;
};

} // namespace Tavelorin::Server
