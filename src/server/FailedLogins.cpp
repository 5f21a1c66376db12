#include "server/FailedLogins.h"

#include "server/Request.h"

#include <algorithm>
#include <fmt/format.h>

namespace Tavelorin::Server {
namespace {

constexpr int AccountFreeFailures = 5;
/// Players who share an address, at home or behind a carrier's gateway, mistype for each other.
constexpr int AddressFreeFailures = 20;
constexpr Ticks LongestWait = TicksPerMinute;
/// Wrong passwords this far back are forgotten, so that no account stays slow for good.
constexpr Ticks Memory = 15 * TicksPerMinute;
/// Beyond as many records, those that are forgotten go.
constexpr size_t RecordsKept = 4096;

} // namespace

void FailedLogins::Admit(const std::string& account, const std::string& address, Ticks now) const {
    Ticks until = 0;
    for (const auto& [records, key] : {std::pair{&accounts, &account}, std::pair{&addresses, &address}})
        if (const auto record = records->find(*key); record != records->end())
            until = std::max(until, record->second.WaitUntil);
    if (until <= now) return;
    const Ticks seconds = (until - now + TicksPerSecond - 1) / TicksPerSecond;
    throw Refusal(Status::TooManyRequests, fmt::format("Too many wrong passwords. Please try again in {} {}.", seconds,
                                                       seconds == 1 ? "second" : "seconds"));
}

void FailedLogins::Failed(const std::string& account, const std::string& address, Ticks now) {
    Count(accounts, account, AccountFreeFailures, now);
    Count(addresses, address, AddressFreeFailures, now);
}

void FailedLogins::Succeeded(const std::string& account) { accounts.erase(account); }

void FailedLogins::Count(Records& records, const std::string& key, int freeFailures, Ticks now) {
    const auto forgotten = [now](const Record& record) { return record.Last + Memory <= now; };
    if (records.size() >= RecordsKept)
        std::erase_if(records, [&](const auto& entry) { return forgotten(entry.second); });

    Record& record = records[key];
    if (forgotten(record)) record = {};
    record.Last = now;
    if (const int beyond = ++record.Failures - freeFailures; beyond >= 0)
        record.WaitUntil = now + std::min(LongestWait, TicksPerSecond << std::min(beyond, 16));
}

} // namespace Tavelorin::Server
