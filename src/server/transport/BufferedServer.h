#pragma once

#include <httplib.h>

namespace Tavelorin::Server {

/// The JSON body of a refused request.
std::string ErrorBody(const std::string& error);

/// The two ends of a connection, as its request is told of them.
struct Peers {
    std::string RemoteIp;
    int RemotePort = 0;
    std::string LocalIp;
    int LocalPort = 0;
};

/// The library's parsing and routing over requests that have already arrived whole, so that its rules hold while no
/// thread of it ever waits on a socket.
class BufferedServer final : public httplib::Server {
public:
    /// The whole reply. Thread-safe once the routes are in place.
    std::string Answer(const std::string& request, const Peers& peers);
};

} // namespace Tavelorin::Server
