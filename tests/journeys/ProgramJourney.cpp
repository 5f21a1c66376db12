// The real executable, from outside.

#include "drive/ChildProcess.h"
#include "drive/Slowness.h"
#include "engine/core/Strings.h"
#include "engine/core/Version.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "server/StandInServer.h"
#include "server/transport/Errand.h"
#include "support/Journey.h"
#include "support/RawPeer.h"

#include <csignal>
#include <fstream>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace Tavelorin {
namespace {

// Starts the built executables as child processes and judges them from outside, by their exit
// code, their output and the files that they leave in the data folder.
class Program : public Journey {
protected:
    /// `prefix` is a command that runs the rest of its line.
    std::vector<std::string> Command(std::vector<std::string> prefix,
                                     const std::vector<std::string>& extra = {}) const {
        // The program follows the prefix and `extra` comes last, so {"env", "DISPLAY=:5"} with
        // {"--size", "800x360"} runs as: env DISPLAY=:5 tavelorin --data-dir FOLDER --size
        // 800x360.
        prefix.insert(prefix.end(), {ChildProcess::Ours("tavelorin"), "--data-dir", DataFolder()});
        prefix.insert(prefix.end(), extra.begin(), extra.end());
        return prefix;
    }

    /// What a file of the data folder holds, or says that it is not there.
    std::string Read(const char* file) const {
        return Files::Read(DataFolder() / file).value_or(fmt::format("(no {})", file));
    }

    /// Repeats `nudge` until a file of the data folder holds `text`, for two minutes stretched as the machine is busy.
    bool Await(
        const char* file, std::string_view text, const std::function<void()>& nudge = [] {}) const {
        for (const auto end = std::chrono::steady_clock::now() + Stretched(std::chrono::minutes(2));
             std::chrono::steady_clock::now() < end;) {
            // Looks before it nudges, so that no nudge follows once the text is there.
            if (Contains(Read(file), text)) return true;
            nudge();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        // The text may have come during the last nudge or sleep, after the last look.
        return Contains(Read(file), text);
    }
};

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
    // The third case takes the display variables away, so that it fails on a desktop too. The
    // fourth names its own data folder, in /proc, where no folder can be made, and so does without
    // Command, which would add the test's folder.
    const std::pair<std::vector<std::string>, std::string_view> cases[] = {
        {Command({}, {"--frobnicate"}), "--frobnicate"},
        {Command({}, {"--size", "12"}), "WIDTHxHEIGHT"},
        {Command({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"}),
         "no display to open a window on. Without a screen, start it on a virtual one (xvfb-run -a ./run), or serve "
         "the "
         "shared world with --batch."},
        {{ChildProcess::Ours("tavelorin"), "--batch", "--data-dir", "/proc/tavelorin"}, "cannot be written"},
    };
    for (const auto& [command, reason] : cases) {
        ChildProcess game(command);
        EXPECT_NE(game.Finish(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(reason));
        // One line break means the reason alone, with no usage text or second message around it.
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }
}

TEST_F(Program, TheGameAndItsServerTellTheSameVersion) {
    for (const char* program : {"tavelorin", "tavelorin-server"}) {
        ChildProcess child({ChildProcess::Ours(program), "--version"});
        EXPECT_EQ(child.Finish(), 0) << program;
        EXPECT_EQ(child.Output(), VersionLine() + "\n") << program;
    }
}

TEST_F(Program, ShutsDownCleanlyOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The log of the round before already holds "[SCENE]", and Await would take it for this
        // game's and let the signal go out too early.
        std::filesystem::remove(DataFolder() / "runtime.log");
        ChildProcess game(Command({}, {"--batch", "--world-loopback", "--world-port", std::to_string(FreeUdpPort())}));
        ASSERT_TRUE(Await("runtime.log", "[SCENE]"));
        game.Signal(signal);
        // Zero means that the game caught the signal and left by itself; a program that dies of
        // one does not end with zero.
        EXPECT_EQ(game.Finish(), 0) << game.Output();
    }
}

TEST_F(Program, TheDriverPlaysInAFolderOfItsOwnThatGoesWithIt) {
    // The test makes `scratch` but not `players`, so if `players` exists at the end, the driver
    // has written where a player's own data would go.
    const std::filesystem::path players = DataFolder() / "players", scratch = DataFolder() / "scratch";
    std::filesystem::create_directory(scratch);
    ChildProcess driver({"env", "XDG_DATA_HOME=" + players.string(), "TMPDIR=" + scratch.string(),
                         ChildProcess::Ours("tavelorin-drive")});
    driver.Write("signin Mira\ndump\n");
    // The dump starts with a brace. Once it is read, the sign-in before it is done and the driver
    // waits for more commands, so its folder can be looked at while in use.
    for (std::string line; !(line = driver.ReadLine()).starts_with('{');)
        ADD_FAILURE() << "Expected no line before the dump, got: " << line;

    const std::vector<std::filesystem::directory_entry> made{std::filesystem::directory_iterator(scratch), {}};
    // Stops here on any other count, as the next line reads the first entry.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(made[0].path() / "server"));
    EXPECT_EQ(driver.Finish(), 0) << driver.Output();
    // The driver's folder itself must be gone, not only emptied.
    EXPECT_TRUE(std::filesystem::is_empty(scratch));
    EXPECT_FALSE(std::filesystem::exists(players));
}

TEST_F(Program, ASignalEndsTheDriverOnlyOnceItsFolderHasGone) {
    const std::filesystem::path scratch = DataFolder() / "scratch", own = DataFolder() / "own";
    std::filesystem::create_directory(scratch);
    struct Case {
        int Signal;
        /// Waiting for a command, or in the middle of one that would last ten minutes.
        std::string_view Then;
        // Gives the driver a folder by --data-dir, which has to outlive it.
        bool OwnFolder = false;
    };
    const Case cases[] = {{SIGINT, ""},
                          {SIGTERM, ""},
                          {SIGHUP, ""},
                          {SIGINT, "wait 600\n"},
                          {SIGTERM, "wait 600\n"},
                          {SIGHUP, "wait 600\n"},
                          {SIGTERM, "wait 600\n", true}};
    for (const auto& [signal, then, ownFolder] : cases) {
        // In real time, "wait 600" is still under way when the signal comes.
        std::vector<std::string> command{"env", "TMPDIR=" + scratch.string(), ChildProcess::Ours("tavelorin-drive"),
                                         "--realtime"};
        if (ownFolder) command.insert(command.end(), {"--data-dir", own.string()});
        ChildProcess driver(command);
        // The dump goes first: its answer shows that the driver is up and has made its folder
        // before the signal is sent.
        driver.Write("dump\n" + std::string(then));
        for (std::string line; !(line = driver.ReadLine()).starts_with('{');)
            ADD_FAILURE() << "Expected no line before the dump, got: " << line;
        // Without a folder of its own to use, the driver has made one in `scratch` by now; with
        // one, `scratch` stays empty.
        ASSERT_EQ(std::filesystem::is_empty(scratch), ownFolder);

        driver.Signal(signal);
        const std::string name = strsignal(signal) + std::string(then.empty() ? "" : " in a command");
        // 130 for SIGINT, 143 for SIGTERM and 129 for SIGHUP, as a shell tells it. KilledBy asks
        // for more: the driver must die of the signal itself, not just exit with that number.
        EXPECT_EQ(driver.Finish(), 128 + signal) << name << '\n' << driver.Output();
        EXPECT_EQ(driver.KilledBy(), signal) << name;
        EXPECT_TRUE(std::filesystem::is_empty(scratch)) << name;
    }
    // Only the last case used this folder, and its files are still there after the signal.
    EXPECT_TRUE(std::filesystem::exists(own / "preferences.json"));
}

TEST_F(Program, TakesRealClicksInARealWindow) {
    // The driver finds the button; the same spot is then clicked from outside.
    options.Game = {.DataFolder = DataFolder() / "rehearsal", .WindowSize = {800, 360}};
    // This rehearsal has the real game's window size, so that the spot fits, and a folder below
    // the data folder, so that its files are not taken for the real game's.
    Play("until English");
    const Vec2 spot = Player::Aim("EN  English");
    Quit();

    // With -displayfd 1, Xvfb picks a free display itself and prints its number once it takes
    // connections, so tests side by side do not collide.
    ChildProcess screen({"Xvfb", "-displayfd", "1", "-screen", "0", "800x360x24", "-nolisten", "tcp"});
    std::string number = screen.ReadLine();
    while (!ParseInt(number)) number = screen.ReadLine();
    const std::string display = "DISPLAY=:" + number;

    ChildProcess game(Command({"env", display, "SDL_AUDIODRIVER=dummy"}, {"--size", "800x360"}));
    // Clicks again on each look, as the first clicks may come before the button is on the screen.
    const bool chosen = Await("preferences.json", "mahjong_language_selected", [&] {
        // The game counts Y up from the bottom and xdotool down from the top: in this window of
        // 360, a Y of 100 is clicked at 260.
        ChildProcess({"env", display, "xdotool", "mousemove", fmt::format("{:.0f}", spot.X),
                      fmt::format("{:.0f}", 360 - spot.Y), "click", "1"})
            .Finish();
    });
    // Both programs are ended before anything is asserted, since a failed assertion leaves the
    // test at once, and the game goes before the screen that it draws on.
    game.Signal(SIGTERM);
    const int code = game.Finish();
    screen.Signal(SIGTERM);
    screen.Finish();
    ASSERT_TRUE(chosen) << "The clicks chose no language. The preferences:\n"
                        << Read("preferences.json") << "\nThe log:\n"
                        << Read("runtime.log") << "\nThe game printed:\n"
                        << game.Output();
    EXPECT_EQ(code, 0) << game.Output();

    EXPECT_THAT(Read("preferences.json"), testing::ContainsRegex(R"("mahjong_language": ?1)"));
    EXPECT_THAT(Read("runtime.log"), HasSubstr("Graphics=OpenGLES3"));
}

/// Stands between the game and its server: says that the server is busy to the first requests of one path, and
/// passes everything else on.
class BusyAtFirst {
public:
    BusyAtFirst(const std::string& server, std::string path, int refusals)
        : server(server), path(std::move(path)), refusals(refusals) {
        const auto pass = [this](const httplib::Request& request, httplib::Response& response) {
            Pass(request, response);
        };
        // Only GET and POST are passed on.
        proxy.Get(".*", pass);
        proxy.Post(".*", pass);
        // The port is bound before the thread starts, so Url() is right as soon as the constructor
        // returns.
        port = proxy.bind_to_any_port("127.0.0.1");
        listening = std::jthread([this] { proxy.listen_after_bind(); });
    }
    // Ends listen_after_bind; without this, joining the thread would wait for ever.
    ~BusyAtFirst() { proxy.stop(); }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", port); }
    int Refused() const { return refused; }

private:
    void Pass(const httplib::Request& request, httplib::Response& response) {
        if (request.path == path && refused < refusals) {
            ++refused;
            response.status = 503;
            return response.set_content(nlohmann::json{{"success", false}, {"error", Server::BusyText}}.dump(),
                                        "application/json");
        }
        httplib::Headers headers;
        // The client below writes Host and Content-Length for its own request, and httplib's
        // server adds the REMOTE_ and LOCAL_ entries itself, so none of them belongs in what is
        // passed on.
        for (const auto& [name, value] : request.headers)
            if (name != "Host" && name != "Content-Length" && !name.starts_with("REMOTE_") &&
                !name.starts_with("LOCAL_"))
                headers.emplace(name, value);
        httplib::Client client(server);
        // `target` still has the query, which `path` lacks.
        const httplib::Result reply = request.method == "POST" ? client.Post(request.target, headers, request.body,
                                                                             request.get_header_value("Content-Type"))
                                                               : client.Get(request.target, headers);
        if (!reply) return void(response.status = 502);
        response.status = reply->status;
        response.set_content(reply->body, reply->get_header_value("Content-Type"));
    }

    std::string server, path;
    int refusals;
    // Counted on the proxy's threads and read on the test's.
    std::atomic<int> refused = 0;
    httplib::Server proxy;
    int port = 0;
    // Last, so that it is destroyed first: the thread is joined while the proxy that it uses still
    // exists.
    std::jthread listening;
};

TEST_F(Program, TheDriverSignsInAgainAsAPlayerWouldWhenTheServerIsBusy) {
    const TempFolder folder;
    const Server::StandInServer server({.DataFolder = folder.Path(), .Passwords = Server::PasswordCost::Minimal});
    BusyAtFirst busy(server.Url(), "/profiles/register", 2);
    options.Game.ServerUrl = busy.Url();
    Play("signin Mira");
    // Both refusals were met, so it was at least the third request that got through.
    EXPECT_EQ(busy.Refused(), 2);
    EXPECT_EQ(Scenes::CurrentName(), "Main");
}

/// Whether a process has ended: it is gone, or only waits to be reaped.
bool HasEnded(pid_t process) {
    const std::string stat = Files::Read(fmt::format("/proc/{}/stat", process)).value_or("");
    // The line reads like "1234 (sleep) S 1". The name may itself hold spaces and brackets, so the
    // state is looked for two places after the last closing one. A process that is gone has no
    // such file, and the empty text finds no bracket.
    const size_t name = stat.rfind(')');
    return name == std::string::npos || stat.substr(name + 2, 1) == "Z";
}

TEST(ChildProcess, EndsWithTheTestThatStartedItHoweverTheTestEnds) {
    const TempFolder folder;
    // A failed check that aborts, the watchdog, and the runner's kill at its time limit: none of them leaves the test
    // any time to end what it started.
    for (const int signal : {SIGABRT, SIGALRM, SIGKILL}) {
        // The block below runs in a process of its own, whose variables this one cannot see, so
        // the child's number comes back through a file.
        const std::filesystem::path named = folder.Path() / std::to_string(signal);
        EXPECT_EXIT(
            {
                const ChildProcess child({"sleep", "600"});
                std::ofstream(named) << child.Id();
                std::raise(signal);
            },
            testing::KilledBySignal(signal), "");
        const pid_t child = ParseInt(Files::Read(named).value_or("")).value_or(0);
        // Also keeps a 0 from the kill below, which would then hit the test's own process group.
        ASSERT_GT(child, 0) << strsignal(signal);
        const auto end = std::chrono::steady_clock::now() + Stretched(std::chrono::seconds(20));
        while (!HasEnded(child) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(HasEnded(child)) << "the program that a test started outlives the test, ended by: "
                                     << strsignal(signal);
        // A failed check would otherwise leave the program asleep for up to ten minutes.
        if (!HasEnded(child)) kill(child, SIGKILL);
    }
}

} // namespace
} // namespace Tavelorin
