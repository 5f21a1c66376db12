#pragma once

#include "drive/ChildProcess.h"
#include "drive/Slowness.h"
#include "drive/TempFolder.h"
#include "support/ScriptedServer.h"

#include <arpa/inet.h>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <httplib.h>
#include <memory>
#include <openssl/ssl.h>
#include <poll.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>

namespace Tavelorin {

/// The seconds that a program has spent on the processor so far, which a busy machine does not stretch.
inline double ProcessorSeconds(pid_t program) {
    std::ifstream stat(fmt::format("/proc/{}/stat", program));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // Past the name in brackets, user and system time are the 12th and 13th fields.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// For the prefix of a program's command line, after `env`: the sanitizer's options as they are, and `more`.
inline std::string SanitizerOptions(std::string_view more) {
    const char* options = std::getenv("ASAN_OPTIONS");
    return fmt::format("ASAN_OPTIONS={}{}{}", options ? options : "", options && *options ? ":" : "", more);
}

/// The stand-alone server program on a free loopback port, as a client from outside sees it.
class ServerProgram {
public:
    /// A test's patience for one reply on a machine with cores to spare.
    static constexpr time_t PatientSeconds = 20;

    /// The reply deadline of a server program that a test starts: the test's patience for one reply, stretched as the
    /// machine is busy now, so that a request refused for its wait is one that the test would have given up on.
    static std::chrono::seconds ReplyDeadline() {
        return std::chrono::seconds(
            static_cast<int>(std::ceil(Stretched(std::chrono::seconds(PatientSeconds)).count())));
    }

    /// The start of a command line that gives the server program `deadline`, through its environment.
    static std::vector<std::string> WithReplyDeadline(std::chrono::seconds deadline) {
        return {"env", fmt::format("TAVELORIN_SERVER_REPLY_SECONDS={}", deadline.count())};
    }

    /// `options` go on its command line after the listening address and the data folder; `prefix` is a command that
    /// runs the rest of its line.
    explicit ServerProgram(const TestCertificate* certificate = nullptr, std::vector<std::string> options = {},
                           std::vector<std::string> prefix = {})
        : process(Command(certificate, std::move(options), std::move(prefix))) {
        const std::string greeting = process.ReadLine();
        Url = greeting.substr(greeting.find("http"));
        Port = std::stoi(Url.substr(Url.rfind(':') + 1));
    }

    /// The most that the program has held in memory at once.
    size_t PeakBytes() const { return StatusBytes("VmHWM:"); }
    /// What the program holds in memory now.
    size_t ResidentBytes() const { return StatusBytes("VmRSS:"); }

    httplib::Result Get(const std::string& path, const TestCertificate* certificate = nullptr) const {
        httplib::Client client(Url);
        if (certificate) client.set_ca_cert_path(certificate->File);
        client.set_connection_timeout(Deadline);
        client.set_read_timeout(Patience());
        return client.Get(path);
    }

    /// What the test's clients wait for one reply: longer than the server's deadline, so that the server is the one to
    /// give up, with a 503 that says so.
    std::chrono::seconds Patience() const { return 2 * Deadline; }

    ChildProcess& Process() { return process; }
    pid_t Id() const { return process.Id(); }
    const std::filesystem::path& DataFolder() const { return folder.Path(); }

    std::string Url;
    int Port = 0;
    /// Its reply deadline. Before the process, which is started with it.
    const std::chrono::seconds Deadline = ReplyDeadline();

private:
    std::vector<std::string> Command(const TestCertificate* certificate, std::vector<std::string> options,
                                     std::vector<std::string> prefix) {
        std::vector<std::string> command = WithReplyDeadline(Deadline);
        command.insert(command.end(), prefix.begin(), prefix.end());
        command.insert(command.end(), {ChildProcess::Ours("tavelorin-server"), "--listen", "127.0.0.1:0", "--data-dir",
                                       folder.Path()});
        if (certificate) command.insert(command.end(), {"--cert", certificate->File, "--key", certificate->KeyFile});
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    size_t StatusBytes(std::string_view field) const {
        std::ifstream status(fmt::format("/proc/{}/status", process.Id()));
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(field)) return std::stoul(line.substr(field.size())) << 10;
        ADD_FAILURE() << "The program's memory is not to be read.";
        return SIZE_MAX;
    }

    TempFolder folder;
    ChildProcess process;
};

/// A client that sends its request as slowly as the test likes, over TLS if it is given a context, from any address
/// of the loopback network (127.0.0.2 passes for another machine).
class SlowClient {
public:
    SlowClient(int port, SSL_CTX* tls, const char* from = nullptr)
        : handle(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (from) {
            sockaddr_in source{.sin_family = AF_INET};
            inet_pton(AF_INET, from, &source.sin_addr);
            EXPECT_EQ(bind(handle, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
        }
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        Connected = connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        // A server that neither reads nor closes fails the test instead of hanging it.
        const timeval patience{.tv_sec = ServerProgram::PatientSeconds, .tv_usec = 0};
        setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (!tls || !Connected) return;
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

    /// Says that it is done, as a client that has given up does: over TLS with a close_notify, then with the end of
    /// what it sends. It still hears the server.
    void Leave() const {
        if (session) SSL_shutdown(session.get());
        shutdown(handle, SHUT_WR);
    }

    /// The first bytes of the server's reply, or nothing when it closes or is silent for the test's patience.
    std::string ReadSome() const {
        const timeval patience{.tv_sec = ServerProgram::PatientSeconds, .tv_usec = 0};
        setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::array<char, 4096> bytes;
        const int read = session ? SSL_read(session.get(), bytes.data(), static_cast<int>(bytes.size()))
                                 : static_cast<int>(recv(handle, bytes.data(), bytes.size(), 0));
        return read > 0 ? std::string(bytes.data(), static_cast<size_t>(read)) : std::string();
    }

    /// Whether the server closes the connection within `patience`, with or without a reply.
    bool AwaitCut(std::chrono::milliseconds patience) const {
        for (const auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;) {
            if (IsCut()) return true;
            pollfd ready{.fd = handle, .events = POLLIN};
            poll(&ready, 1, 50);
        }
        return IsCut();
    }

    int Handle() const { return handle; }

    bool Connected = false;

private:
    struct SslDeleter {
        void operator()(SSL* ssl) const { SSL_free(ssl); }
    };

    int handle;
    std::unique_ptr<SSL, SslDeleter> session;
};

} // namespace Tavelorin
