#pragma once

#include "server/ServerSettings.h"

#include <memory>
#include <string_view>

namespace Tavelorin::Server {

/// Which `Host` the server answers, so that a web page that has pointed a name of its own at the server's address is
/// turned away. A server on loopback answers 127.0.0.1, localhost and [::1] with its own port; any server answers the
/// host it listens on, and over TLS the names that its certificate is for, with any port, since a port may be forwarded
/// to it.
class HostRule {
public:
    /// Throws std::runtime_error when it cannot read the certificate.
    HostRule(const ServerSettings& settings, int port);
    ~HostRule();

    bool Admits(std::string_view host) const;

private:
    bool Names(std::string_view name) const;

    struct Certificate;
    std::unique_ptr<Certificate> certificate;
    std::string listenHost;
    bool onLoopback;
    int port;
    /// The scheme's, which a client leaves out.
    int defaultPort;
};

bool IsLoopback(const std::string& host);

} // namespace Tavelorin::Server
