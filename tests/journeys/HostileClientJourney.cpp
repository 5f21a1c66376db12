#include "support/ServerProgram.h"

#include <future>

namespace Tavelorin {
namespace {

constexpr int SlowClients = 200;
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

} // namespace
} // namespace Tavelorin
