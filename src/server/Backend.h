#pragma once

#include "server/Database.h"
#include "server/FailedLogins.h"
#include "server/PasswordDesk.h"
#include "server/ServerSettings.h"
#include "server/duel/Matchmaker.h"

namespace Tavelorin::Server {

/// What the routes work on. Times are stored as ticks, and 0 means never.
struct Backend {
    explicit Backend(ServerSettings settings);

    Ticks Now() const { return Settings.Now(); }

    const ServerSettings Settings;
    Database Db;
    PasswordDesk Passwords;
    FailedLogins Logins;
    Matchmaker Duels;
};

/// A stored time in ISO 8601, as clients get it; empty for never.
std::string TimeText(Ticks time);

} // namespace Tavelorin::Server
