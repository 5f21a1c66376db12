/*
 * Turns the command line into one `measure` call and runs it. Parsing only stores the choice; the
 * work starts afterwards, inside the `try`, so that an exception ends as a line on standard error
 * and exit code 1.
 */
#include "app/Options.h"
#include "bench/Bench.h"
#include "engine/platform/Window.h"

#include <CLI/CLI.hpp>

#include <functional>

int main(int count, char** arguments) {
    using namespace Tavelorin;

    std::function<void()> measure = Bench::MeasureFrames;
    CLI::App parser("Measures Tavelorin. By default: what a frame costs in its six busiest scenes.", "tavelorin-bench");
    const auto mode = [&](const char* flag, void (*chosen)(), const char* help) {
        return parser.add_flag_callback(
            flag, [&measure, chosen] { measure = chosen; }, help);
    };
    mode("--scene-changes", Bench::MeasureSceneChanges, "The work of each scene change, and memory over 200 of them");
    mode("--window", Bench::MeasureWindow,
         "Start-up time, the cinematic, and each menu and a still board at rest for minutes, against an empty window "
         "(needs a display)");
    // An empty group keeps this out of the help: `MeasureWindow` passes the flag when it starts
    // this program again.
    mode("--show-first-frame", Bench::ShowFirstFrame, "")->group("");
    // `scene` is copied into the stored call, which runs after the callback's argument may have
    // gone.
    parser
        .add_option_function<std::string>(
            "--show-scene", [&measure](const std::string& scene) { measure = [scene] { Bench::ShowResting(scene); }; },
            "")
        ->group("");
    if (const std::optional<int> exitCode = DadaradAdid::ParseCommandLine(parser, count, arguments)) return *exitCode;

    try {
        measure();
        return 0;
    } catch (const NoDisplay&) {
        std::cerr << "tavelorin-bench: " << NoDisplay::Advice("build/release/tavelorin-bench --window") << ".\n";
        return 1;
    } catch (const std::exception& error) {
        // In a child of `MeasureWindow`, the parent reads this line too and throws it as its own
        // error.
        std::cerr << "tavelorin-bench: " << error.what() << '\n';
        return 1;
    }
}
