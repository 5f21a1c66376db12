/*
 * Measures the game inside this process by driving a signed-in `Session` and charging only this
 * thread's processor time. Frame costs come from a new session for each scenario, brought to its
 * place by driver commands. Scene changes share one session, so that memory kept from one change
 * to the next shows as growth.
 */
#include "bench/Bench.h"

#include "drive/Driver.h"
#include "drive/TempFolder.h"
#include "engine/core/Strings.h"
#include "mahjong/MahjongSession.h"
#include "shooter/GameManager.h"
#include "shooter/WaveManager.h"

#include <malloc.h>

namespace Tavelorin::Bench {
namespace {

constexpr int MeasuredFrames = 1200;
constexpr int SceneChanges = 200;

struct Scenario {
    std::string_view Name;
    /// Driver commands, from the hub.
    std::string_view Approach;
    /// Before every frame, off the clock.
    void (*Tend)() = [] {};
};

/// Nobody steers, so the ship is lost before the measurement ends.
void KeepLevelTenRunning() {
    if (!Scenes::Find<ZadoVadadadi::WaveManager>()->IsRunning()) ZadoVadadadi::GameManager::I->StartLevel(9);
}

const Scenario Scenarios[] = {
    {"hub", "wait 3"},
    {"board-180", "scene GameMahjong\nuntil Continue\ntap ContinueButton\nwait 2"},
    {"duel", "scene LobbyMahjongBattle\ntap ButtonRandomMatch\nuntil-scene GameMahjongBattle\nwait 3"},
    {"carousel", "scene LobbyMahjongBattle\ntap LobbyCharacterImage\nwait 1"},
    {"okey", "scene GameOkey\nwait 2"},
    {"shooter-10", "scene Qurnel", KeepLevelTenRunning},
};

/// A signed-in player in the hub, with a data folder of their own.
struct Session {
    // The order matters: `Game` is given the folder's path and `Loop` refers into `Game`, so each
    // is built after what it needs, and the folder is destroyed last.
    TempFolder Folder;
    Driver Game{{.Game = {.DataFolder = Folder.Path()}}};
    Engine& Loop = Game.GetPlayer().GetEngine();

    Session() {
        Game.Execute("signin Bench");
        ChooseLargestBoard();
    }
};

/// What a call costs this thread.
double Cost(const auto& work) {
    // Time spent waiting, or on other threads, is not counted.
    const double before = ThreadMilliseconds();
    work();
    return ThreadMilliseconds() - before;
}

// Large blocks that malloc maps on their own are missing from `uordblks`, so `hblkhd` is added.
double HeapKibibytes() { return (mallinfo2().uordblks + mallinfo2().hblkhd) / 1024.0; }

} // namespace

// The still board in the window measurement uses this too, hence its place outside the unnamed
// namespace.
void ChooseLargestBoard() { DadaradAdid::MahjongSession::StartStory(10, 3); }

void MeasureFrames() {
    for (const Scenario& scenario : Scenarios) {
        Session session;
        for (const std::string& line : Split(scenario.Approach, '\n')) session.Game.Execute(line);

        std::vector<double> frames;
        int drawCalls = 0;
        while (frames.size() < MeasuredFrames) {
            scenario.Tend();
            frames.push_back(Cost([&] {
                session.Loop.Step(Player::FrameSeconds);
                drawCalls = std::max(drawCalls, session.Loop.Paint());
            }));
        }
        // Of 1200 sorted frames the 99th percentile is index 1187, which leaves 12 frames after
        // it.
        fmt::print(R"({{"scene": "{}", "cpu_p50_ms": {:.3f}, "cpu_p99_ms": {:.3f}, "draw_calls": {}}})"
                   "\n",
                   scenario.Name, Percentile(frames, 0.5), Percentile(frames, 0.99), drawCalls);
    }
}

void MeasureSceneChanges() {
    Session session;
    const std::vector<SceneEntry> scenes = DadaradAdid::SceneList();
    // Tearing down, building, the first frame, and reading and uploading its pictures.
    const auto change = [&](const std::string& name) {
        const double work = Cost([&] {
            Scenes::Load(name);
            session.Game.GetPlayer().Step(2);
            session.Loop.Upload();
        });
        // Off the clock: these frames let the scene run on without adding to the cost of its
        // change.
        session.Game.GetPlayer().Step(10);
        return work;
    };

    session.Loop.Screenshot();
    for (const SceneEntry& scene : scenes)
        fmt::print(R"({{"change_to": "{}", "cpu_ms": {:.1f}}})"
                   "\n",
                   scene.Name, change(scene.Name));

    // Whole rounds, so that both readings are taken in the same scene.
    const auto playRounds = [&](int changes) {
        // A round is not cut short: with 12 scenes, 200 changes would become 17 rounds, or 204
        // changes.
        for (int done = 0; done < changes; done += scenes.size())
            for (const SceneEntry& scene : scenes) change(scene.Name);
    };
    // A quarter of the run comes first, so that what is filled once and then kept is already in
    // the baseline.
    playRounds(SceneChanges / 4);
    const double heap = HeapKibibytes(), resident = ResidentMebibytes();
    playRounds(SceneChanges);
    fmt::print(R"({{"scene_changes": {}, "heap_growth_kib": {:.0f}, "resident_growth_mib": {:.1f}}})"
               "\n",
               SceneChanges, HeapKibibytes() - heap, ResidentMebibytes() - resident);
}

} // namespace Tavelorin::Bench
