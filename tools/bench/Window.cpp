#include "bench/Bench.h"

#include "app/Application.h"
#include "drive/ChildProcess.h"
#include "drive/Player.h"
#include "drive/TempFolder.h"
#include "engine/core/Time.h"

#include <iostream>
#include <sstream>

namespace Tavelorin::Bench {
namespace {

constexpr int Starts = 9;
constexpr float SettlingSeconds = 3;
constexpr float WatchedSeconds = 15;

struct FirstFrameOnly : Component {
    void OnStart() override { Engine::Quit(); }
};

/// Prints the share of a core and the memory that the game takes once it has settled.
struct IdleWatch : Component {
    void OnStart() override { StartRoutine(Watch()); }

    static Routine Watch() {
        co_await RealSeconds(SettlingSeconds);
        const double workBefore = ProcessMilliseconds(), began = Time::UnscaledNow();
        co_await RealSeconds(WatchedSeconds);
        const double share = (ProcessMilliseconds() - workBefore) / 1000 / (Time::UnscaledNow() - began);
        std::cout << "idle " << share * 100 << ' ' << ResidentMebibytes() << std::endl;
        Engine::Quit();
    }
};

/// The rest of the first line that begins with `word`. Graphics and sound drivers print lines of their own.
std::string AwaitReport(ChildProcess& program, std::string_view word) {
    for (;;)
        if (const std::string line = program.ReadLine(); line.starts_with(word)) return line.substr(word.size());
}

struct Start {
    double Milliseconds;
    double Mebibytes;
};

Start TimeStart(const std::vector<std::string>& command) {
    const auto began = std::chrono::steady_clock::now();
    ChildProcess program(command);
    AwaitReport(program, "painted");
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - began;
    const Start start{taken.count(), ResidentMebibytes(std::to_string(program.Id()))};
    program.Finish();
    return start;
}

} // namespace

void ShowFirstFrame() {
    const TempFolder folder;
    DadaradAdid::Application game({.DataFolder = folder.Path()}, DisplayMode::Window, 1);
    SceneObject::Create("Bench").Add<FirstFrameOnly>();
    game.GetEngine().Run();
    std::cout << "painted" << std::endl;
}

void ShowStillBoard() {
    const TempFolder folder;
    DadaradAdid::Application game({.DataFolder = folder.Path()}, DisplayMode::Window, 1);
    Player player(game.GetEngine(), Player::Pace::Simulated);
    ChooseLargestBoard();
    Scenes::Load("GameMahjong");
    player.RunUntil([] { return Scenes::FindObject("ContinueButton"); }, "Continue");
    player.Tap("ContinueButton");
    player.RunFor(3);
    SceneObject::Create("Bench").Add<IdleWatch>();
    game.GetEngine().Run();
}

void MeasureWindow() {
    const std::string self = ChildProcess::Ours("tavelorin-bench");
    std::vector<double> emptyStarts, gameStarts, emptyMemory;
    for (int round = 0; round < Starts; ++round) {
        const Start empty = TimeStart({ChildProcess::Ours("tavelorin-empty-window")});
        emptyStarts.push_back(empty.Milliseconds);
        emptyMemory.push_back(empty.Mebibytes);
        gameStarts.push_back(TimeStart({self, "--show-first-frame"}).Milliseconds);
    }
    const double empty = Percentile(emptyStarts, 0.5), game = Percentile(gameStarts, 0.5);
    fmt::print(R"({{"first_frame_ms": {:.0f}, "empty_window_ms": {:.0f}, "ratio": {:.2f}}})"
               "\n",
               game, empty, game / empty);

    ChildProcess board({self, "--show-still-board"});
    double percent = 0, memory = 0;
    std::istringstream(AwaitReport(board, "idle")) >> percent >> memory;
    board.Finish();
    fmt::print(R"({{"still_board_cpu_percent": {:.2f}, "resident_mib": {:.0f}, "empty_window_mib": {:.0f}}})"
               "\n",
               percent, memory, Percentile(emptyMemory, 0.5));
}

} // namespace Tavelorin::Bench
