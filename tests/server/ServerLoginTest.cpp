#include "server/ServerFixture.h"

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

TEST_F(ServerLogins, PlayersLoggingInAtOnceHoldNobodyUp) {
    ServerSettings settings = Settings();
    settings.Passwords = PasswordCost::Standard;
    server.emplace(settings);
    constexpr int Loops = 32;
    std::atomic<int> logins = 0;
    std::atomic<bool> stop = false;
    std::vector<std::jthread> loops;
    for (int loop = 0; loop < Loops; ++loop)
        loops.emplace_back([&, loop, nickname = fmt::format("Loop{}", loop)] {
            httplib::Client client(server->Url());
            client.set_read_timeout(Timeout);
            // Each player from an address of their own: one address has only a few hashes worked at once.
            client.set_socket_options([loop](socket_t socket) {
                sockaddr_in source{.sin_family = AF_INET};
                source.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 0x100 + loop + 1);
                bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source);
            });
            const std::string body = Registration(nickname).dump();
            EXPECT_EQ(client.Post("/profiles/register", body, "application/json")->status, 200);
            while (!stop) {
                EXPECT_EQ(client.Post("/login", body, "application/json")->status, 200);
                ++logins;
            }
        });
    while (logins < Loops) std::this_thread::sleep_for(std::chrono::milliseconds(50));

    httplib::Client client(server->Url());
    for (int request = 0; request < 10; ++request) {
        const auto start = std::chrono::steady_clock::now();
        const auto reply = client.Get("/chat/global?channel=global&limit=10");
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        // Four seconds and more while every hash held the lock; a few milliseconds now.
        EXPECT_LT(took.count(), 2) << request;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    stop = true;
}

} // namespace
} // namespace Tavelorin::Server
