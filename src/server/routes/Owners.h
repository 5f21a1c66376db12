#pragma once

#include "server/Backend.h"

namespace Tavelorin::Server {

/// The households and devices that have made an account or logged in to it, a few of each and the latest, are kept with
/// the account, so that they pass the waits that others' wrong passwords set off, after a restart as before it. A
/// device is kept as the digest of its id alone.

/// What the account knows of the caller: its device before its household.
Standing StandingOf(Backend& backend, int64_t accountId, const LoginCaller& caller);
/// Makes the caller's household and device the account's latest.
void RememberOwner(Backend& backend, int64_t accountId, const LoginCaller& caller);

} // namespace Tavelorin::Server
