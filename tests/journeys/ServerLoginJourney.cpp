#include "drive/Slowness.h"
#include "server/guards/PasswordDesk.h"
#include "support/ServerProgram.h"
#include "support/Waits.h"

#include <atomic>
#include <csignal>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

namespace Tavelorin {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

struct Reply {
    int Status = 0;
    Json Body;
};

/// A connection of its own for one JSON request, from an address of the loopback network, to a server program that
/// has a port and a patience for its clients.
class OneRequest {
public:
    template <class Server>
    OneRequest(const char* from, const Server& server) : client(server.Port, nullptr, from), port(server.Port) {
        const timeval patience{.tv_sec = server.Patience().count(), .tv_usec = 0};
        setsockopt(client.Handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }

    /// With the addresses that it says it forwards for, if any.
    Reply Post(const std::string& path, const Json& body, const std::string& forwardedFor = "") const {
        const std::string content = body.dump();
        const std::string forwarded = forwardedFor.empty() ? "" : fmt::format("X-Forwarded-For: {}\r\n", forwardedFor);
        EXPECT_TRUE(
            client.Send(fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Type: application/json\r\n"
                                    "{}Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                    path, port, forwarded, content.size(), content)));
        std::string received;
        std::array<char, 4096> bytes{};
        for (ssize_t count = 0; (count = recv(client.Handle(), bytes.data(), bytes.size(), 0)) > 0;)
            received.append(bytes.data(), static_cast<size_t>(count));
        const size_t bodyStart = received.find("\r\n\r\n");
        if (!received.starts_with("HTTP/1.1 ") || bodyStart == std::string::npos) return {};
        return {std::stoi(received.substr(9, 3)), Json::parse(received.substr(bodyStart + 4), nullptr, false)};
    }

private:
    SlowClient client;
    int port;
};

template <class Server>
Reply PostFrom(const char* from, const Server& server, const std::string& path, const Json& body,
               const std::string& forwardedFor = "") {
    return OneRequest(from, server).Post(path, body, forwardedFor);
}

Json Login(const std::string& email, const std::string& password, const std::string& device) {
    return {{"email", email}, {"password", password}, {"slotIndex", 1}, {"deviceId", device}};
}

Json Registration(const std::string& nickname) {
    Json body = Login(nickname + "@example.org", "open sesame", nickname + "'s device");
    body.update({{"corvethName", "House"}, {"nickname", nickname}});
    return body;
}

/// A request from an address of the loopback network, and the status that it must get.
struct Expected {
    const char* From;
    const char* Path;
    Json Body;
    int Status;
};

void ExpectStatuses(const ServerProgram& server, std::initializer_list<Expected> cases, int times = 1) {
    for (const auto& [from, path, body, status] : cases)
        for (int time = 0; time < times; ++time)
            EXPECT_EQ(PostFrom(from, server, path, body).Status, status) << from << " " << path << " " << body;
}

TEST(ServerLoginJourney, AnAttackerElsewhereNeverLocksTheOwnerOut) {
    const ServerProgram server;
    ASSERT_EQ(PostFrom("127.0.0.1", server, "/profiles/register", Registration("Victim")).Status, 200);
    const Json right = Registration("Victim");
    const Json wrong = Login("Victim@example.org", "guess", "attacker's device");

    // A wrong password every half second, and the owner's try now and then, which the attacker cannot foresee.
    int refused = 0;
    for (int round = 0; round < 18; ++round) {
        const Reply attack = PostFrom("127.0.0.2", server, "/login", wrong);
        refused += attack.Status == 429;
        EXPECT_THAT(attack.Status, testing::AnyOf(401, 429)) << "the wrong password of round " << round;
        if (round % 6 == 5) {
            const Reply owner = PostFrom("127.0.0.1", server, "/login", right);
            EXPECT_EQ(owner.Status, 200) << round << ": " << owner.Body.dump();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    // The attacker itself is slowed, as before.
    EXPECT_GT(refused, 0);
}

TEST(ServerLoginJourney, AGuesserOnManyAddressesSlowsOnlyThoseWhoNeverLoggedIn) {
    const ServerProgram server;
    ASSERT_EQ(PostFrom("127.0.0.1", server, "/profiles/register", Registration("Victim")).Status, 200);
    const auto guess = [&](int address) {
        const std::string from = fmt::format("127.0.1.{}", address);
        EXPECT_EQ(PostFrom(from.c_str(), server, "/login", Login("Victim@example.org", "guess", from)).Status, 401)
            << "guess " << address;
    };
    for (int address = 1; address <= 100; ++address) guess(address);
    // The last of them makes strangers wait a second, and each further one, once the wait is over, twice as long. A
    // busy machine may take longer than a second to answer the next request, so the guesser goes on until the wait
    // leaves as much room as the machine needs.
    int address = 101;
    for (std::chrono::seconds wait(1); wait < Stretched(std::chrono::seconds(1)); wait *= 2) {
        std::this_thread::sleep_for(wait);
        guess(address++);
    }
    Json newDevice = Registration("Victim");
    newDevice["deviceId"] = "a new phone";
    ExpectStatuses(server, {
                               {"127.0.2.1", "/login", newDevice, 429},
                               {"127.0.2.2", "/login", Registration("Victim"), 200},
                               {"127.0.0.1", "/login", newDevice, 200},
                           });
}

TEST(ServerLoginJourney, AnAddressProbingForEmailsIsSlowedAfterAsManyAsForWrongPasswords) {
    const ServerProgram server;
    ASSERT_EQ(PostFrom("127.0.0.1", server, "/profiles/register", Registration("Owner")).Status, 200);
    for (int probe = 0; probe < 20; ++probe) {
        const Reply reply = PostFrom("127.0.0.2", server, "/login",
                                     Login(fmt::format("nobody{}@example.org", probe), "guess", "prober"));
        EXPECT_EQ(reply.Status, 404) << probe;
    }
    const Reply slowed = PostFrom("127.0.0.2", server, "/login", Login("nobody@example.org", "guess", "prober"));
    EXPECT_EQ(slowed.Status, 429);
    EXPECT_THAT(slowed.Body.value("error", ""), HasSubstr("Too many wrong passwords"));
    EXPECT_EQ(PostFrom("127.0.0.1", server, "/login", Registration("Owner")).Status, 200);
}

TEST(ServerLoginJourney, TheOwnerLogsInWhileManyAddressesLogInAsFastAsTheyCan) {
    const ServerProgram server;
    // What a login takes on this machine as it is during the flood, measured between the owner's tries on a server
    // that nobody else asks.
    const ServerProgram twin;
    for (const ServerProgram* each : {&server, &twin})
        ASSERT_EQ(PostFrom("127.0.0.1", *each, "/profiles/register", Registration("Owner")).Status, 200);
    constexpr int Addresses = 20;
    for (int address = 1; address <= Addresses; ++address)
        ASSERT_EQ(PostFrom(fmt::format("127.0.1.{}", address).c_str(), server, "/profiles/register",
                           Registration(fmt::format("Player{}", address)))
                      .Status,
                  200);

    // How busy the machine is with other work, before the flood adds to it.
    const double slowness = Slowness();

    // As many logins at once from each address as the queue lets one household hold, more than it holds in all.
    constexpr int Loops = Addresses * Server::PasswordDesk::PerGroup;
    std::atomic<bool> flooding = true;
    std::atomic<int> answers = 0;
    std::vector<std::jthread> loops;
    for (int loop = 0; loop < Loops; ++loop)
        loops.emplace_back([&, address = loop % Addresses + 1] {
            const std::string from = fmt::format("127.0.1.{}", address);
            const Json login = Registration(fmt::format("Player{}", address));
            while (flooding) {
                // Or no answer within the client's patience, which a machine busy with much else may outlast.
                const int status = PostFrom(from.c_str(), server, "/login", login).Status;
                EXPECT_THAT(status, testing::AnyOf(0, 200, 429, 503)) << "a login of the flood from " << from;
                ++answers;
                // Spares the machine a spin, while the queue stays full.
                if (status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    while (answers == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));

    // The owner logs in from two devices at once, so that her household holds more than the one place that any
    // newcomer finds.
    constexpr int Tries = 10, AtOnce = 2;
    std::vector<Waits::Seconds> owner, idle;
    int answered = 0;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        std::vector<std::future<std::pair<int, Waits::Seconds>>> logins;
        for (int device = 0; device < AtOnce; ++device)
            logins.push_back(std::async(std::launch::async, [&] {
                int status = 0;
                const Waits::Seconds took = Waits::TimeOf(
                    [&] { status = PostFrom("127.0.0.1", server, "/login", Registration("Owner")).Status; });
                return std::pair(status, took);
            }));
        for (auto& login : logins) {
            const auto [status, took] = login.get();
            answered += status == 200;
            owner.push_back(took);
        }
        idle.push_back(Waits::TimeOf(
            [&] { EXPECT_EQ(PostFrom("127.0.0.1", twin, "/login", Registration("Owner")).Status, 200); }));
    }
    flooding = false;
    // An owner who queued with everyone else was answered once or twice in ten. One who found room but waited with the
    // flood's requests for the routes' turn was answered after seconds, fourteen times an idle login on a quiet
    // machine. One who finds room and is served first waits for a slot to finish the hash that it works and for her
    // own, and for a few turns on her way: three to five times an idle login, and up to nine on a machine whose every
    // core is busy twice over, where the flooded server's threads share the cores with everything else. Beside four
    // busy programs a core, the thread that holds the routes' turn is set aside so often, with the flood's requests
    // waiting for it, that she waited thirteen times an idle login; the bound makes room for that as the machine is
    // busy.
    EXPECT_GE(answered * 10, Tries * AtOnce * 9) << "of the owner's " << Tries * AtOnce << " logins";
    EXPECT_LT(Waits::Median(owner), 12 * std::max(1.0, slowness / 2) * Waits::Median(idle))
        << "the owner's login during the flood, against an idle server's, in seconds: " << Waits::Median(owner).count()
        << " against " << Waits::Median(idle).count() << ", on a machine " << slowness << " times slower than idle";
}

TEST(ServerLoginJourney, ARequestRefusedForItsFieldsIsAnsweredWithoutAHash) {
    const ServerProgram server;
    ASSERT_EQ(PostFrom("127.0.0.1", server, "/profiles/register", Registration("Lin")).Status, 200);
    // So that the next new account from this household is one too many for its hour.
    for (int player = 1; player < 20; ++player)
        ASSERT_EQ(
            PostFrom("127.0.0.1", server, "/profiles/register", Registration(fmt::format("Lin{}", player))).Status, 200)
            << "player " << player;
    Json shortName = Registration("Mei"), invisible = Registration("Mei"), badAge = Registration("Mei");
    shortName["nickname"] = "x";
    invisible["nickname"] = "Me\u200bi";
    badAge["age"] = -1;
    Json takenName = Registration("Mei"), badSlot = Registration("Lin"), badDeletion = Registration("Lin");
    takenName["nickname"] = "Lin";
    badSlot["slotIndex"] = 9;
    badDeletion["slotIndex"] = 0;
    // What a login that checks a password costs the server, hash and all, on this machine in this run.
    constexpr int Logins = 4;
    const double start = ProcessorSeconds(server.Id());
    ExpectStatuses(server, {{"127.0.0.1", "/login", Registration("Lin"), 200}}, Logins);
    const double perHash = (ProcessorSeconds(server.Id()) - start) / Logins;

    const double before = ProcessorSeconds(server.Id());
    ExpectStatuses(server,
                   {
                       {"127.0.0.1", "/profiles/register", shortName, 400},
                       {"127.0.0.1", "/profiles/register", invisible, 400},
                       {"127.0.0.1", "/profiles/register", badAge, 400},
                       {"127.0.0.1", "/profiles/register", takenName, 409},
                       {"127.0.0.1", "/login", badSlot, 400},
                       {"127.0.0.1", "/account/delete-slot", badDeletion, 400},
                       {"127.0.0.1", "/profiles/register", Registration("Nia"), 429},
                   },
                   8);
    // All of them together cost less than half of the hashes that any one kind of them would take if it hashed.
    EXPECT_LT(ProcessorSeconds(server.Id()) - before, 4 * perHash);
    // Nothing of them was stored.
    EXPECT_EQ(PostFrom("127.0.0.1", server, "/login", Registration("Mei")).Status, 404);
}

/// The server program on a data folder of the test's own, so that one can follow another on it.
class ServerOnFolder {
public:
    explicit ServerOnFolder(const std::filesystem::path& folder) : process(Command(folder)) {
        std::string line;
        while (!(line = process.ReadLine()).starts_with("Listening on")) said += line + "\n";
        Port = std::stoi(line.substr(line.rfind(':') + 1));
    }

    /// Stops it as an operator does. Gives what it said.
    std::string Stop() {
        process.Signal(SIGTERM);
        EXPECT_EQ(process.Finish(), 0);
        return said + process.Output();
    }

    std::chrono::seconds Patience() const { return 2 * deadline; }

    int Port = 0;

private:
    std::vector<std::string> Command(const std::filesystem::path& folder) const {
        std::vector<std::string> command = ServerProgram::WithReplyDeadline(deadline);
        command.insert(command.end(),
                       {ChildProcess::Ours("tavelorin-server"), "--listen", "127.0.0.1:0", "--data-dir", folder});
        return command;
    }

    const std::chrono::seconds deadline = ServerProgram::ReplyDeadline();
    ChildProcess process;
    std::string said;
};

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(ServerLoginJourney, TheServerLeavesNothingButItsDatabaseItsCopyAndItsLock) {
    const TempFolder folder;
    ServerOnFolder(folder.Path()).Stop();
    // What a stop that is killed while it writes the copy leaves, and a start while it puts the copy back.
    const char* leftovers[] = {"server.db.copy.new", "server.db.copy.new-journal", "server.db.copy.new-wal",
                               "server.db.copy.new-shm", "server.db.restoring"};
    for (const char* left : leftovers) WriteFile(folder.Path() / left, "unfinished");

    ServerOnFolder server(folder.Path());
    for (const char* left : leftovers) EXPECT_FALSE(std::filesystem::exists(folder.Path() / left)) << left;
    server.Stop();
    EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"server.db", "server.db.copy", "server.lock"}));
}

TEST(ServerLoginJourney, ADamagedCopyIsSetAsideBesideTheDamagedDatabase) {
    const TempFolder folder;
    // Damage set aside at an earlier start.
    WriteFile(folder.Path() / "server.db.unreadable", "older damage");
    WriteFile(folder.Path() / "server.db", "damaged database");
    WriteFile(folder.Path() / "server.db.copy", "damaged copy");

    const std::string said = ServerOnFolder(folder.Path()).Stop();
    EXPECT_THAT(said, HasSubstr("server.db.unreadable-2"));
    EXPECT_THAT(said, HasSubstr("server.db.copy.unreadable-2"));
    EXPECT_EQ(ReadFile(folder.Path() / "server.db.unreadable"), "older damage");
    EXPECT_EQ(ReadFile(folder.Path() / "server.db.unreadable-2"), "damaged database");
    EXPECT_EQ(ReadFile(folder.Path() / "server.db.copy.unreadable-2"), "damaged copy");
    // The new database's own copy.
    EXPECT_TRUE(ReadFile(folder.Path() / "server.db.copy").starts_with("SQLite format 3"));
}

TEST(ServerLoginJourney, AGuesserAtTheOwnersOwnAddressKeepsHerDeviceOut) {
    const TempFolder folder;
    {
        ServerOnFolder before(folder.Path());
        ASSERT_EQ(PostFrom("127.0.0.1", before, "/profiles/register", Registration("Owner")).Status, 200);
        before.Stop();
    }
    ServerOnFolder server(folder.Path());

    // A housemate's guesses, as many at once as the household may have hashed, as soon as its wait is over; until
    // then they are refused at once.
    const Json wrong = Login("Owner@example.org", "guess", "the guesser's device");
    std::atomic<bool> guessing = true;
    std::jthread guesser([&] {
        while (guessing) {
            std::vector<std::jthread> burst;
            for (int guess = 0; guess < Server::PasswordDesk::PerGroup; ++guess)
                burst.emplace_back([&] {
                    const Reply reply = PostFrom("127.0.0.1", server, "/login", wrong);
                    EXPECT_THAT(reply.Status, testing::AnyOf(401, 429))
                        << "the guesser was answered " << reply.Body.dump();
                });
            burst.clear();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    // At home, on the device that made the account.
    int tries = 0, answered = 0;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(40);
         std::chrono::steady_clock::now() < end; ++tries) {
        answered += PostFrom("127.0.0.1", server, "/login", Registration("Owner")).Status == 200;
        std::this_thread::sleep_for(std::chrono::milliseconds(tries % 2 == 0 ? 500 : 800));
    }
    guessing = false;
    guesser.join();
    // The guesser's hashes fill the household's places in the queue, but not her device's own.
    EXPECT_GE(answered * 20, tries * 19) << "the owner was answered " << answered << " times of " << tries;
    // And the guesser is slowed as before.
    EXPECT_EQ(PostFrom("127.0.0.1", server, "/login", wrong).Status, 429);
    server.Stop();
}

TEST(ServerLoginJourney, AHousematesOwnLoginsKeepNobodyOutOnHerKnownDevice) {
    const ServerProgram server;
    // What a login takes on this machine as it is meanwhile, between her tries, on a server that nobody else asks.
    const ServerProgram twin;
    for (const ServerProgram* each : {&server, &twin})
        ASSERT_EQ(PostFrom("127.0.0.1", *each, "/profiles/register", Registration("Owner")).Status, 200);
    ASSERT_EQ(PostFrom("127.0.0.1", server, "/profiles/register", Registration("Housemate")).Status, 200);

    // A housemate logs in to his own account with his right password, more at a time than their household has places
    // in the password queue, again and again.
    constexpr int AtOnce = Server::PasswordDesk::PerGroup + 1;
    std::atomic<bool> retrying = true;
    std::vector<std::jthread> housemate;
    for (int loop = 0; loop < AtOnce; ++loop)
        housemate.emplace_back([&] {
            while (retrying) {
                const Reply reply = PostFrom("127.0.0.1", server, "/login", Registration("Housemate"));
                EXPECT_THAT(reply.Status, testing::AnyOf(200, 429, 503)) << reply.Body.dump();
            }
        });

    // At home, on the device that made her account.
    constexpr int Tries = 20;
    int answered = 0;
    std::vector<Waits::Seconds> hers, idle;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        int status = 0;
        hers.push_back(
            Waits::TimeOf([&] { status = PostFrom("127.0.0.1", server, "/login", Registration("Owner")).Status; }));
        answered += status == 200;
        idle.push_back(Waits::TimeOf(
            [&] { EXPECT_EQ(PostFrom("127.0.0.1", twin, "/login", Registration("Owner")).Status, 200); }));
    }
    retrying = false;
    housemate.clear();
    // Her device has a place of its own: she waits for a slot to finish a hash of his, and for her own.
    EXPECT_GE(answered * 20, Tries * 19) << "of her " << Tries << " logins";
    EXPECT_LT(Waits::Median(hers), 6 * Waits::Median(idle))
        << "her login beside her housemate's, against an idle server's, in seconds: " << Waits::Median(hers).count()
        << " against " << Waits::Median(idle).count();
}

TEST(ServerLoginJourney, BehindATrustedProxyEachPlayerIsHerOwnHousehold) {
    const ServerProgram server(nullptr, {"--trusted-proxy", "127.0.0.50"});
    constexpr const char* Proxy = "127.0.0.50";
    constexpr int Players = 2 * Server::PasswordDesk::PerGroup;
    const auto player = [](int number) { return fmt::format("Player{}", number); };
    const auto address = [](int number) { return fmt::format("192.0.2.{}", number); };
    for (int number = 0; number < Players; ++number)
        ASSERT_EQ(PostFrom(Proxy, server, "/profiles/register", Registration(player(number)), address(number)).Status,
                  200);

    // Connected before any of them asks, so that they ask at once.
    std::vector<std::unique_ptr<OneRequest>> connections;
    for (int number = 0; number < Players; ++number) connections.push_back(std::make_unique<OneRequest>(Proxy, server));
    std::vector<int> statuses(Players);
    {
        std::vector<std::jthread> logins;
        for (int number = 0; number < Players; ++number)
            logins.emplace_back([&, number] {
                statuses[number] =
                    connections[number]->Post("/login", Registration(player(number)), address(number)).Status;
            });
    }
    EXPECT_THAT(statuses, testing::Each(200)) << "players behind the proxy logging in at once";

    // A guesser behind it, who names the owner's address first: the proxy names the guesser's after it.
    const Json wrong = Login("Player0@example.org", "guess", "the guesser's device");
    // Its sixth waits.
    for (int guess = 0; guess < 6; ++guess)
        EXPECT_EQ(PostFrom(Proxy, server, "/login", wrong, address(0) + ", 198.51.100.7").Status, guess < 5 ? 401 : 429)
            << "guess " << guess;
    // The owner at home, even on a device that the account does not know yet.
    Json newDevice = Registration("Player0");
    newDevice["deviceId"] = "her new phone";
    EXPECT_EQ(PostFrom(Proxy, server, "/login", newDevice, address(0)).Status, 200);

    // Anyone else who writes the header is one household, whatever it names.
    for (int guess = 0; guess < 6; ++guess)
        EXPECT_EQ(PostFrom("127.0.0.60", server, "/login", wrong, address(10 + guess)).Status, guess < 5 ? 401 : 429)
            << "guess " << guess << " from elsewhere";
    newDevice["deviceId"] = "another phone";
    EXPECT_EQ(PostFrom("127.0.0.60", server, "/login", newDevice, address(0)).Status, 429);
}

} // namespace
} // namespace Tavelorin
