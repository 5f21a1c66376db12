#include "app/Application.h"
#include "engine/core/Random.h"

#include <CLI/CLI.hpp>

int main(int count, char** arguments) {
    using namespace Tavelorin;

    DadaradAdid::Options options;
    CLI::App parser("Mahjong, Okey and arcade games around one account.", "tavelorin");
    DeclareOptions(parser, options);
    if (const std::optional<int> exitCode = DadaradAdid::ParseCommandLine(parser, count, arguments)) return *exitCode;

    try {
        DadaradAdid::Application(options, options.Batch ? DisplayMode::Batch : DisplayMode::Window, SystemSeed())
            .GetEngine()
            .Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tavelorin: " << error.what() << '\n';
        return 1;
    }
}
