#pragma once

#include <string>

namespace Tavelorin::DadaradAdid::Multiplayer {

inline constexpr const char* HeadlessArg = "--world-server";
inline constexpr const char* HostArg = "--world-host";
inline constexpr const char* ClientArg = "--world-client";
inline constexpr const char* AddressArg = "--world-address";
inline constexpr const char* PortArg = "--world-port";
inline constexpr const char* PerAddressArg = "--world-connections-per-address";

/// What the command line says about the shared world's network.
struct NetworkOptions {
    bool Server = false;
    bool Host = false;
    bool Client = false;
    /// The server takes calls from this machine only.
    bool Loopback = false;
    /// All three as typed. One that makes no sense is passed over.
    std::string Address;
    std::string Port;
    /// The players that the server lets in from one address at once.
    std::string ConnectionsPerAddress;
};

} // namespace Tavelorin::DadaradAdid::Multiplayer
