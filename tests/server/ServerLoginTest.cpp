#include "server/ServerFixture.h"
#include "server/guards/FailedLogins.h"
#include "server/guards/Registrations.h"
#include "server/routes/Owners.h"
#include "server/routes/Request.h"
#include "server/transport/Transport.h"
#include "support/Waits.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <thread>

namespace Tavelorin::Server {
namespace {

class ServerLogins : public ServerFixture {
protected:
    /// From an address of the loopback network, which passes for another household.
    Json PostFrom(const std::string& from, const std::string& path, const Json& body) {
        httplib::Client client(server->Url());
        client.set_read_timeout(Timeout);
        client.set_socket_options([&](socket_t socket) {
            sockaddr_in source{.sin_family = AF_INET};
            inet_pton(AF_INET, from.c_str(), &source.sin_addr);
            EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
        });
        const auto reply = client.Post(path, body.dump(), "application/json");
        return reply ? Json::parse(reply->body) : Json{{"success", false}, {"error", "no reply"}};
    }
};

TEST_F(ServerLogins, RepeatedWrongPasswordsForAnAccountWaitLongerEachTimeAndTheRightOneThenLogsIn) {
    Register("Lin");
    const Json right = Registration("Lin");
    const Json wrong = Registration("Lin", {{"password", "guess"}});

    // A player who mistypes a few times notices nothing.
    for (int mistake = 0; mistake < 4; ++mistake) EXPECT_THAT(Post("/login", wrong), IsRefusedWith("Wrong password"));
    EXPECT_EQ(Post("/login", right)["success"], true);

    for (const char* path : {"/login", "/account/slots", "/account/delete-slot", "/profiles/register", "/login"})
        EXPECT_THAT(Post(path, wrong), IsRefusedWith("Wrong password")) << path;
    EXPECT_THAT(Post("/login", right), IsRefusedWith("try again in 1 second."));
    now += TicksPerSecond;
    EXPECT_THAT(Post("/account/slots", wrong), IsRefusedWith("Wrong password"));
    EXPECT_THAT(Post("/login", right), IsRefusedWith("try again in 2 seconds."));
    now += TicksPerSecond;
    EXPECT_THAT(Post("/profiles/register", right), IsRefusedWith("try again in 1 second."));
    now += TicksPerSecond;
    EXPECT_EQ(Post("/login", right)["success"], true);
    // The right password has cleared the account.
    EXPECT_THAT(Post("/login", wrong), IsRefusedWith("Wrong password"));
    EXPECT_EQ(Post("/login", right)["success"], true);
}

TEST_F(ServerLogins, TheWaitsRunOnASteadyClockWhateverTheWallClockDoes) {
    Register("Lin");
    const Json wrong = Registration("Lin", {{"password", "guess"}});
    for (int mistake = 0; mistake < 5; ++mistake) EXPECT_THAT(Post("/login", wrong), IsRefusedWith("Wrong password"));
    StepWallClock(-TicksPerHour);
    now += TicksPerSecond * 3 / 2;
    EXPECT_EQ(Post("/login", Registration("Lin"))["success"], true);

    for (int mistake = 0; mistake < 5; ++mistake) EXPECT_THAT(Post("/login", wrong), IsRefusedWith("Wrong password"));
    StepWallClock(TicksPerHour);
    EXPECT_THAT(Post("/login", Registration("Lin")), IsRefusedWith("try again in 1 second."));
}

TEST_F(ServerLogins, WrongPasswordsForManyAccountsFromOneAddressWaitForAnyAccountNotMadeOrUsedThere) {
    for (int player = 0; player < 20; ++player) Register(fmt::format("Player{}", player));
    PostFrom("127.0.0.2", "/profiles/register", Registration("Stranger", {{"deviceId", "her phone"}}));
    for (int player = 0; player < 20; ++player)
        EXPECT_THAT(Post("/login", Registration(fmt::format("Player{}", player),
                                                {{"password", "guess"}, {"deviceId", "guesser"}})),
                    IsRefusedWith("Wrong password"));
    EXPECT_THAT(Post("/login", Registration("Stranger")), IsRefusedWith("try again in 1 second."));
    // Only her own household's wrong tries at her account slow an owner.
    EXPECT_EQ(Post("/login", Registration("Player0"))["success"], true);
    now += TicksPerSecond;
    EXPECT_EQ(Post("/login", Registration("Stranger"))["success"], true);
}

TEST_F(ServerLogins, TriesForUnknownEmailsCountAgainstTheAddressAsWrongPasswordsDo) {
    // Registering new e-mail addresses probes for nothing.
    for (int player = 0; player < 25; ++player) Register(fmt::format("Player{}", player));
    PostFrom("127.0.0.2", "/profiles/register", Registration("Stranger", {{"deviceId", "her phone"}}));
    for (const char* path : {"/login", "/account/slots", "/account/delete-slot"})
        EXPECT_THAT(Post(path, Registration("Nobody")), IsRefusedWith("Profile not found.")) << path;
    for (int probe = 3; probe < 20; ++probe)
        EXPECT_THAT(Post("/login", Registration(fmt::format("Nobody{}", probe))), IsRefusedWith("Profile not found."));
    EXPECT_THAT(Post("/login", Registration("Nobody20")), IsRefusedWith("try again in 1 second."));
    EXPECT_THAT(Post("/login", Registration("Stranger")), IsRefusedWith("try again in 1 second."));
    // Whoever made an account behind the address gets in at every try.
    for (int player = 0; player < 25; ++player)
        EXPECT_EQ(Post("/login", Registration(fmt::format("Player{}", player)))["success"], true)
            << "the login of Player" << player;
    now += TicksPerSecond;
    EXPECT_EQ(Post("/login", Registration("Stranger"))["success"], true);
}

TEST_F(ServerLogins, AHouseholdMakesAFewAccountsAnHourAndHoldsUpNoOtherHousehold) {
    const auto account = [](int number) { return Registration(fmt::format("Player{}", number)); };
    for (int number = 0; number < Registrations::PerHour; ++number)
        EXPECT_EQ(Post("/profiles/register", account(number))["success"], true) << "account " << number;
    now += 10 * TicksPerMinute;
    EXPECT_THAT(Post("/profiles/register", account(100)),
                IsRefusedWith("Too many accounts have been made from your address. Please try again in 3000 seconds."));
    // Another household, and a new profile in an account that there is.
    EXPECT_EQ(PostFrom("127.0.0.2", "/profiles/register", account(101))["success"], true);
    EXPECT_EQ(
        Post("/profiles/register", Registration("Player0", {{"nickname", "Second"}, {"slotIndex", 2}}))["success"],
        true);
    // The refused one was not made.
    EXPECT_THAT(Post("/login", account(100)), IsRefusedWith("Profile not found."));
    now += 50 * TicksPerMinute;
    EXPECT_EQ(Post("/profiles/register", account(100))["success"], true);
}

TEST_F(ServerLogins, TheOwnersOfAnAccountAreKnownAfterARestartWhileAGuesserOnManyAddressesIsSlowed) {
    Register("Lin");
    Restart();
    const Json right = Registration("Lin");
    const Json guess = Registration("Lin", {{"password", "guess"}, {"deviceId", "guesser"}});
    for (int address = 1; address <= 120; ++address) {
        EXPECT_THAT(PostFrom(fmt::format("127.0.1.{}", address), "/login", guess),
                    IsRefusedWith(address <= 100 ? "Wrong password" : "Too many wrong passwords"))
            << "the guess from address 127.0.1." << address;
        // At home, on the device that made the account, once strangers wait: a login before that would have made her
        // an owner again, whatever the restart had kept.
        if (address > 100 && address % 10 == 0) {
            EXPECT_EQ(Post("/login", right)["success"], true) << "the owner's login after " << address << " guesses";
        }
    }
    Json newDevice = right;
    newDevice["deviceId"] = "a new phone";
    EXPECT_THAT(PostFrom("127.0.2.1", "/login", newDevice), IsRefusedWith("Too many wrong passwords"));
    // The owner's device anywhere, and the owner's household on any device.
    EXPECT_EQ(PostFrom("127.0.2.2", "/login", right)["success"], true);
    EXPECT_EQ(Post("/login", newDevice)["success"], true);
    // Which has made the new device one of the account's.
    EXPECT_EQ(PostFrom("127.0.2.3", "/login", newDevice)["success"], true);
}

TEST_F(ServerLogins, AnAccountKeepsItsLatestOwnersOfEachKind) {
    server.reset();
    Backend backend(Settings());
    backend.Db.Transact([&] {
        const int64_t id = backend.Db
                               .First("INSERT INTO accounts (email, password_hash, corveth_name, corveth_id) "
                                      "VALUES ('lin@example.org', 'none', 'House', 'CV-1') RETURNING id")
                               ->Number("id");
        const auto owner = [](int number) {
            return LoginCaller{fmt::format("192.0.2.{}", number), fmt::format("device {}", number)};
        };
        for (int number = 1; number <= 8; ++number) RememberOwner(backend, id, owner(number));
        // The first comes back, so that the second is the oldest when a ninth comes.
        RememberOwner(backend, id, owner(1));
        RememberOwner(backend, id, owner(9));
        for (const int number : {1, 3, 9}) {
            EXPECT_EQ(StandingOf(backend, id, {owner(number).Address, ""}), Standing::KnownHousehold)
                << "owner " << number << " at home";
            EXPECT_EQ(StandingOf(backend, id, {"198.51.100.1", owner(number).Device}), Standing::KnownDevice)
                << "owner " << number << "'s device elsewhere";
            // The device counts before the household.
            EXPECT_EQ(StandingOf(backend, id, owner(number)), Standing::KnownDevice)
                << "owner " << number << "'s device at home";
        }
        EXPECT_EQ(StandingOf(backend, id, {owner(2).Address, ""}), Standing::Stranger);
        EXPECT_EQ(StandingOf(backend, id, {"198.51.100.1", owner(2).Device}), Standing::Stranger);
        // A blank device id is nobody's.
        RememberOwner(backend, id, {"198.51.100.2", ""});
        EXPECT_EQ(StandingOf(backend, id, {"198.51.100.1", ""}), Standing::Stranger);
    });
}

/// The rules themselves, for callers at addresses that a test over loopback cannot take.
class FailedLoginRules : public testing::Test {
protected:
    static constexpr const char* Account = "lin@example.org";

    static constexpr Standing Stranger = Standing::Stranger, KnownHousehold = Standing::KnownHousehold,
                              KnownDevice = Standing::KnownDevice;

    bool Admitted(const LoginCaller& caller, Standing standing = Stranger) {
        try {
            logins.Admit(Account, caller, standing, now);
            return true;
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.Code, Status::TooManyRequests);
            return false;
        }
    }

    struct Expected {
        LoginCaller Caller;
        Standing Known;
        bool Admitted;
    };

    void ExpectAdmitted(std::initializer_list<Expected> cases) {
        for (const auto& [caller, standing, admitted] : cases)
            EXPECT_EQ(Admitted(caller, standing), admitted)
                << "expected " << caller.Address << " on " << caller.Device << ", standing "
                << static_cast<int>(standing) << ", " << (admitted ? "admitted" : "refused");
    }

    /// Wrong passwords, each once its wait is over.
    void Guess(const LoginCaller& caller, int times, Standing standing = Stranger) {
        for (int guess = 0; guess < times; ++guess) {
            while (!Admitted(caller, standing)) now += TicksPerSecond;
            logins.Failed(Account, caller, standing, now);
        }
    }

    FailedLogins logins;
    Ticks now = DateTime{2026, 5, 1}.ToTicks();
};

TEST_F(FailedLoginRules, AWrongPasswordSlowsTheAccountOnlyFromItsOwnHousehold) {
    Guess({"2001:db8:1:1::5", "attacker"}, 5);
    ExpectAdmitted({
        {{"2001:db8:1:1::5", "attacker"}, Stranger, false},
        // Another device of the same /64 is the same household, and so is an owner's household there.
        {{"2001:db8:1:1:ffff::9", "other"}, Stranger, false},
        {{"2001:db8:1:1:ffff::9", "owner's laptop"}, KnownHousehold, false},
        // But not the owner's own device, which no guesser can name.
        {{"2001:db8:1:1:ffff::9", "owner's phone"}, KnownDevice, true},
        {{"2001:db8:1:2::5", "attacker"}, Stranger, true},
        {{"192.0.2.7", ""}, Stranger, true},
    });
}

TEST_F(FailedLoginRules, AKnownDeviceIsSlowedByItsOwnWrongPasswordsAloneAndClearsNoOneElsesCount) {
    const LoginCaller guesser{"192.0.2.1", "guesser"}, phone{"192.0.2.1", "owner's phone"};
    Guess(guesser, 5);
    // The owner's right password on her phone, at the guesser's address, gives the guesser no fresh tries.
    logins.Succeeded(Account, phone, KnownDevice);
    // A stolen phone guesses no faster than a household, and slows nobody at its address.
    Guess({"192.0.2.9", "owner's phone"}, 5, KnownDevice);
    ExpectAdmitted({
        {guesser, Stranger, false},
        {{"192.0.2.9", "owner's phone"}, KnownDevice, false},
        {phone, KnownDevice, false},
        {{"192.0.2.9", "housemate"}, Stranger, true},
        {{"192.0.2.9", "owner's laptop"}, KnownDevice, true},
    });
    // Its right password clears its own count alone.
    logins.Succeeded(Account, phone, KnownDevice);
    ExpectAdmitted({{phone, KnownDevice, true}, {guesser, Stranger, false}});
}

TEST_F(FailedLoginRules, AHouseholdProbingForAccountsSlowsOnlyThoseWhoAreNoOwnersOfTheirs) {
    for (int probe = 0; probe < 20; ++probe) logins.FailedUnknown({"192.0.2.1", "prober"}, now);
    ExpectAdmitted({
        {{"192.0.2.1", "prober"}, Stranger, false},
        {{"192.0.2.1", "her laptop"}, KnownHousehold, true},
        {{"192.0.2.1", "her phone"}, KnownDevice, true},
        {{"192.0.2.2", "prober"}, Stranger, true},
    });
}

TEST_F(FailedLoginRules, AGuesserSpreadOverManyAddressesSlowsOnlyThoseWhoAreNoOwners) {
    for (int address = 1; address <= 100; ++address) Guess({fmt::format("198.51.100.{}", address), "guesser"}, 1);
    ExpectAdmitted({
        {{"203.0.113.9", "guesser"}, Stranger, false},
        {{"203.0.113.9", ""}, Stranger, false},
        {{"203.0.113.9", "laptop"}, KnownHousehold, true},
        {{"203.0.113.9", "phone"}, KnownDevice, true},
    });

    // Each further wrong one makes strangers wait longer, up to a minute.
    Guess({"203.0.113.9", "guesser"}, 10);
    logins.Failed(Account, {"203.0.113.9", "guesser"}, Stranger, now);
    now += TicksPerMinute - TicksPerSecond;
    EXPECT_FALSE(Admitted({"203.0.113.10", "guesser"}));
    now += TicksPerSecond;
    EXPECT_TRUE(Admitted({"203.0.113.10", "guesser"}));
    // An hour without a wrong one starts the count afresh.
    logins.Failed(Account, {"203.0.113.10", "guesser"}, Stranger, now);
    now += TicksPerHour;
    Guess({"203.0.113.11", "guesser"}, 1);
    EXPECT_TRUE(Admitted({"203.0.113.12", "guesser"}));
}

TEST_F(FailedLoginRules, AFloodOfAddressesIsForgottenOldestFirst) {
    const auto probe = [&](const std::string& address, int times) {
        for (int guess = 0; guess < times; ++guess) logins.FailedUnknown({address, ""}, now);
    };
    probe("192.0.2.1", 20);
    // Steps far shorter than the second that the first household waits, so that only forgetting it lets it in.
    for (int household = 0; household < 40000; ++household) {
        now += TicksPerSecond / 1'000'000;
        probe(fmt::format("2001:db8:{:x}:{:x}::1", household >> 16, household & 0xffff), 1);
    }
    probe("192.0.2.2", 20);
    EXPECT_TRUE(Admitted({"192.0.2.1", ""}));
    EXPECT_FALSE(Admitted({"192.0.2.2", ""}));
}

TEST_F(ServerLogins, AHousemateWhoFillsTheHouseholdsPlacesKeepsNoOwnerOutOnHerKnownDevice) {
    ServerSettings settings = Settings();
    // So that the housemate's hashes hold their places for a while.
    settings.Passwords = PasswordCost::Standard;
    server.emplace(settings);
    const Json hers = Registration("Owner", {{"deviceId", "her phone"}});
    const Json his = Registration("Housemate", {{"deviceId", "his laptop"}});
    for (const Json& registration : {hers, his}) ASSERT_EQ(Post("/profiles/register", registration)["success"], true);

    // Her login counts only when it comes while his fill the household's places and his device's own: one more of his
    // than those, sent together, the first answer a refusal for that and the others still waiting for their hashes.
    // A hash done meanwhile may free a place before she comes, so she tries again beside each new round of his.
    int tried = 0;
    for (int round = 0; round < 20; ++round) {
        std::vector<HttpRequest> housemate;
        for (int login = 0; login < PasswordDesk::PerGroup + 2; ++login)
            housemate.push_back(Http::Post(server->Url() + "/login", his.dump(), Timeout));
        const auto isDone = [](const HttpRequest& request) { return request.IsDone(); };
        for (Http::Pump(); std::ranges::none_of(housemate, isDone); Http::Pump()) Http::WaitForActivity(10);
        if (std::ranges::count_if(housemate, isDone) == 1 && std::ranges::find_if(housemate, isDone)->Status() == 429) {
            ++tried;
            const Json reply = Post("/login", hers);
            EXPECT_EQ(reply["success"], true) << "her known device, beside her housemate's logins: " << reply.dump();
        }
        for (HttpRequest& login : housemate) Completed(std::move(login));
    }
    if (tried == 0) GTEST_SKIP() << "The housemate's hashes never held the household's places for her login to come.";
}

TEST_F(ServerLogins, PlayersLoggingInAtOnceHoldNobodyUp) {
    // What one login takes on this machine as it is while the players log in, a hash and the little around it: on a
    // server of its own that nobody else asks, between the polls.
    const TempFolder twinFolder;
    const StandInServer twin({.DataFolder = twinFolder.Path(),
                              .Passwords = PasswordCost::Standard,
                              .ReplySeconds = Settings().ReplySeconds});
    httplib::Client twinClient(twin.Url());
    twinClient.set_read_timeout(Timeout);
    const std::string mei = Registration("Mei").dump();
    const auto registered = twinClient.Post("/profiles/register", mei, "application/json");
    ASSERT_EQ(registered ? registered->status : 0, 200);
    std::vector<Waits::Seconds> logins;
    const auto timeLogin = [&] {
        logins.push_back(Waits::TimeOf([&] {
            const auto reply = twinClient.Post("/login", mei, "application/json");
            EXPECT_EQ(reply ? reply->status : 0, 200);
        }));
    };

    constexpr int Loops = 32;
    // A player's login waits at most five seconds for its hash to begin, then for its hash, then for its turn at the
    // database behind every other player's, each of which writes a session and waits for the disk. On a machine whose
    // cores and disk other suites share, that took longer than any fixed patience; so the players wait for as many
    // logins as this machine takes now, on the server that nobody else asks.
    const Waits::Seconds alone = Waits::MedianTimeOf(3, [&] { twinClient.Post("/login", mei, "application/json"); });
    const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(std::max<Waits::Seconds>(
        Waits::Seconds(Timeout), std::chrono::seconds(Transport::ReplySeconds) + Loops * alone));
    // The server waits as long for a worker and a hash as the players do for their answers, so that a poll that it
    // refuses for its wait is one that the test would have given up on.
    ServerSettings settings = Settings();
    settings.Passwords = PasswordCost::Standard;
    settings.ReplySeconds = static_cast<int>(std::ceil(Waits::Seconds(patience).count()));
    server.emplace(settings);
    // One after another, so that each waits for its own hash alone.
    for (int loop = 0; loop < Loops; ++loop) Register(fmt::format("Loop{}", loop));
    std::atomic<int> loggedIn = 0;
    std::vector<std::jthread> loops;
    for (int loop = 0; loop < Loops; ++loop)
        loops.emplace_back([&, loop, nickname = fmt::format("Loop{}", loop)](const std::stop_token& stop) {
            httplib::Client client(server->Url());
            client.set_read_timeout(patience);
            // Each player from an address of their own: one address has only a few hashes worked at once.
            client.set_socket_options([loop](socket_t socket) {
                sockaddr_in source{.sin_family = AF_INET};
                source.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 0x100 + loop + 1);
                bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source);
            });
            const std::string body = Registration(nickname).dump();
            while (!stop.stop_requested()) {
                const auto start = Waits::Clock::now();
                const auto reply = client.Post("/login", body, "application/json");
                const Waits::Seconds waited = Waits::Clock::now() - start;
                // On a busy machine a login may wait in the queue past its deadline, and hears that the server is busy.
                EXPECT_THAT(reply ? reply->status : 0, testing::AnyOf(200, 503))
                    << "the login of " << nickname << " after " << waited.count() << " s, of a patience of "
                    << patience.count() << " ms: " << (reply ? reply->body : httplib::to_string(reply.error()));
                if (reply && reply->status == 200) ++loggedIn;
            }
        });
    for (int wait = 0; loggedIn < Loops; ++wait) {
        ASSERT_LT(wait, 20 * 60) << "Too few logins went through.";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    httplib::Client client(server->Url());
    client.set_read_timeout(patience);
    std::vector<Waits::Seconds> polls;
    for (int request = 0; request < 10; ++request) {
        const auto start = Waits::Clock::now();
        const auto reply = client.Get("/chat/global?channel=global&limit=10");
        polls.push_back(Waits::Clock::now() - start);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        timeLogin();
    }
    // A poll waits its turn behind the players' requests, but for none of their hashes. While every hash held the
    // lock, it waited for all of them, one after another; half of them leaves room for the turns on a busy machine.
    EXPECT_LT(Waits::Median(polls), Loops / 2 * Waits::Median(logins));
}

} // namespace
} // namespace Tavelorin::Server
