/*
 * Takes connections, reads each request whole, has a worker answer it, sends the reply and closes.
 * One thread runs the event loop, and with it the accepting, reading, writing and deadlines; the
 * pool's workers only make answers, which they post back to the loop. So a slow client costs a
 * connection but no worker, and a connection's state needs no lock. The constructor already
 * listens, Start sets up the pool before it launches the loop, and the destructor ends the loop
 * before the pool.
 */
#include "server/Transport.h"

#include "server/HostRule.h"
#include "server/RequestReader.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>
#include <thread>

namespace Tavelorin::Server {
namespace {

using asio::ip::tcp;
using TlsStream = asio::ssl::stream<tcp::socket>;

/// Only answering takes a worker, and answers take turns anyway.
constexpr size_t WorkerThreads = 8;
constexpr std::string_view GoAhead = "HTTP/1.1 100 Continue\r\n\r\n";

// Either file alone counts, so that a half-given pair fails to load instead of leaving the server
// on plain HTTP.
bool UsesTls(const ServerSettings& settings) { return !settings.CertificateFile.empty() || !settings.KeyFile.empty(); }

tcp::socket& Socket(tcp::socket& stream) { return stream; }
tcp::socket& Socket(TlsStream& stream) { return stream.next_layer(); }

std::string Refused(int status, std::string_view reason, const std::string& error) {
    const std::string body = ErrorBody(error);
    return fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Type: application/json\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       status, reason, body.size(), body);
}

struct Workers {
    Transport::Answer Answer;
    std::unique_ptr<httplib::ThreadPool> Pool;
};

/// One connection, from its first byte to its close. Every step holds the connection alive until the next.
template <class Stream>
class Connection final : public std::enable_shared_from_this<Connection<Stream>> {
public:
    // The timer takes its executor from the member, since the parameter of the same name has been
    // moved from by then.
    Connection(Stream stream, Workers& workers)
        : stream(std::move(stream)), workers(workers), deadline(Socket(this->stream).get_executor()) {}

    void Start() {
        // One deadline covers the handshake and all reads together. It is not renewed as bytes
        // arrive, so a client that trickles its request gains no time.
        Expire(Transport::RequestSeconds);
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            stream.async_handshake(TlsStream::server, [self = this->shared_from_this()](std::error_code error) {
                error ? self->Close() : self->Read();
            });
        } else {
            Read();
        }
    }

private:
    void Expire(int seconds) {
        deadline.expires_after(std::chrono::seconds(seconds));
        deadline.async_wait([self = this->shared_from_this()](std::error_code error) {
            if (!error) self->Cut();
        });
    }

    void Cut() {
        std::error_code ignored;
        // Operations still pending on the socket end with an error, and their handlers let go of
        // the connection.
        Socket(stream).close(ignored);
    }

    void Close() {
        // The timer's handler holds the connection too; without the cancel it would stay in memory
        // until the deadline ran out.
        deadline.cancel();
        Cut();
    }

    void Read() {
        stream.async_read_some(asio::buffer(chunk),
                               [self = this->shared_from_this()](std::error_code error, size_t size) {
                                   error ? self->Close() : self->Follow(self->reader.Take({self->chunk.data(), size}));
                               });
    }

    void Follow(RequestReader::Progress progress) {
        switch (progress) {
            case RequestReader::Progress::Reading:
                // A client may hold its body back until it gets the interim reply, so reading on
                // without sending it could leave both sides waiting.
                if (!reader.AwaitsGoAhead()) return Read();
                return asio::async_write(stream, asio::buffer(GoAhead),
                                         [self = this->shared_from_this()](std::error_code error, size_t) {
                                             error ? self->Close() : self->Read();
                                         });
            case RequestReader::Progress::Whole: return Hand();
            case RequestReader::Progress::LineTooLong:
                return Reply(Refused(431, "Request Header Fields Too Large", "A header line is too long."));
            case RequestReader::Progress::TooManyLines:
                return Reply(Refused(400, "Bad Request", "The request has too many header lines."));
        }
    }

    /// The connection waits for nothing while its request is answered: no operation of it is pending.
    void Hand() {
        deadline.cancel();
        // Describe runs here, on the loop's thread, before the job is queued. From then until the
        // reply is posted, the worker alone uses the reader.
        workers.Pool->enqueue([self = this->shared_from_this(), peers = Describe()] {
            std::string reply;
            try {
                reply = self->workers.Answer(self->reader.Bytes(), peers);
            } catch (const std::exception&) {
                reply = Refused(500, "Internal Server Error", "The server could not handle the request.");
            }
            // Neither the stream nor the timer may be used from two threads at once, so the worker
            // leaves the sending to the loop.
            asio::post(Socket(self->stream).get_executor(),
                       [self, reply = std::move(reply)]() mutable { self->Reply(std::move(reply)); });
        });
    }

    void Reply(std::string text) {
        // async_write does not copy the text, so it has to live in the connection until the last
        // byte is sent.
        reply = std::move(text);
        Expire(Transport::ReplySeconds);
        asio::async_write(
            stream, asio::buffer(reply),
            [self = this->shared_from_this()](std::error_code error, size_t) { error ? self->Close() : self->End(); });
    }

    void End() {
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            // This waits for the client's own closing message as well; the reply's deadline is
            // still running and cuts off a client that never sends it.
            stream.async_shutdown([self = this->shared_from_this()](std::error_code) { self->Close(); });
        } else {
            std::error_code ignored;
            stream.shutdown(tcp::socket::shutdown_send, ignored);
            Close();
        }
    }

    Peers Describe() {
        std::error_code ignored;
        const tcp::endpoint remote = Socket(stream).remote_endpoint(ignored);
        const tcp::endpoint local = Socket(stream).local_endpoint(ignored);
        return {remote.address().to_string(), remote.port(), local.address().to_string(), local.port()};
    }

    Stream stream;
    Workers& workers;
    asio::steady_timer deadline;
    RequestReader reader{Transport::MaxBodyBytes};
    std::array<char, 16 << 10> chunk;
    std::string reply;
};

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
            if (error) {
                // Out of descriptors, say: the connections that hold them end within their deadlines.
                Pause.expires_after(std::chrono::milliseconds(100));
                // Accepting again at once would most likely fail at once, and keep the loop
                // spinning.
                Pause.async_wait([this](std::error_code paused) {
                    if (!paused) Accept();
                });
                return;
            }
            socket.set_option(tcp::no_delay(true), error);
            if (Tls)
                std::make_shared<Connection<TlsStream>>(TlsStream(std::move(socket), *Tls), Answering)->Start();
            else
                std::make_shared<Connection<tcp::socket>>(std::move(socket), Answering)->Start();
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
        // Each step runs only if those before it worked, and the first address that gets through
        // them all is kept. A name that does not resolve gives no entries and ends at the throw.
        for (const auto& entry : endpoints) {
            Acceptor.open(entry.endpoint().protocol(), error);
            // Lets a restart take the port of connections that are still closing, but never a port that is listened on.
            if (!error) Acceptor.set_option(tcp::acceptor::reuse_address(true), error);
            if (!error) Acceptor.bind(entry.endpoint(), error);
            if (!error) Acceptor.listen(SOMAXCONN, error);
            if (!error) {
                // Asks the socket, since a setting of 0 lets the system choose: Port then holds,
                // say, 49731 and not 0.
                Port = Acceptor.local_endpoint().port();
                return;
            }
            // An acceptor that is still open could not be opened again for the next address.
            Acceptor.close(error);
        }
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings.Host, settings.Port));
    }
};

// The settings are checked before Listen, so refused ones never take the port.
Transport::Transport(const ServerSettings& settings) : state(std::make_unique<State>()) {
    if (UsesTls(settings))
        state->LoadCertificate(settings);
    else if (!IsLoopback(settings.Host))
        throw std::runtime_error("listening beyond loopback needs a certificate and a key");
    state->Listen(settings);
}

Transport::~Transport() {
    // Once the loop's thread has ended, nothing more is queued. Workers still busy may post to Io,
    // which lives until the state goes, but what they post no longer runs. Without a call of Start
    // there is neither thread nor pool, hence the checks.
    state->Io.stop();
    if (state->Thread.joinable()) state->Thread.join();
    // Answers still due are given, and their replies dropped with the connections.
    if (state->Answering.Pool) state->Answering.Pool->shutdown();
}

int Transport::Port() const { return state->Port; }

bool Transport::IsTls() const { return state->Tls.has_value(); }

void Transport::Start(std::function<void()> prepare, Answer answer) {
    state->Answering = {std::move(answer), std::make_unique<httplib::ThreadPool>(WorkerThreads)};
    state->Thread = std::thread([&server = *state, prepare = std::move(prepare)] {
        // Runs before the first accept, so no request can find the preparation half done. Clients
        // that connect meanwhile wait in the system's queue, since the port already listens.
        prepare();
        server.Accept();
        server.Io.run();
    });
}

} // namespace Tavelorin::Server
