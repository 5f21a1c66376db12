#pragma once

#include "engine/core/Clock.h"

#include <string>
#include <unordered_map>
#include <vector>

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
/// everyone but the households and devices that have logged in to it before. The wait costs the server nothing: a try
/// that comes too early is turned down at once. A player who mistypes now and then never meets it. Every table is
/// bounded. Used under the server's lock, as routes are.
class FailedLogins {
public:
    FailedLogins();

    /// Refuses a try for the account that comes before its wait is over.
    void Admit(const std::string& account, const LoginCaller& caller, Ticks now) const;
    void Failed(const std::string& account, const LoginCaller& caller, Ticks now);
    /// A try for an e-mail address that has no account probes for one, and counts against its household alone.
    void FailedUnknown(const LoginCaller& caller, Ticks now);
    /// Clears what the caller's household got wrong for the account, though not the household's own count, as it may
    /// be guessing at others, and remembers the caller as one who logs in to it.
    void Succeeded(const std::string& account, const LoginCaller& caller, Ticks now);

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
    /// The households and devices that have logged in to one account, the latest first.
    struct Known {
        std::vector<std::string> Households;
        std::vector<std::string> Devices;
        Ticks Last = 0;
    };

    bool IsKnown(const std::string& account, const std::string& household, const std::string& device) const;
    static void Count(Records& records, const std::string& key, Ticks now);
    static Ticks WaitUntil(const Records& records, const std::string& key);

    /// By account and household.
    Records tries;
    /// By household.
    Records households;
    /// By account, from anywhere.
    Records accounts;
    std::unordered_map<std::string, Known> known;
};

} // namespace Tavelorin::Server
