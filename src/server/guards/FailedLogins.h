#pragma once

#include "engine/core/Clock.h"

#include <string>
#include <unordered_map>

namespace Tavelorin::Server {

/// Who tries a password: the peer's address, and a digest of the device id that its client sends, blank for none.
struct LoginCaller {
    std::string Address;
    std::string Device;
};

/// What an account knows of the caller who tries its password.
enum class Standing {
    Stranger,
    /// Its household has made the account or logged in to it, but its device has not.
    KnownHousehold,
    /// Its device has. The client makes its device id at random, keeps it and sends it to its server alone, so only
    /// that device can name it.
    KnownDevice,
};

/// Slows down whoever guesses passwords, without locking the owner of an account out. After a few wrong passwords for
/// one account from one household, or rather more from one household for any accounts, each further try from there
/// must wait, a second at first and twice as long after each further wrong one, up to a minute, before a password is
/// looked at again. An account that many are guessing at, from however many places, is slowed down the same way for
/// everyone but its owners, the households and devices that have made it or logged in to it. A known household passes
/// the household's wait for any accounts too: only its own wrong tries at the account slow it. A known device passes
/// every wait of its household, whoever shares its address, and meets only a count of its own wrong tries at the
/// account, which alone its wrong tries count in, so that a stolen device still guesses slowly. The wait costs the
/// server nothing: a try that comes too early is turned down at once. A player who mistypes now and then never meets
/// it. Every table is bounded. Times are on a steady clock. Used under the server's lock, as routes are.
class FailedLogins {
public:
    FailedLogins();

    /// Refuses a try for the account that comes before its wait is over.
    void Admit(const std::string& account, const LoginCaller& caller, Standing standing, Ticks now) const;
    void Failed(const std::string& account, const LoginCaller& caller, Standing standing, Ticks now);
    /// A try for an e-mail address that has no account probes for one, and counts against its household alone.
    void FailedUnknown(const LoginCaller& caller, Ticks now);
    /// Clears what the caller got wrong for the account: a known device its own count, anyone else its household's,
    /// though not the household's count for any accounts, as it may be guessing at others.
    void Succeeded(const std::string& account, const LoginCaller& caller, Standing standing);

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

    /// By account and household, or by account and known device.
    Records tries;
    /// By household.
    Records households;
    /// By account, from anywhere.
    Records accounts;
};

} // namespace Tavelorin::Server
