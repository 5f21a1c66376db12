#pragma once

#include "server/Backend.h"
#include "server/routes/Request.h"

namespace Tavelorin::Server {

/// Makes a token that stands for the profile from now on. Only its hash is stored.
std::string OpenSession(Backend& backend, int64_t profileId);

/// The row of `profiles` that the request's token stands for.
std::optional<Row> FindCaller(Backend& backend, const Request& request);
/// The same, refusing a request that has no valid token.
Row RequireCaller(Backend& backend, const Request& request);

} // namespace Tavelorin::Server
