#include "app/Options.h"

#include "engine/core/Strings.h"
#include "engine/core/Version.h"

#include <CLI/CLI.hpp>

namespace Tavelorin::DadaradAdid {
namespace {

Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const auto side = [&](int index) { return sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0; };
    if (std::min(side(0), side(1)) < 64 || std::max(side(0), side(1)) > 8192)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192");
    return {side(0), side(1)};
}

} // namespace

void DeclareOptions(CLI::App& parser, Options& options) {
    parser.set_version_flag("--version", fmt::format("{} {} ({})", AppName, AppVersion, AppVersionCode));
    parser
        .add_option("--data-dir", options.DataFolder,
                    "Where profile, settings and logs live (default: ~/.local/share/tavelorin)")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.WindowSize = ParseSize(text); },
            "The window's size (default: 1600x720)")
        ->type_name("WxH");
    parser.add_flag("--batch", options.Batch, "No window, drawing or sound");
    parser.add_option("--server-url", options.ServerUrl, "The game server (default: a stand-in inside this program)")
        ->type_name("URL");
    parser.add_option("--ca-file", options.CaFile, "Trust the certificates in this file instead of the system's")
        ->check(CLI::ExistingFile);
    parser.add_option("--admin-name", options.AdminName, "The nickname that never runs out of energy")
        ->type_name("NAME");
    parser.add_option("--content-url", options.ContentUrl, "Where to look for a newer asset catalogue")
        ->type_name("URL");
}

std::optional<int> ParseCommandLine(CLI::App& parser, int count, char** arguments) {
    parser.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return fmt::format("{}: {} (see --help)\n", app->get_name(), error.what());
    });
    try {
        parser.parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return parser.exit(error);
    }
}

} // namespace Tavelorin::DadaradAdid
