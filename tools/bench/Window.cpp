#include "bench/Bench.h"

#include "app/Application.h"
#include "drive/ChildProcess.h"
#include "drive/Driver.h"
#include "drive/TempFolder.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"

#include <iostream>
#include <thread>

namespace Tavelorin::Bench {
namespace {

constexpr int Starts = 9;
/// A player leaves a menu for minutes, and some motion only builds up after a while: a menu is watched from half a
/// minute after it opens to the end of its second minute, the hub to the end of its third.
constexpr float SettlingSeconds = 30;
constexpr float WatchedSeconds = 90;
constexpr float HubWatchedSeconds = 150;
/// The empty window does the same thing all the time.
constexpr float EmptySettlingSeconds = 3;
constexpr float EmptyWatchedSeconds = 10;
/// The shortest stretch whose share of a core is reported on its own, as the worst of all.
constexpr double WindowSeconds = 10;

/// A scene that a player may leave the game in, and how they reach it.
struct Resting {
    std::string_view Scene;
    /// Driver commands from the start, with a player's own taps wherever a player has them.
    std::string_view Approach;
    /// Before the approach, and after it.
    void (*Prepare)() = [] {};
    void (*Finish)(Player& player) = [](Player&) {};
    float Settling = SettlingSeconds;
    float Watched = WatchedSeconds;
    /// If given, it is watched for as long as this says, rather than for `Watched` seconds.
    bool (*Lasts)() = nullptr;
};

void StartTheLargestBoard(Player& player) {
    player.RunUntil([] { return Scenes::FindObject("ContinueButton"); }, "Continue");
    player.Tap("ContinueButton");
    player.RunFor(3);
}

bool CinematicPlays() { return Scenes::FindObject("EntryCinematicIntroCanvas"); }

// The cinematic is watched over its whole run, from its first frame until its canvas has gone.
const Resting RestingScenes[] = {
    {"cinematic", "", [] {}, [](Player&) {}, 0, 0, CinematicPlays},
    {"hub", "signin Bench", [] {}, [](Player&) {}, SettlingSeconds, HubWatchedSeconds},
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

/// The processor time that all of a program's threads have taken, read once a second: seconds since the scene opened,
/// and milliseconds of work.
struct Reading {
    double Seconds;
    double Work;
};

/// The share of a core, in percent, taken between two readings.
double Share(const Reading& from, const Reading& to) {
    return (to.Work - from.Work) / 10 / (to.Seconds - from.Seconds);
}

/// The largest share over any stretch of at least `WindowSeconds`, or over all of them if they are shorter.
double WorstWindow(const std::vector<Reading>& readings) {
    if (readings.back().Seconds - readings.front().Seconds < WindowSeconds)
        return Share(readings.front(), readings.back());
    double worst = 0;
    for (std::size_t from = 0, to = 0; from < readings.size(); ++from) {
        while (to < readings.size() && readings[to].Seconds - readings[from].Seconds < WindowSeconds) ++to;
        if (to == readings.size()) break;
        worst = std::max(worst, Share(readings[from], readings[to]));
    }
    return worst;
}

/// One line of JSON: the share over all the readings, the worst window, and each whole minute that they cover.
std::string Summary(std::string_view scene, const std::vector<Reading>& readings, double mebibytes) {
    std::string line = fmt::format(R"({{"scene": "{}", "seconds": [{:.0f}, {:.0f}], "cpu_percent": {:.2f}, )"
                                   R"("worst_10s_percent": {:.2f})",
                                   scene, readings.front().Seconds, readings.back().Seconds,
                                   Share(readings.front(), readings.back()), WorstWindow(readings));
    const auto at = [&](double seconds) {
        return std::ranges::min_element(readings, {},
                                        [&](const Reading& reading) { return std::abs(reading.Seconds - seconds); });
    };
    for (int minute = 1; minute * 60 <= readings.back().Seconds + 0.5; ++minute)
        if (const auto from = at((minute - 1) * 60.0), to = at(minute * 60.0);
            std::abs(from->Seconds - (minute - 1) * 60) < 1 && std::abs(to->Seconds - minute * 60) < 1)
            line += fmt::format(R"(, "minute_{}_percent": {:.2f})", minute, Share(*from, *to));
    return line + fmt::format(R"(, "resident_mib": {:.0f}}})", mebibytes);
}

/// Prints how much of a core all the game's threads take while it rests in a scene, and its memory.
struct IdleWatch : Component {
    const Resting* Watched = nullptr;

    void OnStart() override { StartRoutine(Watch(*Watched)); }

    static Routine Watch(const Resting& resting) {
        const double opened = Time::UnscaledNow();
        std::vector<Reading> readings;
        const auto read = [&] { readings.push_back({Time::UnscaledNow() - opened, ProcessMilliseconds()}); };
        if (resting.Settling > 0) co_await RealSeconds(resting.Settling);
        read();
        const auto watching = [&] {
            return resting.Lasts ? resting.Lasts()
                                 : readings.back().Seconds - readings.front().Seconds < resting.Watched - 0.5f;
        };
        while (watching()) {
            co_await RealSeconds(1);
            read();
        }
        std::cout << "rest " << Summary(resting.Scene, readings, ResidentMebibytes()) << std::endl;
        Engine::Quit();
    }
};

/// The rest of the first line that begins with `word`. Graphics and sound drivers print lines of their own. A program
/// that ends first has said why in its last line.
std::string AwaitReport(ChildProcess& program, std::string_view word) {
    std::string line;
    try {
        while (!(line = program.ReadLine()).starts_with(word)) continue;
    } catch (const std::runtime_error&) {
        if (line == NoDisplay::Line) throw NoDisplay(line);
        throw std::runtime_error(line.empty() ? "a window could not be opened" : line);
    }
    return line.substr(word.size());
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

/// The empty window watched from outside, as the game watches itself.
void WatchEmptyWindow() {
    ChildProcess program({ChildProcess::Ours("tavelorin-empty-window")});
    AwaitReport(program, "painted");
    const std::string id = std::to_string(program.Id());
    const auto began = std::chrono::steady_clock::now();
    const auto read = [&] {
        const std::chrono::duration<double> since = std::chrono::steady_clock::now() - began;
        return Reading{since.count(), ProcessMilliseconds(id)};
    };
    std::this_thread::sleep_for(std::chrono::duration<float>(EmptySettlingSeconds));
    std::vector<Reading> readings{read()};
    while (readings.back().Seconds - readings.front().Seconds < EmptyWatchedSeconds - 0.5) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        readings.push_back(read());
    }
    fmt::print("{}\n", Summary("empty-window", readings, ResidentMebibytes(id)));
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
    SceneObject::Create("Bench").Add<IdleWatch>().Watched = &*resting;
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
        fmt::print("{}\n", AwaitReport(program, "rest "));
        std::fflush(stdout);
        program.Finish();
    }
}

} // namespace Tavelorin::Bench
