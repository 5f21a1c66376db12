/*
 * Runs the program from command line to exit code: it parses the options, mirrors the log to the
 * terminal in batch mode, then builds the application and runs its engine until that returns.
 * Exceptions from building or running become a message on the error stream and exit code 1.
 */
#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Window.h"

#include <CLI/CLI.hpp>

int main(int count, char** arguments) {
    using namespace Tavelorin;

    DadaradAdid::Options options;
    CLI::App parser("Mahjong, Okey and arcade games around one account.", "tavelorin");
    DeclareOptions(parser, options);
    if (const std::optional<int> exitCode = DadaradAdid::ParseCommandLine(parser, count, arguments)) return *exitCode;

    // A dedicated server has only its terminal to show what it does.
    if (options.Batch)
        Log::Written.Add([](LogLevel level, const std::string& message) {
            // std::endl flushes after each message, so lines show up at once even when the output
            // is piped.
            std::cout << '[' << NameOf(level) << "] " << message << std::endl;
        });

    try {
        // The application is a temporary that lives until the end of this statement, so it
        // outlasts Run and is destroyed before main returns.
        DadaradAdid::Application(options, options.Batch ? DisplayMode::Batch : DisplayMode::Window, SystemSeed())
            .GetEngine()
            .Run();
        return 0;
    } catch (const NoDisplay&) {
        std::cerr << "tavelorin: " << NoDisplay::Advice("./run") << ", or serve the shared world with --batch.\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "tavelorin: " << error.what() << '\n';
        return 1;
    }
}
