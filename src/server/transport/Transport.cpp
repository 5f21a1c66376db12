#include "server/transport/Transport.h"

#include "server/guards/HostRule.h"
#include "server/transport/Connection.h"

#include <asio/io_context.hpp>
#include <sys/resource.h>
#include <thread>

namespace Tavelorin::Server {
namespace {

using asio::ip::tcp;

/// Only answering takes a worker. Answers take turns at the database; a request that needs a password's hash waits
/// for it on no worker.
constexpr size_t WorkerThreads = 32;

/// Descriptors kept for the database, its copy and journals, the files that routes read, and whatever else the
/// process holds.
constexpr size_t ReservedDescriptors = 64;

bool UsesTls(const ServerSettings& settings) { return !settings.CertificateFile.empty() || !settings.KeyFile.empty(); }

/// Read anew for each connection, so that a limit changed while the server runs is followed.
size_t ConnectionLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    return limit.rlim_cur > 2 * ReservedDescriptors ? limit.rlim_cur - ReservedDescriptors : limit.rlim_cur / 2;
}

bool IsOutOfDescriptors(std::error_code error) {
    return error == asio::error::no_descriptors || error == std::errc::too_many_files_open_in_system;
}

} // namespace

struct Transport::State {
    /// Before the context, whose end closes every connection that still uses it.
    std::optional<asio::ssl::context> Tls;
    asio::io_context Io{1};
    tcp::acceptor Acceptor{Io};
    asio::steady_timer Pause{Io};
    Workers Answering;
    std::thread Thread;
    int Port = 0;

    void Accept() {
        Acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (IsOutOfDescriptors(error) && Answering.Book.GiveWay()) return Accept();
            if (error) {
                // No connection could give way: those that hold the descriptors end within their deadlines.
                Pause.expires_after(std::chrono::milliseconds(100));
                Pause.async_wait([this](std::error_code paused) {
                    if (!paused) Accept();
                });
                return;
            }
            socket.set_option(tcp::no_delay(true), error);
            const size_t limit = ConnectionLimit();
            if (Tls)
                std::make_shared<Connection<TlsStream>>(TlsStream(std::move(socket), *Tls), Answering)->Start(limit);
            else
                std::make_shared<Connection<tcp::socket>>(std::move(socket), Answering)->Start(limit);
            Accept();
        });
    }

    void LoadCertificate(const ServerSettings& settings) {
        Tls.emplace(asio::ssl::context::tls_server);
        try {
            SSL_CTX_set_min_proto_version(Tls->native_handle(), TLS1_2_VERSION);
            Tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::single_dh_use);
            Tls->use_certificate_chain_file(settings.CertificateFile);
            Tls->use_private_key_file(settings.KeyFile, asio::ssl::context::pem);
        } catch (const std::system_error&) {
            throw std::runtime_error("cannot load the certificate and its key");
        }
    }

    void Listen(const ServerSettings& settings) {
        std::error_code error;
        const auto endpoints =
            tcp::resolver(Io).resolve(settings.Host, std::to_string(settings.Port),
                                      tcp::resolver::passive | tcp::resolver::numeric_service, error);
        for (const auto& entry : endpoints) {
            Acceptor.open(entry.endpoint().protocol(), error);
            // Lets a restart take the port of connections that are still closing, but never a port that is listened on.
            if (!error) Acceptor.set_option(tcp::acceptor::reuse_address(true), error);
            if (!error) Acceptor.bind(entry.endpoint(), error);
            if (!error) Acceptor.listen(SOMAXCONN, error);
            if (!error) {
                Port = Acceptor.local_endpoint().port();
                return;
            }
            Acceptor.close(error);
        }
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings.Host, settings.Port));
    }
};

Transport::Transport(const ServerSettings& settings) : state(std::make_unique<State>()) {
    if (UsesTls(settings))
        state->LoadCertificate(settings);
    else if (!IsLoopback(settings.Host))
        throw std::runtime_error("listening beyond loopback needs a certificate and a key");
    state->Listen(settings);
}

Transport::~Transport() {
    state->Io.stop();
    if (state->Thread.joinable()) state->Thread.join();
    // Answers still due are given, and their replies dropped with the connections.
    if (state->Answering.Pool) state->Answering.Pool->shutdown();
}

int Transport::Port() const { return state->Port; }

bool Transport::IsTls() const { return state->Tls.has_value(); }

void Transport::Start(std::function<void()> prepare, Answer answer) {
    state->Answering.Answer = std::move(answer);
    state->Answering.Pool = std::make_unique<httplib::ThreadPool>(WorkerThreads);
    state->Thread = std::thread([&server = *state, prepare = std::move(prepare)] {
        prepare();
        server.Accept();
        server.Io.run();
    });
}

} // namespace Tavelorin::Server
