#include "server/transport/Transport.h"

#include "server/guards/HostRule.h"
#include "server/transport/Connection.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/strand.hpp>
#include <cstdlib>
#include <sys/resource.h>
#include <thread>

namespace Tavelorin::Server {
namespace {

using asio::ip::tcp;

/// TLS connections run here, each on a strand of its own, so that no handshake holds up the thread that takes new
/// connections and reads plain ones.
constexpr int TlsThreadCount = 2;

/// The server names what it agrees to: key exchanges that cost it little whatever a client offers, and no
/// finite-field one in TLS 1.2 either.
constexpr const char* TlsGroups = "X25519:P-256";
constexpr const char* TlsSignatures = "ECDSA+SHA256:ECDSA+SHA384:ed25519:rsa_pss_rsae_sha256:rsa_pss_rsae_sha384:"
                                      "rsa_pss_pss_sha256:RSA+SHA256:RSA+SHA384";
constexpr const char* Tls12Ciphers = "ECDHE+AESGCM:ECDHE+CHACHA20";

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

/// What the thread that takes connections holds ready for them: some thousands of connections with their requests.
constexpr size_t HeldHeapBytes = 8 << 20;
/// Below the size from which the C library maps a block of its own, so that the blocks come from the thread's heap.
constexpr size_t HeldBlockBytes = 64 << 10;
/// The smallest page that a system maps, so that a byte at each step touches every one.
constexpr size_t PageBytes = 4 << 10;

struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
};
using HeldBlock = std::unique_ptr<void, FreeBlock>;

/// The C library gives a thread a heap of its own and grows it a page at a time, and each growth waits for the
/// process's lock on its memory map, which a password's hash takes as it maps and unmaps its 64 MB. So the thread that
/// takes connections grows its heap once, before it takes any, every page touched, and keeps it: the last block, above
/// the others, is held while the transport lasts, so the heap never shrinks below it, and the freed blocks before it
/// serve the connections and their requests without a call to the system.
HeldBlock HoldHeap() {
    std::vector<void*> blocks;
    blocks.reserve(HeldHeapBytes / HeldBlockBytes);
    for (size_t held = 0; held < HeldHeapBytes; held += HeldBlockBytes) {
        void* block = std::malloc(HeldBlockBytes);
        if (!block) break;
        // A byte brings a page in; volatile, lest the compiler drop stores to memory that is freed unread.
        for (size_t page = 0; page < HeldBlockBytes; page += PageBytes) static_cast<volatile char*>(block)[page] = 0;
        blocks.push_back(block);
    }
    HeldBlock last(blocks.empty() ? nullptr : blocks.back());
    if (last) blocks.pop_back();
    for (void* block : blocks) std::free(block);
    return last;
}

} // namespace

struct Transport::State {
    /// Before the contexts, whose end closes every connection that still uses it.
    std::optional<asio::ssl::context> Tls;
    /// Before the context that takes new connections, whose pending accept holds a socket of this one.
    std::optional<asio::io_context> TlsIo;
    asio::io_context Io{1};
    tcp::acceptor Acceptor{Io};
    asio::steady_timer Pause{Io};
    Workers Answering;
    std::thread Thread;
    HeldBlock HeldHeap;
    std::vector<std::thread> TlsThreads;
    int Port = 0;

    asio::any_io_executor NextExecutor() {
        if (TlsIo) return asio::make_strand(*TlsIo);
        return Io.get_executor();
    }

    void AcceptAfter(std::chrono::milliseconds pause) {
        Pause.expires_after(pause);
        Pause.async_wait([this](std::error_code paused) {
            if (!paused) Accept();
        });
    }

    void Accept() {
        Acceptor.async_accept(NextExecutor(), [this](std::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            // A TLS connection that gives way closes on its own thread, a moment later.
            if (IsOutOfDescriptors(error) && Answering.Book.GiveWay())
                return Tls ? AcceptAfter(std::chrono::milliseconds(1)) : Accept();
            // No connection could give way: those that hold the descriptors end within their deadlines.
            if (error) return AcceptAfter(std::chrono::milliseconds(100));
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
        TlsIo.emplace(TlsThreadCount);
        try {
            SSL_CTX* context = Tls->native_handle();
            if (SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) != 1 ||
                SSL_CTX_set1_groups_list(context, TlsGroups) != 1 ||
                SSL_CTX_set1_sigalgs_list(context, TlsSignatures) != 1 ||
                SSL_CTX_set_cipher_list(context, Tls12Ciphers) != 1)
                throw std::runtime_error("cannot choose the TLS key exchanges and signatures");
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
    state->Answering.Proxies = TrustedProxies(settings.TrustedProxies);
    state->Answering.ReplySeconds = settings.ReplySeconds;
    if (UsesTls(settings))
        state->LoadCertificate(settings);
    else if (!IsLoopback(settings.Host))
        throw std::runtime_error("listening beyond loopback needs a certificate and a key");
    state->Listen(settings);
}

Transport::~Transport() {
    state->Io.stop();
    if (state->TlsIo) state->TlsIo->stop();
    if (state->Thread.joinable()) state->Thread.join();
    for (std::thread& thread : state->TlsThreads) thread.join();
    // Without a stop first, answers being worked are given, and their replies dropped with the connections, as are the
    // refusals of the requests that wait.
    if (state->Answering.Queue) state->Answering.Queue->Stop();
}

void Transport::Stop(const std::function<void()>& refuseTheRest) {
    if (!state->Answering.Queue) return;
    // On the thread that takes connections, the only one that touches the acceptor.
    asio::post(state->Io, [&server = *state] {
        std::error_code ignored;
        server.Acceptor.close(ignored);
        server.Pause.cancel();
    });
    // Once no worker answers, nothing sets a request aside any more.
    state->Answering.Queue->Stop();
    refuseTheRest();
    state->Answering.Book.AwaitAnswered(std::chrono::steady_clock::now() + std::chrono::seconds(StopSeconds));
}

int Transport::Port() const { return state->Port; }

bool Transport::IsTls() const { return state->Tls.has_value(); }

void Transport::Start(std::function<void()> prepare, Answer answer) {
    state->Answering.Answer = std::move(answer);
    state->Answering.Queue = std::make_unique<WorkQueue>(WorkerThreads);
    state->Thread = std::thread([&server = *state, prepare = std::move(prepare)] {
        prepare();
        server.HeldHeap = HoldHeap();
        if (server.Tls) {
            for (int thread = 0; thread < TlsThreadCount; ++thread)
                server.TlsThreads.emplace_back(
                    [&server, guard = asio::make_work_guard(*server.TlsIo)] { server.TlsIo->run(); });
        }
        server.Accept();
        server.Io.run();
    });
}

} // namespace Tavelorin::Server
