#pragma once

#include "server/ServerSettings.h"

#include <memory>
#include <string>

namespace Tavelorin::Server {

/// A small, real game server: it answers the routes that the game's clients call, on threads of its own, from its
/// construction to its destruction.
class StandInServer {
public:
    /// Only takes the port, so that it costs the game's start next to nothing. Throws std::runtime_error when it
    /// cannot.
    explicit StandInServer(ServerSettings settings);
    ~StandInServer();

    /// Opens the database now, not at the first request that needs it. Throws std::runtime_error when it cannot.
    void OpenDatabase();
    /// The base address for clients, with the port that was taken.
    const std::string& Url() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Tavelorin::Server
