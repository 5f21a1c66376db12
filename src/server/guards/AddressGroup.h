#pragma once

#include <string>
#include <string_view>

namespace Tavelorin::Server {

/// The part of a peer's address that names one household or one machine, by which the server counts what a client
/// may do: an IPv4 address whole, an IPv6 address by its first 64 bits, which a single subscriber is handed together.
/// An IPv4 address mapped into IPv6 counts as itself. Anything else is its own group.
std::string AddressGroup(std::string_view address);

} // namespace Tavelorin::Server
