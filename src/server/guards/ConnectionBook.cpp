/*
 * Keeps one entry per connection and, under a single mutex, three ordered views of them:
 * households by places, requests by bytes held, and each household's connections by last progress.
 * A change to an entry has to go through Stamp, SetHeld or Place, because the sets are keyed by
 * the old values. Methods that make room take victims out of the book under the lock, collect
 * their cuts, and call these once the lock is released.
 */
#include "server/guards/ConnectionBook.h"

namespace Tavelorin::Server {

std::optional<ConnectionBook::Id> ConnectionBook::Admit(const std::string& group, size_t limit,
                                                        std::function<void()> cut, bool handshakes, bool shared) {
    Cuts cuts;
    Id id = 0;
    {
        const std::scoped_lock lock(mutex);
        if (const auto household = households.find(group); !shared && household != households.end()) {
            // Checked before anyone yields, so a newcomer refused for its handshake costs nobody a
            // connection.
            if (handshakes && household->second.Handshakes >= MaxHandshakesPerGroup) return std::nullopt;
            if (household->second.Places >= MaxPerGroup && !YieldIn(household->second, cuts)) return std::nullopt;
        }
        // A place freed within the household above already counts here.
        if (entries.size() >= limit && !YieldBusiest(cuts)) return std::nullopt;
        id = next++;
        Entry& entry = entries[id];
        entry.Group = group;
        entry.Handshaking = handshakes;
        entry.Cut = std::move(cut);
        // Creates the household if it is new, so it must come before Stamp, which looks the
        // household up and throws if there is none.
        Place(group, +1);
        households[group].Handshakes += handshakes ? 1 : 0;
        Stamp(id, entry);
    }
    Run(cuts);
    return id;
}

bool ConnectionBook::GiveWay() {
    Cuts cuts;
    {
        const std::scoped_lock lock(mutex);
        if (!YieldBusiest(cuts)) return false;
    }
    Run(cuts);
    return true;
}

void ConnectionBook::EndHandshake(Id id) {
    const std::scoped_lock lock(mutex);
    const auto entry = entries.find(id);
    if (entry == entries.end() || !entry->second.Handshaking) return;
    entry->second.Handshaking = false;
    --households.at(entry->second.Group).Handshakes;
    Stamp(id, entry->second);
}

void ConnectionBook::Hold(Id id, size_t bytes) {
    Cuts cuts;
    {
        const std::scoped_lock lock(mutex);
        const auto entry = entries.find(id);
        if (entry == entries.end() || entry->second.Answering) return;
        SetHeld(id, entry->second, bytes);
        // Comes before the loop below, which may cut this very connection if it holds the most and
        // so leave entry dangling.
        Stamp(id, entry->second);
        while (held > MaxHeldBytes) CutOff(byHeld.rbegin()->second, cuts);
    }
    Run(cuts);
}

void ConnectionBook::MarkWhole(Id id) {
    const std::scoped_lock lock(mutex);
    const auto entry = entries.find(id);
    if (entry == entries.end()) return;
    SetHeld(id, entry->second, 0);
    // Must use the stamp under which it was listed; the stamp is left unchanged here.
    households.at(entry->second.Group).Yielding.erase({entry->second.Stamp, id});
    entry->second.Answering = true;
    // Counted once even if marked again, and it stays counted through the reply until
    // RemoveLocked.
    whole += entry->second.Whole ? 0 : 1;
    entry->second.Whole = true;
}

void ConnectionBook::MarkReplying(Id id) {
    const std::scoped_lock lock(mutex);
    const auto entry = entries.find(id);
    if (entry == entries.end()) return;
    SetHeld(id, entry->second, 0);
    // Cleared before Stamp, which lists only connections that are not being answered.
    entry->second.Answering = false;
    Stamp(id, entry->second);
}

void ConnectionBook::Advance(Id id) {
    const std::scoped_lock lock(mutex);
    if (const auto entry = entries.find(id); entry != entries.end()) Stamp(id, entry->second);
}

void ConnectionBook::Remove(Id id) {
    const std::scoped_lock lock(mutex);
    RemoveLocked(id);
}

bool ConnectionBook::AwaitAnswered(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    return answered.wait_until(lock, deadline, [this] { return whole == 0; });
}

size_t ConnectionBook::Count() const {
    const std::scoped_lock lock(mutex);
    return entries.size();
}

size_t ConnectionBook::Households() const {
    const std::scoped_lock lock(mutex);
    return households.size();
}

void ConnectionBook::Stamp(Id id, Entry& entry) {
    Household& household = households.at(entry.Group);
    // Removed under the old stamp before a new one is given. Stamps rise and never repeat, so the
    // first in the set is the one longest without progress.
    household.Yielding.erase({entry.Stamp, id});
    entry.Stamp = ++events;
    if (!entry.Answering) household.Yielding.emplace(entry.Stamp, id);
}

void ConnectionBook::SetHeld(Id id, Entry& entry, size_t bytes) {
    if (entry.Held > 0) byHeld.erase({entry.Held, id});
    // The sum includes the entry's old bytes, so subtracting first cannot go below zero: 100 in
    // all with an entry going from 30 to 50 gives 120.
    held = held - entry.Held + bytes;
    entry.Held = bytes;
    if (bytes > 0) byHeld.emplace(bytes, id);
}

void ConnectionBook::Place(const std::string& group, int change) {
    Household& household = households[group];
    // Finds nothing for a new household, whose 0 places are never listed. One that falls back to 0
    // is erased, which invalidates references to it.
    byPlaces.erase({household.Places, group});
    household.Places += change;
    if (household.Places > 0)
        byPlaces.emplace(household.Places, group);
    else
        households.erase(group);
}

bool ConnectionBook::YieldIn(const Household& household, Cuts& cuts) {
    if (household.Yielding.empty()) return false;
    CutOff(household.Yielding.begin()->second, cuts);
    return true;
}

// The loop has to return as soon as it cuts, since the removal changes byPlaces while it is being
// walked.
bool ConnectionBook::YieldBusiest(Cuts& cuts) {
    // Passes over only the households whose every connection is being answered, which the workers bound, and the queue
    // posts that wait for a partner, one to a queue.
    for (const auto& [places, group] : byPlaces)
        if (const Household& household = households.at(group); !household.Yielding.empty())
            return YieldIn(household, cuts);
    return false;
}

void ConnectionBook::CutOff(Id id, Cuts& cuts) {
    // Taken out first, because the removal destroys the entry that owns it.
    cuts.push_back(std::move(entries.at(id).Cut));
    RemoveLocked(id);
}

void ConnectionBook::RemoveLocked(Id id) {
    const auto found = entries.find(id);
    // A connection that was cut here may still be removed by its owner later; the second call
    // changes no count.
    if (found == entries.end()) return;
    Entry& entry = found->second;
    SetHeld(id, entry, 0);
    Household& household = households.at(entry.Group);
    household.Yielding.erase({entry.Stamp, id});
    household.Handshakes -= entry.Handshaking ? 1 : 0;
    if (entry.Whole && --whole == 0) answered.notify_all();
    // Outlives the entry, as Place still needs the name. Place comes last because it may erase the
    // household used above.
    const std::string group = std::move(entry.Group);
    entries.erase(found);
    Place(group, -1);
}

// Call it without the lock: a cut that calls back into the book, to Remove for instance, would
// otherwise deadlock on the mutex.
void ConnectionBook::Run(Cuts& cuts) {
    for (const std::function<void()>& cut : cuts) cut();
}

} // namespace Tavelorin::Server
