#pragma once

#include "engine/core/Geometry.h"
#include "world/network/NetworkOptions.h"

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
} // namespace CLI

namespace Tavelorin::DadaradAdid {

/// The game's command line.
struct Options {
    /// Empty: "tavelorin" under the user's data folder.
    std::filesystem::path DataFolder;
    Vec2 WindowSize{1600, 720};
    bool Batch = false;
    /// Empty: the stand-in server runs inside this process.
    std::string ServerUrl;
    std::string CaFile;
    /// None: the built-in name.
    std::optional<std::string> AdminName;
    /// Empty: the shipped assets are all there is.
    std::string ContentUrl;
    /// Whether the hub offers the shared world.
    bool WorldEntry = false;
    Multiplayer::NetworkOptions WorldNetwork;
};

/// Declares the game's options on `parser`, which writes them into `options`.
void DeclareOptions(CLI::App& parser, Options& options);

/// Parses a command line. Gives the exit code when the program should end instead of running: after the help, the
/// version or a mistake, which it has printed.
std::optional<int> ParseCommandLine(CLI::App& parser, int count, char** arguments);

} // namespace Tavelorin::DadaradAdid
