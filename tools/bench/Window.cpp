#include "bench/Bench.h"

#include "app/Application.h"
#include "drive/ChildProcess.h"
#include "drive/Driver.h"
#include "drive/TempFolder.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

#include <iostream>
#include <sstream>
#include <thread>

namespace Tavelorin::Bench {
namespace {

constexpr int Starts = 9;
constexpr float SettlingSeconds = 3;
constexpr float WatchedSeconds = 10;

/// A scene that a player may leave the game in, and how they reach it.
struct Resting {
    std::string_view Scene;
    /// Driver commands from the start, with a player's own taps wherever a player has them.
    std::string_view Approach;
    /// Before the approach, and after it.
    void (*Prepare)() = [] {};
    void (*Finish)(Player& player) = [](Player&) {};
};

void StartTheLargestBoard(Player& player) {
    player.RunUntil([] { return Scenes::FindObject("ContinueButton"); }, "Continue");
    player.Tap("ContinueButton");
    player.RunFor(3);
}

// The cinematic lasts longer than the settling and the watching together.
const Resting RestingScenes[] = {
    {"cinematic", ""},
    {"hub", "signin Bench"},
    {"puzzle-lobby", "signin Bench\ntap MahjongButton\nuntil-scene LobbyMahjong"},
    {"duel-lobby", "signin Bench\ntap MahjongButton\nuntil-scene LobbyMahjong\ntap BattleButton\n"
                   "until-scene LobbyMahjongBattle"},
    {"okey-lobby", "signin Bench\ntap OkeyButton\nuntil-scene LobbyOkey"},
    {"okey-table", "signin Bench\ntap OkeyButton\nuntil-scene LobbyOkey\ntap PlayButton\nuntil-scene GameOkey"},
    {"still-board", "scene GameMahjong", ChooseLargestBoard, StartTheLargestBoard},
};

struct FirstFrameOnly : Component {
    void OnStart() override { Engine::Quit(); }
};

/// Prints the share of a core that all the game's threads take once it has settled, and its memory.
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

void PrintResting(std::string_view scene, double percent, double mebibytes) {
    fmt::print(R"({{"scene": "{}", "cpu_percent": {:.2f}, "resident_mib": {:.0f}}})"
               "\n",
               scene, percent, mebibytes);
}

/// The empty window watched from outside, as the game watches itself.
void WatchEmptyWindow() {
    ChildProcess program({ChildProcess::Ours("tavelorin-empty-window")});
    AwaitReport(program, "painted");
    const std::string id = std::to_string(program.Id());
    std::this_thread::sleep_for(std::chrono::duration<float>(SettlingSeconds));
    const double workBefore = ProcessMilliseconds(id);
    std::this_thread::sleep_for(std::chrono::duration<float>(WatchedSeconds));
    PrintResting("empty-window", (ProcessMilliseconds(id) - workBefore) / 10 / WatchedSeconds, ResidentMebibytes(id));
    program.Finish();
}

} // namespace

void ShowFirstFrame() {
    const TempFolder folder;
    DadaradAdid::Application game({.DataFolder = folder.Path()}, DisplayMode::Window, 1);
    SceneObject::Create("Bench").Add<FirstFrameOnly>();
    game.GetEngine().Run();
    std::cout << "painted" << std::endl;
}

void ShowResting(std::string_view scene) {
    const auto resting = std::ranges::find(RestingScenes, scene, &Resting::Scene);
    if (resting == std::end(RestingScenes)) throw std::invalid_argument(fmt::format("no scene is called {}", scene));
    const TempFolder folder;
    Driver game({.Game = {.DataFolder = folder.Path()}, .Display = DisplayMode::Window});
    resting->Prepare();
    for (const std::string& line : Split(resting->Approach, '\n')) game.Execute(line);
    resting->Finish(game.GetPlayer());
    SceneObject::Create("Bench").Add<IdleWatch>();
    game.GetPlayer().GetEngine().Run();
}

void MeasureWindow() {
    const std::string self = ChildProcess::Ours("tavelorin-bench");
    std::vector<double> emptyStarts, gameStarts;
    for (int round = 0; round < Starts; ++round) {
        emptyStarts.push_back(TimeStart({ChildProcess::Ours("tavelorin-empty-window")}).Milliseconds);
        gameStarts.push_back(TimeStart({self, "--show-first-frame"}).Milliseconds);
    }
    const double empty = Percentile(emptyStarts, 0.5), game = Percentile(gameStarts, 0.5);
    fmt::print(R"({{"first_frame_ms": {:.0f}, "empty_window_ms": {:.0f}, "ratio": {:.2f}}})"
               "\n",
               game, empty, game / empty);

    WatchEmptyWindow();
    for (const Resting& resting : RestingScenes) {
        ChildProcess program({self, "--show-scene", std::string(resting.Scene)});
        double percent = 0, mebibytes = 0;
        std::istringstream(AwaitReport(program, "idle")) >> percent >> mebibytes;
        program.Finish();
        PrintResting(resting.Scene, percent, mebibytes);
    }
}

} // namespace Tavelorin::Bench
