/*
 * Reads options, starts the game and carries out commands until the input ends, a command fails or
 * a stop signal arrives. Results go to standard output, log messages and errors to standard error.
 */
#include "drive/CommandLines.h"
#include "drive/Driver.h"
#include "drive/StopSignals.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

int main(int count, char** arguments) {
    using namespace Tavelorin;

    DriverOptions options;
    CLI::App parser("Plays Tavelorin without a display.", "tavelorin-drive");
    DeclareOptions(parser, options.Game);
    parser.get_option("--data-dir")
        ->description("Where profile, settings and logs live (default: a new temporary "
                      "folder, deleted at the end)");
    parser.add_option("--seed", options.Seed, "Of the game's luck and the monkey (default: 1)");
    parser.add_flag("--realtime", options.Realtime, "Follow the wall clock, for two programs playing each other");
    parser
        .add_option("--wifi-loopback", options.WifiLoopbackPort, "Keep Wi-Fi duels on this machine, at this UDP port")
        ->type_name("PORT")
        ->check(CLI::Range(1, 65535));
    parser.footer(Driver::Usage());
    if (const std::optional<int> exitCode = DadaradAdid::ParseCommandLine(parser, count, arguments)) return *exitCode;

    Log::Written.Add([](LogLevel level, const std::string& message) {
        if (level != LogLevel::Info) std::cerr << '[' << NameOf(level) << "] " << message << '\n';
    });

    // Must precede the Driver, whose threads inherit the blocked signals. It also outlives it, so
    // a signal that comes during the game's ending is still found by DieOfArrived.
    const StopSignals stopSignals;
    int exitCode = 0;
    // Names what failed in the error message: "start" while the Driver is being built, afterwards
    // the command last read.
    std::string line = "start";
    try {
        Driver driver(options);
        // The input and the Driver are local to the try block, so both are destroyed before a
        // handler runs.
        for (CommandLines input; const auto next = input.Next();)
            std::cout << driver.Execute(line = *next) << std::flush;
    } catch (const Stopped&) {
    } catch (const std::exception& error) {
        std::cerr << line << ": " << error.what() << '\n';
        exitCode = 1;
    }
    // The game has ended and its temporary folder is gone.
    StopSignals::DieOfArrived();
    return exitCode;
}
