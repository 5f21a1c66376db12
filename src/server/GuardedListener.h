#pragma once

#include <httplib.h>

namespace Tavelorin::Server {

/// A plain listener that reads each request's head to a deadline and up to a number of lines. The library waits for
/// each read alone, so a client that trickled its head a line at a time would hold a worker for as long as it liked.
class GuardedListener final : public httplib::Server {
public:
    static constexpr int HeadSeconds = 4;
    /// The request line and the headers. The game's clients send fewer than ten.
    static constexpr int MaxHeadLines = 64;

private:
    bool process_and_close_socket(socket_t socket) override;
};

} // namespace Tavelorin::Server
