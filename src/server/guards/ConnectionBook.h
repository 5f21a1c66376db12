#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace Tavelorin::Server {

/// What the transport knows of each open connection, so as to choose which one gives way when one household holds too
/// many, when the server holds as many as its descriptors allow, or when their requests hold too many bytes between
/// them. A connection whose request has come whole is being answered and never gives way. Used on one thread.
class ConnectionBook {
public:
    using Id = uint64_t;

    /// More than a household of players needs at once, each of whom makes one request to a connection.
    static constexpr int MaxPerGroup = 128;
    /// What the requests that are still arriving may hold between them.
    static constexpr size_t MaxHeldBytes = 32 << 20;

    /// Enters a connection from `group`, the address group of its peer, after cutting the one that has sent least
    /// towards a whole request among the group's, when it has as many as it may, and then among all, when there are
    /// `limit` already. Turns the newcomer away, with nothing, when none can give way. `cut` closes it, and is called
    /// after it has left the book.
    std::optional<Id> Admit(std::string group, size_t limit, std::function<void()> cut);
    /// Cuts the connection that has sent least of all, when the server is out of descriptors. False when none can give
    /// way.
    bool GiveWay();
    /// The bytes that a connection's request holds now. Cuts the ones that hold the most while all hold too many.
    void Hold(Id id, size_t bytes);
    void MarkWhole(Id id);
    /// Leaves no trace of a connection that has ended, once or twice.
    void Remove(Id id);

    size_t Count() const { return entries.size(); }

private:
    struct Entry {
        std::string Group;
        size_t Held = 0;
        bool Whole = false;
        std::function<void()> Cut;
    };

    /// The one that has sent least, the oldest of them on a tie, among those of `group` or among all.
    std::optional<Id> LeastAdvanced(const std::string* group) const;
    std::optional<Id> Heaviest() const;
    void CutOff(Id id);

    /// In the order of their arrival.
    std::map<Id, Entry> entries;
    std::unordered_map<std::string, int> perGroup;
    size_t held = 0;
    Id next = 1;
};

} // namespace Tavelorin::Server
