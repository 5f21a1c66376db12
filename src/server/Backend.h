#pragma once

#include "server/ServerSettings.h"
#include "server/data/Database.h"
#include "server/duel/Matchmaker.h"
#include "server/guards/FailedLogins.h"
#include "server/guards/PasswordDesk.h"
#include "server/guards/Registrations.h"

namespace Tavelorin::Server {

/// What the routes work on. Times are stored as ticks, and 0 means never.
struct Backend {
    explicit Backend(ServerSettings settings);

    Ticks Now() const { return Settings.Now(); }
    Ticks Steady() const { return Settings.Steady(); }

    const ServerSettings Settings;
    Database Db;
    PasswordDesk Passwords;
    FailedLogins Logins;
    Registrations NewAccounts;
    Matchmaker Duels;
};

/// A stored time in ISO 8601, as clients get it; empty for never.
std::string TimeText(Ticks time);

} // namespace Tavelorin::Server
