#pragma once

#include "engine/core/Clock.h"

#include <string>
#include <unordered_map>

namespace Tavelorin::Server {

/// Who tries a password: the peer's address, and the device id that its client sends, which is only its word.
struct LoginCaller {
    std::string Address;
    std::string Device;
};

/// Slows down whoever guesses passwords, without locking the owner of an account out. After a few wrong passwords for
/// one account from one household, or rather more from one household for any accounts, each further try from there
/// must wait, a second at first and twice as long after each further wrong one, up to a minute, before a password is
/// looked at again. An account that many are guessing at, from however many places, is slowed down the same way for
/// everyone but its owners, the households and devices that have made it or logged in to it, who pass the household's
/// wait for any accounts too: only their own household's wrong tries at the account slow them. The wait costs the
/// server nothing: a try that comes too early is turned down at once. A player who mistypes now and then never meets
/// it. Every table is bounded. Times are on a steady clock. Used under the server's lock, as routes are.
class FailedLogins {
public:
    FailedLogins();

    /// Refuses a try for the account that comes before its wait is over.
    void Admit(const std::string& account, const LoginCaller& caller, bool owner, Ticks now) const;
    void Failed(const std::string& account, const LoginCaller& caller, Ticks now);
    /// A try for an e-mail address that has no account probes for one, and counts against its household alone.
    void FailedUnknown(const LoginCaller& caller, Ticks now);
    /// Clears what the caller's household got wrong for the account, though not the household's own count, as it may
    /// be guessing at others.
    void Succeeded(const std::string& account, const LoginCaller& caller);

private:
    struct Record {
        int Failures = 0;
        Ticks Last = 0;
        Ticks WaitUntil = 0;
    };
    struct Records {
        int FreeFailures;
        /// Wrong passwords this far back are forgotten, so that nobody stays slow for good.
        Ticks Memory;
        std::unordered_map<std::string, Record> Table;
    };

    static void Count(Records& records, const std::string& key, Ticks now);
    static Ticks WaitUntil(const Records& records, const std::string& key);

    /// By account and household.
    Records tries;
    /// By household.
    Records households;
    /// By account, from anywhere.
    Records accounts;
};

} // namespace Tavelorin::Server
