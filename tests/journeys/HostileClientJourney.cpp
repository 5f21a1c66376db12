#include "engine/core/Strings.h"
#include "server/guards/ConnectionBook.h"
#include "server/transport/WorkQueue.h"
#include "support/ServerProgram.h"
#include "support/Waits.h"

#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sstream>
#include <sys/resource.h>
#include <thread>

namespace Tavelorin {
namespace {

constexpr int SlowClients = 200;
/// What the server lets one address hold at once.
constexpr int ConnectionsOfOneAddress = 128;
/// The turns at the routes that a poll during a flood may wait for, each as long as an idle poll: a worker's and those
/// of the others that the workers hold, with room for the door that the flood crowds.
constexpr int PollTurns = 16;
/// The requests that may wait for a password's hash at once.
constexpr int HashQueue = 64;
constexpr time_t PatientSeconds = ServerProgram::PatientSeconds;

struct SlowKind {
    const char* Name;
    bool Tls;
    /// What each slow client sends at once, and then a piece of every second.
    std::string_view Start, Trickle;
};

TEST(HostileClientJourney, SlowClientsOfEveryKindHoldNobodyUpAndAreCutAtTheDeadline) {
    const TestCertificate certificate;
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
    for (const SlowKind& kind : {
             SlowKind{"heads", false, "GET /updates/android HTTP/1.1\r\n", "X-Slow: 1\r\n"},
             SlowKind{"bodies", false,
                      "POST /chat/global/send HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n"
                      "Content-Length: 1000\r\n\r\n",
                      " "},
             SlowKind{"TLS heads", true, "GET /updates/android HTTP/1.1\r\n", "X-Slow: 1\r\n"},
         }) {
        SCOPED_TRACE(kind.Name);
        const TestCertificate* used = kind.Tls ? &certificate : nullptr;
        const ServerProgram server(used);
        std::vector<std::unique_ptr<SlowClient>> slow;
        for (int client = 0; client < SlowClients; ++client) {
            slow.push_back(std::make_unique<SlowClient>(server.Port, kind.Tls ? tls.get() : nullptr));
            slow.back()->Send(kind.Start);
        }
        const auto trickle = [&] {
            for (const auto& client : slow) client->Send(kind.Trickle);
        };

        auto answer = std::async(std::launch::async, [&] { return server.Get("/updates/android", used); });
        while (answer.wait_for(std::chrono::seconds(1)) != std::future_status::ready) trickle();
        const auto reply = answer.get();
        EXPECT_EQ(reply ? reply->status : 0, 200) << httplib::to_string(reply.error());

        const auto allCut = [&] { return std::ranges::all_of(slow, &SlowClient::IsCut); };
        for (int second = 0; second < PatientSeconds && !allCut(); ++second) {
            trickle();
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        EXPECT_TRUE(allCut());
    }
}

TEST(HostileClientJourney, HeaderLinesOfManyMegabytesAreRefusedUnread) {
    constexpr size_t LineBytes = 64 << 20;
    const ServerProgram server(nullptr);
    std::vector<std::future<size_t>> sent;
    for (int client = 0; client < 4; ++client) {
        sent.push_back(std::async(std::launch::async, [&server] {
            const SlowClient connection(server.Port, nullptr);
            const std::string start = "GET /updates/android HTTP/1.1\r\nHost: localhost\r\nX-Long: ";
            const std::string piece(64 << 10, 'a');
            size_t total = 0;
            for (bool going = connection.Send(start); going && total < LineBytes; total += piece.size())
                going = connection.Send(piece);
            return total;
        }));
    }
    for (auto& client : sent) EXPECT_LT(client.get(), LineBytes / 2);
    EXPECT_LT(server.PeakBytes(), 100u << 20);
}

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// The whole of what the server sends back, until it closes or `patience` runs out.
std::string AwaitAnswer(const SlowClient& client, Seconds patience = Seconds(ServerProgram::PatientSeconds)) {
    std::string answer;
    for (const auto end = Clock::now() + patience; Clock::now() < end;) {
        pollfd ready{.fd = client.Handle(), .events = POLLIN};
        if (poll(&ready, 1, 50) <= 0) continue;
        std::array<char, 4096> bytes;
        const ssize_t received = recv(client.Handle(), bytes.data(), bytes.size(), 0);
        if (received <= 0) break;
        answer.append(bytes.data(), static_cast<size_t>(received));
    }
    return answer;
}

std::string Head(const ServerProgram& server, std::string_view method, std::string_view target) {
    return fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n", method, target, server.Port);
}

std::string JsonPost(const ServerProgram& server, std::string_view path, const std::string& body) {
    return Head(server, "POST", path) +
           fmt::format("Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

std::string Registration(const std::string& email, const std::string& nickname) {
    return nlohmann::json{{"corvethName", "House"}, {"email", email}, {"password", "open sesame"},
                          {"nickname", nickname},   {"slotIndex", 1}, {"deviceId", "device"}}
        .dump();
}

/// The status of a reply, or 0 for none.
int StatusOf(std::string_view answer) {
    return answer.starts_with("HTTP/1.1 ") ? ParseInt(answer.substr(9, 3)).value_or(0) : 0;
}

/// How long after now the program stops working: the first quarter of a second in which it spends under a tenth of it
/// on the processor.
Seconds TimeUntilIdle(pid_t program, Seconds patience) {
    const auto start = Clock::now();
    for (double before = ProcessorSeconds(program); Clock::now() - start < patience;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const double after = ProcessorSeconds(program);
        if (after - before < 0.025) return Clock::now() - start;
        before = after;
    }
    return patience;
}

/// Polls the chat from another machine while `flood` runs, and then until it has polled `fewest` times, and gives how
/// long each waited. `between` runs after each. `during` names the flood in a failure.
std::vector<Seconds> ChatPolls(const ServerProgram& server, const std::function<void()>& flood,
                               const std::function<void()>& between, size_t fewest, const char* during) {
    std::atomic<bool> flooding = true;
    auto polls = std::async(std::launch::async, [&] {
        std::vector<Seconds> waits;
        while (flooding || waits.size() < fewest) {
            const auto start = Clock::now();
            const SlowClient client(server.Port, nullptr, "127.0.0.2");
            client.Send(Head(server, "GET", "/chat/global?channel=global&limit=10") + "\r\n");
            EXPECT_EQ(StatusOf(AwaitAnswer(client)), 200) << "a chat poll during " << during;
            waits.push_back(Clock::now() - start);
            between();
        }
        return waits;
    });
    flood();
    flooding = false;
    return polls.get();
}

/// What to run a server with whose requests are timed beside its hashes. A sanitized build keeps what is freed in a
/// quarantine and hands it back in bulk under one lock, on whichever thread frees next, which for the hashes' 64 MB
/// each makes a wait for any request that the server's own build knows nothing of.
std::vector<std::string> WithoutQuarantine() { return {"env", SanitizerOptions("quarantine_size_mb=0")}; }

struct HashFlood {
    const char* Name;
    /// Given what one login takes on an idle server just before.
    std::function<void(const ServerProgram&, Seconds login)> Send;
};

TEST(HostileClientJourney, FloodsOfPasswordsHoldNoOtherRouteUpAndEndSoonAfterTheirLastRequest) {
    const auto closedAtOnce = [](int requests, const std::function<std::string(int)>& request) {
        return [=](const ServerProgram& server, Seconds) {
            for (int sent = 0; sent < requests; ++sent) SlowClient(server.Port, nullptr).Send(request(sent));
        };
    };
    const HashFlood floods[] = {
        {"registrations refused for their nickname, each closed at once",
         [&](const ServerProgram& server, Seconds login) {
             closedAtOnce(300, [&](int sent) {
                 return JsonPost(server, "/profiles/register", Registration(fmt::format("p{}@example.org", sent), "x"));
             })(server, login);
         }},
        {"right passwords for the account's slots, each waiting for its answer",
         [](const ServerProgram& server, Seconds login) {
             constexpr int Requests = 300;
             const std::string request = JsonPost(server, "/account/slots", Registration("lin@example.org", "Lin"));
             std::vector<std::unique_ptr<SlowClient>> clients;
             for (int sent = 0; sent < Requests; ++sent) {
                 clients.push_back(std::make_unique<SlowClient>(server.Port, nullptr));
                 clients.back()->Send(request);
             }
             std::map<int, int> statuses;
             const Seconds answered = Waits::TimeOf([&] {
                 for (const auto& client : clients) ++statuses[StatusOf(AwaitAnswer(*client))];
             });
             // Answered, or refused at once, or cut unanswered (0) while it had sent nothing yet to make room for the
             // others of its address, which only the connections beyond what one address holds can be.
             EXPECT_LE(statuses[0], Requests - ConnectionsOfOneAddress);
             EXPECT_GT(statuses[200], 0);
             EXPECT_GT(statuses[429], 0);
             EXPECT_EQ(statuses[0] + statuses[200] + statuses[429] + statuses[503], Requests);
             // Each waits its turn at the routes, but the address's places for hashes are few, so most wait for none:
             // a quarter of what their hashes would take one after another leaves room for the turns.
             EXPECT_LT(answered, Requests / 4 * login);
         }},
        {"right passwords from many households, each closed at once",
         [](const ServerProgram& server, Seconds) {
             const std::string request = JsonPost(server, "/login", Registration("lin@example.org", "Lin"));
             for (int sent = 0; sent < 300; ++sent) {
                 const std::string from = fmt::format("127.0.1.{}", 1 + sent % 100);
                 SlowClient(server.Port, nullptr, from.c_str()).Send(request);
             }
         }},
        {"logins in a loop on many connections at once",
         [](const ServerProgram& server, Seconds) {
             const std::string request = JsonPost(server, "/login", Registration("lin@example.org", "Lin"));
             const auto end = Clock::now() + std::chrono::seconds(3);
             std::vector<std::jthread> loops;
             for (int loop = 0; loop < 64; ++loop)
                 loops.emplace_back([&] {
                     while (Clock::now() < end) {
                         const SlowClient client(server.Port, nullptr);
                         client.Send(request);
                         EXPECT_THAT(StatusOf(AwaitAnswer(client)), testing::AnyOf(200, 429, 503));
                     }
                 });
         }},
    };
    // What a poll and a login take on this machine as it is during each flood, on a server of its own that nobody
    // else asks, between the flood's polls.
    const ServerProgram twin(nullptr, {}, WithoutQuarantine());
    const auto post = [](const ServerProgram& to, const std::string& path) {
        const SlowClient client(to.Port, nullptr, "127.0.0.3");
        client.Send(JsonPost(to, path, Registration("lin@example.org", "Lin")));
        return StatusOf(AwaitAnswer(client));
    };
    ASSERT_EQ(post(twin, "/profiles/register"), 200);
    for (const HashFlood& flood : floods) {
        SCOPED_TRACE(flood.Name);
        const ServerProgram server(nullptr, {}, WithoutQuarantine());
        ASSERT_EQ(post(server, "/profiles/register"), 200);
        std::vector<Seconds> logins, idlePolls;
        const auto timeIdle = [&] {
            logins.push_back(Waits::TimeOf([&] { EXPECT_EQ(post(twin, "/login"), 200); }));
            idlePolls.push_back(Waits::TimeOf([&] {
                const SlowClient client(twin.Port, nullptr, "127.0.0.3");
                client.Send(Head(twin, "GET", "/chat/global?channel=global&limit=10") + "\r\n");
                EXPECT_EQ(StatusOf(AwaitAnswer(client)), 200) << "an idle chat poll during " << flood.Name;
            }));
        };
        for (int login = 0; login < 3; ++login) timeIdle();
        const Seconds login = Waits::Median(logins);
        // And on the processor, on the flooded server itself before its flood.
        const double idle = ProcessorSeconds(server.Id());
        for (int login = 0; login < 3; ++login) EXPECT_EQ(post(server, "/login"), 200);
        const double hash = (ProcessorSeconds(server.Id()) - idle) / 3;

        // A poll waits for no hash, only for its turns at the routes behind the requests that the workers hold, which
        // are as quick as its own, and for the door that the flood crowds, whose thread the hashes' mappings of memory
        // may hold up for as long as one hash takes. Had it waited for the hashes themselves, or behind every request
        // that the flood queued, it would have waited for many.
        const std::vector<Seconds> polls = ChatPolls(
            server, [&] { flood.Send(server, login); }, timeIdle, 9, flood.Name);
        const Seconds bound = PollTurns * Waits::Median(idlePolls) + Waits::Median(logins);
        EXPECT_LT(Waits::Median(polls), bound)
            << "the median of " << polls.size()
            << " chat polls during the flood, in seconds, against its bound: " << Waits::Median(polls).count()
            << " against " << bound.count() << ", of an idle poll's " << Waits::Median(idlePolls).count()
            << " and an idle login's " << Waits::Median(logins).count();
        // Whatever its clients left behind them, the server does little more after them than the slots' last hashes and
        // the reading of what came last, which on a busy machine lags behind. Had it worked the hashes of the clients
        // who had gone, it would have worked the whole queue's.
        const double flooded = ProcessorSeconds(server.Id());
        TimeUntilIdle(server.Id(), Seconds(10));
        EXPECT_LT(ProcessorSeconds(server.Id()) - flooded, HashQueue / 2 * hash)
            << "processor seconds after the flood, against a hash's " << hash;
    }
}

TEST(HostileClientJourney, AddressesThatFillTheQueueWithTheLongestChatPageKeepNoOtherHouseholdOut) {
    const ServerProgram server;
    const auto post = [&](const char* from, const std::string& path, const nlohmann::json& body) {
        const SlowClient client(server.Port, nullptr, from);
        client.Send(JsonPost(server, path, body.dump()));
        return AwaitAnswer(client);
    };
    const std::string registered =
        post("127.0.0.1", "/profiles/register", nlohmann::json::parse(Registration("lin@example.org", "Lin")));
    ASSERT_EQ(StatusOf(registered), 200) << registered;
    const std::string token = nlohmann::json::parse(registered.substr(registered.find("\r\n\r\n") + 4))["token"];
    // The longest page of the chat: its hundred lines, each of as many emoji as a line holds.
    std::string emoji;
    for (int glyph = 0; glyph < 240; ++glyph) emoji += "\U0001F600";
    for (int line = 0; line < 100; ++line)
        ASSERT_EQ(StatusOf(post("127.0.0.1", "/chat/global/send",
                                {{"token", token}, {"channel", "global"}, {"text", emoji}})),
                  200);

    // Five addresses, each with as many requests at once as the queue lets one household hold.
    constexpr int Addresses = 5;
    constexpr size_t AtOnce = Server::WorkQueue::MaxRequests / Server::WorkQueue::GroupShare;
    std::atomic<int> pages = 0;
    std::vector<std::jthread> flood;
    for (int address = 1; address <= Addresses; ++address)
        for (size_t loop = 0; loop < AtOnce; ++loop)
            flood.emplace_back([&, from = fmt::format("127.0.3.{}", address)](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    const SlowClient client(server.Port, nullptr, from.c_str());
                    client.Send(Head(server, "GET", "/chat/global?channel=global&limit=100") + "\r\n");
                    AwaitAnswer(client);
                    ++pages;
                }
            });
    while (pages < static_cast<int>(AtOnce)) std::this_thread::sleep_for(std::chrono::milliseconds(10));

    // Another household's poll and the owner's login, as the game sends them.
    constexpr int Rounds = 20;
    int polled = 0, loggedIn = 0;
    for (int round = 0; round < Rounds; ++round) {
        const SlowClient poll(server.Port, nullptr, "127.0.0.2");
        poll.Send(Head(server, "GET", "/chat/global?channel=global&limit=10") + "\r\n");
        polled += StatusOf(AwaitAnswer(poll)) == 200;
        loggedIn +=
            StatusOf(post("127.0.0.1", "/login", nlohmann::json::parse(Registration("lin@example.org", "Lin")))) == 200;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    for (std::jthread& loop : flood) loop.request_stop();
    flood.clear();
    // When four households filled the queue, a newcomer's request was refused at once, every other one at best.
    EXPECT_GE(polled * 10, Rounds * 9) << "chat polls answered of " << Rounds;
    EXPECT_GE(loggedIn * 10, Rounds * 9) << "the owner's logins answered of " << Rounds;
}

TEST(HostileClientJourney, AHeadLineIsCountedByEveryByteAndRefusedWhereverTheParserWouldRefuseIt) {
    // What the library's parser behind the reader takes, every byte of the line counted and its end too.
    constexpr size_t ParserLineBytes = 8 << 10;
    const ServerProgram server;
    for (const size_t bytes : {ParserLineBytes - 1, ParserLineBytes, ParserLineBytes + 1, ParserLineBytes + 2}) {
        const int status = bytes <= ParserLineBytes ? 200 : 431;
        const std::string start = "GET /updates/android?padding=";
        const std::string end = " HTTP/1.1\r\n";
        const std::string host = fmt::format("Host: 127.0.0.1:{}\r\n", server.Port);
        const std::string longHeader = "X-Padding: " + std::string(bytes - 13, 'a') + "\r\n";
        const std::string bareReturns = "X-Padding: " + std::string(bytes - 14, 'a') + "\r\r\n";
        // A carriage return that ends no line is refused in itself, once the line's length has been counted.
        for (const auto& [request, expected] :
             {std::pair(start + std::string(bytes - start.size() - end.size(), 'a') + end + host, status),
              std::pair("GET /updates/android HTTP/1.1\r\n" + host + longHeader, status),
              std::pair("GET /updates/android HTTP/1.1\r\n" + host + bareReturns, status == 200 ? 400 : status)}) {
            const SlowClient client(server.Port, nullptr);
            client.Send(request + "\r\n");
            EXPECT_EQ(StatusOf(AwaitAnswer(client)), expected) << bytes << ": " << request.substr(0, 40);
        }
    }
}

struct HeadFlood {
    const char* Name;
    int Clients;
    /// Sent after the request line and the host, as many times as the flood goes on.
    std::string Piece;
    int Pieces;
    /// What a client may get through before it is cut, beyond what the sockets' buffers take in.
    size_t MostSent;
};

TEST(HostileClientJourney, FloodsOfHeadsAreRefusedEarlyAndHoldLittleMemory) {
    const HeadFlood floods[] = {
        {"lines of bare carriage returns", 4, std::string(64 << 10, '\r'), 1024, 32 << 20},
        {"heads of long lines, each within its bound", 400, "X-Fat: " + std::string(7991, 'a') + "\r\n", 62, SIZE_MAX},
    };
    for (const HeadFlood& flood : floods) {
        SCOPED_TRACE(flood.Name);
        ServerProgram server;
        const size_t flooded = flood.Piece.size() * flood.Pieces;
        // All open together, spread over addresses as a flood from many machines would be.
        std::array<std::vector<std::unique_ptr<SlowClient>>, 4> open;
        std::vector<std::future<size_t>> sent;
        for (int thread = 0; thread < 4; ++thread) {
            sent.push_back(std::async(std::launch::async, [&, thread, &connections = open[thread]] {
                size_t most = 0;
                for (int client = thread; client < flood.Clients; client += 4) {
                    const std::string from = fmt::format("127.0.1.{}", 1 + client % 50);
                    connections.push_back(std::make_unique<SlowClient>(server.Port, nullptr, from.c_str()));
                    size_t total = 0;
                    for (bool going = connections.back()->Send(Head(server, "GET", "/updates/android"));
                         going && total < flooded; total += flood.Piece.size())
                        going = connections.back()->Send(flood.Piece);
                    most = std::max(most, total);
                }
                return most;
            }));
        }
        for (auto& client : sent) EXPECT_LE(client.get(), flood.MostSent);
        // Once it has read what the sockets took in.
        TimeUntilIdle(server.Process().Id(), Seconds(10));
        EXPECT_LT(server.PeakBytes(), 100u << 20);
    }
}

TEST(HostileClientJourney, IdleConnectionsBeyondTheDescriptorsOrOneAddressesShareHoldNoOtherUp) {
    ServerProgram server;
    // Well below what the server gives itself at its start, as a smaller machine would have.
    const rlimit small{.rlim_cur = 256, .rlim_max = 256};
    ASSERT_EQ(prlimit(server.Process().Id(), RLIMIT_NOFILE, &small, nullptr), 0);
    std::vector<std::unique_ptr<SlowClient>> idle;
    for (const char* from : {"127.0.0.1", "127.0.0.3", "127.0.0.4"})
        for (int client = 0; client < 200; ++client)
            idle.push_back(std::make_unique<SlowClient>(server.Port, nullptr, from));
    const auto held = [&] { return std::ranges::count_if(idle, [](const auto& client) { return !client->IsCut(); }); };
    // Each connection that the server takes from its backlog cuts an idle one, so the count settles only once it has
    // taken them all: half a second unchanged, well within their deadline.
    auto last = held();
    for (int steady = 0, looks = 0; steady < 10 && looks < PatientSeconds * 20; ++looks) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto now = held();
        steady = now == last ? steady + 1 : 0;
        last = now;
    }

    for (const char* from : {"127.0.0.2", "127.0.0.1"}) {
        const auto before = held();
        const SlowClient client(server.Port, nullptr, from);
        client.Send(Head(server, "GET", "/updates/android") + "\r\n");
        EXPECT_EQ(StatusOf(AwaitAnswer(client)), 200) << "a request from " << from << " among the idle connections";
        // One idle connection made room for it. Had it waited for room, the idle ones would have been cut together at
        // their deadline before it was answered, however quick the machine.
        EXPECT_GE(held(), before - 1) << "idle connections held before and after a request from " << from;
    }
}

/// Keeps `count` connections from `from` open, each of which has sent one byte, and opens another as each is cut.
void HoldOneByteEach(const ServerProgram& server, const char* from, size_t count, const std::stop_token& stop) {
    std::vector<std::unique_ptr<SlowClient>> held;
    while (!stop.stop_requested()) {
        std::erase_if(held, [](const auto& client) { return client->IsCut(); });
        while (held.size() < count) {
            held.push_back(std::make_unique<SlowClient>(server.Port, nullptr, from));
            held.back()->Send("G");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(HostileClientJourney, WhenConnectionsOfOneByteFillTheServerTheirHouseholdsGiveWayAndAPlayerIsAnswered) {
    ServerProgram server;
    const rlimit small{.rlim_cur = 700, .rlim_max = 700};
    ASSERT_EQ(prlimit(server.Process().Id(), RLIMIT_NOFILE, &small, nullptr), 0);
    std::vector<std::jthread> floods;
    for (int address = 0; address < 10; ++address)
        floods.emplace_back([&server, from = fmt::format("127.0.2.{}", address + 1)](const std::stop_token& stop) {
            HoldOneByteEach(server, from.c_str(), 70, stop);
        });
    std::this_thread::sleep_for(std::chrono::seconds(1));

    constexpr int Requests = 50;
    int answered = 0;
    for (int request = 0; request < Requests; ++request) {
        const SlowClient client(server.Port, nullptr, "127.0.0.1");
        client.Send(Head(server, "GET", "/updates/android") + "\r\n");
        answered += StatusOf(AwaitAnswer(client)) == 200 ? 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_GE(answered, Requests * 9 / 10);
}

/// Whether a TLS client that offers only `groups`, up to `version`, completes its handshake with the server.
bool Handshakes(int port, const char* groups, int version) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
    SSL_CTX_set_max_proto_version(tls.get(), version);
    EXPECT_EQ(SSL_CTX_set1_groups_list(tls.get(), groups), 1) << groups;
    const SlowClient client(port, nullptr);
    const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(tls.get()), &SSL_free);
    SSL_set_fd(session.get(), client.Handle());
    return SSL_connect(session.get()) == 1;
}

TEST(HostileClientJourney, TheServerAgreesOnlyToKeyExchangesThatCostItLittleWhateverOpenSslAllows) {
    // Under an empty configuration OpenSSL would agree to any group that a client offers.
    const char* configuration = std::getenv("OPENSSL_CONF");
    const std::string kept = configuration ? configuration : "";
    setenv("OPENSSL_CONF", "/dev/null", 1);
    const TestCertificate certificate;
    const ServerProgram server(&certificate);
    configuration ? setenv("OPENSSL_CONF", kept.c_str(), 1) : unsetenv("OPENSSL_CONF");

    const std::tuple<const char*, int, bool> cases[] = {
        {"X25519", TLS1_3_VERSION, true},       {"P-256", TLS1_3_VERSION, true},
        {"P-256", TLS1_2_VERSION, true},        {"ffdhe8192", TLS1_3_VERSION, false},
        {"ffdhe8192", TLS1_2_VERSION, false},   {"ffdhe2048", TLS1_3_VERSION, false},
        {"P-384:P-521", TLS1_3_VERSION, false},
    };
    for (const auto& [groups, version, agreed] : cases)
        EXPECT_EQ(Handshakes(server.Port, groups, version), agreed) << groups << " up to " << std::hex << version;
}

/// The first flight of a TLS client, as a replay would send it again and again.
std::string ClientHello() {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(tls.get()), &SSL_free);
    BIO* heard = BIO_new(BIO_s_mem());
    BIO* said = BIO_new(BIO_s_mem());
    SSL_set_bio(session.get(), heard, said);
    SSL_set_connect_state(session.get());
    SSL_do_handshake(session.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(said, &bytes);
    return {bytes, static_cast<size_t>(size)};
}

TEST(HostileClientJourney, AReplayedHelloHoldsOnlyItsHouseholdsShareOfHandshakes) {
    const TestCertificate certificate;
    const ServerProgram server(&certificate);
    const std::string hello = ClientHello();
    std::vector<std::unique_ptr<SlowClient>> replays;
    for (int replay = 0; replay < 3 * Server::ConnectionBook::MaxHandshakesPerGroup; ++replay) {
        replays.push_back(std::make_unique<SlowClient>(server.Port, nullptr, "127.0.0.5"));
        replays.back()->Send(hello);
    }
    // Each gets the server's hello, or is closed before the server spends anything on it.
    int answered = 0;
    for (const auto& replay : replays) {
        pollfd ready{.fd = replay->Handle(), .events = POLLIN};
        ASSERT_EQ(poll(&ready, 1, PatientSeconds * 1000), 1);
        char byte = 0;
        answered += recv(replay->Handle(), &byte, 1, MSG_PEEK) > 0 ? 1 : 0;
    }
    EXPECT_EQ(answered, Server::ConnectionBook::MaxHandshakesPerGroup);

    // Another household's player is not held up by them.
    EXPECT_EQ(server.Get("/updates/android", &certificate)->status, 200);
}

} // namespace
} // namespace Tavelorin
