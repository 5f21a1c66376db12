/*
 * Turns a wait in ticks into a 429 refusal that states it in seconds.
 */
#include "server/guards/Tallies.h"

#include "server/routes/Request.h"

#include <fmt/format.h>

namespace Tavelorin::Server {

void RefuseUntil(const char* what, Ticks until, Ticks now) {
    // Rounds up, so that one tick left reads as 1 second, not 0.
    const Ticks seconds = (until - now + TicksPerSecond - 1) / TicksPerSecond;
    throw Refusal(Status::TooManyRequests,
                  fmt::format("{} Please try again in {} {}.", what, seconds, seconds == 1 ? "second" : "seconds"));
}

} // namespace Tavelorin::Server
