#pragma once

#include "engine/core/Clock.h"

#include <string>
#include <unordered_map>

namespace Tavelorin::Server {

/// Slows down whoever guesses passwords. After a few wrong ones for one account, or rather more from one address, each
/// try must wait, a second at first and twice as long after each further wrong one, up to a minute, before a password
/// is looked at again. The wait costs the server nothing: a try that comes too early is turned down at once. A player
/// who mistypes now and then never meets it. Used under the server's lock, as routes are.
class FailedLogins {
public:
    /// Refuses a try for the account or from the address that comes before its wait is over.
    void Admit(const std::string& account, const std::string& address, Ticks now) const;
    void Failed(const std::string& account, const std::string& address, Ticks now);
    /// Clears the account's wrong passwords, though not the address's, which may be guessing at others.
    void Succeeded(const std::string& account);

private:
    struct Record {
        int Failures = 0;
        Ticks Last = 0;
        Ticks WaitUntil = 0;
    };
    using Records = std::unordered_map<std::string, Record>;

    static void Count(Records& records, const std::string& key, int freeFailures, Ticks now);

    Records accounts;
    Records addresses;
};

} // namespace Tavelorin::Server
