#include "engine/storage/Preferences.h"
#include "profile/CurrencyService.h"
#include "profile/ProfileFixture.h"
#include "support/Effort.h"
#include "support/EngineTest.h"

#include <csignal>
#include <random>

#include <sys/resource.h>
#include <sys/wait.h>

namespace Tavelorin::DadaradAdid {
namespace {

using testing::AnyOf;
using testing::StartsWith;

/// While it lives, every write to a file fails.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit noRoom{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &noRoom);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
};

/// The same count is kept in the profile, as gold, and in the preferences.
class InterruptedSave : public EngineTest {
protected:
    InterruptedSave() {
        SignInLocally();
        SaveCount(1);
        TakeWarnings();
    }

    void RestartGame() {
        Restart();
        ProfileRuntimeBootstrap::EnsureServices();
    }

    static void SaveCount(int count) {
        CurrencyService::I->SetIxAltin(count);
        Preferences::SetInt("count", count);
        Preferences::Save();
    }

    static int InProfile() { return CurrencyService::I->GetIxAltin(); }
    static int InPreferences() { return Preferences::GetInt("count"); }

    /// A copy of this process counts on from `count` until it is killed. Gives the last count that it had saved whole.
    static int KillWhileSaving(int count, useconds_t delay) {
        int reports[2];
        if (pipe(reports) != 0) throw std::runtime_error("no pipe");
        const pid_t saver = fork();
        if (saver < 0) throw std::runtime_error("no process");
        if (saver == 0) {
            close(reports[0]);
            do SaveCount(++count);
            while (write(reports[1], &count, sizeof count) > 0);
            std::_Exit(1);
        }

        close(reports[1]);
        const auto readReport = [&] { return read(reports[0], &count, sizeof count) > 0; };
        EXPECT_TRUE(readReport());
        usleep(delay);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (readReport()) continue;
        close(reports[0]);
        return count;
    }
};

TEST_F(InterruptedSave, AKillLeavesTheOldStateOrTheNew) {
    constexpr int LongestDelay = 20'000;
    std::mt19937 generator(Effort::Seed());
    for (int kills = Effort::Kills(); kills > 0; --kills) {
        const int saved = KillWhileSaving(InProfile(), generator() % LongestDelay);
        RestartGame();
        ASSERT_THAT(InProfile(), AnyOf(saved, saved + 1));
        ASSERT_THAT(InPreferences(), AnyOf(saved, saved + 1));
        ASSERT_THAT(Warnings(), IsEmpty());
    }
}

TEST_F(InterruptedSave, AFullDiskIsLoggedAndLosesNothingThatWasSaved) {
    std::optional<FullDisk> full(std::in_place);
    SaveCount(2);
    const std::vector<std::string> logged = TakeWarnings();
    RestartGame();
    const std::pair loaded(InProfile(), InPreferences());
    SaveCount(3);
    // Only now can a failure be printed, wherever the output goes.
    full.reset();
    EXPECT_THAT(logged,
                ElementsAre(StartsWith("[LocalProfileStorage] Save failed"), StartsWith("[Preferences] Save failed")));
    EXPECT_EQ(loaded, std::pair(1, 1));

    // What could not be written goes out with the next save.
    ProfileService::I->Save();
    RestartGame();
    EXPECT_EQ(InProfile(), 3);
    EXPECT_EQ(InPreferences(), 3);
}

} // namespace
} // namespace Tavelorin::DadaradAdid
