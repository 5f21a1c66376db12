#include "server/guards/FailedLogins.h"

#include "server/guards/AddressGroup.h"
#include "server/guards/Tallies.h"

#include <algorithm>

namespace Tavelorin::Server {
namespace {

constexpr int AccountFreeFailures = 5;
/// Players who share an address, at home or behind a carrier's gateway, mistype for each other.
constexpr int HouseholdFreeFailures = 20;
/// Far more than the players of one account mistype, and far fewer than a guesser needs.
constexpr int AccountWideFreeFailures = 100;
constexpr Ticks LongestWait = TicksPerMinute;
constexpr Ticks ShortMemory = 15 * TicksPerMinute;
/// A guesser spread over many addresses tries each of them rarely, so the account as a whole remembers longer.
constexpr Ticks LongMemory = TicksPerHour;

/// The key of a household's tries at an account, or of a known device's.
std::string TryKey(const std::string& account, const LoginCaller& caller, Standing standing) {
    return account + '\n' +
           (standing == Standing::KnownDevice ? "device " + caller.Device : AddressGroup(caller.Address));
}

} // namespace

FailedLogins::FailedLogins()
    : tries{AccountFreeFailures, ShortMemory, {}},
      households{HouseholdFreeFailures, ShortMemory, {}}, accounts{AccountWideFreeFailures, LongMemory, {}} {}

void FailedLogins::Admit(const std::string& account, const LoginCaller& caller, Standing standing, Ticks now) const {
    Ticks until = WaitUntil(tries, TryKey(account, caller, standing));
    if (standing == Standing::Stranger)
        until = std::max({until, WaitUntil(households, AddressGroup(caller.Address)), WaitUntil(accounts, account)});
    if (until > now) RefuseUntil("Too many wrong passwords.", until, now);
}

void FailedLogins::Failed(const std::string& account, const LoginCaller& caller, Standing standing, Ticks now) {
    Count(tries, TryKey(account, caller, standing), now);
    if (standing == Standing::KnownDevice) return;
    Count(households, AddressGroup(caller.Address), now);
    Count(accounts, account, now);
}

void FailedLogins::FailedUnknown(const LoginCaller& caller, Ticks now) {
    Count(households, AddressGroup(caller.Address), now);
}

void FailedLogins::Succeeded(const std::string& account, const LoginCaller& caller, Standing standing) {
    tries.Table.erase(TryKey(account, caller, standing));
}

void FailedLogins::Count(Records& records, const std::string& key, Ticks now) {
    const auto forgotten = [&](const Record& record) { return record.Last + records.Memory <= now; };
    if (!records.Table.contains(key)) MakeRoom(records.Table, forgotten);

    Record& record = records.Table[key];
    if (forgotten(record)) record = {};
    record.Last = now;
    if (const int beyond = ++record.Failures - records.FreeFailures; beyond >= 0)
        record.WaitUntil = now + std::min(LongestWait, TicksPerSecond << std::min(beyond, 16));
}

Ticks FailedLogins::WaitUntil(const Records& records, const std::string& key) {
    const auto record = records.Table.find(key);
    return record == records.Table.end() ? 0 : record->second.WaitUntil;
}

} // namespace Tavelorin::Server
