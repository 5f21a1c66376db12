/*
 * Declares the command line with CLI11 and parses it into an Options object. Declaring binds each
 * option to a field or a callback, so values arrive only when ParseCommandLine runs the parser.
 * Mistakes, help and version all leave the parser as exceptions, which become an exit code for the
 * caller. The shared world's switches are declared apart because they follow more lenient rules
 * than the rest.
 */
#include "app/Options.h"

#include "engine/core/Strings.h"
#include "engine/core/Version.h"
#include "engine/realtime/UdpEndpoint.h"

#include <CLI/CLI.hpp>

namespace Tavelorin::DadaradAdid {
namespace {

// Reads a size such as "1600x720" into {1600, 720}. The exception thrown for a bad one is a CLI11
// parse error, so it ends in ParseCommandLine like any other mistake.
Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    // Anything but exactly two sides, or a side that is not a number, counts as 0 and so fails the
    // lower limit below. "1600" and "1600x720x2" are both refused this way.
    const auto side = [&](int index) { return sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0; };
    // Checking the smaller side against 64 and the larger against 8192 covers both sides at once:
    // "800x32" fails on 32, "9000x720" on 9000.
    if (std::min(side(0), side(1)) < 64 || std::max(side(0), side(1)) > 8192)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192");
    return {side(0), side(1)};
}

void DeclareWorldOptions(CLI::App& parser, Multiplayer::NetworkOptions& network) {
    using namespace Multiplayer;
    const auto flag = [&](const char* name, bool& value, const char* help) {
        parser.add_flag(name, value, help)->ignore_case();
    };
    // Lenient: a value that is missing or makes no sense leaves the default.
    const auto text = [&](const char* name, std::string& value, const char* type, const std::string& help) {
        // The name may stand without a value, and when an option is repeated the first value wins.
        // The values are bound as text, even for the port and the count, so a word that is not a
        // number raises no error here.
        parser.add_option(name, value, help)
            ->ignore_case()
            ->expected(0, 1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeFirst)
            ->type_name(type);
    };
    flag(HeadlessArg, network.Server, "Run the shared world's server (--batch does so too)");
    flag(HostArg, network.Host, "Run that server and connect to it");
    flag(ClientArg, network.Client, "Stay connected to the shared world from the start");
    flag("--world-loopback", network.Loopback, "Let only this machine reach that server");
    text(AddressArg, network.Address, "HOST", "Of that server, unless the game server names one (default: 127.0.0.1)");
    text(PortArg, network.Port, "PORT", "Its UDP port, likewise (default: 7770)");
    text(PerAddressArg, network.ConnectionsPerAddress, "COUNT",
         fmt::format("The players that the server lets in from one address at once (default: {}, at most {})",
                     UdpEndpoint::DefaultConnectionsPerAddress, UdpEndpoint::MaxConnections));
}

} // namespace

// The parser keeps references to the fields of `options`, so that object must stay alive and in
// place until parsing is done. Fields whose option is not given keep their defaults.
void DeclareOptions(CLI::App& parser, Options& options) {
    parser.set_version_flag("--version", VersionLine());
    parser
        .add_option("--data-dir", options.DataFolder,
                    "Where profile, settings and logs live (default: ~/.local/share/tavelorin)")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.WindowSize = ParseSize(text); },
            "The window's size (default: 1600x720)")
        ->type_name("WxH");
    parser.add_flag("--batch", options.Batch, "No window, drawing or sound: the shared world's dedicated server");
    parser.add_option("--server-url", options.ServerUrl, "The game server (default: a stand-in inside this program)")
        ->type_name("URL");
    // The check runs during parsing, so a path that names no file ends the program before anything
    // is started.
    parser.add_option("--ca-file", options.CaFile, "Trust the certificates in this file instead of the system's")
        ->check(CLI::ExistingFile);
    // The field is optional, which keeps "not given" apart from any given name; Application fills
    // in the default only in the first case.
    parser.add_option("--admin-name", options.AdminName, "The nickname that never runs out of energy")
        ->type_name("NAME");
    parser.add_option("--content-url", options.ContentUrl, "Where to look for a newer asset catalogue")
        ->type_name("URL");
    parser.add_flag("--world-entry", options.WorldEntry, "Offer the shared world in the hub");
    DeclareWorldOptions(parser, options.WorldNetwork);
}

std::optional<int> ParseCommandLine(CLI::App& parser, int count, char** arguments) {
    // Replaces CLI11's own failure text with a single line that starts with the program's name and
    // points to --help.
    parser.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return fmt::format("{}: {} (see --help)\n", app->get_name(), error.what());
    });
    try {
        parser.parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version. Its exit function prints the fitting text
        // and returns 0 for those two, and a non-zero code for a real mistake.
        return parser.exit(error);
    }
}

} // namespace Tavelorin::DadaradAdid
