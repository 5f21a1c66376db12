#pragma once

#include <unistd.h>

namespace Tavelorin {

/// Turns a hang into a failure: the process dies of SIGALRM if this lives longer than `seconds`. One at a time.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) { alarm(seconds); }
    Watchdog(const Watchdog&) = delete;
    ~Watchdog() { alarm(0); }
};

} // namespace Tavelorin
