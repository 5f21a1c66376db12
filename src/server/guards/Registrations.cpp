/*
 * Counts the accounts that each household makes within an hour. `Admit` only reads the table;
 * `Made` is what adds to a count.
 */
#include "server/guards/Registrations.h"

#include "server/guards/AddressGroup.h"
#include "server/guards/Tallies.h"

namespace Tavelorin::Server {
namespace {

bool IsOver(Ticks since, Ticks now) { return since + TicksPerHour <= now; }

} // namespace

void Registrations::Admit(const std::string& address, Ticks now) const {
    const auto found = households.find(AddressGroup(address));
    // The twentieth account passes, with 19 made; the next is refused until the hour ends.
    if (found == households.end() || IsOver(found->second.Since, now) || found->second.Made < PerHour) return;
    RefuseUntil("Too many accounts have been made from your address.", found->second.Since + TicksPerHour, now);
}

void Registrations::Made(const std::string& address, Ticks now) {
    const std::string household = AddressGroup(address);
    const bool isNew = !households.contains(household);
    // Only a new key needs room, and this comes before the reference below, as making room may
    // erase records.
    if (isNew) MakeRoom(households, [&](const Record& record) { return IsOver(record.Since, now); });
    Record& record = households[household];
    // A new household's hour begins now, however long the steady clock has run.
    if (isNew || IsOver(record.Since, now)) record = {.Since = now};
    ++record.Made;
    record.Last = now;
}

} // namespace Tavelorin::Server
