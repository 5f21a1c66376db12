/*
 * Hands out standard input line by line, keeping what was read past a line's end in `unread` for
 * the next call. Each turn looks for a stop signal before a finished line, so a signal wins over
 * waiting input.
 */
#include "drive/CommandLines.h"

#include "drive/StopSignals.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <poll.h>
#include <unistd.h>

namespace Tavelorin {

std::optional<std::string> CommandLines::Next() {
    for (;;) {
        StopSignals::ThrowIfArrived();
        if (const size_t end = unread.find('\n'); end != unread.npos) {
            std::string line = unread.substr(0, end);
            unread.erase(0, end + 1);
            return line;
        }
        // A last line without its newline is given once; the exchange empties `unread`, so the
        // next call gives none.
        if (ended) return unread.empty() ? std::nullopt : std::optional(std::exchange(unread, {}));

        pollfd waits[] = {{.fd = STDIN_FILENO, .events = POLLIN}, {.fd = StopSignals::Handle(), .events = POLLIN}};
        if (poll(waits, std::size(waits), -1) < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot wait for input");
        // Only a signal ended the wait: a read could block here, so go round to the check.
        if (waits[0].revents == 0) continue;

        char block[4096];
        const ssize_t count = read(STDIN_FILENO, block, sizeof block);
        if (count > 0)
            unread.append(block, static_cast<size_t>(count));
        else if (count == 0 || (errno != EINTR && errno != EAGAIN))
            ended = true;
    }
}

} // namespace Tavelorin
