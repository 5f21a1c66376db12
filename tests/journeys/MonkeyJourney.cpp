// Random play from every scene. The sanitizers, the watchdog and the fixture's ear for exceptions are the judges.

#include "profile/CurrencyService.h"
#include "shell/AppSettings.h"
#include "support/Effort.h"
#include "support/Journey.h"
#include "support/Watchdog.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// The monkey soon wanders off, so a long run is many rounds, each a new player's.
constexpr int RoundSeconds = 120;
constexpr unsigned RoundPatience = 500;

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& scene : SceneList()) names.push_back(scene.Name);
    return names;
}

class Monkey : public Journey, public testing::WithParamInterface<std::string> {
protected:
    /// The seed also decides the language, and whether the player can afford the shops.
    void PlayRound(int seed, int seconds) {
        const Watchdog watchdog(RoundPatience);
        const TempFolder folder;
        options = {
            .Game = {.DataFolder = folder.Path()}, .Seed = static_cast<std::uint64_t>(seed), .WifiLoopbackPort = 0};
        if (GetParam() != "Entry" || seed % 2 == 0) {
            Play("signin Mira");
            AppSettings::I->SetLanguage(GameLanguage{seed % 3});
            CurrencyService::I->AddIxAltin(seed % 2 * 500'000);
            CurrencyService::I->AddIxAmetist(seed % 2 * 5'000);
        }
        Play(fmt::format("scene {}\nmonkey {}", GetParam(), seconds));
        Quit();
    }
};

TEST_P(Monkey, BreaksNothing) {
    int seed = Effort::Seed();
    for (int left = Effort::MonkeySeconds(); left > 0; left -= RoundSeconds, ++seed) {
        // Before the round, since a crash leaves no time for it.
        std::cout << "TAVELORIN_SEED=" << seed << std::endl;
        PlayRound(seed, std::min(left, RoundSeconds));
        ASSERT_THAT(Exceptions(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(StartedIn, Monkey, testing::ValuesIn(SceneNames()), [](auto& scene) { return scene.param; });

} // namespace
} // namespace Tavelorin::DadaradAdid
