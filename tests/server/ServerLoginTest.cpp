#include "server/ServerFixture.h"
#include "server/guards/FailedLogins.h"
#include "server/routes/Request.h"
#include "support/Waits.h"

#include <httplib.h>
#include <thread>

namespace Tavelorin::Server {
namespace {

using ServerLogins = ServerFixture;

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

TEST_F(ServerLogins, WrongPasswordsForManyAccountsFromOneAddressWaitToo) {
    for (int player = 0; player <= 20; ++player) Register(fmt::format("Player{}", player));
    for (int player = 0; player < 20; ++player)
        EXPECT_THAT(Post("/login", Registration(fmt::format("Player{}", player), {{"password", "guess"}})),
                    IsRefusedWith("Wrong password"));
    EXPECT_THAT(Post("/login", Registration("Player20")), IsRefusedWith("try again in 1 second."));
    now += TicksPerSecond;
    EXPECT_EQ(Post("/login", Registration("Player20"))["success"], true);
}

TEST_F(ServerLogins, TriesForUnknownEmailsCountAgainstTheAddressAsWrongPasswordsDo) {
    // Registering new e-mail addresses probes for nothing.
    for (int player = 0; player < 25; ++player) Register(fmt::format("Player{}", player));
    for (const char* path : {"/login", "/account/slots", "/account/delete-slot"})
        EXPECT_THAT(Post(path, Registration("Nobody")), IsRefusedWith("Profile not found.")) << path;
    for (int probe = 3; probe < 20; ++probe)
        EXPECT_THAT(Post("/login", Registration(fmt::format("Nobody{}", probe))), IsRefusedWith("Profile not found."));
    EXPECT_THAT(Post("/login", Registration("Nobody20")), IsRefusedWith("try again in 1 second."));
    EXPECT_THAT(Post("/login", Registration("Player0")), IsRefusedWith("try again in 1 second."));
    now += TicksPerSecond;
    EXPECT_EQ(Post("/login", Registration("Player0"))["success"], true);
}

/// The rules themselves, for callers at addresses that a test over loopback cannot take.
class FailedLoginRules : public testing::Test {
protected:
    static constexpr const char* Account = "lin@example.org";

    bool Admitted(const LoginCaller& caller) {
        try {
            logins.Admit(Account, caller, now);
            return true;
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.Code, Status::TooManyRequests);
            return false;
        }
    }

    struct Expected {
        LoginCaller Caller;
        bool Admitted;
    };

    void ExpectAdmitted(std::initializer_list<Expected> cases) {
        for (const auto& [caller, admitted] : cases)
            EXPECT_EQ(Admitted(caller), admitted) << caller.Address << " " << caller.Device;
    }

    /// Wrong passwords, each once its wait is over.
    void Guess(const LoginCaller& caller, int times) {
        for (int guess = 0; guess < times; ++guess) {
            while (!Admitted(caller)) now += TicksPerSecond;
            logins.Failed(Account, caller, now);
        }
    }

    FailedLogins logins;
    Ticks now = DateTime{2026, 5, 1}.ToTicks();
};

TEST_F(FailedLoginRules, AWrongPasswordSlowsTheAccountOnlyFromItsOwnHousehold) {
    Guess({"2001:db8:1:1::5", "attacker"}, 5);
    ExpectAdmitted({
        {{"2001:db8:1:1::5", "attacker"}, false},
        // Another device of the same /64 is the same household.
        {{"2001:db8:1:1:ffff::9", "other"}, false},
        {{"2001:db8:1:2::5", "attacker"}, true},
        {{"192.0.2.7", ""}, true},
    });
}

TEST_F(FailedLoginRules, AGuesserSpreadOverManyAddressesSlowsOnlyThoseWhoNeverLoggedIn) {
    logins.Succeeded(Account, {"192.0.2.1", "phone"}, now);
    for (int address = 1; address <= 100; ++address) Guess({fmt::format("198.51.100.{}", address), "guesser"}, 1);
    ExpectAdmitted({
        {{"203.0.113.9", "guesser"}, false},
        {{"203.0.113.9", ""}, false},
        // The owner's household, on any device, and the owner's device, anywhere.
        {{"192.0.2.1", "laptop"}, true},
        {{"203.0.113.9", "phone"}, true},
    });

    // Each further wrong one makes strangers wait longer, up to a minute.
    Guess({"203.0.113.9", "guesser"}, 10);
    logins.Failed(Account, {"203.0.113.9", "guesser"}, now);
    now += TicksPerMinute - TicksPerSecond;
    EXPECT_FALSE(Admitted({"203.0.113.10", "guesser"}));
    now += TicksPerSecond;
    EXPECT_TRUE(Admitted({"203.0.113.10", "guesser"}));
    // An hour without a wrong one starts the count afresh.
    logins.Failed(Account, {"203.0.113.10", "guesser"}, now);
    now += TicksPerHour;
    Guess({"203.0.113.11", "guesser"}, 1);
    EXPECT_TRUE(Admitted({"203.0.113.12", "guesser"}));
}

TEST_F(FailedLoginRules, AFloodOfAddressesIsForgottenOldestFirst) {
    const auto probe = [&](const std::string& address, int times) {
        for (int guess = 0; guess < times; ++guess) logins.FailedUnknown({address, ""}, now);
    };
    probe("192.0.2.1", 20);
    for (int household = 0; household < 40000; ++household) {
        now += TicksPerSecond / 1000;
        probe(fmt::format("2001:db8:{:x}:{:x}::1", household >> 16, household & 0xffff), 1);
    }
    probe("192.0.2.2", 20);
    EXPECT_TRUE(Admitted({"192.0.2.1", ""}));
    EXPECT_FALSE(Admitted({"192.0.2.2", ""}));
}

TEST_F(ServerLogins, PlayersLoggingInAtOnceHoldNobodyUp) {
    ServerSettings settings = Settings();
    settings.Passwords = PasswordCost::Standard;
    server.emplace(settings);
    // What one login takes on this machine as it is while the players log in, a hash and the little around it: on a
    // server of its own that nobody else asks, between the polls.
    const TempFolder twinFolder;
    const StandInServer twin({.DataFolder = twinFolder.Path(), .Passwords = PasswordCost::Standard});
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
    // One after another, so that each waits for its own hash alone.
    for (int loop = 0; loop < Loops; ++loop) Register(fmt::format("Loop{}", loop));
    std::atomic<int> loggedIn = 0;
    std::vector<std::jthread> loops;
    for (int loop = 0; loop < Loops; ++loop)
        loops.emplace_back([&, loop, nickname = fmt::format("Loop{}", loop)](const std::stop_token& stop) {
            httplib::Client client(server->Url());
            client.set_read_timeout(Timeout);
            // Each player from an address of their own: one address has only a few hashes worked at once.
            client.set_socket_options([loop](socket_t socket) {
                sockaddr_in source{.sin_family = AF_INET};
                source.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 0x100 + loop + 1);
                bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source);
            });
            const std::string body = Registration(nickname).dump();
            while (!stop.stop_requested()) {
                const auto reply = client.Post("/login", body, "application/json");
                // On a busy machine a login may wait in the queue past its deadline, and hears that the server is busy.
                EXPECT_THAT(reply ? reply->status : 0, testing::AnyOf(200, 503));
                if (reply && reply->status == 200) ++loggedIn;
            }
        });
    for (int wait = 0; loggedIn < Loops; ++wait) {
        ASSERT_LT(wait, 20 * 60) << "Too few logins went through.";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    httplib::Client client(server->Url());
    client.set_read_timeout(Timeout);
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
