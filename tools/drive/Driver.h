#pragma once

#include "app/Application.h"
#include "drive/Player.h"
#include "drive/TempFolder.h"
#include "engine/core/Clock.h"

namespace Tavelorin {

struct DriverOptions {
    /// Without a data folder the driver plays in a temporary one, which goes when it ends: a run never touches a
    /// player's own.
    DadaradAdid::Options Game;
    /// A window is for measuring the game as a player runs it; its input still comes from the commands.
    DisplayMode Display = DisplayMode::Offscreen;
    std::uint64_t Seed = 1;
    bool Realtime = false;
    /// Keeps Wi-Fi duels on this machine, with rooms announced to this port.
    std::optional<int> WifiLoopbackPort;
};

/// The whole game without a display, played by commands. It lives from the game's start to its end.
class Driver {
public:
    /// Of every account that `SignIn` registers.
    static constexpr std::string_view SignInPassword = "paper-lantern";

    /// The commands, for a help text.
    static std::string Usage();

    /// `startTime` is what the game's clock says at the start. It then follows game time, unless in real time.
    explicit Driver(const DriverOptions& options, Ticks startTime = Clock::SystemUtcNow());
    ~Driver();

    /// Carries out one line, and returns what it prints. Throws `DriveError`.
    std::string Execute(std::string_view line);

    Player& GetPlayer() { return *player; }
    /// Runs until the scene is current and the curtain is open.
    void AwaitScene(std::string_view name);
    /// From "Entry" to "Main" with real taps: chooses English and registers a remembered profile under
    /// <nickname>@example.org. Where the data folder remembers a profile already, it enters that one instead.
    void SignIn(const std::string& nickname);
    void Screenshot(const std::string& file);

private:
    struct Command;
    static std::span<const Command> Commands();

    std::uint64_t monkeySeed;
    std::optional<TempFolder> scratchFolder;
    std::optional<DadaradAdid::Application> application;
    std::optional<Player> player;
};

/// One line of JSON: the scene and its active objects.
std::string DumpScene();
/// Matches pairs with real taps, knowing where every tile lies, until the duel's round is over. With `tapEvery`, it
/// taps a tile that often (0: at every chance) without waiting for the reveal of the last one, and comes back to a tile
/// a second after its tap.
void FightRound(Player& player, std::optional<float> tapEvery = std::nullopt);
/// Random taps, drags, keys and text.
void PlayAtRandom(Player& player, float seconds, std::uint64_t seed);

} // namespace Tavelorin
