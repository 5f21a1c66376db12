#pragma once

#include "engine/core/Clock.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Tavelorin::Server {

enum class PasswordCost {
    Standard,
    /// Protects nothing. For tests and the driver, whose passwords are no secret.
    Minimal,
};

void ReportToStandardError(const std::string& notice);

/// A clock that never steps, in ticks from an arbitrary start. The wall clock may be set ahead or back while the
/// server runs, so every deadline, wait and pace reckons in this one, and the wall clock only stamps what is stored or
/// shown.
inline Ticks SteadyTicks() {
    return std::chrono::duration_cast<std::chrono::duration<Ticks, std::ratio<1, TicksPerSecond>>>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// All that differs between one stand-in server and another.
struct ServerSettings {
    std::string Host = "127.0.0.1";
    /// 0 takes any free port.
    int Port = 0;
    /// Holds the database and the published content files.
    std::filesystem::path DataFolder;
    /// PEM files. With them the server speaks TLS, which it insists on beyond loopback.
    std::string CertificateFile;
    std::string KeyFile;
    /// Where clients are told to find the shared world. Blank and 0 leave them to their own command lines.
    std::string WorldHost;
    int WorldPort = 0;
    /// Addresses or CIDR ranges of the reverse proxies in front of the server, whose `X-Forwarded-For` names a
    /// request's client.
    std::vector<std::string> TrustedProxies;
    PasswordCost Passwords = PasswordCost::Standard;
    /// How long a request that has come whole may wait for its answer, and its reply for its client to take it.
    /// Players and operators keep the default; a test on a busy machine gives its server as long as its own patience.
    static constexpr int DefaultReplySeconds = 5;
    int ReplySeconds = DefaultReplySeconds;
    /// Called on the server's threads. The wall clock, for what is stored or shown.
    std::function<Ticks()> Now = Clock::SystemUtcNow;
    /// Called on the server's threads. For deadlines and waits.
    std::function<Ticks()> Steady = SteadyTicks;
    /// Told, on the server's threads, of what befell its files.
    std::function<void(const std::string&)> Report = ReportToStandardError;
};

} // namespace Tavelorin::Server
