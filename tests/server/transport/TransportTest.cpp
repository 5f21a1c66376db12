#include "server/transport/Transport.h"
#include "engine/core/Strings.h"
#include "server/transport/WorkQueue.h"

#include "support/ServerProgram.h"

#include <future>
#include <gmock/gmock.h>
#include <netinet/tcp.h>

namespace Tavelorin::Server {
namespace {

using namespace std::chrono_literals;

constexpr int Workers = static_cast<int>(Transport::WorkerThreads);
constexpr auto Patience = std::chrono::seconds(ServerProgram::PatientSeconds);
/// The requests that one household may have waiting for a worker.
constexpr int Share = WorkQueue::MaxRequests / WorkQueue::GroupShare;

const std::string Request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

std::vector<std::unique_ptr<SlowClient>> Send(int port, SSL_CTX* tls, const char* from, int count) {
    std::vector<std::unique_ptr<SlowClient>> clients;
    for (int client = 0; client < count; ++client) {
        clients.push_back(std::make_unique<SlowClient>(port, tls, from));
        clients.back()->Send(Request);
    }
    return clients;
}

/// A transport whose answers wait until the test lets them go, and which counts the requests that it answers.
class HeldTransport {
public:
    explicit HeldTransport(const TestCertificate* certificate = nullptr)
        : transport(std::in_place, Settings(certificate)) {
        transport->Start([] {},
                         [this](const std::string&, const Peers&, const std::shared_ptr<Errand>&) {
                             ++Answered;
                             released.wait();
                             return std::optional<std::string>(
                                 "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
                         });
    }
    ~HeldTransport() { Let(); }

    void Let() {
        if (released.wait_for(0s) != std::future_status::ready) release.set_value();
    }
    /// Waits until `count` answers have begun.
    bool AwaitAnswered(int count) const {
        for (const auto end = std::chrono::steady_clock::now() + Patience; std::chrono::steady_clock::now() < end;) {
            if (Answered >= count) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    int Port() const { return port; }
    /// Has every worker take a request of its own and hold on to it, so that whatever comes next waits for one.
    bool OccupyTheWorkers() {
        occupying = Send(port, nullptr, "127.0.0.2", Workers);
        return AwaitAnswered(Workers);
    }
    /// Ends the transport while its answers are being worked, and lets them go once it has begun to end: at once, or
    /// after the stop that refuses what waits, as the server's own stop does.
    void Stop(bool answeringTheRest = false) {
        auto letGo = std::async(std::launch::async, [this] {
            std::this_thread::sleep_for(100ms);
            Let();
        });
        if (answeringTheRest) transport->Stop([] {});
        transport.reset();
    }

    std::atomic<int> Answered = 0;

private:
    static ServerSettings Settings(const TestCertificate* certificate) {
        ServerSettings settings;
        if (certificate) {
            settings.CertificateFile = certificate->File;
            settings.KeyFile = certificate->KeyFile;
        }
        return settings;
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::optional<Transport> transport;
    int port = transport->Port();
    std::vector<std::unique_ptr<SlowClient>> occupying;
};

/// Whether `count` of them are cut within the test's patience.
bool AwaitCuts(const std::vector<std::unique_ptr<SlowClient>>& clients, size_t count) {
    const auto cut = [&] { return static_cast<size_t>(std::ranges::count_if(clients, &SlowClient::IsCut)); };
    for (const auto end = std::chrono::steady_clock::now() + Patience; std::chrono::steady_clock::now() < end;) {
        if (cut() >= count) return true;
        std::this_thread::sleep_for(10ms);
    }
    return cut() >= count;
}

TEST(Transport, ARequestWhoseClientHasGoneIsNeverAnsweredOverTlsAsOverPlainConnections) {
    const TestCertificate certificate;
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
    for (const bool overTls : {false, true}) {
        SCOPED_TRACE(overTls ? "TLS" : "plain");
        SSL_CTX* context = overTls ? tls.get() : nullptr;
        HeldTransport server(overTls ? &certificate : nullptr);
        const auto busy = Send(server.Port(), context, "127.0.0.2", Workers);
        ASSERT_TRUE(server.AwaitAnswered(Workers));

        // Their requests wait for a worker when their clients give up; the server sees them go.
        const auto gone = Send(server.Port(), context, "127.0.0.3", 20);
        for (const auto& client : gone) client->Leave();
        EXPECT_TRUE(AwaitCuts(gone, gone.size()));
        const SlowClient staying(server.Port(), context, "127.0.0.4");
        staying.Send(Request);
        server.Let();
        // Any request before it in the queue would have been answered before it.
        EXPECT_THAT(staying.ReadSome(), testing::StartsWith("HTTP/1.1 200"));
        EXPECT_EQ(server.Answered, Workers + 1);
    }
}

TEST(Transport, ARequestWhoseClientClosedAsItSentItTakesNoPlaceInTheQueue) {
    HeldTransport server;
    ASSERT_TRUE(server.OccupyTheWorkers());
    for (int dropped = 0; dropped < Share; ++dropped) {
        const SlowClient client(server.Port(), nullptr, "127.0.0.3");
        // So that its close comes in one piece with its request's last byte.
        const int corked = 1;
        setsockopt(client.Handle(), IPPROTO_TCP, TCP_CORK, &corked, sizeof corked);
        client.Send(Request);
        client.Leave();
    }
    // Had those taken places until a worker dropped them, every one of these would be refused.
    const auto waiting = Send(server.Port(), nullptr, "127.0.0.3", Share + 1);
    EXPECT_TRUE(AwaitCuts(waiting, 1));
    EXPECT_EQ(std::ranges::count_if(waiting, &SlowClient::IsCut), 1) << "requests refused beyond the share";
}

TEST(Transport, ARequestBackWithItsHashIsAnsweredThoughItsClientHasGone) {
    std::atomic<int> answers = 0;
    std::promise<std::shared_ptr<Errand>> setAside;
    Transport transport{ServerSettings{}};
    transport.Start([] {},
                    [&](const std::string&, const Peers&, const std::shared_ptr<Errand>& errand) {
                        if (answers++ > 0)
                            return std::optional<std::string>("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
                        setAside.set_value(errand);
                        return std::optional<std::string>();
                    });
    auto aside = setAside.get_future();
    {
        const SlowClient client(transport.Port(), nullptr);
        client.Send(Request);
        ASSERT_EQ(aside.wait_for(Patience), std::future_status::ready) << "no answer began";
    }
    const std::shared_ptr<Errand> errand = aside.get();
    for (const auto end = std::chrono::steady_clock::now() + Patience;
         !errand->IsGone() && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(errand->IsGone()) << "the transport never saw the client go";

    // Its password is judged and a wrong one counted; only the reply has nobody to go to.
    errand->Resume();
    for (const auto end = std::chrono::steady_clock::now() + Patience;
         answers < 2 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(answers, 2) << "answers of a request set aside for its hash, its client gone when it came back";
}

TEST(Transport, ARequestThatWaitedLongerThanItsClientWouldIsRefusedUnworked) {
    HeldTransport server;
    ASSERT_TRUE(server.OccupyTheWorkers());
    const SlowClient late(server.Port(), nullptr, "127.0.0.3");
    late.Send(Request);
    std::this_thread::sleep_for(std::chrono::seconds(Transport::ReplySeconds) + 500ms);
    server.Let();
    EXPECT_THAT(late.ReadSome(), testing::StartsWith("HTTP/1.1 503"));
    EXPECT_EQ(server.Answered, Workers);
}

TEST(Transport, AHouseholdQueuesItsShareOfRequestsAndAStopWorksNoneOfThoseThatWait) {
    HeldTransport server;
    ASSERT_TRUE(server.OccupyTheWorkers());
    const auto waiting = Send(server.Port(), nullptr, "127.0.0.3", Share + 20);
    const auto other = Send(server.Port(), nullptr, "127.0.0.4", 1);

    // Those beyond the share are told at once that the server is busy; the rest wait, as another household's does.
    EXPECT_TRUE(AwaitCuts(waiting, 20));
    EXPECT_EQ(std::ranges::count_if(waiting, &SlowClient::IsCut), 20);
    EXPECT_FALSE(other[0]->IsCut());

    server.Stop();
    EXPECT_EQ(server.Answered, Workers);
    EXPECT_TRUE(waiting.back()->AwaitCut(Patience));
}

TEST(Transport, TheStopTellsEveryRequestThatWaitsThatTheServerIsStoppingBeforeItCloses) {
    HeldTransport server;
    ASSERT_TRUE(server.OccupyTheWorkers());
    // One beyond the household's share, told at once that the server is busy, once the share waits in the queue.
    const auto waiting = Send(server.Port(), nullptr, "127.0.0.3", Share + 1);
    ASSERT_TRUE(AwaitCuts(waiting, 1));

    server.Stop(true);
    EXPECT_EQ(server.Answered, Workers);
    int told = 0;
    for (const auto& client : waiting) {
        const std::string reply = client->ReadSome();
        told += reply.starts_with("HTTP/1.1 503") && Contains(reply, StoppingText);
    }
    EXPECT_EQ(told, Share) << "of the requests that waited when the server stopped";
}

} // namespace
} // namespace Tavelorin::Server
