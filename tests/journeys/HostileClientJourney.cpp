#include "drive/ChildProcess.h"
#include "drive/TempFolder.h"
#include "support/ScriptedServer.h"

#include <arpa/inet.h>
#include <fstream>
#include <future>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tavelorin {
namespace {

constexpr int SlowClients = 200;
constexpr time_t PatientSeconds = 20;

/// The stand-alone server program on a free loopback port.
class ServerProgram {
public:
    explicit ServerProgram(const TestCertificate* certificate) : process(Command(certificate)) {
        const std::string greeting = process.ReadLine();
        Url = greeting.substr(greeting.find("http"));
        Port = std::stoi(Url.substr(Url.rfind(':') + 1));
    }

    /// The most that the program has held in memory at once.
    size_t PeakBytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", process.Id()));
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6)) << 10;
        ADD_FAILURE() << "The program's peak is not to be read.";
        return SIZE_MAX;
    }

    httplib::Result Get(const std::string& path, const TestCertificate* certificate) const {
        httplib::Client client(Url);
        if (certificate) client.set_ca_cert_path(certificate->File);
        client.set_connection_timeout(PatientSeconds / 2);
        client.set_read_timeout(PatientSeconds / 2);
        return client.Get(path);
    }

    std::string Url;
    int Port = 0;

private:
    std::vector<std::string> Command(const TestCertificate* certificate) {
        std::vector<std::string> command = {ChildProcess::Ours("tavelorin-server"), "--listen", "127.0.0.1:0",
                                            "--data-dir", folder.Path()};
        if (certificate) command.insert(command.end(), {"--cert", certificate->File, "--key", certificate->KeyFile});
        return command;
    }

    TempFolder folder;
    ChildProcess process;
};

/// A client that sends its request as slowly as the test likes, over TLS if it is given a context.
class SlowClient {
public:
    SlowClient(int port, SSL_CTX* tls) : handle(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // A server that neither reads nor closes fails the test instead of hanging it.
        const timeval patience{.tv_sec = PatientSeconds, .tv_usec = 0};
        setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (!tls) return;
        session.reset(SSL_new(tls));
        SSL_set_fd(session.get(), handle);
        EXPECT_EQ(SSL_connect(session.get()), 1);
    }
    SlowClient(const SlowClient&) = delete;
    ~SlowClient() { close(handle); }

    /// Whether all of it went.
    bool Send(std::string_view text) const {
        if (session) return SSL_write(session.get(), text.data(), static_cast<int>(text.size())) > 0;
        for (; !text.empty();) {
            const ssize_t sent = send(handle, text.data(), text.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            text.remove_prefix(static_cast<size_t>(sent));
        }
        return true;
    }

    /// Whether the server has closed the connection. What it sent before is passed over.
    bool IsCut() const {
        for (std::array<char, 4096> bytes;;) {
            const ssize_t received = recv(handle, bytes.data(), bytes.size(), MSG_DONTWAIT);
            if (received < 0 && (errno == EAGAIN || errno == EINTR)) return false;
            if (received <= 0) return true;
        }
    }

private:
    struct SslDeleter {
        void operator()(SSL* ssl) const { SSL_free(ssl); }
    };

    int handle;
    std::unique_ptr<SSL, SslDeleter> session;
};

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
