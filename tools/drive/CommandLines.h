#pragma once

#include <optional>
#include <string>

namespace Tavelorin {

/// The lines of standard input. A stop signal ends the wait for one (`StopSignals`).
class CommandLines {
public:
    /// The next line, without its end; none once the input has ended. Throws `Stopped`.
    std::optional<std::string> Next();

private:
    std::string unread;
    bool ended = false;
};

} // namespace Tavelorin
