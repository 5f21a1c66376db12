// Duels between two programs, in real time: Mira plays in this one and Lin in another.

#include "characters/BattleCharacterSelectionService.h"
#include "duel/combat/BattleCombatSystem.h"
#include "duel/lobby/OnlineRankedBattleLobbyUI.h"
#include "duel/lobby/RandomBattleLobbyUI.h"
#include "duel/online/OnlineRankedBattleNetwork.h"
#include "engine/net/Sockets.h"
#include "mahjong/MahjongSession.h"
#include "profile/ProfileService.h"
#include "server/StandInServer.h"
#include "support/DelayingProxy.h"
#include "support/Journey.h"
#include "support/OtherPlayer.h"

#include <atomic>
#include <csignal>
#include <map>
#include <mutex>
#include <ranges>

namespace Tavelorin::DadaradAdid {
namespace {

using namespace std::chrono_literals;

constexpr const char* WalkToLobby = R"(
    tap MahjongButton
    until-scene LobbyMahjong
    tap BattleButton
    until-scene LobbyMahjongBattle
)";
constexpr const char* BackToLobby = R"(
    tap "Battle Lobby"
    until-scene LobbyMahjongBattle
)";

/// The referee's clock keeps pace with the steady clock from request to request, so that it holds the programs to the
/// game's own pace. Of a longer pause, what passes a second runs this many times slower, so that nobody forfeits
/// because the machine is busy.
constexpr int ServerSlowness = 4;

class VersusJourney : public Journey {
protected:
    /// Over uneven links, each player reaches the server through a proxy of its own.
    explicit VersusJourney(std::optional<DelayingProxy::Link> mirasDelays = std::nullopt,
                           std::optional<DelayingProxy::Link> linsDelays = std::nullopt)
        : mirasLink(Through(mirasDelays)), linsLink(Through(linsDelays)) {
        options.Realtime = true;
        options.Game.ServerUrl = mirasLink ? mirasLink->Url : server.Url();
        options.WifiLoopbackPort = wifiPort;
    }

    void MeetInLobby() {
        lin.Begin(std::string("signin Lin") + WalkToLobby);
        Play(std::string("signin Mira") + WalkToLobby);
        lin.Play("");
    }

    /// Mira waits in the queue for as long as Lin takes, so that no bot steps in on a slow machine.
    void FindEachOther(const std::string& button) {
        auto& ranked = SceneObject::Create("Ranked").Add<OnlineRankedBattleLobbyUI>();
        auto& random = SceneObject::Create("Random").Add<RandomBattleLobbyUI>();
        ranked.botFallbackSeconds = ranked.maxOnlineSearchSeconds = random.onlineSearchSeconds = Player::Patience;
        SearchTogether(button);
    }

    /// Both choose the match at about the same moment, and see each other's names.
    void SearchTogether(const std::string& button, std::string_view linThen = "") {
        Tap(button);
        lin.Begin(fmt::format("tap {}\nuntil-scene GameMahjongBattle\nuntil Mira\n{}", button, linThen));
        Play("until-scene GameMahjongBattle\nuntil Lin");
    }

    /// Both results, and both profiles after this first duel.
    void ExpectMiraWon(bool won) {
        EXPECT_TRUE(Shows(won ? "VICTORY" : "DEFEAT"));
        EXPECT_EQ(Record().Wins, won);
        EXPECT_EQ(Record().Losses, !won);
        lin.Play(fmt::format("until {}{}until \"Wins {:d}  Losses {:d}\"", won ? "DEFEAT" : "VICTORY", BackToLobby,
                             !won, won));
        EXPECT_THAT(Warnings(), IsEmpty());
    }

    static const MahjongBattleData& Record() { return ProfileService::CurrentProfile()->Mahjong.Battle; }

    std::unique_ptr<DelayingProxy> Through(const std::optional<DelayingProxy::Link>& delays) const {
        return delays ? std::make_unique<DelayingProxy>(server.Url(), *delays) : nullptr;
    }

    /// Called on the server's threads.
    Ticks ServerSteady() {
        const std::scoped_lock lock(serverClockTurn);
        const Ticks steady = Server::SteadyTicks();
        const Ticks pause = steady - std::exchange(serverClockRead, steady);
        if (serverKeepsTime) return steady;
        serverTime += std::min(pause, TicksPerSecond) + std::max(pause - TicksPerSecond, Ticks(0)) / ServerSlowness;
        return serverTime + serverSkip;
    }

    TempFolder serverFolder;
    std::mutex serverClockTurn;
    Ticks serverClockRead = Server::SteadyTicks();
    Ticks serverTime = serverClockRead;
    std::atomic<Ticks> serverSkip = 0;
    /// For what the server reckons from the clients' own rhythm. Set before the first request.
    std::atomic<bool> serverKeepsTime = false;
    Server::StandInServer server{{.DataFolder = serverFolder.Path(),
                                  .Passwords = Server::PasswordCost::Minimal,
                                  .Steady = [this] { return ServerSteady(); }}};
    const int wifiPort = DatagramListener("127.0.0.1", 0).Port();
    const std::unique_ptr<DelayingProxy> mirasLink, linsLink;
    OtherPlayer lin{{"--realtime", "--seed", "2", "--server-url", linsLink ? linsLink->Url : server.Url(),
                     "--wifi-loopback", std::to_string(wifiPort)}};
};

TEST_F(VersusJourney, UnequalFightersRaceThroughARankedDuelAndAgreeOnItsWinner) {
    MeetInLobby();
    BattleCharacterSelectionService& selection = *BattleCharacterSelectionService::Instance;
    const auto characters = selection.database->GetEnabledCharacters();
    selection.SelectCharacter(std::ranges::max(characters, {}, [](auto* row) { return row->Stats.MaxHp; })->Id);

    FindEachOther("ButtonRankedBattle");
    lin.Begin("fight\nfight\nfight");
    Play("fight\nfight\nfight");
    const auto& combat = *Scenes::Find<BattleCombatSystem>();
    EXPECT_GT(combat.MaxHp(BattleBoardSide::Player), combat.MaxHp(BattleBoardSide::Opponent));
    EXPECT_TRUE(Shows("Round 3/3") && combat.IsCombatFinished());
    ExpectMiraWon(Shows("VICTORY"));
}

TEST_F(VersusJourney, ASurrenderOrAKilledProgramHandsOverARandomDuel) {
    MeetInLobby();
    FindEachOther("ButtonRandomMatch");
    lin.Begin("fight");
    Play(R"(until "Round lost")");
    lin.Begin(R"(
        tap BtnOpenSettings
        tap BtnSurrender
        until-scene LobbyMahjongBattle
        until "Wins 0  Losses 1"
    )");
    Play("until VICTORY");
    lin.Play("");

    Play(BackToLobby);
    FindEachOther("ButtonRandomMatch");
    lin.Begin("until VICTORY");
    RunUntil([] { return Scenes::Find<BattleCombatSystem>()->IsCombatStarted(); });
    lin.Process().Signal(SIGKILL);
    RunUntil([this] {
        serverSkip += TicksPerSecond / 30;
        return Shows("VICTORY");
    });
    EXPECT_EQ(Record().Wins, 2);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(VersusJourney, APlayerWhoComesLateIsPairedOnlyWhenBothWillHearOfIt) {
    serverKeepsTime = true;
    // Names that no bot bears.
    lin.Begin(std::string("signin Tamsin") + WalkToLobby);
    Play(std::string("signin Oriel") + WalkToLobby);
    lin.Play("");
    for (const auto& [button, late] : {std::pair("ButtonRankedBattle", "8.6"),
                                       {"ButtonRankedBattle", "9.4"},
                                       {"ButtonRandomMatch", "4.3"},
                                       {"ButtonRandomMatch", "4.7"}}) {
        SCOPED_TRACE(fmt::format("{} {} s later", button, late));
        Tap(button);
        Play(fmt::format("wait {}", late));
        lin.Begin(fmt::format("tap {}\nuntil-scene GameMahjongBattle", button));
        Play("until-scene GameMahjongBattle");
        const std::string linSees = lin.Play("");
        EXPECT_EQ(MahjongSession::BattleOpponentName() == "Tamsin", linSees.find("Oriel") != std::string::npos);
        lin.Begin("scene LobbyMahjongBattle");
        Play("scene LobbyMahjongBattle");
        lin.Play("");
    }
}

class VersusOverUnevenLinks : public VersusJourney {
protected:
    VersusOverUnevenLinks() : VersusJourney(DelayingProxy::Link(), DelayingProxy::Link()) {}
};

TEST_F(VersusOverUnevenLinks, BothAgreeOnTheWinnerAndEveryPickReachesTheServerInTheOrderTapped) {
    MeetInLobby();
    FindEachOther("ButtonRandomMatch");
    // Lin taps ahead of the reveals, and so would have picks on their way side by side.
    lin.Begin("fight 0\nfight 0\nfight 0");
    Play("fight\nfight\nfight");
    ExpectMiraWon(Shows("VICTORY"));
    for (const DelayingProxy* link : {mirasLink.get(), linsLink.get()}) {
        const auto [tapped, arrived] = link->Picks();
        EXPECT_GT(tapped.size(), 10u);
        const auto parted = std::ranges::mismatch(tapped, arrived).in1 - tapped.begin();
        EXPECT_TRUE(arrived == tapped) << "they part at pick " << parted << " of " << tapped.size() << " tapped and "
                                       << arrived.size() << " arrived";
    }
}

/// Lin taps ahead of the reveals behind a slow link, and Mira knows her pairs behind a quick one.
struct SlowLink {
    const char* Name;
    const char* Button;
    /// Lin's seconds between taps, for the driver's "fight".
    const char* TapEvery;
    bool Stalls;
};

void PrintTo(const SlowLink& link, std::ostream* out) { *out << link.Name; }

class VersusOverASlowLink : public VersusJourney, public testing::WithParamInterface<SlowLink> {
protected:
    VersusOverASlowLink() : VersusJourney(DelayingProxy::Link(), DelayingProxy::Link()) {}
};

TEST_P(VersusOverASlowLink, NoTappingHoldsBackTheNextRoundsBoard) {
    MeetInLobby();
    // Lin's link slows only once they have met: over the slowest links, a random search is answered a second time just
    // as its count-down ends, and whether they meet at all is the matchmaker's own tests' concern.
    FindEachOther(GetParam().Button);
    linsLink->Change(
        {.Late = 700ms, .Jitter = 300ms, .StallsEvery = GetParam().Stalls ? 12s : 0s, .StallsFor = 1500ms});
    lin.Begin(fmt::format("fight {0}\nfight {0}\nfight {0}", GetParam().TapEvery));
    Play("fight\nfight\nfight");
    ExpectMiraWon(Shows("VICTORY"));

    // A round ends when its last strike leaves the server, in the first answer to a poll that carries it.
    std::map<int, DelayingProxy::Clock::time_point> roundEnds = linsLink->LastStrikes();
    for (const auto& [seq, at] : mirasLink->LastStrikes())
        if (const auto [known, isNew] = roundEnds.try_emplace(seq, at); !isNew)
            known->second = std::min(known->second, at);
    ASSERT_EQ(roundEnds.size(), 3u) << "rounds that ended by a strike";
    // The last ends the duel.
    roundEnds.erase(std::prev(roundEnds.end()));
    for (const auto& [name, link] : {std::pair("Mira", mirasLink.get()), {"Lin", linsLink.get()}}) {
        const std::vector<DelayingProxy::Clock::time_point> boards = link->BoardRequests();
        for (int round = 1; const DelayingProxy::Clock::time_point endedAt : roundEnds | std::views::values) {
            ++round;
            const auto board = std::ranges::find_if(boards, [&](auto at) { return at > endedAt; });
            ASSERT_NE(board, boards.end()) << name << " asked for no board in round " << round;
            const std::chrono::duration<double> late = *board - endedAt - link->StalledBetween(endedAt, *board);
            EXPECT_LT(late.count(), 6) << name << "'s board for round " << round << " reached the server "
                                       << late.count() << " s after the round before ended, stalls aside";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, VersusOverASlowLink,
                         testing::Values(SlowLink{"RandomDuelTappedAtEveryChance", "ButtonRandomMatch", "0", false},
                                         SlowLink{"RankedDuelTappedAtEveryChance", "ButtonRankedBattle", "0", false},
                                         SlowLink{"RankedDuelTappedThriceASecondWithStalls", "ButtonRankedBattle",
                                                  "0.3", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

/// Lin behind a slow link and Mira behind a quick one choose the same match at the same moment, ten times, with the
/// game's own count-downs.
class VersusWhoSearchTogether : public VersusJourney, public testing::WithParamInterface<const char*> {
protected:
    VersusWhoSearchTogether()
        : VersusJourney(DelayingProxy::Link(), DelayingProxy::Link{.Late = 700ms, .Jitter = 300ms}) {}
};

TEST_P(VersusWhoSearchTogether, EverySearchBecomesOneDuel) {
    serverKeepsTime = true;
    MeetInLobby();
    constexpr int Searches = 10;
    for (int search = 1; search <= Searches; ++search) {
        SCOPED_TRACE(fmt::format("search {} of {}", search, Searches));
        // Whoever meets a bot instead waits for the other's name in vain. Lin gives the duel up as soon as it begins.
        SearchTogether(GetParam(), fmt::format("tap BtnOpenSettings\ntap BtnSurrender\nuntil-scene LobbyMahjongBattle\n"
                                               "until \"Wins 0  Losses {}\"",
                                               search));
        Play("until VICTORY");
        lin.Play("");
        EXPECT_EQ(Record().Wins, search);
        Play(BackToLobby);
    }
    EXPECT_THAT(Warnings(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, VersusWhoSearchTogether, testing::Values("ButtonRandomMatch", "ButtonRankedBattle"),
                         [](const auto& info) { return std::string(info.param).substr(6); });

TEST_F(VersusJourney, AWifiDuelGoesToWhoeverWinsTwoRounds) {
    MeetInLobby();
    lin.Begin(R"(
        tap ButtonLocalWifiBattle
        tap Search
        until "Join Mira  127.0.0.1"
        tap JoinGame_0
        until-scene GameMahjongBattle
        until Fight
    )");
    Play(R"(
        tap ButtonLocalWifiBattle
        tap "Create Game"
        until "Second player: Lin"
        tap StartButton
        until-scene GameMahjongBattle
        until Fight
    )");
    // Nobody strikes before both are in the round: a strike that comes during the pause before it is lost.
    const auto playRound = [this](const char* mirasPart, const char* linsPart) {
        lin.Play("");
        lin.Begin(linsPart);
        Play(mirasPart);
    };
    playRound("fight", R"(until "Round 2/3")");
    playRound("until \"Round lost\"\nuntil \"Round 3/3\"", "fight");
    playRound("fight", "until DEFEAT");
    ExpectMiraWon(true);
}

/// The real ports and a real broadcast, between two network namespaces with a virtual cable.
TEST(WifiDiscovery, ABroadcastReachesAnotherDevice) {
    const std::string lay = "PATH=$PATH:/usr/sbin; ip link add name host type veth peer name guest";
    if (ChildProcess({"unshare", "--map-root-user", "--net", "sh", "-c", lay}).Finish() != 0)
        GTEST_SKIP() << "this user may not make network namespaces with a cable between them";

    const auto plugIn = [](const char* end, const char* address) {
        return fmt::format("ip link set lo up; ip address add {1}/24 dev {0}; ip link set {0} up; "
                           "ip route add default dev {0}; echo $$; exec \"$@\"",
                           end, address);
    };
    OtherPlayer host({"--realtime"}, {"unshare", "--map-root-user", "--net", "sh", "-ec",
                                      lay + "; " + plugIn("host", "10.7.0.1"), "sh"});
    const std::string hostProcess = host.Process().ReadLine();
    const std::string fetchCable =
        fmt::format("PATH=$PATH:/usr/sbin; nsenter --target {} --net ip link set guest netns $$; ", hostProcess);
    OtherPlayer guest({"--realtime"},
                      {"nsenter", "--target", hostProcess, "--user", "--preserve-credentials", "unshare", "--net", "sh",
                       "-ec", fetchCable + plugIn("guest", "10.7.0.2"), "sh"});
    guest.Process().ReadLine();

    const std::string openOverlay = "scene LobbyMahjongBattle\ntap ButtonLocalWifiBattle\n";
    guest.Begin("signin Lin\n" + openOverlay);
    host.Play("signin Mira\n" + openOverlay + R"(
        tap "Create Game"
        until "Hosting Wi-Fi battle on 10.7.0.1:47770"
    )");
    host.Begin(R"(until "Second player: Lin")");
    guest.Play(R"(
        tap Search
        until "Join Mira  10.7.0.1"
        tap JoinGame_0
        until "Second player: Mira"
    )");
    host.Play("");
}

} // namespace
} // namespace Tavelorin::DadaradAdid
