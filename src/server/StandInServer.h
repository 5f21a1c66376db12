#pragma once

#include "server/ServerSettings.h"

#include <memory>
#include <string>

namespace Tavelorin::Server {

/// A small, real game server: it answers the routes that the game's clients call, on threads of its own, from its
/// construction to its destruction.
class StandInServer {
public:
    /// When the database is opened: at the first request that needs it, so that the game's start costs next to
    /// nothing; or at once, before the port is taken, so that a server of its own on a folder in use leaves before any
    /// client can reach it.
    enum class Opening { AtFirstNeed, BeforeThePort };

    /// Takes the port, and opens the database as told. Throws std::runtime_error when it cannot.
    explicit StandInServer(ServerSettings settings, Opening opening = Opening::AtFirstNeed);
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
