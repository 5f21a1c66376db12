#pragma once

#include "engine/core/Clock.h"

#include <string>
#include <unordered_map>

namespace Tavelorin::Server {

/// Holds each household to a few new accounts an hour, far more than a family makes and far too few to fill the disk:
/// the hour begins at the first of them, and one beyond them waits for its end. The wait costs the server nothing, as
/// it is told before the password is hashed. The table is bounded. Times are on a steady clock. Used under the server's
/// lock, as routes are.
class Registrations {
public:
    static constexpr int PerHour = 20;

    /// Refuses a new account from the address's household beyond its share.
    void Admit(const std::string& address, Ticks now) const;
    void Made(const std::string& address, Ticks now);

private:
    struct Record {
        int Made = 0;
        /// The start of its hour.
        Ticks Since = 0;
        Ticks Last = 0;
    };

    std::unordered_map<std::string, Record> households;
};

} // namespace Tavelorin::Server
